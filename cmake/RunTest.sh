#!/bin/sh
# Runs one test in a state folder of its own, so tests that run at the same
# time never share settings files, single-instance locks or X displays.
#   RunTest.sh <state folder> <first X display number, or - for none> <program> [args...]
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
exec xvfb-run -a -n "$display" -s "-screen 0 1280x1024x24" "$@"
