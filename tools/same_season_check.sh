#!/bin/bash
# Plays the same seeded season with two builds of halvar-sim and compares the
# league folders they leave, byte for byte except the box files' date-time
# stamp (the moment the box was written by the computer's clock). Text a build wrote before its text files were UTF-8 is compared
# as the same text: a text file read back into the code page, and the box
# footer's degree sign, once the code page's 0xF8 where 0xB0 belongs. A change
# meant only for speed must leave them identical.
#   tools/same_season_check.sh OLD-SIM NEW-SIM [YEAR [LEAGUE]]   (default 1927 AL)
set -u -o pipefail
OLD=$1; NEW=$2; YEAR=${3:-1927}; LEAGUE=${4-AL}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvar-same-season.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT
play() {  # play BIN ROOT
  local folder
  folder=$("$1" --drive-root "$2" install-season "$YEAR" $LEAGUE | tail -1) || return 1
  /usr/bin/time -f "$(basename "$1"): wall %e s, user %U s, system %S s" \
    "$1" --drive-root "$2" --league "$folder" autoplay --season --seed "$YEAR" > "$2.out" || return 1
}
play "$OLD" "$WORK/old" && play "$NEW" "$WORK/new" || { echo "a season could not be played"; exit 2; }
python3 - "$WORK/old" "$WORK/new" <<'PY'
import os, re, sys
stamp = re.compile(rb'\(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d\)')
degree = re.compile(rb'(\d)\xF8(?=,|  )')
def code_page(text):
    try:
        chars = text.decode('utf-8')
    except UnicodeDecodeError:
        return text
    out = bytearray()
    for c in chars:
        try:
            out += c.encode('cp1252')
        except UnicodeEncodeError:
            out += bytes([ord(c)]) if ord(c) < 256 else b'?'
    return bytes(out)
def same_text(f, x):
    if f.lower().endswith(('.txt', '.htm', '.csv')): x = code_page(x)
    return degree.sub(lambda m: m.group(1) + b'\xB0', stamp.sub(b'', x))
# A writer's lock file names its process, and is no part of the league; nor
# are the empty files older builds made in the seasons folder itself, which
# holds the leagues and is none.
def files(root):
    return {os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs
            if not f.endswith('.lock') and os.path.basename(d) != 'Seasons'}
a, b = (os.path.join(r, 'C', 'vantrel-data') for r in sys.argv[1:3])
fa, fb = files(a), files(b)
bad = sorted(fa ^ fb)
for f in sorted(fa & fb):
    x, y = (open(os.path.join(r, f), 'rb').read() for r in (a, b))
    if x != y and same_text(f, x) != same_text(f, y): bad.append(f)
for f in bad: print('differs:', f)
print(f'{len(fa & fb)} files compared, {len(bad)} differ')
sys.exit(1 if bad else 0)
PY
