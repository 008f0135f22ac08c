#!/usr/bin/env bash
# Runs sapper-cli on one script in a fresh data folder and checks what the script's header asks:
#   #! args ARGS...   more options for sapper-cli (--data is always given); @DIR@ stands for the
#                     script's folder
#   #! exit N         the exit code (0 when not said)
#   #! stderr TEXT    a fragment standard error must hold
#   #! stdin          the script goes to standard input instead of being named
#   #! fresh          a fresh install, which opens on the tutorial (otherwise the folder is a
#                     player's past it: --tutorial done)
# Standard output must equal the file beside the script with .out for .script (empty when there
# is none). @VERSION@ in either stands for the application version.
set -u
cli=$1 script=$2 version=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

args=() want_exit=0 want_err=() stdin=0 fresh=0
while IFS= read -r line; do
  case $line in
    '#! args '*) line=${line//@DIR@/$(dirname "$script")}
                 read -r -a more <<<"${line#'#! args '}"; args+=("${more[@]}") ;;
    '#! exit '*) want_exit=${line#'#! exit '} ;;
    '#! stderr '*) want_err+=("${line#'#! stderr '}") ;;
    '#! stdin') stdin=1 ;;
    '#! fresh') fresh=1 ;;
  esac
done <"$script"

[ $fresh = 1 ] || args+=(--tutorial done)
sed "s/@VERSION@/$version/g" "$script" >"$data/script"
if [ $stdin = 1 ]; then
  "$cli" --data "$data" "${args[@]}" <"$data/script" >"$data/stdout" 2>"$data/stderr"
else
  "$cli" --data "$data" "${args[@]}" "$data/script" >"$data/stdout" 2>"$data/stderr"
fi
got_exit=$?

expected="${script%.script}.out"
if [ -f "$expected" ]; then
  sed "s/@VERSION@/$version/g" "$expected" >"$data/expected"
else
  : >"$data/expected"
fi

ok=1
if [ "$got_exit" != "$want_exit" ]; then
  echo "exit code $got_exit, expected $want_exit"
  ok=0
fi
if ! diff -u "$data/expected" "$data/stdout"; then
  echo "standard output differs from $expected"
  ok=0
fi
for fragment in "${want_err[@]}"; do
  if ! grep -qF -- "$fragment" "$data/stderr"; then
    echo "standard error lacks: $fragment"
    ok=0
  fi
done
if [ $ok = 0 ]; then
  echo "--- standard error:"
  cat "$data/stderr"
  exit 1
fi
