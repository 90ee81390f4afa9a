#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# Idempotent: packages already installed are left alone, and the package
# lists are refreshed only when something has to be installed.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev libsqlite3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev
  libpugixml-dev zlib1g-dev libzstd-dev nlohmann-json3-dev libcurl4-openssl-dev libpng-dev
  libcpp-httplib-dev libnotify-dev
  fonts-dejavu-core xvfb xauth
  libgl1-mesa-dri
  clang llvm python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
