#!/usr/bin/env python3
"""Renders the web site's home page, left by played_season_pages.py under ROOT,
in headless Chromium to a PNG. Exits 77 (skipped) where Chromium is missing.

usage: render_page.py ROOT OUT.png
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77


def main(root, out):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        print("chromium is not installed: the page is not rendered")
        return SKIPPED
    homes = list(pathlib.Path(root).rglob("WEBSITE/index.htm"))
    if not homes:
        sys.exit(f"no web site under {root}: played_season_pages.py builds it")
    out = pathlib.Path(out).resolve()
    out.unlink(missing_ok=True)
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                        f"--user-data-dir={profile}", "--window-size=1280,1000", f"--screenshot={out}",
                        homes[0].resolve().as_uri()],
                       capture_output=True, timeout=120, check=False)
    data = out.read_bytes() if out.exists() else b""
    if not data.startswith(b"\x89PNG") or len(data) < 5000:
        sys.exit(f"no picture of {homes[0]} was saved ({len(data)} bytes)")
    print(f"{homes[0]} rendered to {out}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    sys.exit(main(sys.argv[1], sys.argv[2]))
