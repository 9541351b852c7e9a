#!/usr/bin/env bash
# Whole programs on a real X server beside an empty Qt window of the same
# size: start-up time and peak memory of every program that run.sh starts,
# the map editors' idle share of a processor beside an empty window with
# the same two timers, then the in-process benchmarks' figures.
#
#   bench/x_bench.sh [RUNS] [IDLE_SECONDS]      (defaults 10 and 5)
#
# Uses the X server of DISPLAY; without one it starts Xvfb (Debian package
# xvfb) for the run. xdotool, when present, adds the idle figures of the
# map editors with map 1 loaded.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

RUNS="${1:-10}"
IDLE_SECONDS="${2:-5}"
# The programs are those that run.sh knows; those not built are left out.
read -r -a PROGRAMS <<<"$(sed -n 's/^PROGRAMS="\(.*\)"$/\1/p' "$ROOT/run.sh")"
[ ${#PROGRAMS[@]} -gt 0 ] || { echo "no PROGRAMS line in run.sh" >&2; exit 1; }
# The map editors idle, and the window point of their Load button: map 1.
IDLE_PROGRAMS=(decor_editor@501,52 spawn_editor@501,68)

# Builds what is missing, keeping the build folder's settings.
if [ -f "$BUILD/CMakeCache.txt" ]; then
    cmake --build "$BUILD" -j "$JOBS" >/dev/null
else
    build_suite >/dev/null
fi

find_binary() {
    find "$BUILD" -maxdepth 3 -type f -name "$1" -perm -u+x -not -path '*/CMakeFiles/*' | head -n 1
}

binaries=()
for program in "${PROGRAMS[@]}"; do
    binary="$(find_binary "$program")"
    [ -n "$binary" ] && binaries+=("$binary")
done

folder="$(mktemp -d)"
xserver_pid=""
cleanup() {
    [ -n "$xserver_pid" ] && kill "$xserver_pid" 2>/dev/null && wait "$xserver_pid" 2>/dev/null
    rm -rf "$folder"
}
trap cleanup EXIT
cp "$ROOT"/sample/* "$folder"/
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$folder/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb (Debian package xvfb)" >&2; exit 1; }
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xserver_pid=$!
    read -r -t 10 -u "$display_fd" number
    exec {display_fd}>&-
    export DISPLAY=":$number"
fi

idle=(--idle "$IDLE_SECONDS")
for entry in "${IDLE_PROGRAMS[@]}"; do
    binary="$(find_binary "${entry%@*}")"
    [ -n "$binary" ] && idle+=(--idle-program "$binary@${entry#*@}")
done
[ -n "$xserver_pid" ] && idle+=(--xserver-pid "$xserver_pid")

"$BUILD/bench/x_start_bench" --empty "$BUILD/bench/empty_window" --runs "$RUNS" --folder "$folder" \
    "${idle[@]}" "${binaries[@]}"

echo
echo "in-process, offscreen:"
"$BUILD/bench/startup_bench"
"$BUILD/bench/decor_redraw_bench" "$IDLE_SECONDS"
"$BUILD/bench/spawn_redraw_bench" "$IDLE_SECONDS"
