#!/usr/bin/env bash
# Kills a headless run at a random moment while it writes the saved game, again and again, and
# checks after each kill that every write the run acknowledged survived and that the file is
# still consistent. Power loss may cost the writes that were not yet acknowledged, never those
# that were, and never the file.
#
#   scripts/kill-storm.sh [CYCLES] [GAME]     CYCLES defaults to 1000, GAME to build/blockdrive
#
# Then scripts/kill-storm-purchases.sh does the same to runs that buy and win prizes, for twice
# as many cycles, as a cut between the writes of one purchase is a narrow target.
#
# A run acknowledges a write by printing the stored value after it; its output is line-buffered
# so that what it printed before the kill is what it had done before the kill. A sanitized build
# is told to accept the preloaded buffering library ahead of its runtime.
set -u
here=$(cd "$(dirname "$0")" && pwd)
cycles=${1:-1000}
game=${2:-$here/../build/blockdrive}
settings=$here/../tests/scenarios/offline.toml
writes_per_run=4000
longest_delay_ms=300
asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

# shellcheck source=saved-game-run.sh
source "$here/saved-game-run.sh"
saved_game_run kill-storm CYCLES "$cycles" "$game"
prefs=$work/prefs.sqlite3

play() {  # play SCRIPT OUT: runs the game on the storm's saved game, in the background
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" ASAN_OPTIONS="$asan_options" \
    stdbuf -oL "$game" --headless --script "$1" --prefs "$prefs" --settings "$settings" \
    >"$2" 2>"$work/err" &
}

# Every write raises a counter and the wallet by one, so the last acknowledged values are the
# least that the saved game may hold afterwards, and anything above what was written is wrong.
write_script() {  # write_script FIRST_COUNTER
  echo "scene SelectionMenu"
  local value
  for ((value = $1; value < $1 + writes_per_run; ++value)); do
    echo "set pref.int stormCounter $value"
    echo "print pref.int stormCounter"
    echo "call Money.addMoney(1)"
    echo "call Money.SaveMoney"
    echo "print pref.int prefMoney"
    echo "frames 1"
  done
}

last_printed() {  # last_printed KEY FILE: the last value the run printed for KEY, else empty
  grep -E "^pref\.int $1 = -?[0-9]+$" "$2" | tail -n 1 | sed 's/.* = //'
}

printf 'print pref.int stormCounter\nprint pref.int prefMoney\n' >"$work/read.txt"

counter=0 money=0 losses=0 broken=0 killed=0 failed_runs=0
for ((cycle = 1; cycle <= cycles; ++cycle)); do
  write_script $((counter + 1)) >"$work/write.txt"
  play "$work/write.txt" "$work/out"
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % longest_delay_ms)))"
  if kill -KILL "$pid" 2>/dev/null; then
    killed=$((killed + 1))
    wait "$pid" 2>/dev/null
  elif ! wait "$pid"; then
    # It ended before the kill, so it had to end well.
    echo "cycle $cycle: the writing run failed: $(tail -n 3 "$work/out" "$work/err" | tr '\n' ' ')"
    failed_runs=$((failed_runs + 1))
  fi

  acked_counter=$(last_printed stormCounter "$work/out")
  acked_money=$(last_printed prefMoney "$work/out")
  written_max=$((counter + writes_per_run))

  integrity=$(sqlite3 "$prefs" 'PRAGMA integrity_check' 2>&1)
  if [ "$integrity" != ok ]; then
    echo "cycle $cycle: integrity check says: $integrity"
    broken=$((broken + 1))
  fi

  play "$work/read.txt" "$work/read.out"
  if ! wait $!; then
    echo "cycle $cycle: the restart failed: $(tr '\n' ' ' <"$work/err")"
    failed_runs=$((failed_runs + 1))
  fi
  if compgen -G "$prefs.broken-*" >/dev/null; then
    echo "cycle $cycle: the restart set the saved game aside as broken"
    broken=$((broken + 1))
    rm -f "$prefs".broken-*
  fi
  stored_counter=$(last_printed stormCounter "$work/read.out")
  stored_money=$(last_printed prefMoney "$work/read.out")
  stored_counter=${stored_counter:-0} stored_money=${stored_money:-0}

  if ((stored_counter < ${acked_counter:-$counter} || stored_money < ${acked_money:-$money})); then
    echo "cycle $cycle: lost an acknowledged write: counter $stored_counter after" \
      "${acked_counter:-$counter}, money $stored_money after ${acked_money:-$money}"
    losses=$((losses + 1))
  elif ((stored_counter > written_max || stored_money > money + writes_per_run)); then
    echo "cycle $cycle: holds more than was written: counter $stored_counter, money $stored_money"
    losses=$((losses + 1))
  fi
  # The next run goes on from what survived, so a loss is counted once, not in every later cycle.
  counter=$stored_counter money=$stored_money
done

echo "kill storm: $cycles cycles, $killed killed mid-run, $losses losses," \
  "$broken integrity failures, $failed_runs failed runs (counter $counter, money $money)"
purchases=0
bash "$here/kill-storm-purchases.sh" $((cycles * 2)) "$game" || purchases=1
[ "$losses" = 0 ] && [ "$broken" = 0 ] && [ "$failed_runs" = 0 ] && [ "$purchases" = 0 ]
