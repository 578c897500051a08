#!/bin/sh
# Replays seasons of several eras, each imported afresh from the public data
# and played whole with three seeds (tools/replay_season.sh -i), and prints one
# line a season of the figures the replay is held to: how far the mean of the
# seeds is from the real season in home runs, triples, walks and strikeouts a
# plate appearance, runs a game, shutouts (team games held scoreless, real from
# the game log), complete games, extra-inning games and home wins (real from
# the game log), and the clubs' wins against their real records (root mean
# square, in wins a 162-game season). A benchmark-style run for a person, not
# a test: about a minute a season on two cores.
#
#   tools/realism_eras.sh [-d DATA] [-b BUILD] [-n REPLAYS] [-j JOBS] [-o FOLDER] [YEAR[:LEAGUE]...]
#
# Defaults: the seasons 1914 1915 1927 1950 1968 1987 2001 2019 (whole seasons, both
# leagues; 1914:NL plays one league), 3 replays, 2 at a time, DATA ../shared/data
# beside the clone. -o keeps each season's whole replay table in FOLDER.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
data="$here/../shared/data"
build="$here/build"
replays=3
jobs=2
keep=
seasons=
while [ $# -gt 0 ]; do
  case "$1" in
    -d) data=$2; shift 2 ;;
    -b) build=$2; shift 2 ;;
    -n) replays=$2; shift 2 ;;
    -j) jobs=$2; shift 2 ;;
    -o) keep=$2; shift 2 ;;
    -*) echo "realism_eras: unknown option $1" >&2; exit 2 ;;
    *) seasons="$seasons $1"; shift ;;
  esac
done
[ -n "$seasons" ] || seasons="1914 1915 1927 1950 1968 1987 2001 2019"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
[ -z "$keep" ] || mkdir -p "$keep"

printf '| season | HR/PA | 3B/PA | BB/PA | K/PA | R/G | ShO | CG | XInn | HomeW | wins RMSE |\n'
printf '|---|---|---|---|---|---|---|---|---|---|---|\n'
for season in $seasons; do
  year=${season%%:*}
  league=
  [ "$year" = "$season" ] || league=${season#*:}
  # shellcheck disable=SC2086
  if ! sh "$here/tools/replay_season.sh" "$year" $league -i -d "$data" -b "$build" -n "$replays" -j "$jobs" \
       >"$work/table.txt" 2>"$work/errors.txt"; then
    echo "realism_eras: the replays of $season failed:" >&2
    tail -n 5 "$work/errors.txt" >&2
    exit 1
  fi
  [ -z "$keep" ] || cp "$work/table.txt" "$keep/$year${league:+-$league}.txt"
  # The first table: both leagues of a whole season, or the one league.
  awk -v season="$season" '
    /^$/ { done = 1 }
    done || $1 == "figure" || NF < 3 { next }
    { real[$1] = $2; replay[$1] = $3 }
    function cell(k,   r, m) {
      if (!(k in real) || real[k] == "-" || real[k] + 0 == 0) return "-"
      r = real[k] + 0; m = replay[k] + 0
      return sprintf("%.4f / %.4f (%+.1f%%)", r, m, (m / r - 1) * 100)
    }
    END {
      printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %.1f |\n", season, cell("HR/PA"), cell("3B/PA"),
             cell("BB/PA"), cell("K/PA"), cell("R/G"), cell("Scoreless/G"), cell("CG/G"), cell("XInn/G"),
             cell("HomeW/G"), replay["WinsRMSE/162"]
    }' "$work/table.txt"
done
