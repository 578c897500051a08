#!/bin/sh
# Forty-eight seeded replays of a season by tools/replay_season.sh, their
# mean held to tolerances. Fewer swing too far by chance: 1914's home runs,
# some 230 a season, came out 13.5% short in the mean of seeds 1 to 8 of a
# build whose mean of 32 other seeds was 5.4% short, so any change to the
# draws of a game could move a figure across its bound; and 1927's, held
# 9% short, came out 7.7% and 10.3% short over seeds 1 to 24 of two builds
# differing only in the order of their draws, and 9.4% and 8.7% over 25 to
# 48. Each FIGURE=T must have the replays' mean within T (a fraction) of the
# real figure, "WinsRMSE/162<N" the clubs' wins root mean square under N.
#
#   replay_tolerances.sh BUILD DATA YEAR LEAGUE FIGURE=T...
#
# DATA "-" installs the bundled season; a folder imports it from the public
# data there (exit 77, skipped, when the folder is not there). LEAGUE "-" is
# the whole season (its both-leagues table). The real figures of the games'
# shapes come from the season's game log (../shared/data/gamelogs beside the
# clone): without it the other figures are held all the same, and the run
# ends skipped (77), naming what it could not check.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$1 data=$2 year=$3 league=$4
shift 4
[ "$league" = - ] && league=
logs="$here/../shared/data/gamelogs"
[ "$data" = - ] || logs="$data/gamelogs"
if [ -r "$logs/GL$year.TXT" ]; then nologs=; else nologs="$logs/GL$year.TXT"; fi
if [ "$data" = - ]; then
  source=
else
  [ -d "$data/pubdb" ] || { echo "no public data in $data: skipped"; exit 77; }
  source="-i -d $data"
fi
# shellcheck disable=SC2086
table=$(sh "$here/tools/replay_season.sh" "$year" $league $source -n 48 -j 4 -s 1 -b "$build") || {
  echo "the replay of $year $league failed"
  exit 1
}
echo "$table" | awk -v limits="$*" -v nologs="$nologs" '
  /^$/ { done = 1 }
  done || $1 == "figure" { next }
  # The "off" column is worked out from the unrounded means: from the printed
  # four decimals a rare event (0.0052 home runs a plate appearance) would be
  # a point or two off.
  { real[$1] = $2; replay[$1] = $3; if ($6 ~ /%$/) given[$1] = substr($6, 1, length($6) - 1) / 100 }
  END {
    n = split(limits, list, " ")
    bad = 0
    unchecked = ""
    for (i = 1; i <= n; i++) {
      if (list[i] ~ /</) {
        split(list[i], p, "<")
        if (!(p[1] in replay)) { print "no figure " p[1]; bad = 1; continue }
        ok = replay[p[1]] + 0 < p[2] + 0
        printf "%-14s %10.4f under %s: %s\n", p[1], replay[p[1]], p[2], ok ? "ok" : "OUT"
      } else {
        split(list[i], p, "=")
        if (!(p[1] in real) || real[p[1]] == "-" || real[p[1]] + 0 == 0) {
          # Without the game log the games shapes have no real figure: not a failure.
          if (nologs != "" && (p[1] in replay)) { unchecked = unchecked " " p[1]; continue }
          print "no real figure " p[1]; bad = 1; continue
        }
        off = (p[1] in given) ? given[p[1]] : replay[p[1]] / real[p[1]] - 1
        ok = off <= p[2] + 0 && -off <= p[2] + 0
        printf "%-14s %10.4f %10.4f %+7.1f%% within %4.1f%%: %s\n", p[1], real[p[1]], replay[p[1]], off * 100, p[2] * 100, ok ? "ok" : "OUT"
      }
      if (!ok) bad = 1
    }
    if (bad) exit 1
    if (unchecked != "") {
      print "skipped: no game log " nologs " (the shared data is not beside the clone), so" unchecked " had no real figure to be held to"
      exit 77
    }
    exit 0
  }'
