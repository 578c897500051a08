#!/bin/bash
# Plays the same seeded season with two builds of halvar-sim and compares the
# league folders they leave, byte for byte except the box files' date-time
# stamp (the moment the box was written by the computer's clock). Text a build wrote before its text files were UTF-8 is compared
# as the same text: a text file read back into the code page, and the box
# footer's degree sign, once the code page's 0xF8 where 0xB0 belongs. A change
# meant only for speed must leave them identical.
#   tools/same_season_check.sh OLD-SIM NEW-SIM [YEAR [LEAGUE]]   (default 1927 AL)
set -u -o pipefail
OLD=$1; NEW=$2; YEAR=${3:-1927}; LEAGUE=${4-AL}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvar-same-season.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT
play() {  # play BIN ROOT
  local folder
  folder=$("$1" --drive-root "$2" install-season "$YEAR" $LEAGUE | tail -1) || return 1
  /usr/bin/time -f "$(basename "$1"): wall %e s, user %U s, system %S s" \
    "$1" --drive-root "$2" --league "$folder" autoplay --season --seed "$YEAR" > "$2.out" || return 1
}
play "$OLD" "$WORK/old" && play "$NEW" "$WORK/new" || { echo "a season could not be played"; exit 2; }
python3 "$(dirname "$0")/same_files.py" "$WORK/old/C/vantrel-data" "$WORK/new/C/vantrel-data"
