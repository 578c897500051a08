#!/bin/sh
# The bundled season packages are what tools/build_seasons.sh writes from the
# public data with the program's own season import, byte for byte: a change of
# the import that moves a season's files shows here until the packages are
# written again.
sim=$1
shared=$2
source=$3
for d in pubdb schedules gamelogs; do
  if [ ! -d "$shared/$d" ]; then
    echo "no ../shared/data/$d: the season packages are not rebuilt"
    exit 77
  fi
done
out=$(mktemp -d /tmp/halvar-packages-XXXXXX) || exit 1
trap 'rm -r "$out"' EXIT
SIM=$sim sh "$source/tools/build_seasons.sh" "" "$shared" "$out" >/dev/null || exit 1
status=0
for shipped in "$source"/data/seasons/*.zip; do
  name=$(basename "$shipped")
  if ! cmp -s "$shipped" "$out/$name"; then
    echo "data/seasons/$name is not what tools/build_seasons.sh writes"
    status=1
  fi
done
exit $status
