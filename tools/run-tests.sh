#!/usr/bin/env bash
# Builds and runs every test: the unit tests in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), the benchmarks compiled in Release (build-release/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNHOLT_SANITIZE=ON \
      -DVARNHOLT_BENCH=OFF -DVARNHOLT_WERROR=ON
cmake --build build-asan -j "$jobs"

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF \
      -DVARNHOLT_WERROR=ON
cmake --build build-release -j "$jobs"

# A short pass of every fuzz target keeps them building and green.
bash tools/fuzz.sh 5

# One job more than cores: the end-to-end checks, one at a time, mostly wait on the program.
cd build-asan
ctest -j "$((jobs + 1))" --output-on-failure --timeout 600
