#!/bin/sh
# Checks that a Windows program imports DLLs of Windows itself only, so that
# it runs from its folder with nothing installed beside it.
#   tools/check-imports.sh OBJDUMP PROGRAM.exe
set -e
objdump="$1"
program="$2"
dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || { echo "no imports found in $program"; exit 1; }
status=0
for dll in $dlls; do
  case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
    kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll | advapi32.dll | shell32.dll | version.dll) ;;
    *) echo "$program imports $dll, which is not part of Windows"; status=1 ;;
  esac
done
echo "$program imports:" $dlls
exit $status
