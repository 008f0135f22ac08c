#!/usr/bin/env bash
# Every include of a project folder under SRC names a folder that the including folder may see,
# as the layer table (folder: the folders it sees) lists them; a folder not in the table fails.
set -u
src=$1
table=$2
[ -d "$src" ] && [ -r "$table" ] || { echo "usage: $0 SRC LAYER_TABLE"; exit 2; }
status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if ! grep -q "^$folder:" "$table"; then
    echo "src/$folder has no place in the layer table"
    status=1
  fi
done
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$src" |
  awk -v src="$src/" -v table="$table" '
  BEGIN {
    while ((getline line < table) > 0) {
      split(line, parts, ":")
      known[parts[1]] = 1
      sub(/^ +/, "", parts[2]); sub(/ +$/, "", parts[2])
      below[parts[1]] = parts[2]
      sees[parts[1]] = " " parts[1] " " parts[2] " "
    }
  }
  {
    colon = index($0, ":"); file = substr($0, 1, colon - 1)
    rest = substr($0, colon + 1); colon = index(rest, ":"); text = substr(rest, colon + 1)
    folder = substr(file, length(src) + 1); sub(/\/.*/, "", folder)
    if (!(folder in known)) next
    quoted = match(text, /"[^"]*"/)
    if (!quoted) match(text, /<[^>]*>/)
    target = substr(text, RSTART + 1, RLENGTH - 2)
    first = target; sub(/\/.*/, "", first)
    if (!quoted && !(first in known)) next
    where = "src/" substr(file, length(src) + 1) ":" substr(rest, 1, colon - 1)
    if (index(target, "/") == 0 || index(target, "..") > 0 || !(first in known)) {
      print where ": \"" target "\" names no project folder"; bad = 1
    } else if (index(sees[folder], " " first " ") == 0) {
      seen = below[folder] == "" ? "" : " and " below[folder]
      print where ": " folder " includes " target ", but sees only itself" seen; bad = 1
    }
  }
  END {
    if (bad) exit 1
  }' || status=1
[ $status -eq 0 ] && echo "includes follow the layers"
exit $status
