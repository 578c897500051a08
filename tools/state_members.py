#!/usr/bin/env python3
"""Writes src/season/saves/state_members.h: every member of the engine's game
state structs (their bases' members first), as pointers to members, so a saved
game can keep the whole state and a test can name what differs.

  python3 tools/state_members.py          writes the header
  python3 tools/state_members.py --check  fails when the header is out of date
"""
import os, re, sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
SRC = os.path.join(ROOT, 'src')
OUT = os.path.join(SRC, 'season', 'saves', 'state_members.h')

# The structs a saved game keeps whole, and the plain structs inside them
# that hold texts (plain values go by their bytes).
TOP = ['engine::GameState', 'engine::FinderState', 'engine::RunningState', 'engine::NextPlayState',
       'engine::PitchingManagerState', 'engine::ComputerManagerState', 'engine::SharedPlayValues',
       'engine::SharedGameValues', 'league::DailyStatusState', 'league::PositionRatingState',
       'league::PitchCountLoadState']
NESTED = ['engine::PlayLine', 'engine::PlayLogEntry', 'engine::StartWeather', 'engine::LocationPhrase',
          'engine::FinderCore::HighlightSituation', 'engine::RosterCounts', 'engine::GeneralManagerState',
          'engine::SubstitutionState', 'engine::RunningPlayMarks']
# Kept elsewhere or made again from what is kept: the film has its own file;
# a location phrase's words and the roster roles' texts point into the
# program; the lineup tools work before a game and the settings are windows'.
# No rule of the day's status sets the short-rest marks (only the pitch-count
# editor clears them): left out, so the images saved before them still read.
# The game's date and kind are the box's: a resume takes them from it.
# The clubs' daily-lineup marks are read only before a first pitch, which a
# resumed game is past.
SKIP = {'GameFilm', 'Words', 'PlayerRoleText', 'lineups', 'settings', 'ShortRest', 'Today', 'DailyLineupMarks'}
HEADERS = ['league/files/daily_status_state.h', 'league/files/position_ratings.h',
           'league/loader/load_pitch_counts.h', 'engine/core/finder_state.h', 'engine/core/game_state.h', 'engine/core/play_values.h',
           'engine/core/running_state.h', 'engine/manager/next_play_state.h',
           'engine/manager/manager_state.h', 'engine/manager/pitching/pitching_state.h']


def headers():
    for d, _, files in os.walk(SRC):
        for f in sorted(files):
            if f.endswith('.h') and f != 'state_members.h':
                yield os.path.join(d, f)


_texts = {}


def find(name):
    inner = name.split('::')[-1]
    pattern = re.compile(r'^\s*struct ' + inner + r'\b([^{;]*)\{', re.M)
    for path in headers():
        if path not in _texts:
            _texts[path] = open(path, encoding='utf-8').read()
        m = pattern.search(_texts[path])
        if m:
            return _texts[path], m
    raise SystemExit('state_members: no struct ' + name)


def members(name):
    src, m = find(name)
    bases = [b.strip().split('::')[-1] for b in m.group(1).strip().lstrip(':').split(',') if b.strip()]
    i, depth, start = m.end(), 1, m.end()
    while depth:
        depth += {'{': 1, '}': -1}.get(src[i], 0)
        i += 1
    body = re.sub(r'//.*', '', src[start:i - 1])
    names, depth, stmt = [], 0, ''
    for c in body:
        depth += {'{': 1, '}': -1}.get(c, 0)
        stmt += c
        if depth == 0 and c == '}':
            pre = stmt.split('{')[0]
            if '(' in pre and '=' not in pre:
                stmt = ''  # a function's body
            continue
        if depth != 0 or c != ';':
            continue
        s, stmt = re.sub(r'^(public|private|protected)\s*:\s*', '', stmt.strip()), ''
        if s.startswith('struct'):
            nested = re.match(r'struct\s+\w+\s*\{.*\}\s*(\w+)\s*;', s, re.S)
            if nested:
                names.append(nested.group(1))
            continue
        if '(' in s.split('=')[0].split('{')[0] or s.startswith(
                ('using', 'static', 'friend', 'enum', 'bool operator', 'template', 'typedef')):
            continue
        head = re.split(r'\s*(=|\{)', s, maxsplit=1)[0].rstrip(';').strip()
        last = re.match(r'.*?(\w+)$', head)
        if not last:
            continue
        names.append(last.group(1))
        for extra in re.findall(r',\s*(\w+)\s*(?:=|\{|;|,)', re.sub(r'<[^>]*>', '', s[len(head):])):
            names.append(extra)
    out = []
    for b in bases:
        out += members(b)
    return out + [n for n in names if n not in SKIP]


def render():
    lines = ['// Written by tools/state_members.py: run it again when a member of these',
             '// structs is added or taken away (the state_members test checks).',
             '#pragma once', '']
    lines += ['#include "%s"' % h for h in HEADERS]
    lines += ['', 'namespace halvar::season::state_members {', '']
    for name in TOP + NESTED:
        full = name
        lines.append('template <class F>')
        lines.append('void Each(const %s*, F&& f) {' % full)
        for m in members(name.split('::', 1)[1]):
            lines.append('  f("%s", &%s::%s);' % (m, full, m))
        lines.append('}')
        lines.append('')
    lines.append('}  // namespace halvar::season::state_members')
    return '\n'.join(lines) + '\n'


if __name__ == '__main__':
    text = render()
    if '--check' in sys.argv:
        old = open(OUT, encoding='utf-8').read() if os.path.exists(OUT) else ''
        if old != text:
            print('src/season/saves/state_members.h is out of date: run python3 tools/state_members.py')
            sys.exit(1)
        print('state_members.h is up to date')
    else:
        open(OUT, 'w', encoding='utf-8').write(text)
