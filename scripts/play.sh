#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it. Extra arguments
# go to the game, e.g. scripts/play.sh --scene battle --stage 4101
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" game
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build" --parallel "$(nproc)" --target kitchen-siege
exec "$root/build/kitchen-siege" "$@"
