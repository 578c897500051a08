#!/usr/bin/env python3
"""Builds the program's manual, a PDF of tools/manual/manual.txt in a fixed-width
font, into data/program (where the program folder takes it from).

  tools/make_manual.py           writes the PDF
  tools/make_manual.py --check   fails when the shipped PDF is not what the text builds

The same text gives the same bytes: no dates or identifiers go into the file.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "manual", "manual.txt")
TARGET = os.path.join(HERE, "..", "data", "program", "2021 Halvar Baseball Manual.pdf")

PAGE_WIDTH, PAGE_HEIGHT = 612, 792  # a letter page, in points
MARGIN = 54
FONT_SIZE = 10
LEADING = 12
LINES_PER_PAGE = (PAGE_HEIGHT - 2 * MARGIN) // LEADING


def escaped(line):
    return line.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def pages_of(text):
    lines = text.expandtabs(8).splitlines()
    for line in lines:
        if any(ord(c) > 126 for c in line):
            raise SystemExit("make_manual: the manual's text is plain ASCII: " + line)
    return [lines[k:k + LINES_PER_PAGE] for k in range(0, len(lines), LINES_PER_PAGE)] or [[]]


def build(text):
    pages = pages_of(text)
    objects = []  # bodies; object n is objects[n - 1]

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    tree = add(None)
    font = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>")
    kids = []
    for number, lines in enumerate(pages, 1):
        stream = ["BT", "/F1 %d Tf" % FONT_SIZE, "%d TL" % LEADING, "%d %d Td" % (MARGIN, PAGE_HEIGHT - MARGIN)]
        for line in lines:
            stream.append("(%s) '" % escaped(line))
        stream.append("ET")
        footer = "Page %d of %d" % (number, len(pages))
        stream += ["BT", "/F1 8 Tf", "%d %d Td" % (PAGE_WIDTH - MARGIN - 6 * len(footer), MARGIN // 2),
                   "(%s) Tj" % footer, "ET"]
        data = "\n".join(stream).encode("ascii")
        contents = add(b"<< /Length %d >>\nstream\n" % len(data) + data + b"\nendstream")
        kids.append(add(b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Resources << /Font << /F1 %d 0 R >> >> "
                        b"/Contents %d 0 R >>" % (tree, PAGE_WIDTH, PAGE_HEIGHT, font, contents)))
    objects[catalog - 1] = b"<< /Type /Catalog /Pages %d 0 R >>" % tree
    objects[tree - 1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (
        b" ".join(b"%d 0 R" % k for k in kids), len(kids))
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for n, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % n + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, catalog, xref)
    return bytes(out)


def main():
    with open(SOURCE, encoding="ascii") as f:
        pdf = build(f.read())
    if sys.argv[1:] == ["--check"]:
        try:
            with open(TARGET, "rb") as f:
                shipped = f.read()
        except OSError:
            shipped = None
        if shipped != pdf:
            print("make_manual: %s is not what %s builds; run tools/make_manual.py" % (TARGET, SOURCE), file=sys.stderr)
            return 1
        print("the shipped manual is the text's build (%d bytes)" % len(pdf))
        return 0
    with open(TARGET, "wb") as f:
        f.write(pdf)
    print("wrote %s (%d bytes)" % (os.path.normpath(TARGET), len(pdf)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
