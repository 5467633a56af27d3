#!/usr/bin/env bash
# Lets the monkey of quvaro-play loose on both generations of the game, with a new profile and a rich one, from the
# garage and from every drive mode, over many seeds. After each stretch of random steps the player must find the way
# back to a garage by what is on the screen (the `home` line). A crash, a sanitizer's report, a leak at exit, an error
# in the game's log, a way home that is not found or a run that does not end fails its seed.
#
#   scripts/proof/monkey.sh                 the long form: under the sanitize build, until --steps or --minutes
#   scripts/proof/monkey.sh --short         the short form that the tests run, on the default build: eight runs of
#                                           500 steps
#
# Options: --steps N (total, default 1000000), --minutes N (stop starting runs after that), --stretch N (steps between
# the ways home, 250), --stretches N (in one run, 4), --jobs N (runs at once, at most 3), --first-seed N, --play FILE
# (the quvaro-play to use), --limit SECONDS (for one run), --out DIR (where the scripts and logs of the runs are kept), --only GEN/PROFILE/START.
# Every run prints one line; a failed one names its seed, and its script and log stay in the output folder.
set -uo pipefail
cd "$(dirname "$0")/../.."

short=false run_limit="" total=1000000 minutes=0 stretch=250 stretches=4 jobs=3 first_seed=1 play="" out="" only=""
while [ $# -gt 0 ]; do
    case $1 in
        --short) short=true ;;
        --steps) total=$2; shift ;;
        --minutes) minutes=$2; shift ;;
        --stretch) stretch=$2; shift ;;
        --stretches) stretches=$2; shift ;;
        --jobs) jobs=$2; shift ;;
        --first-seed) first_seed=$2; shift ;;
        --play) play=$2; shift ;;
        --out) out=$2; shift ;;
        --only) only=$2; shift ;;
        --limit) run_limit=$2; shift ;;
        *) echo "Unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ "$jobs" -le 3 ] || jobs=3

if $short; then
    play=${play:-build/bin/quvaro-play}
    stretch=250 stretches=2 jobs=1
else
    play=${play:-build/sanitize/bin/quvaro-play}
    if [ ! -x "$play" ]; then
        source scripts/setup.sh
        build sanitize quvaro-play >/dev/null || exit 1
    fi
fi
[ -x "$play" ] || { echo "$play is missing: build it first" >&2; exit 2; }
play=$(realpath "$play")
[ -n "$out" ] || out=$(mktemp -d "${TMPDIR:-/tmp}/monkey.XXXXXX")
mkdir -p "$out"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Each run may have a network of its own, in which nothing but loopback exists. quvaro-play keeps the game's discovery
# and connections to loopback in any case; the namespace also keeps parallel runs from meeting in a lobby.
isolate=()
if ! $short && unshare -rn true 2>/dev/null; then isolate=(unshare -rn sh -c 'ip link set lo up 2>/dev/null; exec "$@"' --); fi

# ---- Profiles

