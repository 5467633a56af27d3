# The real game opens a window, keeps its profile to itself, can be resized, takes clicks, and quits cleanly.
source "$(dirname "$0")/common.sh"
start_display

"$bin/quvaro" --size 640x360 2>"$work/log" &
game=$!
eventually grep -qs "TireTimer_Manager Load Data" "$work/log"
refused "already using the profile" "$bin/quvaro"

window=$(xdotool search --name "Quvaro 3")
xdotool windowsize --sync "$window" 900 400
xdotool getwindowgeometry "$window" | grep -q 900x400 || fail "the window kept its size"

# A scripted game of the same size tells where the buttons are. Clicks that come too early do nothing, so they repeat.
printf 'start\nuntil scene 1_MenuNew\nwait 2\nui\ntap buttons/go\nwait 2\nui\n' |
    "$bin/quvaro-play" --size 900x400 - >"$work/ui"
click() {
    xdotool mousemove --window "$window" \
        $(awk -v path="/$1\$" '$1 ~ path { print int($2 + $4 / 2), int($3 + $5 / 2); exit }' "$work/ui") sleep 0.3 click 1
}
buy_first_car() {
    click buttons/go
    click info/buy
    grep -rqa MyCurrentCar_Id "$XDG_DATA_HOME/quvaro3"
}
eventually buy_first_car

kill -TERM $game
wait $game || fail "exit code $?: $(cat "$work/log")"
! grep -v '^info: ' "$work/log" || fail "the game complained"
printf 'expect key envalR 13500\nexpect key TireCount 10\n' | "$bin/quvaro-play" --profile "$XDG_DATA_HOME/quvaro3" -
