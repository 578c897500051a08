#!/usr/bin/env python3
"""Writes the program folder's historical team colours, data/program/
BBHistoricalColors.txt, from the program's own list tools/historical_colors.txt
(named colours and the clubs' colours by era; see its head). Each club line
becomes one record of the file's 18 fields: the city key in quotes, the first
and last season, then red, green and blue of the home background, home text,
road background, road text and third colour.

usage: make_historical_colors.py [OUTPUT_FILE]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MOST_RECORDS = 100  # the import's record table


def main():
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    output = sys.argv[1] if len(sys.argv) == 2 else os.path.join(HERE, '..', 'data', 'program', 'BBHistoricalColors.txt')
    colours, records, problems = {}, [], []
    for number, line in enumerate(open(os.path.join(HERE, 'historical_colors.txt'), encoding='ascii'), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        if line.startswith('colour '):
            words = line.split()
            values = [int(v) for v in words[2:]]
            if len(values) != 3 or any(not 0 <= v <= 255 for v in values):
                problems.append(f'line {number}: a colour is three components of 0 to 255')
                continue
            colours[words[1]] = values
            continue
        fields = line.split(';')
        if len(fields) != 8 or not fields[1].isdigit() or not fields[2].isdigit() or int(fields[2]) < int(fields[1]):
            problems.append(f'line {number}: not KEY;FROM;TO and five colours')
            continue
        unknown = [name for name in fields[3:] if name not in colours]
        if unknown:
            problems.append(f'line {number}: no colour is named {unknown[0]}')
            continue
        record = [f'"{fields[0]}"', fields[1], fields[2]] + [str(v) for name in fields[3:] for v in colours[name]]
        records.append(','.join(record))
    if len(records) > MOST_RECORDS:
        problems.append(f'{len(records)} club lines: the import reads at most {MOST_RECORDS}')
    if problems:
        sys.exit('\n'.join(problems))
    with open(output, 'w', encoding='ascii', newline='\n') as out:
        out.write('\n'.join(records) + '\n')
    print(f'{len(records)} records written to {output}')


if __name__ == '__main__':
    main()
