#!/usr/bin/env bash
# Plays one scenario: a script file on a fresh saved game, or every script of a folder in order on
# one saved game. Lines starting with "#!" in a script set up its run:
#   #! args WORDS...          more command-line words (for example --today 2026-12-23)
#   #! status N               the exit status expected (default 0)
#   #! junk-prefs             the saved game is a junk file before the run
#   #! default-prefs          the run passes no --prefs: its saved game is the player's default one
#   #! prefs-untouched        the saved game must be as it was before the run, nothing made beside it
#   #! stderr-has TEXT        standard error must contain TEXT
#   #! stdout-has TEXT        standard output must contain TEXT
#   #! kept-aside             a file "<saved game>.broken-*" must exist after the run
#   #! settings FILE          settings instead of offline.toml (a path beside the script)
# Every run takes its settings from offline.toml unless it names its own, so no test run sends a
# web request off this machine.
set -u
here=$(cd "$(dirname "$0")" && pwd)
game=$1
scenario=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each in a folder of its own, so what the run makes beside the saved game can be told apart.
named_prefs="$work/saves/prefs.sqlite3"
mkdir -p "$work/saves"
default_prefs="$work/data/blockdrive/prefs.sqlite3"

if [ -d "$scenario" ]; then
  scripts=$(find "$scenario" -maxdepth 1 -name '*.txt' | sort)
else
  scripts=$scenario
fi

failed=0
for script in $scripts; do
  args=() status=0 wants_err=() wants_out=() kept=0 settings="$here/offline.toml"
  junk=0 untouched=0 prefs=$named_prefs
  while IFS= read -r line; do
    line=${line%$'\r'}
    case "$line" in
      '#! args '*) read -r -a more <<<"${line#'#! args '}"; args+=("${more[@]}") ;;
      '#! status '*) status=${line#'#! status '} ;;
      '#! junk-prefs') junk=1 ;;
      '#! default-prefs') prefs=$default_prefs ;;
      '#! prefs-untouched') untouched=1 ;;
      '#! stderr-has '*) wants_err+=("${line#'#! stderr-has '}") ;;
      '#! stdout-has '*) wants_out+=("${line#'#! stdout-has '}") ;;
      '#! kept-aside') kept=1 ;;
      '#! settings '*) settings="$(dirname "$script")/${line#'#! settings '}" ;;
    esac
  done <"$script"
  prefs_option=(--prefs "$prefs")
  [ "$prefs" = "$default_prefs" ] && prefs_option=()
  if [ "$junk" = 1 ]; then
    mkdir -p "$(dirname "$prefs")"
    printf 'this is not a saved game\n%.0s' {1..50} >"$prefs"
  fi
  if [ "$untouched" = 1 ]; then
    cp "$prefs" "$work/prefs-before"
    names_before=$(ls -A "$(dirname "$prefs")")
  fi

  echo "== $(basename "$script")"
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    "$game" --headless --script "$script" "${prefs_option[@]}" --settings "$settings" "${args[@]}" \
    >"$work/out" 2>"$work/err"
  got=$?
  cat "$work/out"
  sed 's/^/stderr: /' "$work/err"
  if [ "$got" != "$status" ]; then
    echo "exit status $got, expected $status"
    failed=1
  fi
  for want in "${wants_err[@]}"; do
    grep -qF -- "$want" "$work/err" || { echo "stderr lacks: $want"; failed=1; }
  done
  for want in "${wants_out[@]}"; do
    grep -qF -- "$want" "$work/out" || { echo "stdout lacks: $want"; failed=1; }
  done
  if [ "$untouched" = 1 ]; then
    cmp -s "$prefs" "$work/prefs-before" || { echo "the saved game was changed"; failed=1; }
    [ "$(ls -A "$(dirname "$prefs")")" = "$names_before" ] ||
      { echo "files came or went beside the saved game"; failed=1; }
  fi
  if [ "$kept" = 1 ] && ! compgen -G "$prefs.broken-*" >/dev/null; then
    echo "the broken saved game was not kept aside"
    failed=1
  fi
done
exit $failed
