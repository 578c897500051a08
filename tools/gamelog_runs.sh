#!/bin/sh
# Prints the real spread of runs from game to game of a season, from its game
# log (GL<year>.TXT), in the form of `halvar-sim check --figures` with the
# real figure alone: each club's variance of runs scored about its own mean,
# pooled over the clubs, and the share of team games by runs scored; from the
# line scores, the share of batted innings (of the first nine) by runs and
# the correlation of two innings of one club in one game, over the games it
# batted all nine; the shares of games past nine innings (by the visitors'
# line score), won by the home side and won by one run.
#
#   tools/gamelog_runs.sh YEAR [LEAGUE] [GAME LOG FOLDER]
#
# LEAGUE is NL or AL (none: every game); with a league, the games of two of
# its clubs; BOTH, the games between clubs of the two (none of a third league,
# such as the Federal League's of 1914 and 1915). The folder defaults to ../shared/data/gamelogs beside the clone.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
year=${1:-}
league=${2:-}
folder=${3:-"$here/../shared/data/gamelogs"}
case "$year" in
  ''|*[!0-9]*) echo "usage: tools/gamelog_runs.sh YEAR [LEAGUE] [GAME LOG FOLDER]" >&2; exit 2 ;;
esac
case "$league" in
  ''|NL|AL|BOTH) ;;
  *) echo "gamelog_runs: the league is NL, AL or BOTH" >&2; exit 2 ;;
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
  function innings(text,   i, n, c) {
    n = 0
    for (i = 1; i <= length(text); i++) {
      c = substr(text, i, 1)
      if (c == "(") { i += index(substr(text, i), ")") - 1; n++ }
      else if (c ~ /[0-9x]/) n++
    }
    return n
  }
  # Runs of the first eight innings of a line score.
  function eight(text,   i, n, c, shut, r, s) {
    n = 0; s = 0
    for (i = 1; i <= length(text) && n < 8; ) {
      c = substr(text, i, 1)
      if (c == "(") { shut = index(substr(text, i), ")"); r = substr(text, i + 1, shut - 2) + 0; i += shut }
      else { i++; if (c !~ /[0-9x]/) continue; r = c == "x" ? 0 : c + 0 }
      n++; s += r
    }
    return s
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
    if (league == "BOTH" && (($5 != "NL" && $5 != "AL") || ($8 != "NL" && $8 != "AL"))) next
    if (league != "" && league != "BOTH" && ($5 != league || $8 != league)) next
    club($4, $10 + 0); club($7, $11 + 0)
    line($20); line($21)
    # The game itself: past nine innings (the visiting line score), won at home, by one run.
    logged++
    if (innings($20) > 9) extra++
    if ($11 + 0 > $10 + 0) homeWins++
    if ($11 - $10 == 1 || $10 - $11 == 1) oneRun++
    if (innings($20) >= 9) { boxed++; if (eight($20) == eight($21)) tied8++; left += $38 + $66 }
    v += $10; h += $11; vv += $10 * $10; hh += $11 * $11; vh += $10 * $11
  }
  END {
    if (all == 0) exit 1
    for (c in games) {
      mean = sum[c] / games[c]
      spread += squares[c] - games[c] * mean * mean
      freedom += games[c] - 1
    }
    printf "Scoreless/G\t%.5f\n", shares[0] / all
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
    printf "XInn/G\t%.5f\nHomeW/G\t%.5f\nOneRun/G\t%.5f\n", extra / logged, homeWins / logged, oneRun / logged
    if (boxed > 0) printf "Tie8/G\t%.5f\nLOB/G\t%.5f\n", tied8 / boxed, left / (2 * boxed)
    mv = v / logged; mh = h / logged; sv = vv / logged - mv * mv; sh = hh / logged - mh * mh
    if (sv > 0 && sh > 0) printf "RunsCorr\t%.5f\n", (vh / logged - mv * mh) / sqrt(sv * sh)
  }' "$log" || { echo "gamelog_runs: no games of ${league:-any league} in $log" >&2; exit 1; }
