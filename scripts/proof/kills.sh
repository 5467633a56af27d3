#!/usr/bin/env bash
# Kills the real game at random moments while it buys and races, in both garages, and lets its disk fill under it.
# After every run the save must open whole, keep what was seen saved, and hold exactly the coins that its goods and
# wins account for.
#
#   scripts/proof/kills.sh [KILLS [DISK_RUNS]]   1000 kills and 40 runs on a filling disk unless given
#
# QUVARO_BIN is the folder of the programs (build/bin unless set), SEED the seed of the random moments, JOBS how many
# games run at once (3 at most). The disk runs need a folder of their own to mount a small file system on: root, or a
# user namespace where root is not.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${QUVARO_BIN:-$root/build/bin}
kills=${1:-1000}
diskRuns=${2:-40}
jobs=${JOBS:-3}
seed=${SEED:-$((RANDOM * 32768 + RANDOM))}
[ "$jobs" -ge 1 ] && [ "$jobs" -le 3 ] || jobs=3
[ -x "$bin/quvaro-play" ] || {
    echo "No game in $bin: build it first." >&2
    exit 2
}

export ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:

# Every profile starts here: one car, and coins enough for all that the runs buy.
readonly base=200000

# The ledger of each garage: KEY, the value that means the good is saved, the coins that it paid (or won), the key that
# it came with ("-" for none), and the copies of cards that it brought. "cards" is the sum of the copies of every card.
ledger_new() {
    cat <<'EOF'
MyCarsGonjeshk 1 -18000
IsCarLevelUpgradedGonjeshk0Engine0 2 -1900
BundleBundle_Desert 2 5000
MyCarsGoraz 1 0 BundleBundle_Desert
MyCarsShotor 1 0 BundleBundle_Desert
cards 11 -4000
RaceLevelRiward00 2 2000
ChRcLvlMode000 2 1500
EOF
}
ledger_legacy() {
    cat <<'EOF'
MyCarsGonjeshk 1 -18000
_CarRimGonjeshk0 3 -1000
BoxItem.2_TimerRunning 1 -6000 - 5
CardIsCollectedCardItem.3 2 -3000 - 1
BundleBundle_Starter 2 15000
MyCarsParastu 1 0 BundleBundle_Starter
Ch1_Level0 1 1200
EOF
}

# Every card's key of copies, from the catalogue.
card_keys() {
    awk -F'"' '/^id = /{ print "L_CardsCounts" $2 }' "$root/data/cards/accessories.toml"
    awk -F'"' '/^id = /{ id = $2 } /group = "/{ print "L_CardsCounts" id $2 }' "$root/data/cards/upgrades.toml"
}

profile_setup() {
    cat <<EOF
set FirstTutorial int 2
set MyCarsDorna int 1
set MyCurrentCar text Dorna0
set MyCurrentCar_Id text Dorna
set MaxMyCars_Count int 4
set envalR float $base
set QvCoin int $base
set Infinity_Tires int 2
set ShopBoxGift int 2
start
until scene $1
wait 1
EOF
}

# What is bought and raced. A "get" line follows each step once its frame has been saved.
play_new() {
    cat <<'EOF'
start
until scene 1_MenuNew
wait 1
tap carShop
wait 1
tap dealer/info/buy
wait 0.5
get MyCarsGonjeshk
tap rewards/panel/close
wait 1
press Escape 0
wait 1
tap myCars
wait 1
tap equip
wait 1
tap upgrades/footer/buy
wait 0.5
get IsCarLevelUpgradedGonjeshk0Engine0
press Escape 0
wait 1
tap general/shop
wait 1
tap Bundle_Desert
tap strip/buy
wait 0.5
get BundleBundle_Desert
tap rewards/panel/close
wait 1
tap tab3
wait 1
tap BoxItem.2
wait 1
tap stage/box
wait 3
tap stage/box
until hidden opening
get cards
press Escape 0
wait 1
tap start
wait 1
tap modes/racing
wait 1
tap racing/level/go
autopilot on
until visible results
wait 1
get RaceLevelRiward00
tap results/next
until scene 1_MenuNew
wait 1
press Escape 0
wait 1
tap modes/story
wait 1
tap level1-1
tap story/level/go
until visible results
wait 1
tap results/next
until scene 1_MenuNew
wait 1
tap race1/collect
wait 0.5
get ChRcLvlMode000
EOF
}

