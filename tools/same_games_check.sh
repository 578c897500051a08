#!/bin/bash
# Plays the same seeded games with two builds of halvar-sim and compares what
# they print and the data roots they leave: seeds 1 to GAMES of a game of
# clubs 1 and 2 with its play-by-play and its box, one after another in one
# installed league, then the seeded season in another. Compared as
# same_files.py compares (the box's date-time stamp aside). A change meant
# only for speed must leave them all identical.
#   tools/same_games_check.sh OLD-SIM NEW-SIM [GAMES [YEAR [LEAGUE]]]   (default 20, 1927 AL)
set -u -o pipefail
OLD=$1; NEW=$2; GAMES=${3:-20}; YEAR=${4:-1927}; LEAGUE=${5-AL}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvar-same-games.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT
play() {  # play BIN DIR
  local bin=$1 dir=$2 folder n
  mkdir -p "$dir/printed"
  folder=$("$bin" --drive-root "$dir/games" install-season "$YEAR" $LEAGUE | tail -1) || return 1
  for n in $(seq 1 "$GAMES"); do
    "$bin" --drive-root "$dir/games" --league "$folder" play-game 1 2 --seed "$n" --pbp \
      > "$dir/printed/game-$n.txt" || return 1
    "$bin" --drive-root "$dir/games" --league "$folder" box last > "$dir/printed/box-$n.txt" || return 1
  done
  folder=$("$bin" --drive-root "$dir/season" install-season "$YEAR" $LEAGUE | tail -1) || return 1
  "$bin" --drive-root "$dir/season" --league "$folder" autoplay --season --seed "$YEAR" \
    > "$dir/printed/season.txt" || return 1
}
play "$OLD" "$WORK/old" && play "$NEW" "$WORK/new" || { echo "a game or the season could not be played"; exit 2; }
status=0
for part in printed games/C/vantrel-data season/C/vantrel-data; do
  echo "$part:"
  python3 "$(dirname "$0")/same_files.py" "$WORK/old/$part" "$WORK/new/$part" || status=1
done
exit $status
