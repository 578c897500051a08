#!/usr/bin/env python3
"""Writes the program's built-in tables of well-known players (nicknames,
uniform numbers, pitchers' special pitches and fastball speeds, the basket
catchers; src/league/loader/known_players.cpp) from the lists in
tools/known_players and the public baseball database's people, batting and
pitching tables.

Each list names a player by his first and last name as the people table gives
them and a season he played, so that namesakes are told apart. The tables key
a player as the team load does: the nickname table by the first and the last
name (each cut to the player file's 15 characters) in capitals with nothing
between them, the uniform-number table by the first name, one blank and the
last name. A nickname row whose key another player of the database shares
takes a season bound that leaves the namesakes out (after the last season of
those before him, or before the first of those after him); where no bound can
(they played the same seasons) the row is left out and named. A uniform
number has no bound, so a name any other player shares is left out.

The pitch, speed and basket-catch lists name each player by his people-table key
and his name as the table gives it (checked, so a mistyped key is caught). Their
tables have no season bound either: a pitch or speed row whose key another
pitcher of the database shares is left out and named, and so is a basket catcher
whose key another player shares.

usage: make_known_players.py PUBDB_DIR [OUTPUT_FILE]
"""
import csv
import os
import sys
from collections import defaultdict

NAME_WIDTH = 15  # the player file's name fields
LONGEST_NICKNAME = 28  # the entry holds it whole; its stored copy keeps 25 characters with the apostrophes
HERE = os.path.dirname(os.path.abspath(__file__))


PITCHES = ('SPIT', 'FORKBALL', 'SCREW', 'KNUCKLE', 'SPLIT', 'CUTTER', 'CHANGE', 'CURVE', 'SLIDER')


def read_people(pubdb):
    people = {r['playerID']: r for r in csv.DictReader(open(os.path.join(pubdb, 'people.csv'), encoding='utf-8'))}
    seasons = defaultdict(set)
    pitched = set()
    for name in ('batting.csv', 'pitching.csv'):
        for r in csv.DictReader(open(os.path.join(pubdb, name), encoding='utf-8')):
            seasons[r['playerID']].add(int(r['yearID']))
            if name == 'pitching.csv':
                pitched.add(r['playerID'])
    return people, seasons, pitched


def c_text(text):
    """A C++ string literal of plain ASCII text."""
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def stored(p, field):
    return p[field][:NAME_WIDTH].strip()


