#!/usr/bin/env bash
# The game-folder check on small made-up trees: it passes folders that include one way only and
# fails a direct pair and a longer ring, naming the folders of the ring.
set -euo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# tree NAME "from:to" ...: a game folder whose file in `from` includes a header of `to`.
tree() {
  local root=$scratch/$1
  shift
  mkdir -p "$root/state"
  echo '#pragma once' >"$root/state/money.h"
  for pair in "$@"; do
    local from=${pair%%:*} to=${pair##*:}
    mkdir -p "$root/$from" "$root/$to"
    echo "#include \"game/$to/$to.h\"" >>"$root/$from/$from.cpp"
  done
  echo "$root"
}

expect() {
  local want=$1 name=$2 out
  shift 2
  local root
  root=$(tree "$name" "$@")
  if out=$(bash "$check" "$root" 2>&1); then got=pass; else got=fail; fi
  if [[ $got != "$want" ]]; then
    echo "FAIL $name: expected $want, got $got"$'\n'"$out" >&2
    exit 1
  fi
  echo "$out"
}

expect pass one_way "on_foot:missions" "missions:vehicles" "on_foot:vehicles" "vehicles:state"
expect pass same_folder "missions:missions"
out=$(expect fail pair "vehicles:missions" "missions:vehicles" "missions:state")
grep -q 'missions -> vehicles' <<<"$out" && grep -q 'vehicles -> missions' <<<"$out"
! grep -q 'state' <<<"$out" || { echo "FAIL pair: names a folder outside the ring" >&2; exit 1; }
out=$(expect fail ring "on_foot:missions" "missions:vehicles" "vehicles:on_foot")
grep -q 'vehicles -> on_foot' <<<"$out"
echo "the game-folder check tells a ring from a one-way tree"
