#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for SECONDS (default 10)
# from its seed corpus in fuzz/corpus/<target>/. New inputs go to fuzz-out/<target>/; a crash
# leaves its input in fuzz-out/ and fails the run.
#   bash tools/fuzz.sh            # short pass (CI)
#   bash tools/fuzz.sh 3600       # an hour per target
#   bash tools/fuzz.sh 600 fuzz_reader
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARNHOLT_FUZZ=ON -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=OFF -DVARNHOLT_WERROR=ON >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
# only the fuzz targets: the program and the tools are built by the other builds
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
for t in "${targets[@]}"; do
  mkdir -p "fuzz-out/$t"
  echo "== $t: ${seconds}s"
  rc=0
  build-fuzz/bin/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="fuzz-out/$t-" "fuzz-out/$t" "fuzz/corpus/$t" \
    >"fuzz-out/$t.log" 2>&1 || rc=$?
  grep -E '^stat::number_of_executed_units|ERROR|SUMMARY|Test unit written' "fuzz-out/$t.log" || true
  if [ "$rc" -ne 0 ]; then
    tail -40 "fuzz-out/$t.log"
    exit "$rc"
  fi
done
