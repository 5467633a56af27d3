# Sourced by the tests of local-network play. Each player is a real process that takes its script line by line.
source "$(dirname "$0")/common.sh"
declare -A script=() asked=() pid=()
# Set to anything, and the games that arrive after it boot into the older garage and reach the older drive by its
# multiplayer tile.
older=

# Two ports that nobody else uses, so that tests side by side never see each other.
port=$((20000 + $$ % 3000 * 4))
while [ -n "$(ss -Huan "sport >= $port and sport <= $((port + 3))")" ]; do port=$((port + 4)); done
ports="roomPort = $port, discoveryPort = $((port + 1))"

send() {
    local player=$1
    shift
    printf '%s\n' "$@" "get turn" >&"${script[$player]}"
    asked[$player]=$((asked[$player] + 1))
}

is_idle() {
    kill -0 "${pid[$1]}" 2>/dev/null || fail "$1: $(tail -n 5 "$work/$1.log")"
    [ "$(grep -c '^turn ' "$work/$1.out")" -eq "${asked[$1]}" ]
}

# Whether the player has done all its lines. Meanwhile the others keep running.
has_finished() {
    local other
    for other in "${!script[@]}"; do
        if [ "$other" != "$1" ] && is_idle "$other"; then send "$other" "wait 0.1"; fi
    done
    is_idle "$1"
}

# as PLAYER LINE...: returns when all the lines have held.
as() {
    echo "$*"
    send "$@"
    eventually has_finished "$1"
}

# arrive PLAYER CAR SETTINGS [LINE...]: starts a game that goes to the list of rooms. SETTINGS is empty, or more of
# QUVARO_LAN. The lines come before the game boots.
arrive() {
    local player=$1 car=$2 settings=$3 descriptor
    shift 3
    mkfifo "$work/$player.in"
    : >"$work/$player.out"
    QUVARO_LAN="$ports${settings:+, $settings}" "$bin/quvaro-play" ${older:+--legacy} --real-time \
        --seed $((${#pid[@]} + 1)) - >"$work/$player.out" 2>"$work/$player.log" <"$work/$player.in" &
    pid[$player]=$!
    exec {descriptor}>"$work/$player.in"
    script[$player]=$descriptor
    asked[$player]=0
    send "$player" "set FirstTutorial int 2" "set PlayerName text $player" "set MyCars$car int 1" \
        "set MyCurrentCar text ${car}0" "set MyCurrentCar_Id text $car" "$@" start
    if [ -n "$older" ]; then
        send "$player" "until scene 1_Menu" "tap main/start" "wait 1" "tap modes/multiplayer" "until scene 2_Game"
    else
        send "$player" "until scene 1_MenuNew" "set GameMode int 2" "load 2_GameNew" "until scene 2_GameNew"
    fi
}

# The process ends without a word to anybody.
vanish() {
    kill -KILL "${pid[$1]}"
    wait "${pid[$1]}" 2>/dev/null || true
    unset "script[$1]"
}

host_room() { as "$1" "until visible create" "tap create" "until visible players/player1"; }
# join_room PLAYER ROW: the row is the player's place in the lobby, from 2.
join_room() { as "$1" "until visible room1/join" "tap room1/join" "until text player$2/name $1"; }

# Ends every script, which fails if its game has logged an error.
finish() {
    local player descriptor
    for descriptor in "${script[@]}"; do exec {descriptor}>&-; done
    for player in "${!script[@]}"; do wait "${pid[$player]}" || fail "$player: $(tail -n 5 "$work/$player.log")"; done
}
