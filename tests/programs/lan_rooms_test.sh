# Three games host, find, join, get ready, play, leave, meet again and kick, all by taps; then two of them vanish.
source "$(dirname "$0")/lan_common.sh"

arrive Arash Dorna "silenceLimit = 3"
arrive Bita Homa "silenceLimit = 3, autoStart = false"
arrive Cyrus Goraz "silenceLimit = 3"

as Arash "tap host/items/name" "type جمعه بازی"
host_room Arash
as Bita "until text room1/name جمعه بازی" "expect text room1/count 1" "expect hidden room2" "expect tidy"
join_room Bita 2
join_room Cyrus 3
as Bita "until text player3/name Cyrus" "expect text player1/name Arash" "expect text header/title جمعه بازی" \
    "expect visible player1/host" "expect hidden player3/side/kick" "expect hidden buttons/start" "expect tidy"

# The match starts by itself, and ends for all when its host leaves.
for player in Arash Bita Cyrus; do as $player "tap ready"; done
as Arash "until log Spawned 3 players"
for player in Arash Bita Cyrus; do as $player "until hidden screens" "until visible speedometer"; done
as Cyrus "wait 1" "press Escape" "until visible pauseMenu"
as Arash "press Escape" "wait 1" "tap apps/content/Lobby" "until visible create" "expect hidden speedometer"
for player in Bita Cyrus; do as $player "until log The host has closed the room." "expect visible create"; done

# Another host, who kicks a guest and starts the match with the button.
host_room Bita
join_room Cyrus 2
as Bita "until text player2/name Cyrus" "tap player2/side/kick" "until hidden players/player2"
as Cyrus "until log Kicked from the room."
join_room Arash 2
join_room Cyrus 3
for player in Arash Bita Cyrus; do as $player "tap ready"; done
as Bita "until log All players are ready!" "tap buttons/start" "until log Spawned 3 players"
as Arash "until visible speedometer"

vanish Cyrus
as Bita "until log A guest has left."
vanish Bita
as Arash "until log The host is gone." "expect visible create" "tap header/back" "until scene 1_MenuNew"
finish
