#!/usr/bin/env bash
# Plays a script in a fresh process, then the same script COPIES times over in one process (with
# the script INTERLUDE, if given, between two of them), and checks that every copy prints exactly
# what the fresh process printed: a scene load leaves nothing behind that changes the next run.
#   run_after_reloads.sh GAME SCRIPT COPIES [INTERLUDE]
# The script must load its scene itself and pass alone; the interlude must print nothing.
set -u
game=$1
script=$2
copies=$3
interlude=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
settings="$here/../scenarios/offline.toml"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

play() {  # play SCRIPT PREFS OUT
  "$game" --headless --script "$1" --prefs "$2" --settings "$settings" >"$3" 2>"$work/err"
  local got=$?
  sed 's/^/stderr: /' "$work/err"
  return $got
}

if ! play "$script" "$work/fresh.sqlite3" "$work/fresh.out"; then
  cat "$work/fresh.out"
  echo "the script fails in a fresh process"
  exit 1
fi
# The last line counts the checks: N passed, 0 failed.
lines=$(($(wc -l <"$work/fresh.out") - 1))
head -n "$lines" "$work/fresh.out" >"$work/one.out"
checks=$(tail -n 1 "$work/fresh.out" | cut -d' ' -f1)

for ((i = 1; i <= copies; i++)); do
  cat "$script"
  echo
  if [ -n "$interlude" ] && [ "$i" -lt "$copies" ]; then
    cat "$interlude"
    echo
  fi
done >"$work/again.txt"
play "$work/again.txt" "$work/again.sqlite3" "$work/again.out"
got=$?

failed=0
for ((i = 1; i <= copies; i++)); do
  sed -n "$(((i - 1) * lines + 1)),$((i * lines))p" "$work/again.out" >"$work/copy.out"
  if ! diff -u "$work/one.out" "$work/copy.out" >"$work/diff"; then
    echo "run $i of $copies after reloads prints otherwise than a fresh process:"
    head -n 40 "$work/diff"
    failed=1
  fi
done
between=0
if [ -n "$interlude" ]; then
  between=$(grep -cE '^(click|press|release|expect) ' "$interlude")
fi
want="$((copies * checks + (copies - 1) * between)) passed, 0 failed"
last=$(tail -n 1 "$work/again.out")
if [ "$last" != "$want" ] || [ "$got" != 0 ]; then
  grep '^FAIL' "$work/again.out" | head -n 20
  echo "after reloads: '$last' (exit status $got), expected '$want'"
  failed=1
fi
[ "$failed" = 0 ] && echo "$copies runs in one process print as a fresh process: $lines lines each"
exit $failed
