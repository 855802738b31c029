#!/usr/bin/env bash
# The city in a window on two cores, as its frame-time figures are quoted: walking, driving and
# flying, under Xvfb with Mesa's software renderer held to two threads. 1280x720 unless
# --size=WxH (a phone's screen: --size=2400x1080) comes first among the options.
# BLOCKDRIVE_BENCH_CORES picks the two cores (0,1 unless set), so that two runs on one machine
# need not share theirs.
#   bench/city-two-cores.sh [BUILD_DIR] [--size=WxH] [benchmark options...]
set -euo pipefail
build=${1:-build}
shift || true
bench="$build/bench/city_window_bench"
if [[ ! -x "$bench" ]]; then
  echo "no $bench: build the project first (cmake --build $build)" >&2
  exit 1
fi
screen=1280x720
if [[ "${1:-}" == --size=* ]]; then
  screen=${1#--size=}
fi
export LP_NUM_THREADS=2
exec xvfb-run -a -s "-screen 0 ${screen}x24" taskset -c "${BLOCKDRIVE_BENCH_CORES:-0,1}" "$bench" "$@"
