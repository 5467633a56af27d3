#!/usr/bin/env bash
# Installs what is missing, builds, checks the layout of the code and runs the tests.
# --sanitize runs them under the address and undefined-behaviour sanitizers. Other options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

preset=default
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize
    shift
fi
build "$preset"
scripts/format.sh --check
ctest --preset "$preset" --parallel "$(nproc)" "$@"
