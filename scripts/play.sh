#!/usr/bin/env bash
# Plays the whole program locally, the way a player meets it: starts the
# local stand-in of the operator (game server and web host on 127.0.0.1),
# gives the updater a program folder of its own holding only Velmoor, and
# starts Velmoor, which brings the files up to date from the stand-in and
# starts karvemo. Log in as "lin" with the password "lin8888".
#
# Everything lives in a temporary folder (settings, program files, caches);
# nothing of the user's is read or written. Set KARVEMO_PLAY_KEEP=1 to keep
# that folder (record.jsonl: every line the stand-in received; client.log:
# the updater's and the client's log). Arguments go to the stand-in, e.g.
# "--tournament-start 120 --think-ms 300" to play its daily tournament.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(cd "${BUILD_DIR:-build}" && pwd)
BIN="$BUILD_DIR/bin"
STANDIN="$BUILD_DIR/standin/karvemo-standin"
for f in "$BIN/Velmoor" "$BIN/karvemo" "$STANDIN"; do
  [ -x "$f" ] || { echo "play.sh: $f is missing; build first (scripts/build.sh)" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play.sh: no display; run it in a desktop session (or under xvfb-run)" >&2
  exit 1
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/karvemo-play.XXXXXX")
STANDIN_PID=""
CLIENT_PID=""
cleanup() {
  [ -n "$CLIENT_PID" ] && kill "$CLIENT_PID" 2>/dev/null || true
  [ -n "$STANDIN_PID" ] && kill "$STANDIN_PID" 2>/dev/null || true
  [ -n "$STANDIN_PID" ] && wait "$STANDIN_PID" 2>/dev/null || true
  if [ "${KARVEMO_PLAY_KEEP:-0}" = "1" ]; then
    echo "play.sh: kept $WORK"
  else
    rm -rf "$WORK"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

PROGRAM="$WORK/program"
mkdir -p "$PROGRAM" "$WORK/data/Karvemo" "$WORK/config" "$WORK/cache" "$WORK/runtime"
chmod 700 "$WORK/data" "$WORK/data/Karvemo" "$WORK/runtime"
# The updater finds everything else missing and downloads it.
cp "$BIN/Velmoor" "$PROGRAM/"
[ -f "$BIN/velmoor_zh.qm" ] && cp "$BIN/velmoor_zh.qm" "$PROGRAM/"

"$STANDIN" --updates "$BIN" --record "$WORK/record.jsonl" --ready-file "$WORK/ready" "$@" \
  >"$WORK/standin.log" 2>&1 &
STANDIN_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/ready" ] && break
  kill -0 "$STANDIN_PID" 2>/dev/null || { cat "$WORK/standin.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$WORK/ready" ] || { echo "play.sh: the stand-in did not start" >&2; exit 1; }
GAME_PORT=$(sed -n 's/^game=//p' "$WORK/ready")
WEB_PORT=$(sed -n 's/^web=//p' "$WORK/ready")
WEB="http://127.0.0.1:$WEB_PORT"

printf '[General]\nUpdateHost=%s\n' "$WEB" >"$PROGRAM/Velmoor.ini"
printf '%s\r\n' "lobby-hostname=127.0.0.1" "lobby-port=$GAME_PORT" "login-hostname=127.0.0.1" \
  "login-port=$GAME_PORT" "SkinIndex=0" "web-host=$WEB" >"$WORK/data/Karvemo/Config.txt"
chmod 600 "$WORK/data/Karvemo/Config.txt"

export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache"
export XDG_RUNTIME_DIR="$WORK/runtime"
unset QT_QPA_PLATFORM

echo "play.sh: stand-in: game server 127.0.0.1:$GAME_PORT, web host $WEB"
echo "play.sh: log in as \"lin\" with the password \"lin8888\" (or chen / chen6666)"
status=0
# The updater's and the client's log (the client inherits the updater's).
(cd "$PROGRAM" && ./Velmoor) >"$WORK/client.log" 2>&1 || status=$?
if [ "$status" != "0" ]; then
  echo "play.sh: the updater ended with status $status" >&2
  tail -n 20 "$WORK/client.log" >&2
  exit "$status"
fi

# Velmoor has handed over to karvemo, which runs on its own: wait for it.
client_pid() {
  local p
  for p in /proc/[0-9]*; do
    if [ "$(readlink "$p/exe" 2>/dev/null)" = "$PROGRAM/karvemo" ]; then
      echo "${p#/proc/}"
      return
    fi
  done
}
for _ in $(seq 100); do
  CLIENT_PID=$(client_pid)
  [ -n "$CLIENT_PID" ] && break
  sleep 0.1
done
[ -n "$CLIENT_PID" ] || { echo "play.sh: karvemo did not start" >&2; exit 1; }
while kill -0 "$CLIENT_PID" 2>/dev/null; do sleep 0.5; done
CLIENT_PID=""
echo "play.sh: karvemo has ended"
