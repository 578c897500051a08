#!/bin/sh
# Prints the real spread of runs from game to game of a season, from its game
# log (GL<year>.TXT), in the form of `halvar-sim check --figures` with the
# real figure alone: each club's variance of runs scored about its own mean,
# pooled over the clubs, and the share of team games by runs scored.
#
#   tools/gamelog_runs.sh YEAR [LEAGUE] [GAME LOG FOLDER]
#
# LEAGUE is NL or AL (none: every game); with a league, the games of two of
# its clubs. The folder defaults to ../shared/data/gamelogs beside the clone.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
year=${1:-}
league=${2:-}
folder=${3:-"$here/../shared/data/gamelogs"}
case "$year" in
  ''|*[!0-9]*) echo "usage: tools/gamelog_runs.sh YEAR [LEAGUE] [GAME LOG FOLDER]" >&2; exit 2 ;;
esac
case "$league" in
  ''|NL|AL) ;;
  *) echo "gamelog_runs: the league is NL or AL" >&2; exit 2 ;;
esac
log="$folder/GL$year.TXT"
if [ ! -r "$log" ]; then
  echo "gamelog_runs: no game log $log" >&2
  exit 1
fi

# Fields: 4 and 7 the visiting and home clubs, 5 and 8 their leagues, 10 and
# 11 their runs.
awk -F ',' -v league="$league" '
  function club(name, runs) {
    games[name]++; sum[name] += runs; squares[name] += runs * runs
    shares[runs >= 10 ? 10 : runs]++; all++
  }
  {
    for (i = 4; i <= 11; i++) gsub(/"/, "", $i)
    if (league != "" && ($5 != league || $8 != league)) next
    club($4, $10 + 0); club($7, $11 + 0)
  }
  END {
    if (all == 0) exit 1
    for (c in games) {
      mean = sum[c] / games[c]
      spread += squares[c] - games[c] * mean * mean
      freedom += games[c] - 1
    }
    if (freedom > 0) printf "RunsVar\t%.5f\n", spread / freedom
    for (k = 0; k <= 10; k++)
      printf "G(R%s%d)\t%.5f\n", k < 10 ? "=" : ">=", k, shares[k] / all
  }' "$log" || { echo "gamelog_runs: no games of ${league:-any league} in $log" >&2; exit 1; }
