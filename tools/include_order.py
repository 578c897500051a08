#!/usr/bin/env python3
"""Checks that src/ builds in one direction: every #include "..." of a file in
one folder names a header of the same folder or of a folder its row in
tools/include_order.txt allows. A `pending` line names a back-edge still to be
mended; it is allowed while it exists and must go once it no longer does.

  tools/include_order.py [SRC-DIR [TABLE]]     exit 0 clean, 1 with the faults
"""
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def read_table(path):
    rows, pending = [], set()
    for number, raw in enumerate(open(path, encoding='utf-8'), 1):
        line = raw.split('#', 1)[0].strip()
        if not line:
            continue
        if line.startswith('pending '):
            edge = line[len('pending '):].split('->')
            if len(edge) != 2:
                sys.exit(f'{path}:{number}: a pending line reads "pending FOLDER -> FOLDER"')
            pending.add((edge[0].strip(), edge[1].strip()))
            continue
        unit, sep, allowed = line.partition(':')
        if not sep:
            sys.exit(f'{path}:{number}: a row reads "FOLDER: FOLDERS IT MAY INCLUDE"')
        rows.append((unit.strip(), allowed.split()))
    return rows, pending


def unit_of(relative, rows):
    """The longest row pattern that names the folder of `relative`."""
    folder = os.path.dirname(relative)
    best = None
    for unit, _ in rows:
        if folder == unit or folder.startswith(unit + '/') or fnmatch.fnmatch(folder, unit):
            if best is None or len(unit) > len(best):
                best = unit
    return best


def allowed(unit, target, rows):
    for row, allowed_units in rows:
        if row != unit:
            continue
        return target == unit or any(
            target == a or fnmatch.fnmatch(target, a) for a in allowed_units)
    return False


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')
    table = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), 'include_order.txt')
    rows, pending = read_table(table)
    faults, used = [], set()
    for directory, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            relative = os.path.relpath(os.path.join(directory, name), src)
            unit = unit_of(relative, rows)
            if unit is None:
                faults.append(f'{relative}: its folder has no row in the table')
                continue
            for number, line in enumerate(open(os.path.join(directory, name), errors='replace'), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                if not os.path.exists(os.path.join(src, header)):
                    continue  # a test's or a generated header, not ours to order
                target = unit_of(header, rows)
                if target is None or allowed(unit, target, rows):
                    continue
                if (unit, target) in pending:
                    used.add((unit, target))
                    continue
                faults.append(f'{relative}:{number}: {unit} may not include {header} ({target})')
    for unit, target in sorted(pending - used):
        faults.append(f'pending {unit} -> {target} no longer occurs: take the line out')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
