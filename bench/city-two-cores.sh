#!/usr/bin/env bash
# The city in a 1280x720 window on two cores, as its frame-time figures are quoted: walking,
# driving and flying, under Xvfb with Mesa's software renderer held to two threads.
#   bench/city-two-cores.sh [BUILD_DIR] [benchmark options...]
set -euo pipefail
build=${1:-build}
shift || true
bench="$build/bench/city_window_bench"
if [[ ! -x "$bench" ]]; then
  echo "no $bench: build the project first (cmake --build $build)" >&2
  exit 1
fi
export LP_NUM_THREADS=2
exec xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 0,1 "$bench" "$@"
