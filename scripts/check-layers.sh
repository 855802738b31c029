#!/usr/bin/env bash
# Fails when an #include goes against the layers:
#   - engine/core includes an engine folder other than math/ and log/;
#   - an engine folder includes game/, scenes/ or app/, or an engine folder its row of
#     cmake/engine_layers.txt does not name (and the table itself must hold no loop);
#   - game/ includes scenes/ or app/, or scenes/ includes app/;
#   - game/ folders include each other round a loop (a lower folder reaches a higher one only
#     through an interface declared below it, in game/common/ or game/state/).
# Relative includes ("../ui/widget.h") are followed to the file they name, so they count too.
#
# Usage: scripts/check-layers.sh [--table FILE] [SOURCE_ROOT]
# SOURCE_ROOT is the folder holding engine/, game/, scenes/ and app/ (default: src/).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
table="$here/cmake/engine_layers.txt"
root="$here/src"
while [ $# -gt 0 ]; do
  case "$1" in
    --table) table="$2"; shift ;;
    -*) echo "check-layers: unknown option $1" >&2; exit 2 ;;
    *) root="$1" ;;
  esac
  shift
done
for needed in "$root" "$table"; do
  if [ ! -e "$needed" ]; then
    echo "check-layers: $needed does not exist" >&2
    exit 2
  fi
done

cd "$root"
# One line per include: the including file, then what it includes.
includes="$(find engine game scenes app -name '*.h' -o -name '*.cpp' 2>/dev/null | sort |
  xargs -r grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  sed -E 's|^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*|\1 \2|')"

printf '%s\n' "$includes" | awk -v table="$table" '
# The file a relative include names, from the including file, with ./ and ../ taken out.
function resolve(from, path,    dir, parts, n, i, out, k) {
  if (path !~ /^\.\.?\//) {
    dir = from
    sub(/[^\/]*$/, "", dir)
    # A name without a folder, or one found beside the including file, is that file.
    if (path !~ /\//) return dir path
  }
  if (path ~ /^\.\.?\//) {
    dir = from
    sub(/[^\/]*$/, "", dir)
    path = dir path
  }
  n = split(path, parts, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "." || parts[i] == "") continue
    if (parts[i] == ".." && k > 0) { k--; continue }
    out[++k] = parts[i]
  }
  path = out[1]
  for (i = 2; i <= k; i++) path = path "/" out[i]
  return path
}
# "engine/ui" for engine/ui/widgets.cpp, "game" for a file at the top of game/, "scenes" for
# anything in scenes/ or app/.
function place(path,    parts, n) {
  n = split(path, parts, "/")
  if (parts[1] == "engine" || parts[1] == "game") return n > 2 ? parts[1] "/" parts[2] : parts[1]
  return parts[1]
}
function fail(message) { print "check-layers: " message > "/dev/stderr"; failed = 1 }
# Every pair of nodes that reach each other through `edge`, closed transitively.
function close_over(nodes, count, edge, reach,    i, j, k) {
  for (i = 1; i <= count; i++) for (j = 1; j <= count; j++)
    reach[nodes[i], nodes[j]] = ((nodes[i], nodes[j]) in edge)
  for (k = 1; k <= count; k++) for (i = 1; i <= count; i++) for (j = 1; j <= count; j++)
    if (reach[nodes[i], nodes[k]] && reach[nodes[k], nodes[j]]) reach[nodes[i], nodes[j]] = 1
}
BEGIN {
  while ((getline line < table) > 0) {
    if (line ~ /^[[:space:]]*(#|$)/) continue
    if (line !~ /^[a-z_]+:/) { fail(table ": a row is not \"folder: folders\": " line); continue }
    folder = line; sub(/:.*/, "", folder)
    rest = line; sub(/^[^:]*:/, "", rest)
    rows[++row_count] = folder
    n = split(rest, names, " ")
    for (i = 1; i <= n; i++) allowed[folder, names[i]] = 1
  }
  close(table)
  close_over(rows, row_count, allowed, table_reach)
  for (i = 1; i <= row_count; i++)
    if (table_reach[rows[i], rows[i]]) fail(table ": engine/" rows[i] " reaches itself round a loop")
}
NF == 2 {
  from_file = $1
  target = resolve($1, $2)
  from = place(from_file)
  if (target !~ /^(engine|game|scenes|app)\//) next  # a header of the same folder or a library
  to = place(target)
  if (from == to) next
  split(from, f, "/"); split(to, t, "/")
  if (f[1] == "engine") {
    if (t[1] != "engine") {
      fail(from_file ": the engine includes " target ", which is above it")
    } else if (f[2] == "core" && t[2] != "math" && t[2] != "log") {
      fail(from_file ": engine/core is the object model alone and includes " target)
    } else if (!((f[2], t[2]) in allowed)) {
      fail(from_file ": engine/" f[2] " may not include " target " (cmake/engine_layers.txt)")
    }
  } else if (f[1] == "game") {
    if (t[1] == "scenes" || t[1] == "app") fail(from_file ": game/ includes " target)
    if (t[1] == "game") {
      if (!(from in game_seen)) { game_seen[from] = 1; game_nodes[++game_count] = from }
      if (!(to in game_seen)) { game_seen[to] = 1; game_nodes[++game_count] = to }
      game_edge[from, to] = 1
      if (!((from, to) in edge_files)) edge_files[from, to] = from_file
      else if (index(" " edge_files[from, to] " ", " " from_file " ") == 0)
        edge_files[from, to] = edge_files[from, to] " " from_file
    }
  } else if (f[1] == "scenes" && t[1] == "app") {
    fail(from_file ": scenes/ includes " target)
  }
}
END {
  close_over(game_nodes, game_count, game_edge, game_reach)
  for (i = 1; i <= game_count; i++) for (j = 1; j <= game_count; j++) {
    a = game_nodes[i]; b = game_nodes[j]
    if ((a, b) in game_edge && game_reach[b, a]) {
      fail(a " -> " b " is part of a loop: " edge_files[a, b])
    }
  }
  if (failed) exit 1
  print "check-layers: every include follows the layers"
}'
