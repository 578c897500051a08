#!/bin/bash
# A season played, rolled over and played again, headless: the 1927 American
# League installed, a seeded season, `rollover` (first without --yes, which
# must change nothing), a second seeded season. Each game is played once,
# wins and losses each come to the games played, the scores and box files are
# the new season's alone, the backup holds the played league byte for byte,
# and two runs leave the same league.
#   tools/rollover_season.sh SIM [YEAR [LEAGUE]]
set -u -o pipefail
SIM=$1; YEAR=${2:-1927}; LEAGUE=${3-AL}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvar-rollover.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT
fail() { echo "rollover_season: $*" >&2; exit 1; }

run() {  # run ROOT: the whole course in the drive root ROOT
  local root=$1 folder host
  folder=$("$SIM" --drive-root "$root" install-season "$YEAR" $LEAGUE | tail -1) || fail "install failed"
  host="$root/C/${folder#C:\\}"; host=${host//\\//}
  "$SIM" --drive-root "$root" --league "$folder" --seed "$YEAR" autoplay --season > "$root.first" || fail "first season"
  cp -a "$host" "$root.played"
  if "$SIM" --drive-root "$root" --league "$folder" rollover > "$root.asked" 2>&1; then fail "rollover without --yes went ahead"; fi
  diff -r -x League.lock "$host" "$root.played" > /dev/null || fail "rollover without --yes changed the league"
  "$SIM" --drive-root "$root" --league "$folder" rollover --yes > "$root.rolled" || fail "rollover --yes failed"
  "$SIM" --drive-root "$root" --league "$folder" --seed "$YEAR" autoplay --season > "$root.second" || fail "second season"
  python3 - "$host" "$root.played" "$root/C/vantrel-data/baseball/Backups" "$root.second" <<'PY' || exit 1
import glob, os, re, sys, zipfile
league, played, backups, second = sys.argv[1:]
def fail(text):
    print("rollover_season: " + text, file=sys.stderr); sys.exit(1)
zips = glob.glob(os.path.join(backups, "*-reset-*.zip"))
if len(zips) != 1: fail("expected one backup, found %d" % len(zips))
with zipfile.ZipFile(zips[0]) as z:
    backed = {n: z.read(n) for n in z.namelist()}
kept = {}
for base, _, files in os.walk(played):
    for f in files:
        path = os.path.join(base, f)
        name = os.path.relpath(path, played)
        if name != "League.lock": kept[name] = open(path, "rb").read()
if backed != kept: fail("the backup differs from the played league: " + ", ".join(sorted(set(backed) ^ set(kept)) or [n for n in kept if backed.get(n) != kept[n]][:5]))
games = re.search(r"(\d+) of (\d+) games played", open(second).read())
if not games or games.group(1) != games.group(2): fail("the second season was not played whole")
n = int(games.group(1))
scores = (os.path.getsize(os.path.join(league, "BBSCORES")) + 999) // 1000
if scores != n: fail("%d scores for %d games" % (scores, n))
boxes = [f for f in os.listdir(league) if re.fullmatch(r"BOX\d+\.BOX", f, re.I)]
if len(boxes) != n: fail("%d box files for %d games" % (len(boxes), n))
teams = open(os.path.join(league, "Teamdata"), "rb").read()
wins = sum(int.from_bytes(teams[r * 1000 + 89:r * 1000 + 91], "little") for r in range(80) if teams[r * 1000 + 55] == 1)
losses = sum(int.from_bytes(teams[r * 1000 + 91:r * 1000 + 93], "little") for r in range(80) if teams[r * 1000 + 55] == 1)
if wins != n or losses != n: fail("wins %d and losses %d for %d games" % (wins, losses, n))
print("%d games, wins %d, losses %d, %d box files, backup of %d files alike" % (n, wins, losses, len(boxes), len(kept)))
PY
  rm -f "$host/League.lock"
}

run "$WORK/one"
run "$WORK/two"
# Alike but for the box scores' date-time stamps, which name the moment each run wrote them.
python3 - "$WORK/one/C/vantrel-data/baseball/Seasons" "$WORK/two/C/vantrel-data/baseball/Seasons" <<'PY' ||
import os, re, sys
stamp = re.compile(rb'\(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d\)')
def files(root):
    return {os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs}
a, b = sys.argv[1:3]
fa, fb = files(a), files(b)
bad = sorted(fa ^ fb) + [f for f in sorted(fa & fb) if stamp.sub(b'', open(os.path.join(a, f), 'rb').read())
                         != stamp.sub(b'', open(os.path.join(b, f), 'rb').read())]
for f in bad: print('differs:', f, file=sys.stderr)
sys.exit(1 if bad else 0)
PY
  fail "two runs left different leagues"
cmp -s "$WORK/one.second" "$WORK/two.second" || fail "two runs printed different seasons"
if cmp -s "$WORK/one.first" "$WORK/one.second"; then echo "the second season is the first one again"; else echo "the second season differs from the first"; fi
echo "rolled over alike"
