#!/usr/bin/env python3
"""Writes the rows of the spaced-name correction list (data/program/
BB-Corrections-Spaced-Names.txt, after its head of comments) whose facts the
public baseball database holds:

- the 1927 pitchers' batting: the list's group for 1927 pitchers of three or
  more games with no at bat and no walk gives a listed pitcher his real batting
  totals. The rows are the American League's pitchers of that kind, with the
  season line the database gives each (its batting row, every count of it); the
  group's third row, a pitcher of eleven games, is written only when the
  database holds one;
- the throwing hand: a pitcher whom the database gives both hands ("S" or "B",
  which the player record's letter does not hold) throws with his right hand,
  in whatever season a league imports him (Tony Mullane of the 1880s, Pat
  Venditte of 2019); a name a left-handed namesake shares is left out.

usage: make_spaced_name_rows.py PUBDB_DIR [LIST_FILE]
"""
import csv
import os
import sys
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
YEAR, LEAGUE = '1927', 'AL'
MARK = '# Written by tools/make_spaced_name_rows.py from the public database:'
TOTALS = (('AB', 'AtBats'), ('H', 'Hits'), ('2B', 'Doubles'), ('3B', 'Triples'), ('HR', 'HomeRuns'),
          ('RBI', 'RunsBattedIn'), ('BB', 'Walks'), ('SO', 'Strikeouts'), ('HBP', 'HitByPitch'),
          ('SH', 'SacrificeHits'), ('SF', 'SacrificeFlies'))
EXTRAS = (('R', 'Runs'), ('SB', 'StolenBases'), ('CS', 'CaughtStealing'))


def number(text):
    return int(text) if text else 0


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    pubdb = sys.argv[1]
    target = sys.argv[2] if len(sys.argv) == 3 else os.path.join(HERE, '..', 'data', 'program',
                                                                 'BB-Corrections-Spaced-Names.txt')
    people = {r['playerID']: r for r in csv.DictReader(open(os.path.join(pubdb, 'people.csv'), encoding='utf-8'))}
    batting = defaultdict(lambda: defaultdict(int))
    for r in csv.DictReader(open(os.path.join(pubdb, 'batting.csv'), encoding='utf-8')):
        if r['yearID'] == YEAR and r['lgID'] == LEAGUE:
            line = batting[(r['playerID'], r['teamID'])]
            for column in [c for c, _ in TOTALS + EXTRAS]:
                line[column] += number(r[column])
    games = defaultdict(int)
    for r in csv.DictReader(open(os.path.join(pubdb, 'pitching.csv'), encoding='utf-8')):
        if r['yearID'] == YEAR and r['lgID'] == LEAGUE:
            games[(r['playerID'], r['teamID'])] += number(r['G'])
    rows, eleven = [], []
    for (pid, team), g in sorted(games.items()):
        line = batting.get((pid, team), defaultdict(int))
        if g < 3 or line['AB'] + line['BB'] != 0:
            continue
        p = people[pid]
        key = f"{p['nameFirst'][:15].strip()} {p['nameLast'][:15].strip()}"
        patch = [f'BattingTotals.{name}={line[column]}' for column, name in TOTALS]
        patch += [f'Extras.{name}={line[column]}' for column, name in EXTRAS]
        row = f"pitchers-batting-1927,spaced-exact,{key},{'Pitching.Games=11' if g == 11 else ''},{';'.join(patch)}"
        (eleven if g == 11 else rows).append(row)
    rows = rows[:2] + eleven[:1]
    pitched = set()
    for r in csv.DictReader(open(os.path.join(pubdb, 'pitching.csv'), encoding='utf-8')):
        pitched.add(r['playerID'])
    def spaced(p):
        return f"{p['nameFirst'][:15].strip()} {p['nameLast'][:15].strip()}"
    lefties = {spaced(p) for p in people.values() if p['throws'] == 'L'}
    hands = []
    for pid in sorted(pitched):
        p = people[pid]
        if p['throws'] in ('S', 'B') and spaced(p) not in lefties:
            hands.append(f'after-rbi-estimate,spaced-exact,{spaced(p)},,Throws=R')
    text = open(target, encoding='utf-8').read()
    head = text.split(MARK)[0].rstrip('\n')
    with open(target, 'w', encoding='utf-8', newline='\n') as out:
        out.write(head + '\n\n' + MARK + '\n# the ' + LEAGUE + "'s pitchers of " + YEAR +
                  ' with three or more games and no at bat or walk, each with the database\'s line;\n')
        out.write(''.join(row + '\n' for row in rows))
        out.write('# the pitchers whom the database gives both hands, right-handed.\n')
        out.write(''.join(row + '\n' for row in hands))
    print(f'{len(rows) + len(hands)} rows written to {target}')


if __name__ == '__main__':
    main()