car_ids() {
    for file in data/cars/*.toml; do
        case $(basename "$file" .toml) in base | list | makers | parts) ;; *) basename "$file" .toml ;; esac
    done
}

# Plenty in both balances, every car owned with its upgrade levels, cards of every kind, and every level open.
rich_profile() {
    echo "set FirstTutorial int 2"
    echo "set envalR float 50000000"
    echo "set QvCoin int 50000000"
    echo "set TireCount int 10"
    echo "set My_AllTires int 10"
    echo "set Infinity_Tires int 2"
    echo "set MaxMyCars_Count int 20"
    local car stat level
    for car in $(car_ids); do
        echo "set MyCars$car int 2"
        for stat in Engine Gearbox Brake Weight; do
            echo "set CarUpgradeLevel${car}0$stat int 4"
            for level in 0 1 2 3; do echo "set IsCarLevelUpgraded${car}0$stat$level int 2"; done
        done
        for stat in Engine Speed Break Steer; do echo "set Current${stat}Lvl${car}0 int 5"; done
    done
    echo "set MyCurrentCar text Gonjeshk0"
    echo "set MyCurrentCar_Id text Gonjeshk"
    echo "set MyCurrentCar_PosId int 0"
    local id group
    for id in $(sed -n 's/^id = "\(.*\)"/\1/p' data/cards/accessories.toml); do echo "set L_CardsCounts$id int 9"; done
    for id in $(sed -n 's/^id = "\(.*\)"/\1/p' data/cards/upgrades.toml); do
        for group in Bronze Silver Gold; do echo "set L_CardsCounts$id$group int 9"; done
    done
    local chapter
    for chapter in 0 1 2; do
        for level in 0 1 2 3 4 5; do echo "set ChLvlSave$chapter$level int 2"; done
    done
    for chapter in 1 2; do
        for level in 0 1 2 3 4 5; do echo "set Ch${chapter}_Level$level int 2"; done
    done
    for level in $(seq 1 15); do echo "set ParkLvlSave"Park$level" int 2"; done
    for level in $(seq 0 14); do echo "set Park_Level$level int 2"; done
}

# ---- Where a run starts: the garage, or a drive handed over as the garage would

start_lines() {
    local generation=$1 start=$2 garage=1_MenuNew drive=2_GameNew
    [ "$generation" = newer ] || garage=1_Menu drive=2_Game
    echo "start"
    echo "until scene $garage"
    [ "$start" = garage ] && return
    echo "set MyCurrentCar_Id text Gonjeshk"
    if [ "$generation" = newer ]; then
        case $start in
            story)
                echo "set GameMode int 0"
                echo "set StoryRace_ChapterID int 0"
                echo "set StoryRace_LevelID0 int 0"
                echo "set StoryRace_RaceID00 int 0"
                echo "set StoryRace_RaceLaps000 int 1"
                echo "set StoryRace_RaceAI000 int 2"
                echo "set StoryRace_RaceRiwardType000 int 0"
                echo "set StoryRace_RaceRiwardValue000 text 1500"
                echo "set StoryRace_LevelUseTire00 int 1"
                ;;
            racing)
                echo "set GameMode int 3"
                echo "set RaceingLevel_RaceID text Race1"
                echo "set RaceingLevel_RaceLaps int 2"
                echo "set RaceingLevel_RaceAI int 3"
                echo "set RaceingLevel_RaceUseTire int 1"
                echo "set RaceingLevel_FinalRiwardValue float 2000"
                ;;
            parking)
                echo "set GameMode int 4"
                echo "set ParkingLevel_ID text Park1"
                echo "set ParkingLevel_PosID int 0"
                echo "set ParkingLevel_Collisions int 3"
                echo "set ParkingLevel_GoldTime float 18"
                echo "set ParkingLevel_SilverTime float 27"
                echo "set ParkingLevel_BronzeTime float 56"
                echo "set ParkingLevel_GoldRiward int 900"
                echo "set ParkingLevel_SilverRiward int 600"
                echo "set ParkingLevel_BronzeRiward int 300"
                ;;
            free) echo "set GameMode int 1" ;;
            lobby) echo "set GameMode int 2" ;;
        esac
    else
        case $start in
            story)
                echo "set GameMode int 0"
                echo "set Current_Chapter int 0"
                echo "set CurrentCh1_Level int 0"
                echo "set CurrentCh1_Riwards0 int 1200"
                echo "set CurrentCh1_RaceLaps0 int 1"
                echo "set CurrentCh1_AICount0 int 3"
                echo "set CurrentCh1_RaceClass0 int 0"
                echo "set FianlLevelID int 5"
                echo "set ChapterBoss_RiwardCarID0 text Homa"
                echo "set EnName0 text Kamran"
                ;;
            racing)
                echo "set GameMode int 3"
                echo "set RacingMode_ClassID int 0"
                echo "set RacingMode_Riwards0 int 1500"
                echo "set RacingMode_RaceLaps0 int 2"
                echo "set RacingMode_AICount0 int 4"
                echo "set RacingMode_RaceClass0 int 0"
                ;;
            parking)
                echo "set GameMode int 4"
                echo "set CurrentParking_Level int 0"
                echo "set Parking_Riward0 int 900"
                echo "set Parking_Riward1 int 600"
                echo "set Parking_Riward2 int 300"
                echo "set Parking_Time0 int 18"
                echo "set Parking_Time1 int 27"
                echo "set Parking_Time2 int 56"
                echo "set Parking_MaxCollision int 3"
                ;;
            free) echo "set GameMode int 1" ;;
            lobby) echo "set GameMode int 2" ;;
        esac
    fi
    echo "load $drive"
    echo "until scene $drive"
}

# GENERATION PROFILE START SEED: writes the script, plays it, and prints one line.
run_one() {
    local generation=$1 profile=$2 start=$3 seed=$4 name script
    name="$generation-$profile-$start-$seed"
    script="$out/$name.play"
    {
        echo "# The monkey, seed $seed: the $generation generation, a $profile profile, from the $start."
        [ "$profile" = rich ] && rich_profile
        start_lines "$generation" "$start"
        local stretch_index
        for ((stretch_index = 0; stretch_index < stretches; ++stretch_index)); do
            echo "monkey $stretch"
            echo "home"
            echo "get GameMode"
        done
    } >"$script"
    local flags=(--seed "$seed")
    [ "$generation" = newer ] || flags+=(--legacy)
    local began=$SECONDS status
    timeout -k 15 "$run_limit" "${isolate[@]}" "$play" "${flags[@]}" "$script" >"$out/$name.log" 2>&1
    status=$?
    local done_stretches
    done_stretches=$(grep -c '^GameMode ' "$out/$name.log")
    local verdict=ok
    if [ $status -eq 124 ] || [ $status -eq 137 ]; then
        verdict="HANG (no end within ${run_limit}s)"
    elif [ $status -ne 0 ]; then
        verdict="FAILED ($status): $(grep -m1 -E 'ERROR: (Address|Leak)Sanitizer|LeakSanitizer has encountered|runtime error|^quvaro-play: line [0-9]+' "$out/$name.log" | cut -c1-400)"
    elif grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out/$name.log"; then
        verdict="FAILED: a sanitizer reported"
    fi
    [ "$verdict" = ok ] && rm -f "$script" "$out/$name.log"
    echo "$name steps=$((done_stretches * stretch)) seconds=$((SECONDS - began)) $verdict"
}

generations=(newer legacy)
profiles=(new rich)
starts=(garage story racing parking free lobby)
if [ -z "$run_limit" ]; then
    if $short; then run_limit=120; else run_limit=$((60 + stretch * stretches)); fi
fi

# The runs, in an order that meets every combination early.
plan() {
    local seed=$first_seed planned=0 generation profile start
    while [ "$planned" -lt "$total" ]; do
        for start in "${starts[@]}"; do
            for profile in "${profiles[@]}"; do
                for generation in "${generations[@]}"; do
                    [ "$planned" -lt "$total" ] || return 0
                    if [ -n "$only" ] && [[ "$generation/$profile/$start" != $only ]]; then continue; fi
                    echo "$generation $profile $start $seed"
                    planned=$((planned + stretch * stretches))
                    seed=$((seed + 1))
                done
            done
        done
        [ -z "$only" ] || [ "$planned" -gt 0 ] || return 0
    done
}

if $short; then
    # Each generation with each profile, from the garage and from drives.
    runs=$(printf '%s\n' "newer new garage 11" "legacy new garage 12" "newer rich story 13" "legacy rich garage 14" \
        "newer new lobby 15" "legacy rich parking 16" "newer rich racing 17" "legacy new free 18")
else
    runs=$(plan)
fi

echo "The monkey: $(wc -l <<<"$runs") runs planned of $((stretch * stretches)) steps each, $jobs at once; logs in $out"
deadline=$((minutes > 0 ? SECONDS + minutes * 60 : 0))
results="$out/results.txt"
: >"$results"
while read -r generation profile start seed; do
    if [ "$deadline" -gt 0 ] && [ "$SECONDS" -ge "$deadline" ]; then break; fi
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    run_one "$generation" "$profile" "$start" "$seed" | tee -a "$results" &
done <<<"$runs"
wait

steps=$(grep -o 'steps=[0-9]*' "$results" | cut -d= -f2 | awk '{ sum += $1 } END { print sum + 0 }')
seeds=$(wc -l <"$results")
failures=$(grep -vc ' ok$' "$results")
echo "Total: ${steps:-0} steps, $seeds seeds, $failures failures"
grep -v ' ok$' "$results"
[ "$failures" -eq 0 ] || exit 1
! $short || rm -r "$out"
