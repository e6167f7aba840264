#!/usr/bin/env bash
# Installs everything the program and its tests need on Debian 12.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libqt6sql6-ibase
  firebird3.0-server-core firebird3.0-server firebird3.0-utils firebird-dev
  libsimpleini-dev libboost-math-dev libgtest-dev libgmock-dev libssl-dev
  libxlsxwriter-dev fonts-liberation qt6-translations-l10n xdg-utils
  libbenchmark-dev poppler-utils python3-openpyxl
  clang libclang-rt-14-dev lld
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
