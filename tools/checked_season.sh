#!/bin/bash
# Plays a seeded season, or a stretch of it, with every kept value checked
# against a fresh one (HALVAR_CHECK_KEPT=1) on a data root of its own; fails
# when a kept value differs or the games cannot be played.
#   tools/checked_season.sh SIM [YEAR [LEAGUE [SPAN...]]]   (default 1927 AL --season)
# LEAGUE "" or "-" installs the whole season; SPAN is autoplay's (--season,
# --month, --days 30).
set -u -o pipefail
SIM=$1; YEAR=${2:-1927}; LEAGUE=${3-AL}
SPAN=("${@:4}"); [ ${#SPAN[@]} -gt 0 ] || SPAN=(--season)
[ "$LEAGUE" = - ] && LEAGUE=""
ROOT=$(mktemp -d "${TMPDIR:-/tmp}/halvar-checked-season.XXXXXX") || exit 2
trap 'rm -rf -- "$ROOT"' EXIT
folder=$("$SIM" --drive-root "$ROOT" install-season "$YEAR" $LEAGUE | tail -1) || { echo "$YEAR $LEAGUE could not be installed"; exit 2; }
HALVAR_CHECK_KEPT=1 "$SIM" --drive-root "$ROOT" --league "$folder" autoplay "${SPAN[@]}" --seed "$YEAR" \
  > "$ROOT/out.txt" 2> "$ROOT/err.txt"
rc=$?
cat "$ROOT/err.txt"
if [ $rc -ne 0 ]; then echo "the checked run of $YEAR $LEAGUE ended with exit code $rc"; exit 1; fi
grep -q "none differed" "$ROOT/err.txt" || { echo "the run printed no check summary"; exit 1; }
