#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y \
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev \
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools qttranslations5-l10n \
  libqt5webkit5-dev qtmultimedia5-dev libqt5multimedia5-plugins libqt5svg5 \
  libboost-dev zlib1g-dev libssl-dev openssl libxcb1-dev \
  xvfb xauth x11-apps x11-utils xdotool imagemagick openbox \
  fonts-wqy-microhei python3
