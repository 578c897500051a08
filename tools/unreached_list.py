#!/usr/bin/env python3
"""Keeps tools/unreached.txt, the functions of src/ that only tests reach and
those that nothing reaches, as ../shared/tools/unreached lists them. The list
may only shrink: a function wired into a window or a command, or removed,
leaves it; nothing joins it.

  python3 tools/unreached_list.py --check   fails on a function unreached and
                                            not listed, or listed and reached
  python3 tools/unreached_list.py --write   drops the entries now reached
  python3 tools/unreached_list.py --write --accept-new
                                            takes the tool's lists whole (after
                                            a merge brought functions of its own)

A line may end with `  # why` (a window accessor that tests read); the reason
is kept when the list is written again. Needs Universal Ctags.
"""
import argparse, os, shutil, subprocess, sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
LIST = os.path.join(ROOT, 'tools', 'unreached.txt')
TOOL = os.path.normpath(os.path.join(ROOT, '..', 'shared', 'tools', 'unreached'))
SECTIONS = ('reached only from tests', 'reached from nowhere')
HEADER = """\
# Functions of src/ that only tests reach, and those that nothing reaches, as
# ../shared/tools/unreached lists them. This list may only shrink: wire a
# function into a window or a command, or remove it, and delete its line.
# A window accessor that tests read may stay, its reason after "  # ".
# The test `unreached` checks it; `python3 tools/unreached_list.py --write`
# drops what is now reached (add --accept-new after a merge).
"""


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


# The exit code ctest takes for a test skipped (SKIP_RETURN_CODE).
SKIPPED = 77


def skip(message):
    print(message)
    sys.exit(SKIPPED)


def tool_lists(tool):
    """{section: {name: path}} from the tool's output."""
    if not os.path.exists(tool):
        skip(f'unreached: skipped: the tool {tool} is missing (the shared folder is not beside the project)')
    ctags = shutil.which('ctags')
    if not ctags:
        fail('unreached: ctags is missing: apt-get install universal-ctags (it is in .ci/packages)')
    version = subprocess.run([ctags, '--version'], capture_output=True, text=True).stdout
    if 'Universal Ctags' not in version:
        fail(f'unreached: {ctags} is not Universal Ctags: apt-get install universal-ctags')
    run = subprocess.run([sys.executable, tool, ROOT], capture_output=True, text=True)
    if run.returncode != 0:
        fail(f'unreached: the tool failed:\n{run.stderr}')
    return parse(run.stdout.splitlines(), with_reasons=False)[0]


def parse(lines, with_reasons=True):
    """({section: {name: path}}, {name: reason}) from the tool's output or the list file."""
    lists, reasons, section = {s: {} for s in SECTIONS}, {}, None
    for line in lines:
        if line.startswith('== '):
            title = line[3:].split(':')[0].strip()
            section = title if title in SECTIONS else None
            continue
        if section is None or not line.strip() or line.startswith('#'):
            continue
        entry, _, reason = line.partition('  # ') if with_reasons else (line, '', '')
        path, _, name = entry.strip().rpartition(': ')
        lists[section][name] = path
        if reason.strip():
            reasons[name] = reason.strip()
    return lists, reasons


def render(lists, reasons):
    out = [HEADER]
    for s in SECTIONS:
        rows = sorted((path, name) for name, path in lists[s].items())
        out.append(f'== {s}: {len(rows)}')
        out += [f'{p}: {n}' + (f'  # {reasons[n]}' if n in reasons else '') for p, n in rows]
    return '\n'.join(out) + '\n'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--check', action='store_true')
    ap.add_argument('--write', action='store_true')
    ap.add_argument('--accept-new', action='store_true')
    ap.add_argument('--tool', default=TOOL)
    args = ap.parse_args()
    found = tool_lists(args.tool)
    listed, reasons = parse(open(LIST, encoding='utf-8').read().splitlines()) if os.path.exists(LIST) else (
        {s: {} for s in SECTIONS}, {})
    new = [(s, found[s][n], n) for s in SECTIONS for n in sorted(found[s]) if n not in listed[s]]
    gone = [(s, listed[s][n], n) for s in SECTIONS for n in sorted(listed[s]) if n not in found[s]]
    if args.write:
        kept = {s: ({n: p for n, p in found[s].items()} if args.accept_new else
                    {n: found[s][n] for n in listed[s] if n in found[s]}) for s in SECTIONS}
        with open(LIST, 'w', encoding='utf-8') as fh:
            fh.write(render(kept, reasons))
        print(f'{os.path.relpath(LIST, ROOT)}: ' + ', '.join(f'{s} {len(kept[s])}' for s in SECTIONS))
        if new and not args.accept_new:
            for s, p, n in new:
                print(f'not listed ({s}): {p}: {n}: call it from a window or a command, or remove it', file=sys.stderr)
            sys.exit(1)
        return
    for s, p, n in new:
        print(f'unreached and not listed ({s}): {p}: {n}: call it from a window or a command, or remove it')
    for s, p, n in gone:
        print(f'listed but now reached or gone ({s}): {p}: {n}: delete its line from tools/unreached.txt '
              f'(python3 tools/unreached_list.py --write)')
    print(f'unreached: ' + ', '.join(f'{s} {len(found[s])} (listed {len(listed[s])})' for s in SECTIONS))
    sys.exit(1 if new or gone else 0)


if __name__ == '__main__':
    main()
