#!/usr/bin/env bash
# Every saved key given each of four bad values (a wrong kind, a negative, a huge value and garbage) at every start
# that reads it, in both garages and both drives, under the address and undefined-behaviour sanitizers. The keys are
# shared out over three processes. Prints each one's summary; the whole logs stay in build/sanitize/proof-keys/.
#   scripts/proof/keys.sh [--default]   --default runs it on the ordinary build instead, which is faster
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh

preset=sanitize folder=build/sanitize
if [ "${1:-}" = --default ]; then
    preset=default folder=build
fi
build "$preset" app_tests
logs=$folder/proof-keys
rm -rf "$logs"
mkdir -p "$logs"

shards=3
started=$(date +%s)
for ((index = 0; index < shards; ++index)); do
    TZ=UTC QUVARO_EVERY_BAD_VALUE=1 QUVARO_KEY_SHARD=$index/$shards UBSAN_OPTIONS=print_stacktrace=1 \
        "$folder/test-bin/app_tests" --gtest_filter='SavedKeys.*' >"$logs/part-$index.log" 2>&1 &
done
failed=0
for ((index = 0; index < shards; ++index)); do
    wait -n || failed=1
done
for ((index = 0; index < shards; ++index)); do
    echo "part $index: $(grep -E '^[0-9]+ keys|^driven' "$logs/part-$index.log" | paste -sd ' ')"
    grep -E '^\[  (PASSED|FAILED)|ERROR: (Address|Undefined)|runtime error' "$logs/part-$index.log" || true
done
echo "$(( ($(date +%s) - started) / 60 )) minutes"
exit $failed
