#!/usr/bin/env bash
# The README's list of actions names every action sapper-cli registers, and no other.
set -euo pipefail
cli=$1 readme=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
registered=$(echo 'print actions' | "$cli" --data "$data" 2>/dev/null | grep -v '^end$' | sort)
listed=$(grep -E '^- `[A-Za-z]+`: `' "$readme" |
  while IFS= read -r line; do
    component=$(sed -E 's/^- `([A-Za-z]+)`: .*/\1/' <<<"$line")
    sed -E 's/^- `[A-Za-z]+`: //' <<<"$line" | tr -d '`' | tr ',' '\n' | tr -d ' ' |
      sed "s/^/$component./"
  done | sort)
if [ "$registered" != "$listed" ]; then
  echo "README's actions differ from sapper-cli's (< registered, > listed):"
  diff <(echo "$registered") <(echo "$listed") || true
  exit 1
fi
