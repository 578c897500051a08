#!/bin/sh
# Rebuilds the bundled history, data/encyclopedia/History.zip, from the public
# data (<shared data>/pubdb) through the program's own season import: every
# league-season of 1871 to 2024 is imported on a scratch drive, added to one
# encyclopedia and packed (its player-season and team-season files, one fixed
# time stamp). The same inputs give the same bytes: the import runs with a
# fixed seed and rates against the era table the project ships.
#
#   tools/build_encyclopedia.sh [build folder] [shared data folder]
#
# The build folder defaults to build-data beside the sources, the shared data
# folder to ../shared/data beside the clone.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-data"}
shared=${2:-"$here/../shared/data"}

if [ ! -d "$shared/pubdb" ]; then
  echo "no pubdb folder in $shared" >&2
  exit 1
fi

cmake -S "$here" -B "$build" -G Ninja >/dev/null
ninja -C "$build" halvar-sim >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

export HALVAR_PROGRAM_DATA="$here/data/program"
export HALVAR_PROGRAM_FOLDER='C:\Halvar'
export TZ=UTC LC_ALL=C
unset HALVAR_DRIVE_ROOT
mkdir -p "$here/data/encyclopedia"
"$build/halvar-sim" --seed 1 --drive-root "$work/drives" encyclopedia build --quiet \
  --pubdb "$shared/pubdb" "$work/History.zip"
mv "$work/History.zip" "$here/data/encyclopedia/History.zip"
ls -l "$here/data/encyclopedia/History.zip"
