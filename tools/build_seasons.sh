#!/bin/sh
# Rebuilds the bundled season packages, data/seasons/BB<year><league>.zip (and
# BB<year>MajorLeagues.zip, the whole season of both leagues in one folder), from
# the public data (<shared data>/pubdb, <shared data>/schedules and the game logs
# of <shared data>/gamelogs, which date the stints of players who changed clubs) through the
# program's own season import. The same inputs give the same bytes: the import
# is run with a fixed seed into a scratch drive, and each package holds its
# folder's files in name order with one fixed time stamp.
#
#   tools/build_seasons.sh [build folder] [shared data folder] [package folder]
#
# The build folder defaults to build-data beside the sources, the shared data
# folder to ../shared/data beside the clone, the package folder to data/seasons.
# With SIM set to a built halvar-sim the script runs that one and builds
# nothing (the test that the shipped packages are what the script writes).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-data"}
shared=${2:-"$here/../shared/data"}
packages=${3:-"$here/data/seasons"}
seasons="1927 NL
1927 AL
1968 NL
1968 AL
2019 NL
2019 AL"

for d in pubdb schedules gamelogs; do
  if [ ! -d "$shared/$d" ]; then
    echo "no $d folder in $shared" >&2
    exit 1
  fi
done

if [ -z "${SIM:-}" ]; then
  cmake -S "$here" -B "$build" -G Ninja >/dev/null
  ninja -C "$build" halvar-sim >/dev/null
  SIM="$build/halvar-sim"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# The seasons are rated against the era table the project ships.
export HALVAR_PROGRAM_DATA="$here/data/program"
export HALVAR_PROGRAM_FOLDER='C:\Halvar'
unset HALVAR_DRIVE_ROOT
echo "$seasons" | while read -r year league; do
  "$SIM" --seed 1 --drive-root "$work/drives" import-season \
    --pubdb "$shared/pubdb" --schedules "$shared/schedules" --gamelogs "$shared/gamelogs" "$year" "$league"
done
# The whole seasons join the two league folders just built.
for year in $(echo "$seasons" | cut -d' ' -f1 | sort -u); do
  "$SIM" --seed 1 --drive-root "$work/drives" import-season \
    --pubdb "$shared/pubdb" --schedules "$shared/schedules" "$year" BOTH
done

mkdir -p "$packages"
cd "$work/drives/C/vantrel-data/baseball/Seasons"
export TZ=UTC LC_ALL=C
for dir in BB*/; do
  folder=${dir%/}
  find "$folder" -exec touch -h -d "2000-01-01 00:00:00" {} +
  rm -f "$work/$folder.zip"
  # A load's dated copy of a file it repaired is no part of the season, nor the
  # lock that names the importing process (it made each build's bytes its own).
  find "$folder" -type f ! -name '*.[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' ! -name League.lock | sort |
    zip -q -X -D -9 "$work/$folder.zip" -@
  cp "$work/$folder.zip" "$packages/$folder.zip"
  echo "wrote $packages/$folder.zip"
done
