#!/usr/bin/env bash
# compile.sh BUILD FILE: compiles FILE with the command that the build has for it, printing what the compiler says.
set -uo pipefail
command=$(grep -F '"command": ' "$1/compile_commands.json" | grep -F "/$2" | sed 's/^ *"command": "//; s/",\{0,1\}$//')
[ -n "$command" ] || { echo "The build has no command for $2" >&2; exit 1; }
cd "$1" && eval "$command -o /dev/null" 2>&1
