#!/usr/bin/env python3
# Compares the files under two folders two builds left (OLD NEW), byte for byte
# except the box files' date-time stamp (the moment the box was written by the
# computer's clock). Text a build wrote before its text files were UTF-8 is
# compared as the same text: a text file read back into the code page, and the
# box footer's degree sign, once the code page's 0xF8 where 0xB0 belongs.
# Prints each file that differs or is in one root only; exit 1 when any does.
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
a, b = sys.argv[1:3]
fa, fb = files(a), files(b)
bad = sorted(fa ^ fb)
for f in sorted(fa & fb):
    x, y = (open(os.path.join(r, f), 'rb').read() for r in (a, b))
    if x != y and same_text(f, x) != same_text(f, y): bad.append(f)
for f in bad: print('differs:', f)
print(f'{len(fa & fb)} files compared, {len(bad)} differ')
sys.exit(1 if bad else 0)
