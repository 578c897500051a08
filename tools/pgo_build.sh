#!/bin/bash
# Builds Halvar laid out by a profile of its own autoplay: a first build of
# halvar-sim counts what seeded seasons do, then the whole tree is built again
# from those counts. Both passes use one build folder, so the counts match the
# objects they were taken from. Seeded games play exactly as in a plain build.
#   tools/pgo_build.sh [BUILD-DIR [CMAKE-ARGS...]]   (default build)
# HALVAR_PGO_TARGETS names what the second pass builds (default: everything).
set -euo pipefail
SRC=$(cd "$(dirname "$0")/.." && pwd)
OUT=$(mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)
shift || true
PROFILE="$OUT/pgo-profile"
TRAIN=$(mktemp -d "${TMPDIR:-/tmp}/halvar-pgo.XXXXXX")
trap 'rm -rf "$TRAIN"' EXIT

cmake -S "$SRC" -B "$OUT" -G Ninja -DHALVAR_PGO=generate -DHALVAR_PGO_DIR="$PROFILE" "$@"
cmake --build "$OUT" --target halvar-sim
rm -rf "$PROFILE"
train() {  # train YEAR [LEAGUE] AUTOPLAY-ARGS...
  local year=$1 league=$2 folder; shift 2
  folder=$("$OUT/halvar-sim" --drive-root "$TRAIN" install-season "$year" $league | tail -1)
  "$OUT/halvar-sim" --drive-root "$TRAIN" --league "$folder" autoplay "$@" > /dev/null
}
echo "Training: the 1927 American League's season and a month of 2019's"
train 1927 AL --season --seed 1927
train 2019 '' --days 30 --seed 2019

cmake -S "$SRC" -B "$OUT" -G Ninja -DHALVAR_PGO=use -DHALVAR_PGO_DIR="$PROFILE" "$@"
cmake --build "$OUT" ${HALVAR_PGO_TARGETS:+--target $HALVAR_PGO_TARGETS}
