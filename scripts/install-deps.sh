#!/usr/bin/env bash
# Installs the Debian packages keycard builds and tests with; asks apt only for what is missing.
set -euo pipefail
# libstorm-dev reads the game's MPQ archives, libicu-dev gives the search its pinyin; clang and libclang-rt-14-dev
# (its libFuzzer and sanitizer runtimes) build the fuzz targets.
packages=(cmake g++ clang libclang-rt-14-dev ninja-build make pkg-config libjpeg-dev libstorm-dev libicu-dev libgtest-dev
          libbenchmark-dev
          qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxkbcommon-dev fonts-arphic-uming
          fonts-droid-fallback fonts-dejavu-core
          desktop-file-utils appstream man-db dpkg-dev file)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
