#!/usr/bin/env python3
"""Plays a few weeks of the bundled 1927 American League on a fresh drive root,
writes every league report as text and as HTML and builds the web site, then
checks every page of the site against its frame, every report's HTML
form against its line table (the report's lines in one preformatted block,
their texts escaped), and every text report for NULs.

usage: played_season_pages.py SIM ROOT   (ROOT is emptied first)
"""
import pathlib
import shutil
import subprocess
import sys

THROUGH = "5/10"  # four weeks: every report has lines, the site some forty box pages

REPORT_PAGE_HEAD = b"<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n"
REPORT_PAGE_FOOT = b"</PRE>\r\n</BODY>\r\n</HTML>\r\n"


def report_page_faults(page):
    """A report's HTML form: its head and foot lines, plain ASCII, and no markup
    in its lines but the bold run the title line opens and each later line closes."""
    faults = []
    if not page.startswith(REPORT_PAGE_HEAD) or not page.endswith(REPORT_PAGE_FOOT):
        faults.append("not the report page's head and foot lines")
    if any(b > 126 or (b < 32 and b not in (10, 13)) for b in page):
        faults.append("a byte past plain ASCII or a control character")
    body = page[len(REPORT_PAGE_HEAD):len(page) - len(REPORT_PAGE_FOOT)]
    for n, line in enumerate(body.split(b"\r\n")[:-1], 1):
        text = line[3:] if n == 1 and line.startswith(b"<B>") else line[4:] if line.startswith(b"</B>") else None
        if text is None:
            faults.append(f"line {n} has no bold mark")
        elif b"<" in text or b">" in text:
            faults.append(f"line {n} holds markup")
    return faults


def site_page_faults(page):
    """A page of the web site: the site's own frame around its text, plain
    ASCII, every preformatted text closed, no markup but the frame's."""
    faults = []
    if not page.startswith(b"<htmL>\r\n<HEAD>\r\n") or not page.endswith(b"</ADDRESS>\r\n</BODY>\r\n</htmL>\r\n"):
        faults.append("not the site's frame")
    if any(b > 126 or (b < 32 and b not in (10, 13)) for b in page):
        faults.append("a byte past plain ASCII or a control character")
    if page.count(b"<PRE>") != 1 or page.count(b"</PRE>") != 1:
        faults.append("not one preformatted text")
    return faults


def main(sim, root):
    root = pathlib.Path(root)
    shutil.rmtree(root, ignore_errors=True)
    root.mkdir(parents=True)

    def run(*args):
        done = subprocess.run([sim, "--drive-root", str(root), *args], capture_output=True, text=True, timeout=300)
        if done.returncode != 0:
            sys.exit(f"halvar-sim {' '.join(args)} failed ({done.returncode}):\n{done.stdout}{done.stderr}")
        return done.stdout

    league = run("install-season", "1927", "AL").strip().splitlines()[-1]
    run("--league", league, "autoplay", "--through", THROUGH, "--seed", "1927")
    names = run("--league", league, "report", "--list").split()
    pages = root / "pages"
    pages.mkdir()
    faults = []
    for name in names:
        if name == "website":
            continue
        run("--league", league, "report", name, "--to", str(pages / f"{name}.txt"))
        run("--league", league, "report", name, "--html", "--to", str(pages / f"{name}.htm"))
        if b"\0" in (pages / f"{name}.txt").read_bytes():
            faults.append(f"{name}.txt: NUL bytes")
    # The site's folder as the run names it, in the league files' Windows form: a folder of its drive's.
    shown = run("--league", league, "report", "website").strip().split(" is in ", 1)[1]
    site = root.joinpath(shown[0], *shown[3:].split("\\"))
    for name in names:
        if name != "website":
            faults += [f"{name}.htm: {fault}" for fault in report_page_faults((pages / f"{name}.htm").read_bytes())]
    checked = sorted(site.glob("*.htm"))
    if not any(p.name.startswith("box") for p in checked):
        faults.append(f"{site}: no box pages")
    for page in checked:
        faults += [f"{page}: {fault}" for fault in site_page_faults(page.read_bytes())]
    for fault in faults[:50]:
        print(fault)
    print(f"{len(checked)} pages checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    sys.exit(main(sys.argv[1], sys.argv[2]))
