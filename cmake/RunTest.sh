#!/bin/sh
# Runs one test in a state folder of its own, so tests that run at the same
# time never share settings files, single-instance locks or X displays.
#   RunTest.sh <state folder> <x | wm | - for none> <program> [args...]
# With "x" the test gets an X server of its own; the server picks a free
# display number itself (-displayfd), so no two runs can race for one.
# With "wm" a light window manager (openbox) runs on that server too, as
# on a player's desktop.
state=$1
display=$2
shift 2
rm -rf "$state"
mkdir -p "$state/home" "$state/runtime" || exit 1
chmod 700 "$state/runtime"
HOME="$state/home"
XDG_RUNTIME_DIR="$state/runtime"
XDG_DATA_HOME="$state/home/.local/share"
XDG_CONFIG_HOME="$state/home/.config"
export HOME XDG_RUNTIME_DIR XDG_DATA_HOME XDG_CONFIG_HOME
if [ "$display" = "-" ]; then
    exec "$@"
fi

numfile="$state/display"
# -noreset: otherwise the server resets each time its last client leaves and
# drops a client that is connecting at that moment ("could not connect to
# display"); the tests' short xdotool and import calls come and go all the
# time, so a program started then could lose its display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numfile" 2>"$state/xvfb.log" &
xpid=$!
tries=0
while ! grep -q '[0-9]' "$numfile" 2>/dev/null; do
    if ! kill -0 "$xpid" 2>/dev/null || [ "$tries" -ge 200 ]; then
        echo "RunTest.sh: the X server did not start" >&2
        cat "$state/xvfb.log" >&2
        kill "$xpid" 2>/dev/null
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done
DISPLAY=":$(tr -dc '0-9' <"$numfile")"
export DISPLAY
wmpid=""
if [ "$display" = "wm" ]; then
    # The window manager is ready once it names itself on the root window.
    openbox --sm-disable >"$state/openbox.log" 2>&1 &
    wmpid=$!
    tries=0
    while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ! kill -0 "$wmpid" 2>/dev/null || [ "$tries" -ge 200 ]; then
            echo "RunTest.sh: the window manager did not start" >&2
            cat "$state/openbox.log" >&2
            kill "$wmpid" "$xpid" 2>/dev/null
            exit 1
        fi
        tries=$((tries + 1))
        sleep 0.05
    done
fi
"$@"
rc=$?
[ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null && wait "$wmpid" 2>/dev/null
kill "$xpid" 2>/dev/null
wait "$xpid" 2>/dev/null
exit $rc