play_legacy() {
    cat <<'EOF'
start
until scene 1_Menu
wait 1
tap main/items/myCars
wait 1.5
tap empty0
wait 1.5
tap carShop/buying/buy
wait 1
get MyCarsGonjeshk
tap carShop/back
wait 1.5
tap main/items/customize
wait 1.5
tap tabs/rims
tap rim3
tap customise/buy
wait 0.5
get _CarRimGonjeshk0
tap customise/back
wait 1.5
tap main/shop
wait 1.5
tap shop/panel/header/tabs/4.Box
wait 1
tap BoxItem.2
wait 1
tap boxDialog/panel/buttons/buy
wait 1
get BoxItem.2_TimerRunning
get cards
tap boxOpening/open
wait 4
tap boxOpening/collect
wait 1.5
tap shop/panel/header/tabs/5.Cards
wait 1
tap CardItem.3
wait 1
get CardIsCollectedCardItem.3
get cards
tap shop/panel/header/tabs/1.Bundle
wait 1
tap Bundle_Starter
wait 1
tap bundleDialog/panel/buttons/buy
wait 1
get BundleBundle_Starter
get MyCarsParastu
tap shop/panel/header/close
wait 2.5
tap main/start
wait 1
tap modes/story
wait 1
tap chapters/chapter1
wait 1
tap chapter1/stage1/level/button
wait 1
tap storyRace/panel/buttons/start
until scene 2_Game
autopilot on
until visible raceWon
wait 2
get Ch1_Level0
tap raceWon/garage
until scene 1_Menu
wait 1
EOF
}

# check GENERATION PROFILE WITNESSES: opens the profile in a game of its own and judges what it holds.
check() {
    local generation=$1 profile=$2 witnesses=$3 scene=1_MenuNew legacy=() said
    [ "$generation" = new ] || scene=1_Menu legacy=(--legacy)
    said=$profile.said
    {
        for key in envalR QvCoin $(ledger_"$generation" | awk '$1 != "cards" { print $1 }'); do echo "get $key"; done
        card_keys | sed 's/^/get /'
        echo start
        echo "until scene $scene"
        echo "expect hidden damaged"
        echo "get QvCoin"
    } >"$profile.check"
    if ! "$bin/quvaro-play" "${legacy[@]}" --profile "$profile" "$profile.check" >"$said" 2>"$profile.log"; then
        echo "the save does not open: $(tail -3 "$profile.log" | tr '\n' ' ')"
        return 1
    fi
    if compgen -G "$profile/save.db.damaged-*" >/dev/null; then
        echo "the save was damaged"
        return 1
    fi
    # Killed before its first save, a new profile holds nothing at all.
    if grep -q '^envalR absent$' "$said"; then
        if grep -v -e '^envalR ' -e '^QvCoin ' "$said" | grep -qv ' absent$' || [ -s "$witnesses" ]; then
            echo "goods were saved without coins: $(grep -v ' absent$' "$said" | tr '\n' ' ')"
            return 1
        fi
        echo "before its first save"
        return 0
    fi
    awk -v generation="$generation" -v base="$base" '
        FNR == 1 { file++ }
        file == 1 {
            owned[$1] = $2; paid[$1] = $3; with[$1] = $4 == "-" ? "" : $4; copies[$1] = $5; order[++keys] = $1
            next
        }
        file == 2 && $1 ~ /^L_CardsCounts/ { if ($2 != "absent") cards += $3; next }
        file == 2 && $1 == "QvCoin" && ("QvCoin" in value) { settled = $3; next }
        file == 2 && NF >= 2 { value[$1] = $2 == "absent" ? "absent" : $3; next }
        file == 3 && $1 ~ /^L_CardsCounts/ { seenCard[$1] = $2 == "absent" ? 0 : $3; next }
        file == 3 && NF == 3 { seen[$1] = $3 }
        END {
            value["cards"] = cards
            for (card in seenCard) seen["cards"] += seenCard[card]
            balance = generation == "new" ? "envalR" : "QvCoin"
            other = generation == "new" ? "QvCoin" : "envalR"
            expected = base
            for (i = 1; i <= keys; i++) {
                key = order[i]
                has = value[key] == owned[key]
                if (key == "cards") has = cards == owned[key]
                if (key == "cards" && cards != 0 && !has)
                    problem = problem sprintf(" %d copies of cards, not 0 or %d;", cards, owned[key])
                if (has) expected += paid[key]
                if (with[key] != "" && has != (value[with[key]] == owned[with[key]]))
                    problem = problem sprintf(" %s is %s but %s is %s;", key, value[key], with[key], value[with[key]])
                if ((key in seen) && seen[key] == owned[key] && !has)
                    problem = problem sprintf(" %s was saved as %s and is now %s;", key, seen[key], value[key])
            }
            for (i = 1; i <= keys; i++) {
                key = order[i]
                if (copies[key] == "") continue
                counted = 1
                if (value[key] == owned[key]) want += copies[key]
            }
            if (counted && cards != want)
                problem = problem sprintf(" %d copies of cards where the goods held account for %d;", cards, want)
            if (("cards" in seen) && cards < seen["cards"])
                problem = problem sprintf(" %d copies of cards were saved and %d are left;", seen["cards"], cards)
            if (value[balance] + 0 != expected)
                problem = problem sprintf(" %s is %s where the goods held account for %d;", balance, value[balance],
                                          expected)
            if (value[other] + 0 != base) problem = problem sprintf(" %s is %s, not %d;", other, value[other], base)
            # An ordinary start sets the older balance from the newer; a start of the older garage keeps it.
            if (settled + 0 != (generation == "new" ? int(value["envalR"]) : value["QvCoin"]))
                problem = problem sprintf(" QvCoin became %s at the start;", settled)
            if (problem != "") { print substr(problem, 2); exit 1 }
        }' <(ledger_"$generation") "$said" "$witnesses"
}

