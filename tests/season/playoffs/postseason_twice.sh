#!/bin/sh
# The 2019 postseason, five clubs a league and series of 1, 5, 7 and 7 games,
# played headless to a champion on two fresh installs with one seed: both
# runs must print the same bracket and leave the same playoff file.
set -eu
SIM=$1
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvar-postseason.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
for run in a b; do
  folder=$("$SIM" --drive-root "$WORK/$run" install-season 2019 | tail -1)
  "$SIM" --drive-root "$WORK/$run" --league "$folder" playoffs seed 1 --top HOU NYA MIN OAK TBA \
    --bottom LAN ATL SLN WAS MIL > /dev/null
  "$SIM" --drive-root "$WORK/$run" --league "$folder" playoffs pair 1 --rounds 1,5,7,7 > /dev/null
  "$SIM" --drive-root "$WORK/$run" --league "$folder" --seed 2019 playoffs play > "$WORK/$run.out"
done
grep -q '^Champion: ' "$WORK/a.out" || { echo "no champion"; cat "$WORK/a.out"; exit 1; }
cmp "$WORK/a.out" "$WORK/b.out" || { diff "$WORK/a.out" "$WORK/b.out"; exit 1; }
cmp "$WORK/a/C/vantrel-data/baseball/Seasons/BB2019MajorLeagues/BBPLAYOFFS" \
    "$WORK/b/C/vantrel-data/baseball/Seasons/BB2019MajorLeagues/BBPLAYOFFS"
grep '^Champion: ' "$WORK/a.out"
