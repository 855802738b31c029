#!/usr/bin/env bash
# Fails when two folders of src/game include each other, directly or through a ring of others.
# What two folders share belongs in game/common or game/state; a lower folder reaches a higher
# one only through an interface declared below it.
# Usage: check-game-folders.sh [game-folder]   (default: src/game of this checkout)
set -euo pipefail
game=${1:-"$(dirname "$0")/../src/game"}
if [[ ! -d $game ]]; then
  echo "check-game-folders: no folder '$game'" >&2
  exit 2
fi

# One "from to" line for each folder that includes another, and the include that shows it.
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for dir in "$game"/*/; do
  from=$(basename "$dir")
  grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"game/[A-Za-z0-9_]+/' "$dir" |
    sed -E 's#^([^:]*):.*"game/([A-Za-z0-9_]+)/$#\2 \1#' |
    while read -r to file; do
      [[ $to == "$from" ]] || echo "$from $to $file"
    done
done | sort -u -k1,2 >"$edges" || true

# tsort names the folders of every ring it meets on its error output.
if ! rings=$(awk '{ print $1, $2 }' "$edges" | tsort 2>&1 >/dev/null) || [[ -n $rings ]]; then
  looped=$(echo "$rings" | sed -n 's/^tsort: //p' | grep -v 'input contains a loop' | sort -u)
  echo "game folders that include each other in a ring:" $looped >&2
  echo "the includes between them, one a pair of folders:" >&2
  while read -r from to file; do
    if grep -qx "$from" <<<"$looped" && grep -qx "$to" <<<"$looped"; then
      echo "  $from -> $to  ($file)" >&2
    fi
  done <"$edges"
  exit 1
fi
echo "the game folders include each other in no ring"
