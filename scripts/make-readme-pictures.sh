#!/usr/bin/env bash
# Makes the README's pictures again: plays the scripts of tests/window in a
# window under Xvfb and keeps their screenshots in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target blockdrive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in menus city driving race jetpack plane; do
  (cd "$work" && xvfb-run -a -s "-screen 0 1280x720x24" "$OLDPWD/build/blockdrive" \
    --script "$OLDPWD/tests/window/$script.txt" --prefs prefs.sqlite3 \
    --settings "$OLDPWD/tests/scenarios/offline.toml")
done
mkdir -p docs
cp "$work"/*.png docs/
ls docs
