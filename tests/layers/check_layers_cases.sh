#!/usr/bin/env bash
# Plays scripts/check-layers.sh over small scratch trees, each with one include in it, and checks
# that it refuses the includes against the layers and lets the others be.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# A tree with one file in every place the check looks at, none including anything.
fresh_tree() {
  rm -rf "$scratch/src"
  for folder in engine/core engine/ui engine/input engine/physics engine/render game/a game/b \
                scenes app; do
    mkdir -p "$scratch/src/$folder"
    : >"$scratch/src/$folder/plain.h"
  done
}

# expect <pass|fail> <what the case is> <file> <include> [more file include pairs] [-- options]
expect() {
  local want="$1" what="$2"
  shift 2
  fresh_tree
  while [ $# -ge 2 ] && [ "$1" != "--" ]; do
    printf '#include "%s"\n' "$2" >>"$scratch/src/$1"
    shift 2
  done
  [ "${1:-}" = "--" ] && shift
  local got=pass
  bash "$check" "$@" "$scratch/src" >"$scratch/out" 2>&1 || got=fail
  if [ "$got" != "$want" ]; then
    echo "FAILED: $what: expected $want, got $got"
    sed 's/^/  /' "$scratch/out"
    failures=$((failures + 1))
  fi
}

expect pass "a tree without includes" engine/core/plain.h "engine/core/plain.h"
expect pass "core on math" engine/core/a.cpp "engine/math/vector.h"
expect fail "core on the interface" engine/core/a.cpp "engine/ui/plain.h"
expect fail "core on the interface by a relative path" engine/core/a.cpp "../ui/plain.h"
expect fail "core on the runtime" engine/core/a.h "engine/runtime/engine.h"
expect fail "an engine folder on the game" engine/physics/a.cpp "game/a/plain.h"
expect fail "an engine folder on a scene" engine/ui/a.cpp "scenes/plain.h"
expect pass "the interface on input, as its row allows" engine/ui/a.cpp "engine/input/plain.h"
expect fail "physics on render, which its row does not name" engine/physics/a.cpp \
  "engine/render/plain.h"
expect fail "render on physics through a relative path" engine/render/a.cpp \
  "./../physics/plain.h"
expect pass "the game on the engine" game/a/a.cpp "engine/render/plain.h"
expect fail "the game on a scene" game/a/a.cpp "scenes/plain.h"
expect fail "a scene on the app" scenes/a.cpp "app/plain.h"
expect pass "two game folders, one way" game/a/a.cpp "game/b/plain.h"
expect fail "a game loop" game/a/a.cpp "game/b/plain.h" game/b/b.cpp "game/a/plain.h"
expect fail "a game loop through the top of game/" game/a/a.cpp "game/top.h" \
  game/top.h "game/a/plain.h"

printf 'core: math log\nui: core render\nrender: core ui\n' >"$scratch/looping_table.txt"
expect fail "a table with a loop" engine/core/plain.h "engine/core/plain.h" \
  -- --table "$scratch/looping_table.txt"
printf 'core math log\n' >"$scratch/broken_table.txt"
expect fail "a table with a broken row" engine/core/plain.h "engine/core/plain.h" \
  -- --table "$scratch/broken_table.txt"

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "every case went as expected"
