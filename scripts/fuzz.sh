#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, with clang's libFuzzer, in build-fuzz/) and runs each one for
# SECONDS (default 600) from a scratch copy of its seed corpus, so the committed corpus stays as
# it is. The targets run side by side, JOBS at a time (default: one per core).
# Exits non-zero when any target crashed, leaked, hung or ran out of memory; the input that did
# it is kept under build-fuzz/findings/<target>/ and its report in build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
jobs=${JOBS:-$(nproc)}
build=build-fuzz
targets=(language_file web_clock script_parser subject_resolver settings saved_game)

case $seconds in
  '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac
CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$jobs"

# The saved game and settings targets write a file for every input: on a memory file system
# SQLite's syncs cost nothing, which makes them some thirty times faster.
scratch_root=$build
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
scratch=$(mktemp -d -p "$scratch_root" bd-fuzz.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

# A saved game is a few pages of 4 KiB; a settings file is let grow to 128 KiB, past the depth of
# keys at which toml++ would overflow the stack (some 20,000 levels, 40 kB, with the sanitizers);
# everything else is a small text file.
max_len() {
  case $1 in
    saved_game) echo 65536 ;;
    settings) echo 131072 ;;
    *) echo 8192 ;;
  esac
}

run_one() {
  local target=$1 corpus=$build/work/$1 findings=$build/findings/$1
  rm -rf "$corpus" "$findings"
  mkdir -p "$corpus" "$findings" "$build/logs"
  cp fuzz/corpus/"$target"/* "$corpus"/
  # A leak fails the run as a crash does; a hang is one input past 10 s.
  local status=0
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len="$(max_len "$target")" -detect_leaks=1 -print_final_stats=1 \
      -artifact_prefix="$findings/" >"$build/logs/$target.log" 2>&1 || status=$?
  echo "$status" >"$build/logs/$target.status"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  rm -f "$build/logs/$target.status"
  run_one "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  log=$build/logs/$target.log
  if [ "$(cat "$build/logs/$target.status" 2>/dev/null)" = 0 ]; then
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
    echo "fuzz $target: ${execs:-?} runs, coverage ${cov:-?} edges, nothing found"
  else
    failed+=("$target")
    echo "fuzz $target: FAILED, see $log and $build/findings/$target/" >&2
    grep -E '^(==[0-9]+==ERROR|SUMMARY|property broken|ALARM|.*-timeout|.*out-of-memory)' "$log" |
      head -5 >&2 || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${#failed[@]} of ${#targets[@]} targets found a fault: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets ran ${seconds} s without a fault"
