#!/usr/bin/env bash
# Runs a test program (the command given) under a virtual X server of its own
# (Debian's xvfb) on the X platform, for tests of what only X does, such as
# setting another program's window into one of ours. Without Xvfb, or when
# it does not start, the program runs as it was set (offscreen), where such
# tests skip and say why; given --required first, it fails instead, for
# tests whose measure is the X platform's own.
set -u

required=
if [ "${1:-}" = --required ]; then
    required=1
    shift
fi

# Runs the command without an X server, or fails when one is required.
without_server() {
    if [ -n "$required" ]; then
        echo "withvirtualx: the test needs an X server; not run" >&2
        exit 1
    fi
    echo "withvirtualx: running without an X server" >&2
    exec "$@"
}

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "withvirtualx: no Xvfb (Debian's xvfb)" >&2
    without_server "$@"
fi

folder=$(mktemp -d)
server=
end_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$folder"
}
trap end_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Xvfb picks a free display and writes its number to the pipe once it
# accepts clients.
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
server=$!
number=
read -r -t 30 number <"$folder/display"
if [ -z "$number" ]; then
    echo "withvirtualx: Xvfb did not start:" >&2
    cat "$folder/log" >&2
    end_server
    server=
    trap - EXIT
    without_server "$@"
fi

DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
