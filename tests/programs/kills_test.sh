# The short form of scripts/proof/kills.sh: twenty kills of the game while it buys and races, half of them in each
# garage, and one run on a disk that fills.
set -euo pipefail
export QUVARO_BIN=$1 SEED=${SEED:-1} JOBS=3
exec bash "$(dirname "$0")/../../scripts/proof/kills.sh" 20 1
