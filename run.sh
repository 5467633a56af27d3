#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Options go to the game; --build-only stops before it starts.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)
(
    cd "$project"
    source scripts/setup.sh
    build default programs
)
[ "${1:-}" != --build-only ] || exit 0
exec "$project/build/bin/quvaro" "$@"
