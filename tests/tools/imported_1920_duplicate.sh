#!/bin/sh
# The 1920 Boston (N) club imported from the public database and its pitchers
# read twice, each in a process of its own: the pitcher the database keeps in
# two stints with the club stands once, with both stints' games and outs.
sim=$1
shared=$2
if [ ! -f "$shared/pubdb/people.csv" ] || [ ! -f "$shared/schedules/1920SKED.TXT" ]; then
  echo "no ../shared/data (pubdb and schedules): the imported 1920 season is not checked"
  exit 77
fi
root=$(mktemp -d /tmp/halvar-duplicate-XXXXXX) || exit 1
trap 'rm -r "$root"' EXIT
"$sim" --drive-root "$root" import-season --pubdb "$shared/pubdb" --schedules "$shared/schedules" 1920 NL >/dev/null || exit 1
for run in first second; do
  out=$("$sim" --drive-root "$root" roster BSN --tab Pitchers) || exit 1
  count=$(printf '%s\n' "$out" | grep -c 'Watson, Mule')
  if [ "$count" != 1 ]; then
    printf '%s\n' "$out"
    echo "$run reading: Watson stands $count times"
    exit 1
  fi
  if ! printf '%s\n' "$out" | grep 'Watson, Mule' | grep -q ' 13 .* 74\.2 '; then
    printf '%s\n' "$out" | grep 'Watson, Mule'
    echo "$run reading: not 13 games and 74.2 innings"
    exit 1
  fi
done
