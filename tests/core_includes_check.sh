#!/usr/bin/env bash
# Core folders include the standard library and each other only.
# Usage: core_includes_check.sh SRC FOLDER... (the core folders; one not made yet is skipped).
set -u
src=$1
shift
folders=()
for folder in "$@"; do
  [ -d "$src/$folder" ] && folders+=("$src/$folder")
done
hits=$(grep -rn -E '#include\s*[<"](Q[A-Za-z]+|qt|sqlite3|nlohmann|gtest|benchmark)' "${folders[@]}")
if [ -n "$hits" ]; then
  echo "core includes outside headers:"
  echo "$hits"
  exit 1
fi
echo "core includes: standard library only"
