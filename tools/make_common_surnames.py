#!/usr/bin/env python3
"""Prints the team loader's common surnames: the 142 last names borne by the
most major-league players of the public database (people.csv, players with a
debut), most players first, names of equal count in code order. Names are
written in the league files' code page (Windows-1252), as C++ literals for
BuiltInRosterCorrectionNames in src/league/loader/finish_roster_services.cpp.

    tools/make_common_surnames.py [people.csv]
"""
import collections
import csv
import os
import sys

COUNT = 142


def literal(name):
    out, pending_hex = '"', False
    for byte in name.encode('cp1252'):
        ch = chr(byte)
        if byte >= 0x80 or ch in '"\\':
            out += '\\x%02X' % byte if byte >= 0x80 else '\\' + ch
            pending_hex = byte >= 0x80
            continue
        if pending_hex and ch in '0123456789abcdefABCDEF':
            out += '" "'  # a hex escape would swallow the next letter
        out += ch
        pending_hex = False
    return out + '"'


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'shared', 'data', 'pubdb', 'people.csv')
    counts = collections.Counter()
    with open(path, newline='', encoding='utf-8') as f:
        for row in csv.DictReader(f):
            last = row['nameLast'].strip()
            if row['debut'].strip() and last:
                counts[last] += 1
    names = sorted(counts, key=lambda n: (-counts[n], n.encode('cp1252')))[:COUNT]
    line = '     '
    for name in names:
        item = ' ' + literal(name) + ','
        if len(line) + len(item) > 118:
            print(line)
            line = '     '
        line += item
    print(line)


if __name__ == '__main__':
    main()
