#!/bin/bash
# The daily lineups of an old season from its game log: converts the game log
# to the lineup text file (tools/make_lineup_text.py), installs the bundled
# season whole, imports the lineups with the developer tool and plays the
# season seeded, twice on two fresh drives. The two runs must leave the same
# league, and the first day's box scores the game log's batting orders where
# the computer manager sent none of the nine down before the game.
#   tools/lineup_text_season.sh SIM [YEAR] [GAME LOG FOLDER]   (default 1927)
set -u -o pipefail
SIM=$1; YEAR=${2:-1927}
here=$(cd "$(dirname "$0")/.." && pwd)
LOGS=${3:-"$here/../shared/data/gamelogs"}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvar-lineup-text.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT
[ -r "$LOGS/GL$YEAR.TXT" ] || { echo "no game log $LOGS/GL$YEAR.TXT: skipped"; exit 77; }
mkdir -p "$WORK/lineups"
python3 "$here/tools/make_lineup_text.py" "$LOGS/GL$YEAR.TXT" "$WORK/lineups/LUF-$YEAR.txt" || exit 1
play() {  # play ROOT
  local folder
  folder=$("$SIM" --drive-root "$1" install-season "$YEAR" 2>/dev/null | tail -1) || return 1
  "$SIM" --drive-root "$1" --league "$folder" devtool lineup-text --feeds "$WORK/lineups" --yes > "$1.import" || return 1
  "$SIM" --drive-root "$1" --league "$folder" autoplay --season --seed "$YEAR" > "$1.out" || return 1
  echo "$folder" > "$1.folder"
}
play "$WORK/a" && play "$WORK/b" || { echo "the season could not be played"; exit 2; }
grep -q "^Imported [0-9]* games\. Schedule count is: [0-9]*" "$WORK/a.import" || { cat "$WORK/a.import"; exit 1; }
cmp -s "$WORK/a.out" "$WORK/b.out" || { echo "the two seeded seasons differ"; exit 1; }
python3 - "$WORK/a" "$WORK/b" "$LOGS/GL$YEAR.TXT" "$SIM" <<'PY'
import csv, os, re, subprocess, sys
a, b, log, sim = sys.argv[1:5]
def files(root):
    return {os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs
            if not f.endswith('.lock') and not re.search(r'\.\d{8}-\d{6}(-\d+)?$', f)}
# Alike but for the box scores' date-time stamps, which name the moment each run wrote them.
stamp = re.compile(rb'\(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d\)')
def read(root, f):
    return stamp.sub(b'', open(os.path.join(root, f), 'rb').read())
fa, fb = files(a), files(b)
bad = sorted(fa ^ fb) + [f for f in sorted(fa & fb) if read(a, f) != read(b, f)]
for f in bad: print('differs:', f)
if bad: sys.exit(1)
# The home sides of the log's first day: their batting orders, by last names.
rows = list(csv.reader(open(log, encoding='latin-1')))
homes = [[r[133 + 3 * k].split(' ', 1)[-1] for k in range(9)] for r in rows if r[0] == rows[0][0]]
league = open(a + '.folder').read().strip()
run = lambda *words: subprocess.run([sim, '--drive-root', a, '--league', league, *words], capture_output=True,
                                    text=True, errors='replace').stdout
games = run('games', '--oldest')
day = [l for l in games.splitlines() if re.match(r'\s+\d+\s', l)]
seen, whole = 0, 0
for line in day[:20]:
    box = run('box', line.split()[0]).splitlines()
    head = next((k for k, l in enumerate(box) if ' AB  R  H' in l), None)
    if head is None: continue
    col = box[head].index('Avg') + 3  # the home side's column begins after the visitor's
    while col < len(box[head]) and box[head][col] == ' ': col += 1
    order = []
    for l in box[head + 1:]:
        part = l[col:]
        if not part.strip() or part[0].isdigit() or part.startswith('  '): break
        if not part.startswith(' '): order.append(part.split()[0].rstrip(','))
    home = max(homes, key=lambda h: sum(x == y for x, y in zip(order, h)))
    if sum(x == y for x, y in zip(order, home)) < 5: continue
    seen += 1
    # A player the computer manager sent down before the game leaves the
    # lineup short, and the computer completes it its own way: only a lineup
    # whose nine all start is held to the log's order.
    if not all(name in order for name in home): continue
    if order[:9] != home:
        print('the first day bats', order[:9], 'where the game log says', home)
        sys.exit(1)
    whole += 1
if whole == 0:
    print(f'of the {seen} first-day home sides found, none kept the game log\'s nine')
    sys.exit(1)
print(f'{len(fa)} files the same; {whole} of the first day\'s {seen} home sides kept the game log\'s nine '
      'and bat in its order')
sys.exit(0)
PY
