#!/usr/bin/env python3
"""Two desktop programs play one seeded 1927 AL game over the loopback.

The host plays it and writes its finished box; the client follows it. Both
print the line score, the play log and a digest of the last batter's and
pitcher's records, which must be the same; both reports of the game are the
same lines; the client's drive changes only in its scratch folder, its
league folder's files of the game (the host's rules and players, an empty
box and the report) and its program settings, and its screen is saved as a
picture. The game is played
three times: the host's side called by the computer unseen, then on the
host's game screen, whose picture is saved too, and then with nobody at the
client's screen, which shows each play, while its manager makes a pitching
change, sends a pinch hitter and makes a defensive change, each seen in both
boxes.
"""
import os
import re
import shutil
import subprocess
import sys
import time

from drive_listing import drive_listing, fail

sim, desktop, out = sys.argv[1], sys.argv[2], sys.argv[3]
picture = os.path.join(out, "halvar-loopback-client.png")
host_picture = os.path.join(out, "halvar-loopback-host-screen.png")
league_name = os.path.join("C", "vantrel-data", "baseball", "Seasons", "BB1927AmericanLeague")


def install(root):
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    subprocess.run([sim, "--drive-root", root, "install-season", "1927", "AL"], check=True, timeout=300,
                   stdout=subprocess.DEVNULL)
    return os.path.join(root, league_name)


def game_part(text):
    # From the line score's header to the end of the play log.
    lines = text.splitlines()
    start = next((k for k, line in enumerate(lines) if re.match(r"^\s+1\s+2\s+3", line)), None)
    if start is None:
        fail("no line score in:\n" + text)
    end = next((k for k in range(start, len(lines)) if lines[k] == "Play log:"), None)
    if end is None:
        fail("no play log in:\n" + text)
    stop = end + 1
    # Plays, the rules between half innings and the notes (a half inning's club).
    while stop < len(lines) and re.match(r"^(\d+[TB] \d out|-{40}$|   \S)", lines[stop]):
        stop += 1
    return lines[start:stop]


host_league = install(os.path.join(out, "loopback-host-drive"))
client_league = install(os.path.join(out, "loopback-client-drive"))
client_drive = os.path.join(out, "loopback-client-drive")
scratch = os.path.join(client_drive, "C", "vantrel-data", "baseball", "Internet Game")
client_files = {name: os.path.join(client_league, name) for name in ("IntRules", "TempPlayer", "Box-Game-Done.BOX", "QVT.txt")}
client_setup = os.path.join(client_drive, "C", "vantrel-data", "baseball", "BaseballSetup.dat")
# The program folder's park layouts, made empty where missing by the game's reset, as for any game.
client_layouts = os.path.join(client_drive, "C", "Halvar", "ParkLayouts")
box = os.path.join(host_league, "Box-Game-Done.BOX")
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")


STAMP = re.compile(r"\(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d\)")


def report_lines(path):
    """The report's lines, the box scores' stamps (the moment each was written) blanked."""
    with open(path, encoding="utf-8") as f:
        return [STAMP.sub("", line.rstrip()) for line in f.read().splitlines()]


