#!/usr/bin/env bash
# Installs what the build needs from Debian's packages (as root), skipping it when all is there.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core xvfb xauth clang-14 libclang-rt-14-dev
          xdotool imagemagick qt6-qpa-plugins qt6-translations-l10n xfwm4)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
