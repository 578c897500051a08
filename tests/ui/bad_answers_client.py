#!/usr/bin/env python3
"""A caller whose every answer fails the host's checks, against the host.

The caller of this script follows a whole game as a client does (its name,
the OK after the set-up, each play viewed), but each call it makes is one no
client sends (an empty play call, a pickoff of base 9) and each base-running
or review answer a "Q". The host is waiting for each of them: it must tell
the caller at once by a chat line and answer for him, so the game goes to its
end in the time a game takes (not a wait's limit for each answer), with exit
code 0 and every refusal named on its error output.
"""
import os
import re
import shutil
import socket
import subprocess
import sys
import time

from drive_listing import fail

sim, desktop, out = sys.argv[1], sys.argv[2], sys.argv[3]
root = os.path.join(out, "bad-answers-drive")

# The length of each message the host sends, by its keyword.
LENGTHS = {"ID-REQUEST": 20, "CALLACCEPTED": 20, "RULES": 10020, "GAMEDATA": 1020, "TEAMGAMEDATA": 2020,
           "PLAYERGAMEDATA": 6226, "PLAYERPLAYOFFDATA": 100020, "MANAGER-1": 20020, "MANAGER-2": 20020,
           "PRE-GAME-PBPLINES": 32020, "ABTEXT": 32020, "TIRED": 1020, "UPDATE": 6320, "PLAYBYPLAY": 6980,
           "QUICKPRINT": 520, "CHANCE-GRID": 220, "GAMEDONE": 20, "BATTER": 6220, "PITCHER": 6220,
           "BATTERPLAYOFF": 520, "PITCHERPLAYOFF": 520, "FIELDBASERUN": 6320, "FIELDBASERUNPLAYOFF": 6320,
           "PLAYBOX": 337, "BASECOACH": 126, "CLOSEBASECHOICE": 20, "LINEUP": 670, "CHAT": 80, "GAMEREADY": 20,
           "REPLAY": 90, "CLOSE-CHALLENGE": 21, "OK": 20, "GAMEBOX": 180020}
CLIENT_SIDE = 1  # the visitor


def frame(keyword, payload=b"", length=20):
    return (keyword.ljust(20).encode() + payload).ljust(length, b" ")[:length]


def bad_call(n):
    record = bytearray(b" " * 301)
    if n % 2:
        record[0:20] = b"5 PickOff-9".ljust(20)
        record[35:235] = bytes(200)
        record[235] = 9
        record[237] = 0
    else:
        record[35:235] = bytes(200)
        record[235] = 0
        record[237] = 0
    return frame("PLAYCALL", bytes(record), 321)


shutil.rmtree(root, ignore_errors=True)
os.makedirs(root)
subprocess.run([sim, "--drive-root", root, "install-season", "1927", "AL"], check=True, timeout=300,
               stdout=subprocess.DEVNULL)
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
started = time.monotonic()
host = subprocess.Popen([desktop, "--drive-root", root, "--seed", "5", "--host-game", "1", "2", "--client-side",
                         "visitor", "--port", "0", "--auto"],
                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
first = host.stdout.readline()
match = re.match(r"Hosting on port (\d+)", first)
if not match:
    host.kill()
    fail("the host did not say its port: %s" % first)
link = socket.create_connection(("127.0.0.1", int(match.group(1))), timeout=120)
pending = b""
calls = answers = 0
chats = []
try:
    while True:
        data = link.recv(65536)
        if not data:
            break
        pending += data
        while len(pending) >= 20:
            keyword = pending[:20].decode("latin-1").strip()
            length = LENGTHS.get(keyword)
            if length is None:
                fail("the host sent a keyword this caller does not know: %r" % keyword)
            if len(pending) < length:
                break
            message, pending = pending[:length], pending[length:]
            if keyword == "ID-REQUEST":
                link.sendall(frame("HERE IS MY NAME", b"Rascal", 45))
            elif keyword == "TIRED":
                link.sendall(frame("OK"))
            elif keyword in ("PLAYBYPLAY", "QUICKPRINT"):
                link.sendall(frame("CLIENT-VIEWED-PBP"))
            elif keyword in ("REPLAY", "CLOSE-CHALLENGE"):
                if keyword == "REPLAY":
                    link.sendall(frame("CLIENT-CHALLENGE", b"Q", 21))
                    answers += 1
                link.sendall(frame("CLIENT-GOT-REPLAY"))
            elif keyword == "BASECOACH":
                link.sendall(frame("BASECOACHCHOICE", b"Q", 21))
                answers += 1
            elif keyword == "CHAT":
                chats.append(message[20:].decode("latin-1").strip())
            elif keyword == "PLAYBOX":
                turn = message[20:40].decode("latin-1").strip()
                batting, fielding = message[40], message[41]
                if (batting if turn == "OFFENSE" else fielding) == CLIENT_SIDE:
                    link.sendall(bad_call(calls))
                    calls += 1
            elif keyword == "GAMEDONE":
                raise StopIteration
except StopIteration:
    pass
except OSError as e:
    fail("the link failed: %s" % e)
finally:
    link.close()
try:
    host_out, host_err = host.communicate(timeout=300)
except subprocess.TimeoutExpired:
    host.kill()
    fail("the host did not end")
took = time.monotonic() - started
print("exit %d after %.0f s, %d calls and %d answers refused\n%s%s%s" %
      (host.returncode, took, calls, answers, first, host_out, host_err))
print("chat lines:", chats[:4])
if host.returncode != 0:
    fail("the host ended with %d" % host.returncode)
if calls < 10:
    fail("the caller made only %d calls" % calls)
if not re.search(r"^Final|^\w.* \d+ \w.* \d+$", host_out, re.M):
    fail("the host did not print the game's end")
if "did not answer in time" in host_out + host_err:
    fail("the host waited for a refused answer until its limit")
for why in ("PLAYCALL: no play is called", "PLAYCALL: pickoff base 9 is not 0 to 3"):
    if not re.search(r"^halvar: refused: %s$" % re.escape(why), host_err, re.M):
        fail("the host's refusals do not name %r" % why)
    if "Host refused " + why not in chats:
        fail("the caller was not told %r" % why)
print("PASS")
