#!/usr/bin/env bash
# Proves that the two commands work on a fresh Debian 12 machine: makes one with debootstrap under build/fresh-debian,
# copies the committed project into an ordinary user's home there, and as that user (who may use sudo, as on a desktop)
# runs ./test.sh and then ./run.sh under Xvfb until the game's window shows, keeping a picture of it.
# Runs as root. JOBS (3) sets how many compilers and tests run at once. Everything it did is in build/fresh-debian/.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "$(id -u)" -eq 0 ] || exec sudo JOBS="${JOBS:-3}" "$0" "$@"
project=$PWD
place=$project/build/fresh-debian
root=$place/root
jobs=${JOBS:-3}
log=$place/proof.log

stamped() { while IFS= read -r line; do printf '%(%H:%M:%S)T %s\n' -1 "$line"; done; }
step='' step_started=$SECONDS
# Ends the step before, with its time, and starts the next one.
phase() {
    [ -z "$step" ] || printf '%(%H:%M:%S)T == %s: %d s\n' -1 "$step" $((SECONDS - step_started)) | tee -a "$log"
    step=$1 step_started=$SECONDS
    [ -z "$step" ] || printf '%(%H:%M:%S)T == %s\n' -1 "$step" | tee -a "$log"
}

# The new machine is entered through a mount namespace of its own whose root is switched to it (a plain chroot would
# not let the tests make the user and network namespaces they need). Its mounts vanish with its last process.
inside() {
    unshare --mount --propagation private --fork -- bash -euc '
        root=$1
        shift
        mount --bind "$root" "$root"
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        cd "$root"
        mkdir -p .outside
        pivot_root . .outside
        cd /
        umount -l /.outside
        rmdir /.outside
        exec env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
    ' inside "$root" "$@"
}
as_player() { inside su --login player --command "$1"; }

if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi
if grep -q " $place" /proc/self/mountinfo; then
    echo "Something is still mounted under $place; unmount it first." >&2
    exit 1
fi
rm -rf "$place"
mkdir -p "$place"

phase "debootstrap: a minimal Debian 12"
debootstrap --variant=minbase bookworm "$root" >"$place/debootstrap.log" 2>&1 || {
    tail -20 "$place/debootstrap.log" >&2
    exit 1
}
# The new machine sits on this one's network: the same name servers and, where this network inspects its traffic, the
# same local certificate authorities.
cp /etc/resolv.conf "$root/etc/resolv.conf"
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi

phase "the machine's user: sudo and an account"
inside bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq sudo >/dev/null &&
    useradd --create-home --shell /bin/bash player && echo "player ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/player' \
    2>&1 | stamped | tee -a "$log"
mkdir -p "$root/home/player/quvaro"
git archive HEAD | tar -x -C "$root/home/player/quvaro"
inside chown -R player:player /home/player/quvaro

phase "./test.sh: installs, builds, checks the layout and runs the tests"
set +e
as_player "cd quvaro && CMAKE_BUILD_PARALLEL_LEVEL=$jobs ./test.sh --parallel $jobs" 2>&1 | stamped >"$place/test.log"
tests=${PIPESTATUS[0]}
set -e
grep -E '^[0-9:]+ (Installing|Test project|[0-9]+% tests passed|Total Test time)|\*\*\*|Failed|Not Run' \
    "$place/test.log" | tee -a "$log" || true
sed -n '1p;$p' "$place/test.log" | tee -a "$log"
echo "./test.sh ended with $tests" | tee -a "$log"

phase "./run.sh under Xvfb until the game's window shows"
# The picture is taken with tools of the proof's own, which the project does not need.
inside bash -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends x11-apps netpbm >/dev/null'
set +e
as_player '
    Xvfb :7 -screen 0 1280x720x24 -nolisten tcp >xvfb.log 2>&1 &
    screen=$!
    sleep 2
    cd quvaro
    DISPLAY=:7 ./run.sh --size 1280x720 >../run.log 2>&1 &
    game=$!
    DISPLAY=:7 timeout 120 xdotool search --sync --onlyvisible --name . >/dev/null
    shown=$?
    sleep 30
    DISPLAY=:7 xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >../run.png
    kill -0 $game
    alive=$?
    kill $game $screen
    wait $game
    [ $shown -eq 0 ] && [ $alive -eq 0 ]
'
runs=$?
set -e
cp "$root/home/player/run.log" "$root/home/player/run.png" "$place/" 2>/dev/null || true
tail -5 "$place/run.log" | tee -a "$log"
echo "./run.sh showed a window and was still running after 30 s: $([ $runs -eq 0 ] && echo yes || echo no)" | tee -a "$log"
phase ""
[ "$tests" -eq 0 ] && [ "$runs" -eq 0 ]
