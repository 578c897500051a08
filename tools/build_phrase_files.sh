#!/bin/sh
# Rebuilds the shipped phrase files, data/program/BasePbp.BBp and its backup
# data/program/basepbp, from the phrase sources in data/phrases.
#
#   tools/build_phrase_files.sh [build folder]
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-data"}

cmake -S "$here" -B "$build" -G Ninja >/dev/null
ninja -C "$build" make_phrase_files >/dev/null
"$build/tools/make_phrase_files" "$here/data/phrases" "$here/data/program"
