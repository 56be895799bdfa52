#!/bin/sh
# Runs a compile through ccache. A precompiled header about to be made again
# is removed first: ccache would otherwise take the old one, which the
# compiler's -include finds beside it, for an input of the new one, and never
# find the new one in its cache (the compiler writes a precompiled header
# with different bytes each time, so every object that uses it would then
# miss too).
#   ccachelauncher.sh <ccache> <compiler> <arguments>...
ccache=$1
shift
previous=
for argument in "$@"; do
    if [ "$previous" = "-o" ]; then
        case $argument in
        *.gch) rm -f "$argument" ;;
        esac
    fi
    previous=$argument
done
exec "$ccache" "$@"
