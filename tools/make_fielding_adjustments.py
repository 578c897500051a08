#!/usr/bin/env python3
"""Writes the historical fielding adjustments (BB-Fielding-Adjustments.txt)
from the public baseball database's fielding and people tables.

The table's sixteen corrections come in fixed shapes; each shape is filled
with the players whose career fielding records stand out the way the
correction says, measured against the league-season average of their position
so that no era wins by its style of play:

  PitcherRange = 10        the 2 pitchers fielding the most chances a game
  OutfieldArm = 5          the outfielder whose assists stand at the middle
  OutfieldArm <= 6         the outfielder with the fewest assists
  FirstBaseRange >= 5      the first baseman with the most assists
  DoublePlayPivot >= 10    the 4 second basemen turning the most double plays
  DoublePlayPivot >= 9     the next one
  DoublePlayPivot <= 3, 6, 7   the three turning the fewest, fewest first

  Hold = 10                the 3 starters whose opponents tried the fewest
                           steals in their starts

The database keeps no steals against pitchers; the game logs keep each
side's stolen bases and caught stealing in every game with its starting
pitcher, so a starter's opponents' attempts in his starts are set against
what the league's clubs attempted in as many games (seasons whose logs hold
no steals are passed over). Only starters with many starts in the logs are
taken, their rate drawn towards the average by a few attempts either way, so
a short record cannot win by luck. Only players with a long career at the
position (games below) are taken, and only names no other person of the
database shares, since the table finds its players by first and last name.

usage: make_fielding_adjustments.py PUBDB_DIR GAMELOG_DIR OUTPUT_FILE
"""
import csv
import glob
import os
import sys
from collections import defaultdict

NAME_WIDTH = 15  # the player file's name fields
MIN_PITCHER_OUTS = 9000  # 3000 innings
MIN_GAMES = 1000
MIN_STARTS = 40
PRIOR_ATTEMPTS = 15  # the attempts added to both sides of a starter's rate

HEADER = """# Corrections of individual players' fielding ratings, applied after the
# ratings are derived from real statistics (after the outfield arm floors).
# One correction a line: first name - last name - rating - rule - value
#   rating: PitcherRange, FirstBaseRange, Hold, OutfieldArm or DoublePlayPivot
#   rule:   =  (set to value), >=  (raised to value when below), <=  (lowered to value when above)
#   value:  0 to 10
# Names are compared exactly, letter case included, without surrounding blanks
# (fifteen characters of each, as the player file keeps them); the first line
# that names a player is the one applied.
# Built by tools/make_fielding_adjustments.py from the public baseball
# database's fielding records (see the README's data credits): each player's
# career at the position against the league-season average of his position;
# the hold rating from the game logs' steals tried against each starter's
# clubs in his starts, against the league's clubs in as many games.
"""


def number(text):
    try:
        return int(text)
    except ValueError:
        return 0


# Game log fields (from 0): the sides' leagues, their batting lines' stolen
# bases and caught stealing, and the starting pitchers.
VISITOR_LEAGUE, HOME_LEAGUE = 4, 7
VISITOR_STEALS, HOME_STEALS = 33, 61
VISITOR_STARTER, HOME_STARTER = 101, 103


def attempts(row, at):
    """Stolen bases and caught stealing of the batting line at `at`; None when the log has none."""
    if row[at] == "" or row[at + 1] == "":
        return None
    return number(row[at]) + number(row[at + 1])


def starters_attempts(gamelogs):
    """By starter's game log id: starts, attempts against, attempts the league's clubs made in as many games."""
    found = defaultdict(lambda: [0, 0, 0.0])
    for path in sorted(glob.glob(os.path.join(gamelogs, "GL*.TXT"))):
        with open(path, newline="", encoding="latin-1") as f:
            games = [row for row in csv.reader(f) if len(row) > HOME_STARTER]
        league = defaultdict(lambda: [0, 0])  # by league of the fielding side: attempts against, games
        starts = []
        for row in games:
            by_visitor, by_home = attempts(row, VISITOR_STEALS), attempts(row, HOME_STEALS)
            if by_visitor is None or by_home is None:
                continue
            for starter, fielding_league, against in ((row[VISITOR_STARTER], row[VISITOR_LEAGUE], by_home),
                                                      (row[HOME_STARTER], row[HOME_LEAGUE], by_visitor)):
                league[fielding_league][0] += against
                league[fielding_league][1] += 1
                starts.append((starter, fielding_league, against))
        for starter, fielding_league, against in starts:
            total, count = league[fielding_league]
            if not starter or total == 0:
                continue
            s = found[starter]
            s[0] += 1
            s[1] += against
            s[2] += total / count
    return found


