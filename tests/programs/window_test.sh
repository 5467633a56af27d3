# The real game opens a window, keeps its profile to itself, can be resized, and quits cleanly.
source "$(dirname "$0")/common.sh"
start_display

"$bin/quvaro" --size 640x360 2>"$work/log" &
game=$!
eventually grep -q "TireTimer_Manager Load Data" "$work/log"
refused "already using the profile" "$bin/quvaro"

window=$(xdotool search --name "Quvaro 3")
xdotool windowsize --sync "$window" 900 400
xdotool getwindowgeometry "$window" | grep -q 900x400 || fail "the window kept its size"
sleep 1

kill -TERM $game
wait $game || fail "exit code $?: $(cat "$work/log")"
! grep -v '^info: ' "$work/log" || fail "the game complained"
printf 'expect key envalR 31500\nexpect key TireCount 10\n' | "$bin/quvaro-play" --profile "$XDG_DATA_HOME/quvaro3" -
