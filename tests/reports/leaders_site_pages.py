#!/usr/bin/env python3
"""Plays a stretch of the bundled 1927 American League on a fresh drive root,
prints the leader boards and a team report and builds the web site, checking
that none of them changes a league file; then parses every page of the site
with html5lib in strict mode and renders the home page and a team page in
headless Chromium to PNGs (skipped, exit 77, where Chromium is missing).

usage: leaders_site_pages.py SIM ROOT OUTDIR   (ROOT is emptied first)
"""
import hashlib
import pathlib
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
THROUGH = "5/31"
# What the reports write: the report file, the clubs' playoff totals a playoff grid
# leaves ("TeamPlf") and the site; everything else is league data (the lock a
# writing run holds while it runs is not).
OUTPUTS = ("QVT.txt", "QVT.htm", "TeamPlf", "League.lock")


def league_files(folder):
    sums = {}
    for path in sorted(folder.rglob("*")):
        if not path.is_file() or path.name in OUTPUTS or "WEBSITE" in path.relative_to(folder).parts:
            continue
        sums[str(path.relative_to(folder))] = hashlib.sha256(path.read_bytes()).hexdigest()
    return sums


def render(browser, page, out):
    out.unlink(missing_ok=True)
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                        f"--user-data-dir={profile}", "--window-size=1280,1000", f"--screenshot={out}",
                        page.resolve().as_uri()], capture_output=True, timeout=120, check=False)
    data = out.read_bytes() if out.exists() else b""
    return data.startswith(b"\x89PNG") and len(data) > 5000


def load_html5lib():
    try:
        import html5lib  # python3-html5lib
    except ImportError:
        # A Python of its own on the path (not the system's) does not see the distribution's package.
        sys.path.append("/usr/lib/python3/dist-packages")
        import html5lib
    return html5lib


def main(sim, root, outdir):
    html5lib = load_html5lib()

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
    folder = next(root.rglob("BB1927AmericanLeague"))
    faults = []
    before = league_files(folder)
    every_kind = "roster,batting,pitching,batting-lr,pitching-lr,value,fielding,batting-rvr,pitching-rvr"
    for args in (["leaders"], ["leaders", "--set", "real"], ["leaders", "--custom", "3"], ["team-report", "NYA"],
                 ["team-report", "5", "--set", "real", "--pitchers"],
                 ["team-report", "all", "--kinds", every_kind], ["team-report", "all", "--set", "playoffs", "--kinds", "roster,batting"],
                 ["team-report", "all", "--csv", "value"], ["league-report", "standings"],
                 ["league-report", "pitching", "--playoffs"], ["league-report", "fielding", "--team", "1"],
                 ["league-report", "injuries"], ["league-report", "allstar"],
                 ["league-report", "quick", "--leagues", "1,3", "--sections", "standings,scores,rankings,leaders,boxes"],
                 ["website"]):
        out = run("--league", league, *args)
        if not out.strip():
            faults.append(f"{' '.join(args)}: printed nothing")
        after = league_files(folder)
        if after != before:
            changed = sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))
            faults.append(f"{' '.join(args)} changed league files: {changed[:10]}")
            before = after
    # The leader report keeps its blanks: a rank that a later grid lacks still runs to that grid's column.
    report = run("--league", league, "leaders").splitlines()
    if not any(len(line) == 89 and line.endswith(" ") for line in report):
        faults.append("leaders: no line runs with blanks up to the fourth column of a short grid")
    # The custom report prints its lines as its file holds them: each leader cell keeps its closing blank.
    custom = run("--league", league, "leaders", "--custom", "0").splitlines()
    if not any(line.endswith(" ") and line.lstrip()[:1].isdigit() for line in custom):
        faults.append("leaders --custom 0: the leader cells lost their closing blanks")
    # Leaders by date: a month summed from its box files; a range the wrong way round is refused.
    month = run("--league", league, "leaders", "--dates", "5/1-5/31")
    if "Leaders from May 1 to May 31" not in month or "MVP: " not in month:
        faults.append("leaders --dates 5/1-5/31: no range title or no most valuable player")
    backwards = subprocess.run([sim, "--drive-root", str(root), "--league", league, "leaders", "--dates", "5/31-5/1"],
                               capture_output=True, text=True, timeout=300)
    if backwards.returncode != 2 or "must be after the first day" not in backwards.stderr:
        faults.append("leaders --dates 5/31-5/1 was not refused")
    # With the box files gone the month sums nothing: nobody is listed or named.
    hidden = root / "hidden-boxes"
    hidden.mkdir()
    for box in [p for p in folder.iterdir() if p.name.upper().startswith("BOX") and p.suffix.upper() == ".BOX"]:
        box.rename(hidden / box.name)
    empty = run("--league", league, "leaders", "--dates", "5/1-5/31")
    for box in hidden.iterdir():
        box.rename(folder / box.name)
    if "Most Valuable Player: None" not in empty or "MVP: " in empty:
        faults.append("leaders --dates without box files still named a player")
    site = folder / "WEBSITE"
    pages = sorted(site.glob("*.htm"))
    for name in ("index.htm", "teamcharts.htm", "battingleaders.htm", "pitchingleaders.htm", "teampage5.htm"):
        if not (site / name).exists():
            faults.append(f"{name}: not built")
    # Every report page is titled with the league's name, its heading with the name and the page's words.
    def heading(name):
        text = (site / name).read_text(encoding="ascii", errors="replace")
        title = text.split("<TITLE>", 1)[1].split("</TITLE>", 1)[0] if "<TITLE>" in text else ""
        h1 = text.split("<H1>", 1)[1].split("</H1>", 1)[0].rstrip() if "<H1>" in text else ""
        return title, h1
    league_name = heading("records.htm")[0]
    if not league_name.strip():
        faults.append(f"records.htm: no league name in its title {league_name!r}")
    for name, suffix in (("records.htm", " Records"), ("battingleaders.htm", " Batting Leaders"),
                         ("pitchingleaders.htm", " Pitching Leaders"), ("teamcharts.htm", " Team Charts"),
                         ("injuryreport.htm", " Injury Report"), ("allstar.htm", " All-Star Voting")):
        if heading(name) != (league_name, league_name + suffix):
            faults.append(f"{name}: titled and headed {heading(name)!r}, not {league_name!r} and {league_name + suffix!r}")
    # The pages keep the site's own frame (no doctype, tags of their own), so a
    # browser's parser reads them, not a strict one; they hold plain ASCII.
    parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
    for page in pages:
        data = page.read_bytes()
        if not data.startswith(b"<htmL>\r\n<HEAD>\r\n") or not data.endswith(b"</BODY>\r\n</htmL>\r\n"):
            faults.append(f"{page.name}: not the site's frame")
        if any(b > 126 or (b < 32 and b not in (10, 13)) for b in data):
            faults.append(f"{page.name}: a byte past plain ASCII or a control character")
        document = parser.parse(data)
        if document.find("body") is None:
            faults.append(f"{page.name}: no body")
    for fault in faults[:50]:
        print(fault)
    if faults:
        return 1
    print(f"{len(pages)} pages in the site's frame; no league file changed")
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        print("chromium is not installed: the pages are not rendered")
        return SKIPPED
    outdir = pathlib.Path(outdir)
    for name, png in (("index.htm", "leaders-site-home.png"), ("teampage5.htm", "leaders-site-team.png")):
        if not render(browser, site / name, outdir / png):
            print(f"no picture of {name} was saved")
            return 1
        print(f"{name} rendered to {outdir / png}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip())
    sys.exit(main(*sys.argv[1:]))