def main(pubdb, gamelogs, output):
    people = {}
    retro = {}
    keys = defaultdict(int)
    with open(f"{pubdb}/people.csv", newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            first = row["nameFirst"].strip()[:NAME_WIDTH].strip()
            last = row["nameLast"].strip()[:NAME_WIDTH].strip()
            if not first or not last:
                continue
            people[row["playerID"]] = (first, last)
            if row.get("retroID"):
                retro[row["retroID"]] = row["playerID"]
            keys[first + last] += 1

    # Per league season and position: the counts of everyone, for the averages.
    season = defaultdict(lambda: [0, 0, 0, 0, 0])  # games, outs, chances, assists, double plays
    career = defaultdict(lambda: defaultdict(lambda: [0, 0, 0, 0, 0, 0.0, 0.0, 0.0]))
    rows = []
    with open(f"{pubdb}/fielding.csv", newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            pos = row["POS"]
            if pos not in ("P", "1B", "2B", "OF"):
                continue
            g, outs = number(row["G"]), number(row["InnOuts"])
            po, a, dp = number(row["PO"]), number(row["A"]), number(row["DP"])
            s = season[(row["yearID"], row["lgID"], pos)]
            s[0] += g
            s[1] += outs
            s[2] += po + a
            s[3] += a
            s[4] += dp
            rows.append((row["playerID"], row["yearID"], row["lgID"], pos, g, outs, po + a, a, dp))

    # Each player's counts and what an average player of his seasons would have had.
    for pid, year, lg, pos, g, outs, chances, a, dp in rows:
        s = season[(year, lg, pos)]
        c = career[pid][pos]
        c[0] += g
        c[1] += outs
        c[2] += chances
        c[3] += a
        c[4] += dp
        if s[1] > 0:
            c[5] += outs * s[2] / s[1]  # chances an average pitcher gets in his outs
        if s[0] > 0:
            c[6] += g * s[3] / s[0]  # assists an average fielder of his position gets in his games
            c[7] += g * s[4] / s[0]  # double plays likewise

    def ratio(pos, got, expected, enough):
        found = []
        for pid, by_pos in career.items():
            c = by_pos.get(pos)
            if not c or pid not in people or keys["".join(people[pid])] != 1 or not enough(c):
                continue
            if c[expected] > 0:
                found.append((c[got] / c[expected], pid))
        return sorted(found)

    pitchers = ratio("P", 2, 5, lambda c: c[1] >= MIN_PITCHER_OUTS)
    outfield = ratio("OF", 3, 6, lambda c: c[0] >= MIN_GAMES)
    first = ratio("1B", 3, 6, lambda c: c[0] >= MIN_GAMES)
    second = ratio("2B", 4, 7, lambda c: c[0] >= MIN_GAMES)

    lines = []

    def add(pid, rating, rule, value):
        first_name, last_name = people[pid]
        lines.append(f"{first_name} - {last_name} - {rating} - {rule} - {value}")

    holders = []
    for starter, (starts, against, expected) in starters_attempts(gamelogs).items():
        pid = retro.get(starter)
        if starts < MIN_STARTS or pid not in people or keys["".join(people[pid])] != 1:
            continue
        holders.append(((against + PRIOR_ATTEMPTS) / (expected + PRIOR_ATTEMPTS), pid))
    holders.sort()

    for _, pid in reversed(pitchers[-2:]):
        add(pid, "PitcherRange", "=", 10)
    for _, pid in holders[:3]:
        add(pid, "Hold", "=", 10)
    add(outfield[len(outfield) // 2][1], "OutfieldArm", "=", 5)
    add(outfield[0][1], "OutfieldArm", "<=", 6)
    add(first[-1][1], "FirstBaseRange", ">=", 5)
    for _, pid in reversed(second[-4:]):
        add(pid, "DoublePlayPivot", ">=", 10)
    add(second[-5][1], "DoublePlayPivot", ">=", 9)
    for (_, pid), value in zip(second[:3], (3, 6, 7)):
        add(pid, "DoublePlayPivot", "<=", value)

    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(HEADER)
        for line in lines:
            f.write(line + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3])
