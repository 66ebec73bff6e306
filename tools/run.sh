#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and runs what it can do so far.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=OFF
cmake --build build -j "$(nproc)"
# The desktop window is not built yet: draw the shipped atlas at the opening date and view, and
# at two more dates, into PNG pictures.
export QT_QPA_PLATFORM=offscreen
mkdir -p build/maps
build/bin/varnholt-render --out build/maps/map-1830.9.png
build/bin/varnholt-render --date 1500.0 --zoom 16 --out build/maps/map-1500.0.png
build/bin/varnholt-render --date 2003.0 --scheme 5 --zoom 16 --out build/maps/map-2003.0-eu.png
echo "maps drawn into build/maps/"
