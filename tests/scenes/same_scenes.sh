#!/bin/bash
# Builds the three scenes in a fresh run of the game and compares every object's name, tag, active
# flag and position with a dump recorded before the cars, the characters and the city's placed
# things became data files. The components on each line are left out: they are the wiring, which
# may change while the places stay.
# Usage: same_scenes.sh BLOCKDRIVE RECORDED_DUMP
set -u
game=$1
recorded=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'dump\nscene SelectionMenu\ndump\nscene SampleScene\nframes 1\ndump\n' >"$scratch/dump.txt"
: >"$scratch/settings.toml"
if ! "$game" --headless --script "$scratch/dump.txt" --prefs "$scratch/prefs.sqlite3" \
    --settings "$scratch/settings.toml" --log-level off >"$scratch/run.txt"; then
  echo "the dump run failed:"
  cat "$scratch/run.txt"
  exit 1
fi
sed 's/ {[^}]*}$//' "$scratch/run.txt" | grep -v ' passed, ' >"$scratch/now.txt"
if ! diff -u "$recorded" "$scratch/now.txt" >"$scratch/diff.txt"; then
  echo "the scenes differ from the recorded ones ($recorded):"
  head -n 60 "$scratch/diff.txt"
  exit 1
fi
echo "the three scenes hold the recorded objects at the recorded places"
