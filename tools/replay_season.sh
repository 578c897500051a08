#!/bin/sh
# Replays a bundled season several times, each from a fresh install with its
# own seed, and prints the league's real figures beside the replays': rates
# per plate appearance, runs and the running game per team game, pitcher
# usage, and each club's winning share, with the spread over the replays.
#
#   tools/replay_season.sh YEAR [LEAGUE] [-i] [-d DATA] [-n REPLAYS] [-j JOBS] [-b BUILD] [-s FIRST_SEED] [-g GAME_LOGS]
#
# LEAGUE is NL or AL (none: the whole season). -i imports the season from the
# public data (DATA, by default ../shared/data beside the clone: its pubdb,
# schedules and gamelogs folders) through the program's own season import,
# as tools/build_seasons.sh does, instead of installing a bundled package, so
# any season of the public data can be replayed. Defaults: 3 replays, 2 at a
# time, the build folder "build" beside the sources, seeds 1, 2, 3... The
# spread of runs from game to game has its real figures from the season's
# game log (tools/gamelog_runs.sh) when the game log folder holds it (-g,
# by default ../shared/data/gamelogs beside the clone). The whole season is
# printed three times: both leagues, then the NL's and the AL's players and
# clubs alone (with the games between the leagues, whose runs the real game
# log figures of one league leave out).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
replays=3
jobs=2
build="$here/build"
first=1
gamelogs=
data="$here/../shared/data"
import=
year=
league=
while [ $# -gt 0 ]; do
  case "$1" in
    -i) import=yes; shift ;;
    -d) data=$2; shift 2 ;;
    -n) replays=$2; shift 2 ;;
    -j) jobs=$2; shift 2 ;;
    -b) build=$2; shift 2 ;;
    -s) first=$2; shift 2 ;;
    -g) gamelogs=$2; shift 2 ;;
    -*) echo "replay_season: unknown option $1" >&2; exit 2 ;;
    *) if [ -z "$year" ]; then year=$1; elif [ -z "$league" ]; then league=$1; else
         echo "replay_season: too many arguments" >&2; exit 2; fi; shift ;;
  esac
done
if [ -z "$year" ]; then
  echo "usage: tools/replay_season.sh YEAR [LEAGUE] [-i] [-d DATA] [-n REPLAYS] [-j JOBS] [-b BUILD] [-s FIRST_SEED] [-g GAME_LOGS]" >&2
  exit 2
fi
[ -n "$gamelogs" ] || gamelogs="$data/gamelogs"
if [ -n "$import" ]; then
  for d in pubdb schedules; do
    [ -d "$data/$d" ] || { echo "replay_season: no $d folder in $data (give -d DATA)" >&2; exit 2; }
  done
  case "$league" in ''|NL|AL) ;; *) echo "replay_season: the league is NL or AL" >&2; exit 2 ;; esac
fi
for v in "$replays" "$jobs" "$first"; do
  case "$v" in ''|*[!0-9]*) echo "replay_season: counts and seeds are whole numbers" >&2; exit 2 ;; esac
done
sim="$build/halvar-sim"
if [ ! -x "$sim" ]; then
  echo "replay_season: no $sim (build first)" >&2
  exit 1
fi

# The tables printed: one for a league installed alone, three for the whole season.
if [ -n "$league" ]; then parts=one; else parts="both NL AL"; fi
figures_of() {
  case "$1" in
    NL|AL) echo "$1" ;;
  esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# One replay: its own data root, so the replays never share a file.
replay() {
  seed=$1
  root="$work/root$seed"
  if [ -n "$import" ]; then
    # The import's own seed is the one the bundled packages are built with.
    if [ -n "$league" ]; then seasons="$year $league"; else seasons="$year NL $year AL $year BOTH"; fi
    logs=
    [ -d "$data/gamelogs" ] && logs="--gamelogs $data/gamelogs"
    # shellcheck disable=SC2086
    if ! "$sim" --seed 1 --drive-root "$root" import-season --pubdb "$data/pubdb" --schedules "$data/schedules" \
         $logs $seasons >"$work/install$seed.txt" 2>&1; then
      echo "replay_season: the import for seed $seed failed; see its output:" >&2
      tail -n 20 "$work/install$seed.txt" >&2
      return 1
    fi
    # Its last line names the league folder: "C:\...\BB1950AmericanLeague\: 8 teams, ...".
    folder=$(tail -n 1 "$work/install$seed.txt" | sed -n 's/\\: [0-9][0-9]* teams, .*$//p')
  else
    # shellcheck disable=SC2086
    if ! "$sim" --drive-root "$root" install-season "$year" $league >"$work/install$seed.txt" 2>&1; then
      echo "replay_season: the install for seed $seed failed; see its output:" >&2
      tail -n 20 "$work/install$seed.txt" >&2
      return 1
    fi
    folder=$(tail -n 1 "$work/install$seed.txt")
  fi
  # A replay of no league would print a table of zeros as if it had played.
  if [ -z "$folder" ]; then
    echo "replay_season: the install for seed $seed named no league folder" >&2
    return 1
  fi
  "$sim" --drive-root "$root" --league "$folder" autoplay --season --seed "$seed" >"$work/autoplay$seed.txt" 2>&1 || {
    echo "replay_season: the replay with seed $seed failed; see its output:" >&2
    tail -n 20 "$work/autoplay$seed.txt" >&2
    return 1
  }
  for part in $parts; do
    # shellcheck disable=SC2046
    "$sim" --drive-root "$root" --league "$folder" check --figures $(figures_of "$part") >"$work/figures-$part-$seed.txt" || {
      echo "replay_season: the figures of the replay with seed $seed could not be read" >&2
      return 1
    }
  done
  rm -rf "$root"
}

