#!/usr/bin/env bash
# Runs a command with a sound server of its own to play to: a private PulseAudio daemon whose
# only output is a null sink, so real playback paths run on a machine without speakers.
set -u
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$runtime/log" \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do
  [ -S "$runtime/pulse/native" ] && break
  sleep 0.1
done
[ -S "$runtime/pulse/native" ] || { echo "the sound server did not start" >&2; exit 1; }
PULSE_SERVER=unix:$runtime/pulse/native "$@"
