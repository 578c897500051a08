#!/bin/sh
# Rebuilds the program's own era table and park table, data/program/Baseball-Era.dat
# and data/program/PARKS (its parks' own figures from the lists in
# tools/park_facts, each hit type's own factor of the seasons the game logs
# hold), and the historical fielding adjustments
# data/program/BB-Fielding-Adjustments.txt, from the public data (the public baseball database's
# files in <shared data>/pubdb, the game logs in <shared data>/gamelogs). The same inputs give the
# same bytes.
#
#   tools/build_program_data.sh [build folder] [shared data folder]
#
# The build folder defaults to build-data beside the sources, the shared data
# folder to ../shared/data beside the clone.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-data"}
shared=${2:-"$here/../shared/data"}

if [ ! -d "$shared/pubdb" ]; then
  echo "no public database files in $shared/pubdb" >&2
  exit 1
fi
if [ ! -d "$shared/gamelogs" ]; then
  echo "no game logs in $shared/gamelogs" >&2
  exit 1
fi

cmake -S "$here" -B "$build" -G Ninja >/dev/null
ninja -C "$build" make_era_inputs import_era_table make_park_table >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# League-season totals, then the era import itself on them.
"$build/tools/make_era_inputs" "$shared/pubdb" "$work/era-inputs"
"$build/tools/import_era_table" "$work/era-inputs" "$work/program"
"$build/tools/make_park_table" "$shared/pubdb" "$work/program" "$here/tools/park_facts" "$shared/gamelogs"

mkdir -p "$here/data/program"
cp "$work/program/Baseball-Era.dat" "$here/data/program/Baseball-Era.dat"
cp "$work/program/PARKS" "$here/data/program/PARKS"
python3 "$here/tools/make_fielding_adjustments.py" "$shared/pubdb" "$shared/gamelogs" "$here/data/program/BB-Fielding-Adjustments.txt"
echo "wrote data/program/Baseball-Era.dat, data/program/PARKS and data/program/BB-Fielding-Adjustments.txt"
