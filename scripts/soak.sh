#!/usr/bin/env bash
# Plays the city headless for MINUTES of game time at a fixed frame time (walking, the pistol,
# bombs, the citizens and the traffic, the main menu with its daily reward offline), samples the
# game's resident memory at the end of every minute of play and checks that it stays flat within
# 5 MB after the first minute and that the run logs no error.
#
#   scripts/soak.sh [MINUTES] [GAME]     MINUTES defaults to 60, GAME to build/blockdrive
#
# The script loops by being long: the shell writes one minute of play per minute asked for. The
# game's output is line-buffered, so that a marker reaches the shell as the game passes it; a
# sanitized build is told to accept the preloaded buffering library ahead of its runtime.
set -u
here=$(cd "$(dirname "$0")" && pwd)
minutes=${1:-60}
game=${2:-$here/../build/blockdrive}
settings=$here/../tests/scenarios/offline.toml
allowed_growth_kb=5120
asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

case "$minutes" in
  '' | *[!0-9]* | 0)
    echo "soak: MINUTES must be a whole number above 0, not '$minutes'" >&2
    exit 2
    ;;
esac
[ -x "$game" ] || { echo "soak: no game binary at $game" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One minute of play: 60 s of game time at the fixed frame time, ending with a marker line that
# tells the shell when to sample.
write_minute() {  # write_minute MINUTE
  cat <<MINUTE
scene MainMenu
settle
expect name:NoWifi.active == true
wait 2
scene SampleScene
frames 5
axis Vertical 1
axis "Mouse X" 0.5
wait 8
axis "Mouse X" 0
wait 4
axis Vertical 0
click GameManager.changeGun
wait 0.1
MINUTE
  for _ in 1 2 3 4 5; do printf 'press Gun.shoot\nwait 1.1\n'; done
  echo "click GameManager.changeGun"
  for _ in 1 2 3; do printf 'tap 640 200\nwait 3.5\n'; done
  cat <<MINUTE
wait 6.2
expect count:Bomb == 0
expect count:CitizenAi >= 20
wait 23.5
set pref.int soakMinute $1
print pref.int soakMinute
MINUTE
}

{
  for ((minute = 1; minute <= minutes; ++minute)); do write_minute "$minute"; done
  # Play on a little past the last marker, so that its sample is not taken while the game shuts
  # down.
  echo "wait 5"
} >"$work/soak.txt"

mkfifo "$work/pipe"
: >"$work/out"
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" ASAN_OPTIONS="$asan_options" \
  stdbuf -oL "$game" --headless --script "$work/soak.txt" --prefs "$work/prefs.sqlite3" \
  --settings "$settings" --dt 0.02 >"$work/pipe" 2>"$work/err" &
pid=$!

samples=()
while IFS= read -r line; do
  echo "$line" >>"$work/out"
  case "$line" in
    'pref.int soakMinute = '*)
      rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
      samples+=("${rss:-0}")
      echo "minute ${line#*= }: resident ${rss:-?} kB"
      ;;
  esac
done <"$work/pipe"
wait "$pid"
status=$?

verdict=ok
if [ "$status" != 0 ]; then
  echo "the run ended with status $status"
  verdict=failed
fi
errors=$(cat "$work/out" "$work/err" |
  grep -ivE '^pref\.int soakMinute = |^[0-9]+ passed, 0 failed$' |
  grep -iE 'error|fail|critical' || true)
if [ -n "$errors" ]; then
  echo "error lines in the log:"
  echo "$errors" | head -n 20
  verdict=failed
fi
if [ "${#samples[@]}" != "$minutes" ]; then
  echo "sampled ${#samples[@]} of $minutes minutes"
  verdict=failed
fi

# The first minute warms up (first scene loads, caches, the allocator's pools): from its end on
# the footprint may not grow past the allowance. Memory handed back is no leak.
first=${samples[0]:-0} low=${samples[0]:-0} high=${samples[0]:-0}
for rss in "${samples[@]}"; do
  ((rss < low)) && low=$rss
  ((rss > high)) && high=$rss
done
growth=$((high - first))
if ((growth > allowed_growth_kb)); then
  echo "resident memory grew by $growth kB after the first minute, more than $allowed_growth_kb kB"
  verdict=failed
fi
echo "soak: $minutes minutes of play, resident $low..$high kB, growth after the first minute" \
  "$growth kB, $verdict"
[ "$verdict" = ok ]