seed=$first
last=$((first + replays - 1))
running=0
pids=
while [ "$seed" -le "$last" ]; do
  replay "$seed" &
  pids="$pids $!"
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait $pids || { echo "replay_season: a replay failed" >&2; exit 1; }
    pids=
    running=0
  fi
  seed=$((seed + 1))
done
if [ -n "$pids" ]; then
  wait $pids || { echo "replay_season: a replay failed" >&2; exit 1; }
fi

# One table: the real spread of runs comes from the game log; without one it reads "-".
table() {
  part=$1
  title=$2
  gamelog_league=$league
  case "$part" in NL|AL) gamelog_league=$part ;; both) gamelog_league=BOTH ;; esac
  : >"$work/gamelog.txt"
  if [ -r "$gamelogs/GL$year.TXT" ]; then
    "$here/tools/gamelog_runs.sh" "$year" "$gamelog_league" "$gamelogs" >"$work/gamelog.txt" ||
      echo "replay_season: the game log of $year gave no runs figures" >&2
  fi
  echo "$year $title: $replays replays, seeds $first to $last"
  awk -F '\t' '
    FILENAME == gamelog { logged[$1] = $2; next }
    {
      if (!($1 in real)) { order[++n] = $1; real[$1] = ($2 == "-" && ($1 in logged)) ? logged[$1] : $2 }
      if ($3 != "-") {
        v = $3 + 0; sum[$1] += v; count[$1]++
        if (!($1 in lo) || v < lo[$1]) lo[$1] = v
        if (!($1 in hi) || v > hi[$1]) hi[$1] = v
      }
    }
    END {
      printf "%-14s %10s %10s %10s %10s %8s\n", "figure", "real", "replay", "lowest", "highest", "off"
      for (i = 1; i <= n; i++) {
        k = order[i]
        if (count[k] == 0) { printf "%-14s %10s %10s\n", k, real[k], "-"; continue }
        mean = sum[k] / count[k]
        off = (real[k] != "-" && real[k] + 0 != 0) ? sprintf("%+7.1f%%", (mean / real[k] - 1) * 100) : ""
        # A figure the real lines cannot give shows its replay alone.
        if (real[k] == "-") printf "%-14s %10s %10.4f %10.4f %10.4f\n", k, "-", mean, lo[k], hi[k]
        else printf "%-14s %10.4f %10.4f %10.4f %10.4f %8s\n", k, real[k], mean, lo[k], hi[k], off
        if (k ~ /^W%:/ && real[k] != "-") { clubs++; squares += (mean - real[k]) ^ 2 }
      }
      # The clubs of the mean replay against their real records, in wins a 162-game season.
      if (clubs > 0) printf "%-14s %10s %10.4f\n", "WinsRMSE/162", "-", sqrt(squares / clubs) * 162
    }' gamelog="$work/gamelog.txt" "$work/gamelog.txt" "$work"/figures-"$part"-*.txt
}
if [ -n "$league" ]; then
  table one "$league"
else
  table both "both leagues"
  echo
  table NL "NL (its players and clubs, with the games between the leagues)"
  echo
  table AL "AL (its players and clubs, with the games between the leagues)"
fi
# The public data holds no intentional walks before 1955: the loader estimates
# each batter's from his hitting, and that estimate is what the real column shows.
case "$year" in
  ''|*[!0-9]*) ;;
  *) if [ "$year" -lt 1955 ]; then
       echo "IBB/PA and uBB/PA real: the loader's estimate of the intentional walks (none in the public data before 1955)"
     fi ;;
esac
