#!/usr/bin/env bash
# Kills a headless run at a random moment while it buys things and wins prizes, again and again,
# and checks after each kill that the saved game holds what it held after some number of whole
# operations: nothing owned that was not paid for, no money taken for nothing, no prize paid
# without the mark that it was won.
#
#   scripts/kill-storm-purchases.sh [CYCLES] [GAME]   CYCLES defaults to 200, GAME to build/blockdrive
#
# Half of the cycles buy in the shop, half buy the plane and win races and the jetpack mission in
# the city. A run prints a line once its scene is up; the kill comes a random moment after it.
set -u
here=$(cd "$(dirname "$0")" && pwd)
cycles=${1:-200}
game=${2:-$here/../build/blockdrive}
settings=$here/../tests/scenarios/offline.toml
start_balance=10000000
longest_delay_us=40000
asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

# shellcheck source=saved-game-run.sh
source "$here/saved-game-run.sh"
saved_game_run kill-storm CYCLES "$cycles" "$game"
prefs=$work/prefs.sqlite3

# Each operation: what the script does, the key it sets (or -), the value set, the change of the
# balance. A run plays its operations in this order, round after round: the purchases, then the
# resets that make everything buyable again (the balance is large enough for every round).
shop_purchases=(
  "call BuySystem.selectChar1|Jacket|1|-300" "call BuySystem.selectCar1|America|1|-900"
  "call BuySystem.selectChar2|Hoodie|1|-750" "call BuySystem.selectCar2|Van|1|-950"
  "call BuySystem.selectChar3|FeJacket|1|-900" "call BuySystem.selectCar3|Fe|1|-2250"
  "call BuySystem.selectChar4|BusinessWoman|1|-1100" "call BuySystem.selectCar4|Mustang|1|-3600"
  "call BuySystem.selectChar6|FePolice|1|-1500" "call BuySystem.selectCar6|Ambulance|1|-4500"
  "call BuySystem.selectChar7|FeCo|1|-1800")
# The bet is taken from the balance in memory only; it reaches the saved game with the prize.
city_purchases=(
  "call PlaneMission.BuyPlaneMission|Plane|1|-25000"
  "call RaceManager.earnRaceOnePrize|-|-|150"
  "call RaceManager.bet50|-|-|0"
  "call RaceManager.Startttt|-|-|0"
  "call RaceManager.earnRaceOnePrize|-|-|100"
  "call RaceManager.WinJetPackMis|Des|End|300"
  "call RaceManager.earnRaceOnePrize|-|-|150")
rounds_per_run=100

resets_of() {  # resets_of OPERATION...: an operation that sets each key back
  local operation key
  for operation in "$@"; do
    IFS='|' read -r _ key _ _ <<<"$operation"
    [ "$key" = - ] || echo "set pref.$([ "$key" = Des ] && echo str || echo int) $key 0|$key|0|0"
  done
}

operations_of() {  # operations_of OPERATION...: every operation of a run, one a line
  local round
  for ((round = 0; round < rounds_per_run; ++round)); do
    printf '%s\n' "$@"
    resets_of "$@"
  done
}

watched_keys=(prefMoney Jacket America Hoodie Van FeJacket Fe BusinessWoman Mustang FePolice
  Ambulance FeCo Plane Des)

play() {  # play SCRIPT OUT: runs the game on the storm's saved game, in the background
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" ASAN_OPTIONS="$asan_options" \
    stdbuf -oL "$game" --headless --script "$1" --prefs "$prefs" --settings "$settings" \
    >"$2" 2>"$work/err" &
}

write_script() {  # write_script SCENE OPERATIONS_FILE
  echo "scene $1"
  echo "print scene"
  cut -d '|' -f 1 "$2"
}

# The saved game as one line: each watched key and what it holds (empty when absent).
saved_state() {
  local key query="SELECT ''"
  for key in "${watched_keys[@]}"; do
    query+=" || '$key=' || coalesce((SELECT coalesce(ival, sval) FROM prefs WHERE key = '$key'), '') || ';'"
  done
  sqlite3 "$1" "$query"
}

# Every state the saved game may be in after a kill: one per number of operations done.
allowed_states() {  # allowed_states OPERATIONS_FILE
  local -A held=([prefMoney]=$start_balance)
  local key value change fields line
  local -a operations
  mapfile -t operations <"$1"
  for ((done = 0; done <= ${#operations[@]}; ++done)); do
    if ((done > 0)); then
      IFS='|' read -r _ key value change <<<"${operations[done - 1]}"
      held[prefMoney]=$((held[prefMoney] + change))
      [ "$key" = - ] || held[$key]=$value
    fi
    line=""
    for fields in "${watched_keys[@]}"; do
      line+="$fields=${held[$fields]:-};"
    done
    echo "$line"
  done
}

printf 'set pref.int prefMoney %d\nset pref.int PersonSelect 0\n' "$start_balance" >"$work/setup.txt"
play "$work/setup.txt" "$work/setup.out"
wait $! || { echo "kill-storm: the setup run failed: $(cat "$work/err")" >&2; exit 1; }
for suffix in "" -wal -shm; do
  [ -e "$prefs$suffix" ] && cp "$prefs$suffix" "$work/start$suffix"
done
operations_of "${shop_purchases[@]}" >"$work/shop.operations"
operations_of "${city_purchases[@]}" >"$work/city.operations"
for kind in shop city; do
  allowed_states "$work/$kind.operations" >"$work/$kind.states"
done
write_script SelectionMenu "$work/shop.operations" >"$work/shop.txt"
write_script SampleScene "$work/city.operations" >"$work/city.txt"

halves=0 broken=0 killed=0 failed_runs=0 midway=0
for ((cycle = 1; cycle <= cycles; ++cycle)); do
  rm -f "$prefs" "$prefs-wal" "$prefs-shm"
  for suffix in "" -wal -shm; do
    [ -e "$work/start$suffix" ] && cp "$work/start$suffix" "$prefs$suffix"
  done
  kind=$([ $((cycle % 2)) = 1 ] && echo shop || echo city)
  play "$work/$kind.txt" "$work/out"
  pid=$!
  for ((tries = 0; tries < 2000; ++tries)); do
    grep -q '^scene = ' "$work/out" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.002
  done
  sleep "$(printf '0.%06d' $((RANDOM * 32768 % longest_delay_us)))"
  if kill -KILL "$pid" 2>/dev/null; then
    killed=$((killed + 1))
    wait "$pid" 2>/dev/null
  elif ! wait "$pid"; then
    echo "cycle $cycle: the $kind run failed: $(tail -n 3 "$work/out" "$work/err" | tr '\n' ' ')"
    failed_runs=$((failed_runs + 1))
  fi

  integrity=$(sqlite3 "$prefs" 'PRAGMA integrity_check' 2>&1)
  if [ "$integrity" != ok ]; then
    echo "cycle $cycle: integrity check says: $integrity"
    broken=$((broken + 1))
    continue
  fi
  state=$(saved_state "$prefs")
  if ! grep -qxF "$state" "$work/$kind.states"; then
    echo "cycle $cycle: the $kind run left half a change: $state"
    halves=$((halves + 1))
  elif [ "$state" != "$(head -n 1 "$work/$kind.states")" ] &&
    [ "$state" != "$(tail -n 1 "$work/$kind.states")" ]; then
    midway=$((midway + 1))
  fi
done

echo "purchase kill storm: $cycles cycles, $killed killed mid-run ($midway between operations)," \
  "$halves half changes, $broken integrity failures, $failed_runs failed runs"
[ "$halves" = 0 ] && [ "$broken" = 0 ] && [ "$failed_runs" = 0 ]
