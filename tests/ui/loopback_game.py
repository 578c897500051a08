#!/usr/bin/env python3
"""Two desktop programs play one seeded 1927 AL game over the loopback.

The host plays it and writes its finished box; the client follows it. Both
print the line score, the play log and a digest of the last batter's and
pitcher's records, which must be the same; the client's
league folder must be unchanged, and its screen is saved as a picture. The
game is played twice: the host's side called by the computer unseen, then on
the host's game screen, whose picture is saved too.
"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time

sim, desktop, out = sys.argv[1], sys.argv[2], sys.argv[3]
picture = os.path.join(out, "halvar-loopback-client.png")
host_picture = os.path.join(out, "halvar-loopback-host-screen.png")
league_name = os.path.join("C", "vantrel-data", "baseball", "Seasons", "BB1927AmericanLeague")


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


def install(root):
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    subprocess.run([sim, "--drive-root", root, "install-season", "1927", "AL"], check=True, timeout=300,
                   stdout=subprocess.DEVNULL)
    return os.path.join(root, league_name)


def folder_digest(folder):
    # Every file's name and bytes; the run locks say only that a program ran.
    digest = {}
    for base, _, files in os.walk(folder):
        for name in files:
            if name.endswith(".lock"):
                continue
            path = os.path.join(base, name)
            with open(path, "rb") as f:
                digest[os.path.relpath(path, folder)] = hashlib.sha256(f.read()).hexdigest()
    return digest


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
    while stop < len(lines) and re.match(r"^\d+[TB] \d out", lines[stop]):
        stop += 1
    return lines[start:stop]


host_league = install(os.path.join(out, "loopback-host-drive"))
client_league = install(os.path.join(out, "loopback-client-drive"))
before = folder_digest(client_league)
box = os.path.join(host_league, "Box-Game-Done.BOX")
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def play(host_extra, shown):
    """One game; `shown`: the host's game screen and its picture."""
    for name in (picture, host_picture, box):
        if os.path.exists(name):
            os.remove(name)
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
        client = subprocess.run([desktop, "--drive-root", os.path.join(out, "loopback-client-drive"), "--join-game",
                                 "127.0.0.1:" + port, "--name", "Loopback", "--auto", "--screenshot", picture],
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
    if folder_digest(client_league) != before:
        changed = sorted(set(folder_digest(client_league).items()) ^ set(before.items()))
        fail("the client's league changed: %s" % changed[:5])
    scratch = os.path.join(out, "loopback-client-drive", "C", "vantrel-data", "baseball", "Internet Game")
    for name in ("IntRules", "TempPlayer", "Box-Game-Done"):
        if not os.path.isfile(os.path.join(scratch, name)):
            fail("the client's game file %s is missing" % name)
    if not os.path.isfile(picture) or os.path.getsize(picture) < 1000:
        fail("no picture of the client's screen")
    if shown and (not os.path.isfile(host_picture) or os.path.getsize(host_picture) < 1000):
        fail("no picture of the host's game screen")


# The computer calls the host's side with nothing shown; then the host's game
# screen calls it, its panel's first call pressed each turn.
play(["--auto"], False)
play(["--screenshot", host_picture], True)
print("PASS")
