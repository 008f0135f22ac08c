#!/usr/bin/env bash
# The documented list of actions names every action sapper-cli registers, and no other.
set -euo pipefail
cli=$1 list=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
registered=$(echo 'print actions' | "$cli" --data "$data" 2>/dev/null | grep -v '^end$' | sort)
listed=$(sed -nE 's/^- `([A-Za-z][A-Za-z0-9]*\.[A-Za-z0-9]+)`$/\1/p' "$list" | sort)
if [ "$registered" != "$listed" ]; then
  echo "$list differs from sapper-cli's actions (< registered, > listed):"
  diff <(echo "$registered") <(echo "$listed") || true
  exit 1
fi