def list_rows(name):
    for number, line in enumerate(open(os.path.join(HERE, 'known_players', name), encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if line and not line.startswith('#'):
            yield number, line.split(';')


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    pubdb = sys.argv[1]
    output = sys.argv[2] if len(sys.argv) == 3 else os.path.join(HERE, '..', 'src', 'league', 'loader', 'known_players.cpp')
    people, seasons, pitched = read_people(pubdb)
    players = [pid for pid in people if seasons[pid]]
    by_full = defaultdict(list)
    by_key = defaultdict(list)
    for pid in players:
        p = people[pid]
        by_full[stored(p, 'nameFirst') + ' ' + stored(p, 'nameLast')].append(pid)
        by_key[(stored(p, 'nameFirst') + stored(p, 'nameLast')).upper()].append(pid)
    problems = []

    def find(source, number, name, season):
        found = [pid for pid in by_full.get(name, []) if season in seasons[pid]]
        if len(found) != 1:
            problems.append(f'{source} line {number}: {name} of {season} is not one player of the database')
            return None
        full = name
        if not full.isascii():
            problems.append(f'{source} line {number}: {name} is not plain ASCII')
            return None
        return found[0]

    nickname_rows = []
    for number, fields in list_rows('nicknames.txt'):
        name, season, nickname, alternates = fields[0], int(fields[1]), fields[2], fields[3:]
        pid = find('nicknames.txt', number, name, season)
        if pid is None:
            continue
        p = people[pid]
        key = (stored(p, 'nameFirst') + stored(p, 'nameLast')).upper()
        texts = [nickname] + [a.split(':', 1)[1] for a in alternates]
        if any(len(t) > LONGEST_NICKNAME or ',' in t or not t.isascii() for t in texts):
            problems.append(f'nicknames.txt line {number}: a nickname is longer than {LONGEST_NICKNAME}, holds a comma or is not ASCII')
            continue
        bound = ''
        others = [o for o in by_key[key] if o != pid]
        if others:
            theirs = set().union(*(seasons[o] for o in others))
            after = sum(1 for y in seasons[pid] if y > max(theirs))
            before = sum(1 for y in seasons[pid] if y < min(theirs))
            if after and after >= before:
                bound = '>' + str(max(theirs))
            elif before:
                bound = '<' + str(min(theirs))
            else:
                problems.append(f'nicknames.txt line {number}: {name} shares his seasons with a namesake')
                continue
        row = [key, bound, nickname]
        for a in alternates:
            draw, text = a.split(':', 1)
            row += [draw, text]
        nickname_rows.append(','.join(row))

    number_rows = []
    for number, (name, season, uniform) in list_rows('uniform_numbers.txt'):
        pid = find('uniform_numbers.txt', number, name, int(season))
        if pid is None:
            continue
        if len(by_full[name]) > 1:
            problems.append(f'uniform_numbers.txt line {number}: another player is named {name}')
            continue
        if not 1 <= int(uniform) <= 99:
            problems.append(f'uniform_numbers.txt line {number}: {uniform} is not a number of 1 to 99')
            continue
        number_rows.append(f'{name},{uniform}')

    def keyed(source, key_of, among):
        """The list's rows by people key, each with its table key; a key that
        another person of `among` shares is left out."""
        by_table_key = defaultdict(list)
        for pid in among:
            by_table_key[key_of(people[pid])].append(pid)
        for number, fields in list_rows(source):
            pid, name, rest = fields[0], fields[1], fields[2:]
            p = people.get(pid)
            if p is None or f"{p['nameFirst']} {p['nameLast']}" != name:
                problems.append(f'{source} line {number}: {pid} is not {name} in the database')
                continue
            key = key_of(p)
            if not key.isascii():
                problems.append(f'{source} line {number}: {name} is not plain ASCII')
                continue
            if [o for o in by_table_key[key] if o != pid]:
                problems.append(f'{source} line {number}: another player of the database is keyed {key} as {name} is')
                continue
            yield number, key, rest

    pitch_rows = []
    for number, key, rest in keyed('special_pitches.txt',
                                   lambda p: stored(p, 'nameLast') + ',' + stored(p, 'nameFirst'), pitched):
        pitch, start = rest[0], int(rest[1]) if len(rest) > 1 else 0
        if pitch not in PITCHES:
            problems.append(f'special_pitches.txt line {number}: {pitch} is no pitch of the table')
            continue
        pitch_rows.append(f'{{{c_text(key)}, {c_text(pitch)}, {start}}}')
    speed_rows = []
    for number, key, rest in keyed('hard_throwers.txt',
                                   lambda p: (stored(p, 'nameLast') + ',' + stored(p, 'nameFirst')).upper(), pitched):
        if not 75 <= int(rest[0]) <= 100:
            problems.append(f'hard_throwers.txt line {number}: {rest[0]} is no speed of 75 to 100')
            continue
        speed_rows.append(f'{{{c_text(key)}, {int(rest[0])}}}')
    catcher_rows = [c_text(key) for _, key, _ in
                    keyed('basket_catchers.txt', lambda p: stored(p, 'nameFirst') + stored(p, 'nameLast'), players)]

    for problem in problems:
        print(problem, file=sys.stderr)
    with open(output, 'w', encoding='ascii', newline='\n') as out:
        out.write('// Written by tools/make_known_players.py from tools/known_players and the\n'
                  '// public baseball database: the well-known players\' nicknames and uniform\n'
                  '// numbers, in the forms of the program folder\'s two table files, the\n'
                  '// pitchers\' special pitches and speeds and the basket catchers.\n'
                  '#include "league/loader/known_players.h"\n'
                  '#include "league/loader/player_nicknames.h"\n\n'
                  'namespace halvar::league {\n\n'
                  'std::string_view KnownPlayerNicknameRows() {\n'
                  '  return R"rows(')
        out.write('\n'.join(nickname_rows))
        out.write(')rows";\n}\n\nstd::string_view KnownPlayerUniformNumberRows() {\n  return R"rows(')
        out.write('\n'.join(number_rows))
        out.write(')rows";\n}\n\n')
        tables = (('KnownSpecialPitch', 'KnownSpecialPitches', pitch_rows),
                  ('KnownHardThrower', 'KnownHardThrowers', speed_rows),
                  ('std::string_view', 'KnownBasketCatchers', catcher_rows))
        for kind, function, rows in tables:
            out.write(f'std::span<const {kind}> {function}() {{\n'
                      f'  static constexpr {kind} kRows[] = {{\n')
            out.write(''.join(f'      {row},\n' for row in rows))
            out.write('  };\n  return kRows;\n}\n\n')
        out.write('}  // namespace halvar::league\n')
    print(f'{len(nickname_rows)} nickname rows, {len(number_rows)} uniform numbers, {len(pitch_rows)} special pitches, '
          f'{len(speed_rows)} hard throwers and {len(catcher_rows)} basket catchers written to {output}')


if __name__ == '__main__':
    main()
