#!/usr/bin/env bash
# Checks the Windows package: its contents, its plain text guide, that the
# programs import only Windows' own DLLs, and that it works from a fresh
# folder under Wine.
set -euo pipefail
build="$1"
. "$(dirname "$0")/wine-env.sh"
(cd "$build" && cpack --config CPackConfig.cmake >/dev/null)
zip=$(ls "$build"/package/TypeTest-*-win64.zip)
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
cmake -E chdir "$fresh" cmake -E tar xf "$zip"
root="$fresh/$(basename "$zip" .zip)"

expected="kavtest.dat
typetest-cli.exe
TypeTest.exe
TypeTestAnswer.exe
user-guide-ru.txt"
actual=$(ls "$root" | sort -f)
if [ "$actual" != "$(echo "$expected" | sort -f)" ]; then
  echo "package holds: $actual"; exit 1
fi
guide="$root/user-guide-ru.txt"
head -c 3 "$guide" | od -An -tx1 | grep -q 'ef bb bf' || { echo "guide without BOM"; exit 1; }
# Plain text for Notepad: no heading marks, code spans or emphasis. It tells
# the user to unzip first and covers both programs.
if grep -nE '^#|`|\*\*' "$guide"; then echo "guide holds Markdown markup"; exit 1; fi
for words in "распакуйте архив" "TypeTest.exe" "TypeTestAnswer.exe" "typetest-cli.exe create"; do
  grep -q "$words" "$guide" || { echo "guide never says: $words"; exit 1; }
done

windows_dlls='^(KERNEL32|msvcrt|USER32|GDI32|ADVAPI32|SHELL32|COMCTL32|COMDLG32|ole32|OLEAUT32|api-ms-win-[a-z0-9-]+)\.dll$'
for program in TypeTest.exe TypeTestAnswer.exe typetest-cli.exe; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$root/$program" | awk '/DLL Name:/ {print $3}'); do
    if ! echo "$dll" | grep -Eiq "$windows_dlls"; then
      echo "$program imports $dll"; exit 1
    fi
  done
done

said=$(cd "$root" && wine typetest-cli.exe create | tr -d '\r')
[ "$said" = "      Готово!" ] || { echo "create said: $said"; exit 1; }
for name in kavopros.txt kavopros.bin kavopros_h.txt; do
  [ -s "$root/$name" ] || { echo "no $name"; exit 1; }
done
[ "$(wc -c < "$root/kavopros.bin")" = 576 ] || { echo "code file of $(wc -c < "$root/kavopros.bin") bytes"; exit 1; }
echo "package: contents, guide, imports and a questionnaire from the shipped bank all right"
