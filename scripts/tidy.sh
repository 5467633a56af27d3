#!/usr/bin/env bash
# Runs clang-tidy, with the checks that .clang-tidy names, over the game and the tools (not the tests), and exits 1
# when it finds anything. Slow: about half an hour with three jobs, so test.sh leaves it out.
#   scripts/tidy.sh [-j JOBS] [REGEX]   REGEX narrows the files, e.g. 'src/garage/'
# The findings are also kept in build/tidy/findings.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

jobs=3
if [ "${1:-}" = -j ]; then
    jobs=$2
    shift 2
fi
files="^$PWD/${1:-(src|tools)/}"

# Clang 14 cannot read the ranges of GCC 12's standard library; 16 can.
version=16
if ! command -v clang-tidy-$version >/dev/null; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-tidy-$version
fi

build default >/dev/null
# The build's commands are GCC's. Clang cannot read GCC's precompiled header, so it reads the header's text instead,
# and it is not told of GCC's own warnings, nor that its own are errors.
mkdir -p build/tidy
grep -v 'system_header' build/CMakeFiles/precompiled.dir/cmake_pch.hxx >build/tidy/precompiled.h
sed -e "s|-include [^ \"]*cmake_pch.hxx|-include $PWD/build/tidy/precompiled.h|" -e 's| -Werror||' \
    build/compile_commands.json >build/tidy/compile_commands.json

run-clang-tidy-$version -p build/tidy -j "$jobs" -quiet -clang-tidy-binary "$(command -v clang-tidy-$version)" \
    -extra-arg=-Wno-unknown-warning-option "$files" >build/tidy/output.txt 2>&1 || true
# A finding in a header is reported once for each file that includes it.
grep -E '^/.*: (warning|error): ' build/tidy/output.txt | sort -u >build/tidy/findings.txt || true
count=$(wc -l <build/tidy/findings.txt)
if [ "$count" -gt 0 ]; then
    cat build/tidy/findings.txt
    echo "clang-tidy: $count findings (build/tidy/output.txt has them in full)"
    exit 1
fi
echo "clang-tidy: no findings"