# The script of a run on a disk that fills: once all is bought, the script waits for the disk to fill ("ReadyToFill")
# while it writes, and the notice must show, once. The harness frees the disk soon after it sees "DiskFull"; ten
# minutes of the game take about a second, so the script gives it twenty. The game must save again, and then every
# good is seen once more.
play_disk() {
    script_of "$1"
    cat <<'EOF2'
get ReadyToFill
EOF2
    # Ten minutes of the game take about a second: the probes write for some seconds while the harness fills the disk.
    for probe in $(seq 40); do printf 'set KillsProbe int %d\nwait 30\n' "$probe"; done
    cat <<'EOF2'
until visible failing
get DiskFull
tap failing/ok
wait 5
expect hidden failing
wait 600
until log Progress is being saved again
wait 1
get SavedAgain
EOF2
    ledger_"$1" | awk '$1 != "cards" { print "get " $1 }'
    card_keys | sed 's/^/get /'
}

# The script of a run, with the copies of every card in place of "get cards".
script_of() {
    play_"$1" | while read -r line; do
        if [ "$line" = "get cards" ]; then card_keys | sed "s/^/get /"; else echo "$line"; fi
    done
}

legacy_flag() { [ "$1" != legacy ] || echo --legacy; }

# Seconds, from 0 to LIMIT, that repeat for the same seed and round.
moment() {
    awk -v seed="$seed" -v round="$1" -v limit="$2" 'BEGIN { srand(seed * 7919 + round); printf "%.3f", rand() * limit }'
}

# Plays the whole script once, with nothing in its way: every good is bought and every race won, and the time that
# it takes bounds the moments of the kills.
calibrate() {
    local generation=$1 dir=$work/calibrate-$1 started
    cp -r "$work/profile-$generation" "$dir"
    started=$(date +%s.%N)
    # shellcheck disable=SC2046
    if ! "$bin/quvaro-play" $(legacy_flag "$generation") --profile "$dir" "$work/play-$generation" \
        >"$dir.seen" 2>"$dir.err"; then
        echo "The $generation garage's script fails without a kill: $(tail -3 "$dir.err")" >&2
        return 1
    fi
    awk -v from="$started" -v to="$(date +%s.%N)" 'BEGIN { printf "%.2f\n", to - from }' >"$work/length-$generation"
    local verdict
    if ! verdict=$(check "$generation" "$dir" "$dir.seen"); then
        echo "The $generation garage's script, played to its end: $verdict" >&2
        return 1
    fi
    # Every good was bought, so the balance is the whole ledger's.
    local all
    all=$(ledger_"$generation" | awk -v base="$base" '{ sum += $3 } END { print base + sum }')
    grep -q "^$([ "$generation" = new ] && echo envalR || echo QvCoin) [a-z]* $all\$" "$dir.said" || {
        echo "The $generation garage's script does not buy and win everything of the ledger: $(cat "$dir.said")" >&2
        return 1
    }
}

