#!/usr/bin/env bash
# Core folders include the standard library and each other only.
set -u
src=$1
hits=$(grep -rn -E '#include\s*[<"](Q[A-Za-z]+|qt|sqlite3|nlohmann|gtest|benchmark)' \
  "$src"/{platform,board,flow,economy,stats,calendar,services,presentation,scene} 2>/dev/null)
if [ -n "$hits" ]; then
  echo "core includes outside headers:"
  echo "$hits"
  exit 1
fi
echo "core includes: standard library only"
