#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and runs what it can do so far.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=OFF
cmake --build build -j "$(nproc)"
# The desktop window is not built yet: unpack the shipped atlas into plain text to show the
# resource reader at work.
if [ -d build/Resources ]; then
  rm -rf build/Resources-plain
  build/bin/varnholt-resources unpack build/Resources build/Resources-plain
  echo "atlas unpacked into build/Resources-plain"
else
  echo "no atlas in build/Resources yet"
fi
