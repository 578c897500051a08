#!/bin/sh
# Prints the real spread of runs from game to game of a season, from its game
# log (GL<year>.TXT), in the form of `halvar-sim check --figures` with the
# real figure alone: each club's variance of runs scored about its own mean,
# pooled over the clubs, and the share of team games by runs scored; from the
# line scores, the share of batted innings (of the first nine) by runs and
# the correlation of two innings of one club in one game, over the games it
# batted all nine.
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

# Fields (the quotes taken off): 4 and 7 the visiting and home clubs, 5 and 8 their leagues, 10 and
# 11 their runs, 20 and 21 their line scores ("x" an inning not batted, a
# run count of two digits in brackets).
awk -F ',' -v league="$league" '
  function club(name, runs) {
    games[name]++; sum[name] += runs; squares[name] += runs * runs
    shares[runs >= 10 ? 10 : runs]++; all++
  }
  function line(text,   i, n, c, shut, r, s9, q9) {
    n = 0; s9 = 0; q9 = 0
    for (i = 1; i <= length(text) && n < 9; ) {
      c = substr(text, i, 1)
      if (c == "(") { shut = index(substr(text, i), ")"); r = substr(text, i + 1, shut - 2) + 0; i += shut }
      else { i++; if (c !~ /[0-9]/) continue; r = c + 0 }
      n++; inningShares[r >= 3 ? 3 : r]++; inningsBatted++; s9 += r; q9 += r * r
    }
    if (n == 9) { full++; fullSum += s9; fullSquares += q9; crossed += s9 * s9 - q9 }
  }
  {
    # A comma inside quotes (a completion note) is no field separator.
    parts = split($0, quoted, "\"")
    record = ""
    for (i = 1; i <= parts; i++) {
      if (i % 2 == 0) gsub(/,/, ";", quoted[i])
      record = record quoted[i]
    }
    $0 = record
    if (league != "" && ($5 != league || $8 != league)) next
    club($4, $10 + 0); club($7, $11 + 0)
    line($20); line($21)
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
    if (inningsBatted > 0)
      for (k = 0; k <= 3; k++)
        printf "Inn(R%s%d)\t%.5f\n", k < 3 ? "=" : ">=", k, inningShares[k] / inningsBatted
    if (full > 0) {
      mean = fullSum / (9 * full); variance = fullSquares / (9 * full) - mean * mean
      if (variance > 0) printf "InnCorr\t%.5f\n", (crossed / (72 * full) - mean * mean) / variance
    }
  }' "$log" || { echo "gamelog_runs: no games of ${league:-any league} in $log" >&2; exit 1; }
