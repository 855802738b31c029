#!/usr/bin/env bash
# Makes the README's pictures again: plays the scripts of tests/window in a
# window under Xvfb and keeps their screenshots in docs/. The menus, the city
# and driving are taken again on a wide phone (2400x1080) and a 4:3 tablet
# (1024x768), named with their size; the notice a phone held upright shows is
# taken at 390x844. The ghost's picture needs a lap won before it, played
# headless first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target blockdrive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play SCRIPT WIDTH HEIGHT FOLDER: the script's pictures go to FOLDER.
play() {
  mkdir -p "$4"
  (cd "$4" && xvfb-run -a -s "-screen 0 3200x1600x24" "$OLDPWD/build/blockdrive" \
    --script "$OLDPWD/tests/window/$1.txt" --width "$2" --height "$3" \
    --prefs prefs.sqlite3 --settings "$OLDPWD/tests/scenarios/offline.toml")
}

for script in menus city driving race jetpack plane; do
  play "$script" 1280 720 "$work/usual"
done
# The ghost drives a lap kept by a race won before, headless, on the same saved game.
mkdir -p "$work/ghost"
build/blockdrive --headless --script tests/scenarios/race_ghost/1-first_win.txt \
  --prefs "$work/ghost/prefs.sqlite3" --settings tests/scenarios/offline.toml --log-level off
play race_ghost 1280 720 "$work/ghost"
mv "$work/ghost/race_ghost.png" "$work/usual/"
for size in 2400x1080 1024x768; do
  for script in menus city driving; do
    play "$script" "${size%x*}" "${size#*x}" "$work/$size"
  done
  for picture in "$work/$size"/*.png; do
    name=$(basename "$picture" .png)
    mv "$picture" "$work/usual/${name}_$size.png"
  done
done
play turn_phone 390 844 "$work/usual"
mkdir -p docs
cp "$work"/usual/*.png docs/
ls docs
