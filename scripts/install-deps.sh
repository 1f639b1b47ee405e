#!/usr/bin/env bash
# Installs the Debian packages the course needs to build, run and test, when any are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libcairo2-dev libpixman-1-dev libpango1.0-dev
  fonts-sil-andika fonts-noto-color-emoji
  libsdl2-dev
  libsndfile1-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  nlohmann-json3-dev libsimdjson-dev
  ffmpeg lame
  festival festvox-us-slt-hts fluidsynth timgm6mb-soundfont abcmidi
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
