#!/usr/bin/env bash
# Installs what the show needs to build, run and be tested (Debian packages).
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  libx11-dev libxrender-dev libxext-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libasound2-dev
  libgtest-dev glslang-tools
  xvfb xdotool x11-utils imagemagick faketime
  pulseaudio pulseaudio-utils libasound2-plugins
  binutils time
  ffmpeg libpng-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
