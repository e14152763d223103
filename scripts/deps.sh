#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/deps.sh [extra packages...]
set -euo pipefail
pkgs=(cmake g++ ninja-build pkg-config zlib1g-dev libpng-dev libjpeg62-turbo-dev
      libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libagg-dev libasound2-dev libcurl4-openssl-dev
      fonts-dejavu-core fonts-liberation2 fonts-urw-base35 chromium
      # The tests that drive the real window: an X server, a window manager, input events,
      # window queries and screenshots.
      xvfb xauth openbox xdotool x11-utils imagemagick "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
