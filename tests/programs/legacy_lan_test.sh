# Two games of the older generation: each goes from the older garage's multiplayer tile to the older drive's list of
# rooms, they meet in a room and drive a match; the host vanishes, and the guest's way back leads to the older garage.
source "$(dirname "$0")/lan_common.sh"

older=1
arrive Arash Dorna "silenceLimit = 3"
arrive Bita Homa "silenceLimit = 3"

host_room Arash
as Bita "until text room1/count 1" "expect tidy"
join_room Bita 2
as Arash "until text player2/name Bita" "expect visible player2/car" "expect tidy"

for player in Arash Bita; do as $player "tap ready"; done
as Arash "until log Spawned 2 players"
for player in Arash Bita; do as $player "until hidden screens" "until visible speedometer"; done

vanish Arash
as Bita "until log The host is gone." "expect visible create" "expect tidy" "tap header/back" "until scene 1_Menu"
finish
