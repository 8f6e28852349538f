#!/usr/bin/env bash
# Installs what building, testing and running need on Debian 12, and only
# what is missing. Run as root (or with sudo available). What it adds to the
# system, the packages and the Russian locale, is noted in .setup/ of this
# checkout, so that README's "Removing everything" takes away exactly that.
set -euo pipefail
setup="$(cd "$(dirname "$0")/.." && pwd)/.setup"

echo "==> Checking the packages the build needs"

packages=(
  cmake make g++ googletest libgtest-dev clang libclang-rt-14-dev clang-format
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
  wine64 xvfb xauth xdotool imagemagick locales tmux
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "==> Installing ${#missing[@]} packages with apt-get (several minutes on a fresh machine):"
  echo "    ${missing[*]}"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq "${missing[@]}" >/dev/null
  mkdir -p "$setup"
  printf '%s\n' "${missing[@]}" >> "$setup/installed-packages"
fi

# Wine draws the dialogs' Cyrillic only in a Russian locale.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  echo "==> Generating the ru_RU.UTF-8 locale"
  as_root sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
  mkdir -p "$setup"
  echo ru_RU.UTF-8 > "$setup/generated-locale"
fi
