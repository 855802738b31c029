# Sourced by the scripts that play many headless runs on one scratch saved game
# (kill-storm.sh, kill-storm-purchases.sh, shared-wallet.sh): checks their two arguments and
# what they need, and makes the scratch folder `work`, removed on exit.
#
#   saved_game_run NAME COUNT_WORD COUNT GAME
saved_game_run() {
  case "$3" in
    '' | *[!0-9]*) echo "$1: $2 must be a whole number, not '$3'" >&2; exit 2 ;;
  esac
  [ -x "$4" ] || { echo "$1: no game binary at $4" >&2; exit 2; }
  command -v sqlite3 >/dev/null || { echo "$1: the sqlite3 tool is missing" >&2; exit 2; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}
