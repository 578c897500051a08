#!/bin/sh
# The league player table and file tools headless on a fresh 1927 AL after a
# seeded stretch: the table prints and writes its CSV, the zip holds the
# league files, a copy or an export without --yes changes nothing, and with
# it the copy opens as the league and the export adds each player once.
set -eu
SIM=$1
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvar-league-tools.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
run() { "$SIM" --drive-root "$WORK/root" "$@"; }
run install-season 1927 AL > /dev/null
run --seed 1927 autoplay --days 5 > /dev/null
SEASONS="$WORK/root/C/vantrel-data/baseball/Seasons"
LEAGUE="$SEASONS/BB1927AmericanLeague"
run players --layout "Basic Pitching" --team NYA > "$WORK/pitchers.txt"
grep -q 'Basic Pitching' "$WORK/pitchers.txt" || { cat "$WORK/pitchers.txt"; exit 1; }
grep -q 'Hoyt,Waite' "$WORK/pitchers.txt" || { cat "$WORK/pitchers.txt"; exit 1; }
if grep -q 'Ruth,Babe' "$WORK/pitchers.txt"; then echo "a batter in the pitching layout"; exit 1; fi
run players --csv "$WORK/table.csv" > /dev/null
head -1 "$WORK/table.csv" | grep -q 'Basic Batting'
# The hidden entry column stays out: each line ends with the separator the
# last shown column leaves, and the heading's fields stand above the rows'.
python3 - "$WORK/table.csv" <<'PY' || exit 1
import csv, sys
rows = list(csv.reader(open(sys.argv[1])))
assert "Entry" not in rows[0], rows[0]
assert all(r[-1] == "" for r in rows), [r[-2:] for r in rows[:3]]
assert all(len(r) == len(rows[0]) for r in rows[1:]), (len(rows[0]), {len(r) for r in rows[1:]})
PY
if run players --layout "No Such Layout" 2> "$WORK/err.txt"; then exit 1; fi
grep -q "no report layout is named" "$WORK/err.txt"
run zip-league --games 3 --name pack > /dev/null
test -s "$LEAGUE/pack.zip"
if run zip-league --name pack > /dev/null 2>&1; then echo "a zip replaced without --yes"; exit 1; fi
if run zip-league --name ../pack > /dev/null 2>&1; then echo "a zip outside the league folder"; exit 1; fi
before=$(ls "$SEASONS")
if run copy-league Copy1927 > /dev/null; then exit 1; fi
[ "$(ls "$SEASONS")" = "$before" ] || { echo "a copy without --yes changed the seasons folder"; exit 1; }
mkdir "$SEASONS/Target"
if run export-players Target --team NYA > /dev/null; then exit 1; fi
[ ! -e "$SEASONS/Target/BBPLAYER" ] || { echo "an export without --yes wrote"; exit 1; }
run export-players Target --team NYA --yes | grep -q 'exported to'
size=$(wc -c < "$SEASONS/Target/BBPLAYER")
run export-players Target --team NYA --yes | grep -q '^0 players exported'
[ "$(wc -c < "$SEASONS/Target/BBPLAYER")" = "$size" ] || { echo "a second export wrote again"; exit 1; }
run copy-league Copy1927 --yes | grep -q 'Copy1927'
test -s "$SEASONS/Copy1927/BBPLAYER"
cmp "$LEAGUE/BBPLAYER" "$SEASONS/Copy1927/BBPLAYER"
run summary | grep -q 'Copy1927' || { run summary; exit 1; }
