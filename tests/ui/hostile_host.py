#!/usr/bin/env python3
"""A hostile host against the desktop program's joining client.

A listening socket of this script plays the host: each round sends the
client something no honest host sends (frames cut short, an unknown
keyword, a set-up naming paths and players out of range, a flood of bad
frames, a lineup of 255 pitchers, part of a set-up or nothing at all) and
then closes or waits. Every round the client must end by itself without a
crash, say why (naming the wait it gave up, for a host gone quiet), and
leave its drive as it was but for its own scratch folder of the game and
the game's files of fixed names (the host's rules and players in its league
folder, its program settings); the drive is listed before and after.
"""
import os
import shutil
import socket
import subprocess
import sys
import threading

from drive_listing import drive_listing, fail

sim, desktop, out = sys.argv[1], sys.argv[2], sys.argv[3]
root = os.path.join(out, "hostile-host-drive")
scratch = os.path.join("C", "vantrel-data", "baseball", "Internet Game")
league = os.path.join("C", "vantrel-data", "baseball", "Seasons", "BB1927AmericanLeague")
# The files a set-up writes whatever the host sends: no name of the peer's.
game_files = {os.path.join(league, "IntRules"), os.path.join(league, "TempPlayer"),
              os.path.join("C", "vantrel-data", "baseball", "BaseballSetup.dat"),
              # made empty where missing by the game's reset, as for any game
              os.path.join("C", "Halvar", "ParkLayouts")}


def listing():
    return {name: digest for name, digest in drive_listing(root, scratch).items() if name not in game_files}


def frame(keyword, payload=b"", length=20):
    return (keyword.ljust(20).encode() + payload).ljust(length, b" ")[:length]


game = bytearray(665)
game[0:4] = bytes([3, 7, 2, 1])
game[5] = 1
game[48:50] = bytes([9, 9])
game[364:366] = bytes([1, 2])
game_data = frame("GAMEDATA", bytes(game).ljust(1000, b"\0"), 1020)
# A player whose picture names a path up and out of the program's folders.
player = bytearray(6200)
player[1091:1091 + 30] = b"..\\..\\..\\Windows\\evil.bmp".ljust(30)
player += b"2  100"
bad_player = frame("PLAYERGAMEDATA", bytes(player), 6226)
lineup = bytearray(485)
lineup[432:434] = bytes([255, 255])
lineup[474] = 9
lineup[478:480] = b"NN"
greeting = frame("ID-REQUEST") + frame("CALLACCEPTED")

# Each round: what the host does, its bytes, whether it then closes the link,
# and (for a host that goes quiet with the link open) the wait the client
# must name as it ends, well before the set-up's quarter hour.
rounds = [
    ("a frame cut short, then the link closed", greeting + game_data[:300], True, None),
    ("an unknown keyword", greeting + frame("XYZZY-SECRET", b"rm -rf /", 60), False, None),
    ("a game set-up out of range", greeting + frame("GAMEDATA", b"\xff" * 1000, 1020) + bad_player, True, None),
    ("a picture path from the peer", greeting + game_data + bad_player * 3, True, None),
    ("a lineup of 255 pitchers", greeting + game_data + frame("LINEUP", bytes(lineup).ljust(650, b"\0"), 670), True,
     None),
    ("a flood of refused frames", greeting + frame("UPDATE", b"\xff" * 6000, 6020) * 400, False, None),
    ("a set-up cut short, the link left open", greeting + game_data[:300], False,
     "waiting for the rest of a message it began to send"),
    ("not a byte, the link left open", b"", False, "waiting for the other computer to say who it is"),
    # A message of the game's end during its set-up ends the link at once, saying which.
    ("a whole box during the set-up, the link left open", greeting + game_data + frame("GAMEBOX", b"", 180020), False,
     "GAMEBOX while the game was being set up"),
]

shutil.rmtree(root, ignore_errors=True)
os.makedirs(root)
subprocess.run([sim, "--drive-root", root, "install-season", "1927", "AL"], check=True, timeout=300,
               stdout=subprocess.DEVNULL)
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
# A first start writes the program's own sounds into its data folder; the
# listing is taken after it, from a call nobody answers.
closed = socket.socket()
closed.bind(("127.0.0.1", 0))
unanswered = closed.getsockname()[1]
closed.close()
subprocess.run([desktop, "--drive-root", root, "--join-game", "127.0.0.1:%d" % unanswered, "--name", "Victim", "--auto"],
               capture_output=True, env=env, timeout=300)
before = listing()

for what, data, close_after, wait in rounds:
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    port = server.getsockname()[1]

    def serve():
        try:
            conn, _ = server.accept()
        except OSError:
            return
        conn.settimeout(60)
        try:
            conn.sendall(data)
            if close_after:
                conn.shutdown(socket.SHUT_RDWR)
            # Read what the client says until it closes.
            while conn.recv(65536):
                pass
        except OSError:
            pass
        finally:
            conn.close()

    thread = threading.Thread(target=serve, daemon=True)
    thread.start()
    try:
        client = subprocess.run([desktop, "--drive-root", root, "--join-game", "127.0.0.1:%d" % port, "--name",
                                 "Victim", "--auto"], capture_output=True, text=True, env=env, timeout=300)
    except subprocess.TimeoutExpired:
        fail("%s: the client did not end" % what)
    server.close()
    thread.join(10)
    print("%s: exit %d\n%s%s" % (what, client.returncode, client.stdout, client.stderr))
    if client.returncode < 0 or client.returncode > 2:
        fail("%s: the client ended with %d" % (what, client.returncode))
    if client.returncode == 0:
        fail("%s: the client reported a game seen to its end" % what)
    if not client.stderr.strip():
        fail("%s: the client did not say why it stopped" % what)
    if wait and wait not in client.stderr:
        fail("%s: the client did not name the wait it gave up (%s)" % (what, wait))
    after = listing()
    if after != before:
        changed = sorted(set(after.items()) ^ set(before.items()))
        fail("%s: the client's drive changed outside its scratch folder and game files: %s" % (what, changed[:5]))
print("PASS")