def play(host_extra, shown, client_extra=("--auto",), changes=()):
    """One game; `shown`: the host's game screen and its picture; `changes`:
    the play-log entries the client's planned changes leave."""
    shutil.rmtree(scratch, ignore_errors=True)
    for name in [picture, host_picture, box, os.path.join(host_league, "QVT.txt")] + list(client_files.values()):
        if os.path.exists(name):
            os.remove(name)
    before = drive_listing(client_drive)
    host = subprocess.Popen([desktop, "--drive-root", os.path.join(out, "loopback-host-drive"), "--seed", "1928",
                             "--host-game", "NYA", "PHA", "--client-side", "home", "--port", "0"] + host_extra,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
    first = host.stdout.readline()
    match = re.match(r"Hosting on port (\d+)", first)
    if not match:
        host.kill()
        fail("the host did not say its port: " + first + host.stderr.read())
    port = match.group(1)
    try:
        client = subprocess.run([desktop, "--drive-root", client_drive, "--join-game", "127.0.0.1:" + port, "--name",
                                 "Loopback", "--screenshot", picture] + list(client_extra),
                                capture_output=True, text=True, env=env, timeout=600)
        host_out, host_err = host.communicate(timeout=120)
    except subprocess.TimeoutExpired:
        host.kill()
        fail("a program did not end")
    print("host:\n" + first + host_out + host_err)
    print("client:\n" + client.stdout + client.stderr)
    if host.returncode != 0 or client.returncode != 0:
        fail("exit codes %d and %d" % (host.returncode, client.returncode))
    if "The link ended during the game" in host_out:
        fail("the link did not last the game")
    if "refused" in client.stderr or "refused" in host_err:
        fail("a program refused a message of the other")
    host_game, client_game = game_part(first + host_out), game_part(client.stdout)
    if host_game != client_game:
        fail("the two programs saw different games")
    # The client's copies of the last batter and pitcher are the host's records.
    records = re.compile(r"^(Batter|Pitcher) record: ", re.M)
    host_records = [line for line in host_out.splitlines() if records.match(line)]
    client_records = [line for line in client.stdout.splitlines() if records.match(line)]
    if len(host_records) != 2 or "none" in " ".join(host_records):
        fail("the host named no batter and pitcher: %s" % host_records)
    if host_records != client_records:
        fail("the client's records of the batter and pitcher are not the host's: %s against %s" %
             (client_records, host_records))
    if len(host_game) < 60:
        fail("the play log is too short for a whole game")
    if host_out.count("Playing with Loopback") != 1 or not os.path.exists(box):
        fail("the host did not write the finished game's box once")
    # The client's whole drive, listed before and after: only its scratch
    # folder, its game files and its settings changed.
    after = drive_listing(client_drive)
    changed = sorted(name for name in set(after) | set(before) if after.get(name) != before.get(name))
    allowed = {os.path.relpath(path, client_drive) for path in list(client_files.values()) + [client_setup, client_layouts]}
    outside = [name for name in changed
               if not name.startswith(os.path.relpath(scratch, client_drive) + os.sep) and name not in allowed]
    if outside:
        fail("the client wrote outside its scratch folder and game files: %s" % outside[:5])
    for name, path in client_files.items():
        if not os.path.isfile(path):
            fail("the client's game file %s is missing from its league folder" % name)
    if os.path.getsize(client_files["Box-Game-Done.BOX"]) != 0:
        fail("the client's box of another league's game is not the empty file")
    with open(box, "rb") as f:
        host_bytes = f.read()
    # Both reports the same lines.
    if report_lines(os.path.join(host_league, "QVT.txt")) != report_lines(client_files["QVT.txt"]):
        fail("the two reports of the game differ")
    client_report = "\n".join(report_lines(client_files["QVT.txt"]))
    for entry in changes:
        if entry.encode("cp1252") not in host_bytes or entry not in client_report:
            fail("the change %r is not in the host's box and the client's report" % entry)
    if changes:
        shows = re.search(r"^Plays shown on the screen: (\d+), (\d+) of them animated$", client.stdout, re.M)
        if not shows or int(shows.group(1)) < len(host_game) // 2 or int(shows.group(2)) == 0:
            fail("the client's screen did not show and animate the plays")
    if not os.path.isfile(picture) or os.path.getsize(picture) < 1000:
        fail("no picture of the client's screen")
    if shown and (not os.path.isfile(host_picture) or os.path.getsize(host_picture) < 1000):
        fail("no picture of the host's game screen")


# The computer calls the host's side with nothing shown; then the host's game
# screen calls it, its panel's first call pressed each turn.
play(["--auto"], False)
play(["--screenshot", host_picture], True)
# Nobody at the client's screen: each play is shown there, and its manager's
# changes go to the host, which makes them; each is in the host's box and the client's report
# (the pinch hitter's entry logs no line: he stands in the box's lineup).
play(["--auto"], False, ["--changes", "pitcher@5,pinch-hitter@6,fielder@7"],
     [">Yerkes pitching", "Branom", ">Bates playing RF"])
print("PASS")