# kill_round ROUND GENERATION: plays on a copy of the profile, kills the game at a random moment and judges the save.
# Prints "killed", "finished" (the game ended before its moment) or the fault.
kill_round() {
    local round=$1 generation=$2 dir=$work/round$1 status=0 verdict
    cp -r "$work/profile-$generation" "$dir"
    # shellcheck disable=SC2046
    "$bin/quvaro-play" $(legacy_flag "$generation") --profile "$dir" "$work/play-$generation" \
        >"$dir.seen" 2>"$dir.err" &
    local game=$!
    # Beyond the length of a lone run, as three at once run slower. A new profile is killed early, about its first save.
    local within=1.3
    [ "$generation" != fresh ] || within=0.3
    sleep "$(moment "$round" "$(awk -v l="$(cat "$work/length-$generation")" -v w=$within 'BEGIN { print l * w }')")"
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || status=$?
    if [ $status -ne 137 ] && [ $status -ne 0 ]; then
        echo "round $round ($generation): the game failed by itself ($status): $(tail -2 "$dir.err" | tr "\n" " ")"
    elif ! verdict=$(check "${generation/fresh/new}" "$dir" "$dir.seen"); then
        echo "round $round ($generation): $verdict"
        cp -r "$dir" "$dir.seen" "$dir.err" "$dir.said" "$work/kept/" 2>/dev/null || true
    else
        [ $status -eq 137 ] && echo "killed $generation${verdict:+, $verdict}" || echo "finished $generation"
    fi
    rm -rf "$dir" "$dir".*
}

# Milliseconds since the epoch, and the milliseconds of a moment().
now_ms() { date +%s%3N; }
ms_of() { awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }'; }

# disk_round ROUND GENERATION, in a mount namespace of its own: the profile lies on a small file system, which a
# filler fills at a random moment (at the latest once the script has bought everything) and frees a little after the
# game has told of it. Every second run is killed at a random moment as well. Prints "full", "full, killed" or the
# fault.
disk_round() {
    local round=$1 generation=$2 dir=$work/disk$1 status=0 verdict length killed=
    length=$(cat "$work/length-$generation")
    [ $((round % 2)) -eq 0 ] || killed=", killed"
    mkdir -p "$dir.mount"
    mount -t tmpfs -o size=8m tmpfs "$dir.mount"
    cp -r "$work/profile-$generation" "$dir.mount/profile"
    local profile=$dir.mount/profile began
    : >"$dir.seen"
    began=$(now_ms)
    # shellcheck disable=SC2046
    "$bin/quvaro-play" $(legacy_flag "$generation") --verbose --profile "$profile" "$work/disk-$generation" \
        >"$dir.seen" 2>"$dir.err" &
    local game=$!
    {
        local fill
        fill=$(ms_of "$(moment "$round" "$length")")
        until grep -q '^ReadyToFill ' "$dir.seen" || [ $(($(now_ms) - began)) -ge "$fill" ]; do sleep 0.02; done
        # The game is held while the disk fills, so that on a busy machine it cannot write its probe first.
        kill -STOP "$game" 2>/dev/null || true
        dd if=/dev/zero of="$dir.mount/filler" bs=64k 2>/dev/null || true
        kill -CONT "$game" 2>/dev/null || true
        until grep -q '^DiskFull ' "$dir.seen"; do
            kill -0 "$game" 2>/dev/null || exit 0
            sleep 0.02
        done
        sleep "$(moment "$((round + 100000))" 0.3)"
        rm -f "$dir.mount/filler"
    } &
    local filler=$!
    if [ -n "$killed" ]; then
        sleep "$(moment "$((round + 200000))" "$(awk -v l="$length" 'BEGIN { print l * 3 }')")"
        kill -KILL "$game" 2>/dev/null || true
    fi
    wait "$game" 2>/dev/null || status=$?
    wait "$filler" || true
    rm -f "$dir.mount/filler"
    if [ -z "$killed" ] && [ $status -ne 0 ]; then
        echo "disk round $round ($generation): the script failed ($status):" \
            "$(grep -v '^info' "$dir.err" | tail -2 | tr '\n' ' ')"
    elif [ $status -ne 0 ] && [ $status -ne 137 ]; then
        echo "disk round $round ($generation): the game failed by itself ($status): $(tail -2 "$dir.err" | tr '\n' ' ')"
    elif ! verdict=$(check "$generation" "$profile" <(sed -n '/^SavedAgain /,$p' "$dir.seen")); then
        echo "disk round $round ($generation): $verdict"
    elif [ -z "$killed" ] && ! grep -q '^DiskFull ' "$dir.seen"; then
        echo "disk round $round ($generation): the full disk was never told of"
    elif [ $status -eq 137 ]; then
        echo "full$killed"
    else
        echo full
    fi
    [ -z "${KEEP:-}" ] || cp -r "$dir.mount" "$dir.seen" "$dir.err" "$KEEP/"
    umount "$dir.mount"
    rm -rf "$dir".*
}


