#!/bin/sh
# The playoff page on the bundled 2019 season: "No Playoff Games" before the
# postseason, then, with the seeded postseason played, the three columns; a
# painted page leaves the league's files as they were. With the desktop
# program given, its picture of the page is saved as PICTURE.
set -eu
SIM=$1
DESKTOP=${2:-}
PICTURE=${3:-}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvar-playoff-page.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
folder=$("$SIM" --drive-root "$WORK" install-season 2019 | tail -1)
league="$WORK/C/vantrel-data/baseball/Seasons/BB2019MajorLeagues"
"$SIM" --drive-root "$WORK" --league "$folder" news --page Playoffs > "$WORK/before.txt"
grep -q '^No Playoff Games$' "$WORK/before.txt" || { echo "no notice before the playoffs"; cat "$WORK/before.txt"; exit 1; }
"$SIM" --drive-root "$WORK" --league "$folder" playoffs seed 1 --top HOU NYA MIN OAK TBA \
  --bottom LAN ATL SLN WAS MIL > /dev/null
"$SIM" --drive-root "$WORK" --league "$folder" playoffs pair 1 --rounds 1,5,7,7 > /dev/null
"$SIM" --drive-root "$WORK" --league "$folder" --seed 2019 playoffs play > /dev/null
(cd "$league" && find . -type f ! -name '*.lock' -exec md5sum {} + | sort) > "$WORK/files-before"
"$SIM" --drive-root "$WORK" --league "$folder" news --page playoffs > "$WORK/page.txt"
(cd "$league" && find . -type f ! -name '*.lock' -exec md5sum {} + | sort) > "$WORK/files-after"
cmp "$WORK/files-before" "$WORK/files-after" || { echo "painting the page changed the league"; diff "$WORK/files-before" "$WORK/files-after"; exit 1; }
for heading in "Playoff Batting Leaders" "Home Runs" "Runs Batted In" "Stolen Bases" "Playoff ERA" "Wins" "Saves" \
               "Strikeouts" "Playoff Team Batting" "Playoff Team Pitching" "Playoff Team Fielding"; do
  grep -qx "$heading" "$WORK/page.txt" || { echo "no '$heading' list"; cat "$WORK/page.txt"; exit 1; }
done
# Ten clubs played: each team table lists them all, the fielding table five.
teams=$(sed -n '/^Playoff Team Batting$/,/^$/p' "$WORK/page.txt" | grep -c '^ *[0-9]')
[ "$teams" -eq 10 ] || { echo "the team batting table lists $teams clubs"; exit 1; }
if [ -n "$DESKTOP" ]; then
  QT_QPA_PLATFORM=offscreen "$DESKTOP" --drive-root "$WORK" --league "$folder" --screenshot "$PICTURE" --page Playoffs
  [ -s "$PICTURE" ] || { echo "no picture saved"; exit 1; }
fi
