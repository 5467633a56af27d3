# The real game opens a window, keeps its profile to itself, can be resized, and quits cleanly; in it a first car is
# bought by clicks, and the first racing level is started by clicks, driven with the keyboard and left by the pause menu.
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
printf '%s\n' start "until scene 1_MenuNew" "wait 2" ui "tap buttons/go" "wait 2" ui "tap info/buy" "wait 2" ui \
    "tap rewards/panel/close" "wait 1" "tap back" "wait 1" ui "tap general/start" "wait 1" ui "tap modes/racing" \
    "wait 1" ui "tap level/go" "until log Race Started!" "press Escape" "wait 1" ui | "$bin/quvaro-play" --size 900x400 - >"$work/ui"
click() {
    xdotool mousemove --window "$window" \
        $(awk -v path="(^|/)$1\$" '$1 ~ path { print int($2 + $4 / 2), int($3 + $5 / 2); exit }' "$work/ui") sleep 0.3 click 1
}
buy_first_car() {
    click buttons/go
    click info/buy
    grep -rqa MyCurrentCar_Id "$XDG_DATA_HOME/quvaro3"
}
eventually buy_first_car

# Each menu has come in before the next click.
for target in rewards/panel/close strip/back general/start modes/racing level/go; do
    sleep 3
    click $target
done
eventually grep -q "Race Started!" "$work/log"

# Out over the line and back across it, which is a wrong pass.
xdotool keydown Up sleep 5 keyup Up keydown Down
eventually grep -q "Wrong Checkpoint! Expected: 0" "$work/log"
xdotool keyup Down
xdotool key Escape sleep 2
back_to_garage() {
    click apps/content/Garage
    sleep 1
    [ "$(grep -c "Scene changed to: 1_MenuNew" "$work/log")" -eq 2 ]
}
eventually back_to_garage

kill -TERM $game
wait $game || fail "exit code $?: $(cat "$work/log")"
! grep -v -e '^info: ' -e '^warning: Wrong Checkpoint!' "$work/log" || fail "the game complained"
# Nothing was won, so nothing was paid.
printf '%s\n' "expect key envalR 13500" "expect key GameMode 3" "expect key RaceingLevel_RaceID Race1" \
    "expect key RaceLevelRiward00 absent" | "$bin/quvaro-play" --profile "$XDG_DATA_HOME/quvaro3" -