# The hidden entry of a disk run, called in its own mount namespace: --disk-round ROUND WORK GENERATION.
if [ "${1:-}" = --disk-round ]; then
    work=$3
    disk_round "$2" "$4"
    exit 0
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache SEED=$seed
mkdir -p "$work/kept"
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)

for generation in new legacy; do
    scene=1_MenuNew
    [ $generation = new ] || scene=1_Menu
    profile_setup $scene >"$work/setup-$generation"
    # shellcheck disable=SC2046
    "$bin/quvaro-play" $(legacy_flag $generation) --profile "$work/profile-$generation" "$work/setup-$generation" \
        >/dev/null
    script_of $generation >"$work/play-$generation"
    play_disk $generation >"$work/disk-$generation"
    calibrate $generation
done
# A quarter of the kills start from nothing, so that some fall while the save is first made.
mkdir "$work/profile-fresh"
{
    profile_setup 1_MenuNew | sed '/^start$/,$d'
    cat "$work/play-new"
} >"$work/play-fresh"
cp "$work/length-new" "$work/length-fresh"
# The judge itself: a save that lost a bundle's car, or a coin, must be refused.
for tamper in "set MyCarsGoraz int 0" "set envalR float $((base - 1))"; do
    cp -r "$work/calibrate-new" "$work/tampered"
    printf '%s\nstart\n' "$tamper" | "$bin/quvaro-play" --profile "$work/tampered" - >/dev/null
    if check new "$work/tampered" /dev/null >/dev/null; then
        echo "A save after \"$tamper\" passes for whole." >&2
        exit 1
    fi
    rm -rf "$work/tampered" "$work"/tampered.*
done
echo "Seed $seed; a whole run takes $(cat "$work/length-new") s in the newer garage," \
    "$(cat "$work/length-legacy") s in the older."

started=$SECONDS
# Each worker kills its share, in rounds that alternate between the garages.
worker() {
    local worker=$1 share=$2 round=$1 done=0 result
    while [ $done -lt "$share" ] && [ $round -lt $((share * jobs * 4 + jobs)) ]; do
        local generation=legacy
        [ $((round % 4)) -ne 0 ] || generation=new
        [ $((round % 4)) -ne 2 ] || generation=fresh
        result=$(kill_round $round $generation)
        echo "$result" >>"$work/results"
        [[ $result != killed* ]] || done=$((done + 1))
        round=$((round + jobs))
    done
}
disk_worker() {
    local worker=$1 round
    for ((round = worker; round < diskRuns; round += jobs)); do
        local generation=new
        [ $((round % 4)) -lt 2 ] || generation=legacy
        "${namespace[@]}" bash "$0" --disk-round $round "$work" $generation >>"$work/disk-results" 2>&1
    done
}
touch "$work/results" "$work/disk-results"
for ((w = 0; w < jobs; w++)); do
    share=$((kills / jobs + (w < kills % jobs ? 1 : 0)))
    worker $w $share &
done
wait
killMinutes=$(((SECONDS - started + 30) / 60))
started=$SECONDS
for ((w = 0; w < jobs; w++)); do disk_worker $w & done
wait

count() { grep -c "^$1" "$2" || true; }
faults=$(grep -v -e '^killed ' -e '^finished ' "$work/results" || true)
diskFaults=$(grep -v -e '^full$' -e '^full, killed$' "$work/disk-results" || true)
results=$work/results
echo "Kills: $(count killed "$results") delivered ($(count 'killed new' "$results") in the newer garage," \
    "$(count 'killed fresh' "$results") in it from a new profile, $(count 'killed fresh, before' "$results") of these" \
    "before its first save, $(count 'killed legacy' "$results") in the older), $(count finished "$results") runs" \
    "ended first, $(echo -n "$faults" | grep -c '^' || true) faults, in about $killMinutes min."
echo "Full disk: $(count 'full$' "$work/disk-results") runs to the end, $(count 'full, killed' "$work/disk-results")" \
    "killed, $(echo -n "$diskFaults" | grep -c '^' || true) faults, in about $(((SECONDS - started + 30) / 60)) min."
[ -z "$faults$diskFaults" ] || {
    echo "$faults"
    echo "$diskFaults"
    exit 1
} >&2
[ "$(count killed "$work/results")" -ge "$kills" ] || {
    echo "Fewer kills than asked for: the runs end too soon." >&2
    exit 1
}
