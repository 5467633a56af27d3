# Sourced by the tests of the real programs, whose folder is the first argument.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache ALSOFT_DRIVERS=null
# No session bus, on every machine alike: where there is none, the window library's search for one leaks.
export DBUS_SESSION_BUS_ADDRESS=disabled:

fail() {
    echo "$*" >&2
    exit 1
}

# Tries a command until it succeeds, for two minutes at most.
eventually() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "never held: $*"
        sleep 0.1
    done
}

# refused TEXT COMMAND...: the command fails with one line, which holds TEXT.
refused() {
    local text=$1 status=0
    shift
    "$@" >"$work/said" 2>&1 </dev/null || status=$?
    [ $status -eq 1 ] || [ $status -eq 2 ] || fail "exit code $status: $*"
    [ "$(wc -l <"$work/said")" -eq 1 ] && grep -qF -- "$text" "$work/said" || fail "$* said: $(cat "$work/said")"
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    eventually test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}
