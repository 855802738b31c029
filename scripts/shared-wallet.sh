#!/usr/bin/env bash
# Three copies of the game play on one saved game at the same time, earning and buying, and the
# saved game must end with every coin accounted for: the starting balance, plus everything the
# three earned, less the price of everything bought, each thing bought (and paid for) once.
#
#   scripts/shared-wallet.sh [ROUNDS] [GAME]     ROUNDS defaults to 3, GAME to build/blockdrive
set -u
here=$(cd "$(dirname "$0")" && pwd)
rounds=${1:-3}
game=${2:-$here/../build/blockdrive}
settings=$here/../tests/scenarios/offline.toml
start_balance=50000
saves=1000  # per copy: enough that the three run side by side for most of their lives

# shellcheck source=saved-game-run.sh
source "$here/saved-game-run.sh"
saved_game_run shared-wallet ROUNDS "$rounds" "$game"

# The shop's characters and cars with their prices, and the plane; everything is affordable
# from the starting balance, so everything ends up bought.
characters=(selectChar1:Jacket:300 selectChar2:Hoodie:750 selectChar3:FeJacket:900
  selectChar4:BusinessWoman:1100 selectChar6:FePolice:1500 selectChar7:FeCo:1800)
cars=(selectCar1:America:900 selectCar2:Van:950 selectCar3:Fe:2250 selectCar4:Mustang:3600
  selectCar6:Ambulance:4500)
plane_price=25000
race_prize=150

# shop_script EARNING ITEM...: earns EARNING a save at a time in the shop, buying the ITEMs
# (operation:key:price) spread over the run, and loading the scene again halfway.
shop_script() {
  local earning=$1 index=0
  shift
  local items=("$@")
  local every=$((saves / (${#items[@]} + 1)))
  echo "scene SelectionMenu"
  for ((save = 1; save <= saves; ++save)); do
    echo "call Money.addMoney($earning)"
    echo "call Money.SaveMoney"
    if ((save % every == 0 && index < ${#items[@]})); then
      echo "call BuySystem.${items[index]%%:*}"
      index=$((index + 1))
    fi
    ((save == saves / 2)) && echo "scene SelectionMenu"
    echo "frames 1"
  done
}

# The city's copy wins races and buys the plane halfway.
city_script() {
  echo "scene SampleScene"
  for ((save = 1; save <= saves; ++save)); do
    echo "call RaceManager.earnRaceOnePrize"
    ((save == saves / 2)) && echo "call PlaneMission.BuyPlaneMission"
    echo "frames 1"
  done
}

reversed() {
  local item
  for ((item = $# ; item > 0; --item)); do
    echo "${!item}"
  done
}

stored() {  # stored PREFS KEY: the integer the saved game holds under KEY, else 0
  local value
  value=$(sqlite3 "$1" "SELECT ival FROM prefs WHERE key = '$2'")
  echo "${value:-0}"
}

all_items=("${characters[@]}" "${cars[@]}")
shop_script 1 "${all_items[@]}" >"$work/first.txt"
# shellcheck disable=SC2046  # one item a word
shop_script 10 $(reversed "${all_items[@]}") >"$work/second.txt"
city_script >"$work/third.txt"
expected=$((start_balance + saves * (1 + 10 + race_prize) - plane_price))
for item in "${all_items[@]}"; do
  expected=$((expected - ${item##*:}))
done

failures=0
for ((round = 1; round <= rounds; ++round)); do
  prefs=$work/round$round/prefs.sqlite3
  mkdir -p "$work/round$round"
  run() {  # run SCRIPT NAME: one copy, in the background
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
      "$game" --headless --script "$1" --prefs "$prefs" --settings "$settings" \
      >"$work/round$round/$2.out" 2>&1 &
  }
  printf 'set pref.int prefMoney %d\n' "$start_balance" >"$work/setup.txt"
  run "$work/setup.txt" setup
  wait $! || { echo "round $round: the setup run failed"; failures=$((failures + 1)); continue; }

  pids=()
  for copy in first second third; do
    run "$work/$copy.txt" "$copy"
    pids+=($!)
  done
  for index in 0 1 2; do
    wait "${pids[index]}" || {
      echo "round $round: a copy failed: $(tail -n 3 "$work/round$round"/*.out | tr '\n' ' ')"
      failures=$((failures + 1))
    }
  done
  if grep -l "could not save" "$work/round$round"/*.out >/dev/null; then
    echo "round $round: a copy could not save: $(grep -h "could not save" "$work/round$round"/*.out | head -n 1)"
    failures=$((failures + 1))
  fi

  balance=$(stored "$prefs" prefMoney)
  unowned=()
  for item in "${all_items[@]}" BuyPlaneMission:Plane:0; do
    key=${item#*:} key=${key%%:*}
    [ "$(stored "$prefs" "$key")" = 1 ] || unowned+=("$key")
  done
  if [ "$balance" != "$expected" ] || ((${#unowned[@]} > 0)); then
    echo "round $round: the saved game holds $balance, not $expected" \
      "${unowned[*]:+(not owned: ${unowned[*]})}"
    failures=$((failures + 1))
  fi
done

echo "shared wallet: $rounds rounds, $failures failures (each round should end at $expected)"
[ "$failures" = 0 ]
