#!/usr/bin/env bash
# The long form of the fuzzing: builds the targets of tests/fuzz with libFuzzer and the address and undefined-behaviour
# sanitizers, and runs each for SECONDS (600 by default), three at once; or only the KINDs named. What each finds is
# kept in build/fuzz/findings/KIND, and the corpus that it grows in build/fuzz/corpus/KIND. It ends with a line for each
# target.
#
#     scripts/proof/fuzz.sh [SECONDS [KIND...]]
#
# The compiler is clang 16 from Debian 12: clang 14, the default there, cannot compile the game's code against the
# standard library of GCC 12, whose ranges it takes for unavailable.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
folder=build/fuzz
kinds=(packets gift_codes stored_texts data_files)
[ $# -le 1 ] || kinds=("${@:2}")

source scripts/setup.sh
install_debian_packages
wanted=()
command -v clang++-16 >/dev/null || wanted+=(clang-16)
[ -f /usr/lib/llvm-16/lib/clang/16/lib/linux/libclang_rt.fuzzer-x86_64.a ] || wanted+=(libclang-rt-16-dev)
command -v /usr/lib/llvm-16/bin/llvm-symbolizer >/dev/null || wanted+=(llvm-16)
if [ ${#wanted[@]} -gt 0 ]; then
    echo "Installing: ${wanted[*]}"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${wanted[@]}"
fi

[ -f $folder/build.ninja ] || cmake -S tests/fuzz -B $folder -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 --log-level=WARNING
cmake --build $folder -j 3

export QUVARO_DATA=$PWD/data TZ=UTC ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
run() {
    local kind=$1
    mkdir -p $folder/corpus/$kind $folder/findings/$kind
    # The grown corpus comes first, so that what is found goes there and the committed seeds stay as they are.
    $folder/fuzz_$kind -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix=$folder/findings/$kind/ $folder/corpus/$kind tests/fuzz/corpus/$kind >$folder/$kind.log 2>&1 || true
}
for kind in "${kinds[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge 3 ]; do wait -n; done
    run "$kind" &
done
wait

found=0
for kind in "${kinds[@]}"; do
    log=$folder/$kind.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' $log)
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' $log)
    last=$(grep -E '^#[0-9]+' $log | tail -1 | grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*/[^ ]*' || true)
    findings=$(find $folder/findings/$kind -type f | wc -l)
    found=$((found + findings))
    echo "$kind: ${runs:-?} runs in ${took:-?} s, $last, $findings findings"
done
[ $found -eq 0 ]
