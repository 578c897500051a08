#!/usr/bin/env python3
"""Writes a season's lineup text file (LUF-<year>.txt) from its game log.

One game a line, 44 fields, in the game log's order: the date (M/D/YYYY), the
game of the day, the visiting and home clubs as the lineup tool names them,
the two starting pitchers ("Last, First", each followed by an empty field),
and the nine batters of each side ("First Last") with their positions.

    tools/make_lineup_text.py GAMELOG OUT [--league AL|NL]
"""
import csv
import sys

# The game log's club codes as the lineup tool reads them: a code of its own
# table stays a code, the others become a name of its league lists.
CLUB_TEXTS = {
    "ATL": "ATL", "BOS": "BOS", "SLN": "SLN", "DET": "DET", "CHN": "CHN", "CAL": "CAL", "CIN": "CIN",
    "NYA": "NYA", "NYN": "NYN", "CLE": "CLE", "SFN": "SFN", "CHA": "CHA", "PHI": "PHI", "MIN": "MIN",
    "LAN": "LAN", "WS2": "WS2", "PIT": "PIT", "OAK": "OAK", "HOU": "HOU", "BAL": "BAL",
    "BRO": "Brooklyn Dodgers", "BSN": "Boston Braves", "NY1": "New York Giants", "ML1": "Milwaukee Braves",
    "MLN": "Milwaukee Braves", "SDN": "San Diego Padres", "MON": "Montreal Expos", "COL": "Colorado Rockies",
    "FLO": "Florida Marlins", "ARI": "Arizona Diamondbacks", "PHA": "Philadelphia Athletics",
    "SLA": "St. Louis Browns", "WS1": "Washington Senators", "KC1": "Kansas City Athletics",
    "KCA": "Kansas City Royals", "SE1": "Seattle Pilots", "SEA": "Seattle Mariners", "TOR": "Toronto Blue Jays",
    "TEX": "Texas Rangers", "MLA": "Milwaukee Brewers", "ANA": "Anaheim Angels", "TBA": "Tampa Bay Devil Rays",
    "LAA": "Los Angeles Angels",
}
POSITIONS = ["", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"]


def last_first(name):
    parts = name.split(" ", 1)
    return f"{parts[1]}, {parts[0]}" if len(parts) == 2 else name


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    league = None
    if len(argv) >= 5 and argv[3] == "--league":
        league = argv[4]
    out = []
    with open(argv[1], newline="", encoding="latin-1") as f:
        for n, row in enumerate(csv.reader(f), 1):
            if len(row) < 159:
                print(f"{argv[1]}: line {n} has {len(row)} fields", file=sys.stderr)
                return 1
            if league and (row[4] != league or row[7] != league):
                continue
            date = row[0]
            fields = [f"{int(date[4:6])}/{int(date[6:8])}/{date[0:4]}", row[1]]
            for code in (row[3], row[6]):
                if code not in CLUB_TEXTS:
                    print(f"{argv[1]}: line {n}: no lineup text for the club {code}", file=sys.stderr)
                    return 1
                fields.append(CLUB_TEXTS[code])
            fields += [last_first(row[102]), "", last_first(row[104]), ""]
            for start in (105, 132):
                for k in range(9):
                    name, pos = row[start + 3 * k + 1], row[start + 3 * k + 2]
                    fields += [name, POSITIONS[int(pos)] if pos.isdigit() and int(pos) <= 10 else pos]
            out.append(fields)
    with open(argv[2], "w", newline="", encoding="latin-1") as f:
        w = csv.writer(f, quoting=csv.QUOTE_MINIMAL, lineterminator="\r\n")
        w.writerows(out)
    print(f"{len(out)} games written to {argv[2]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
