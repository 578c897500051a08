#!/usr/bin/env python3
"""A hostile caller against the desktop program's head-to-head host.

Each round a client of this script answers the host's request for its name
with its name and, in the same breath, a message of another phase of the
game (a call before the call was accepted, a whole box). The host ends the
link: it must say why on the line it ends with, never "halvar: " and
nothing after it, and a host that ended before the game leaves its drive as
it was; one that took the caller on and lost it plays the game to its end
and says why the link ended.
"""
import os
import re
import shutil
import socket
import subprocess
import sys

from drive_listing import drive_listing, fail

sim, desktop, out = sys.argv[1], sys.argv[2], sys.argv[3]
root = os.path.join(out, "hostile-client-drive")


def frame(keyword, payload=b"", length=20):
    return (keyword.ljust(20).encode() + payload).ljust(length, b" ")[:length]


name = frame("HERE IS MY NAME", b"Intruder", 45)
# Each round: the message sent with the name, and the words the host's reason holds.
rounds = [
    ("a call before the call was accepted", frame("PLAYCALL", b"", 321), "PLAYCALL"),
    ("a whole box before the game", frame("GAMEBOX", b"", 180020), "GAMEBOX"),
]

shutil.rmtree(root, ignore_errors=True)
os.makedirs(root)
subprocess.run([sim, "--drive-root", root, "install-season", "1927", "AL"], check=True, timeout=300,
               stdout=subprocess.DEVNULL)
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def start_host():
    host = subprocess.Popen([desktop, "--drive-root", root, "--seed", "5", "--host-game", "1", "2", "--client-side",
                             "visitor", "--port", "0", "--auto"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
    first = host.stdout.readline()
    match = re.match(r"Hosting on port (\d+)", first)
    if not match:
        host.kill()
        fail("the host did not say its port: %s" % first)
    return host, first, socket.create_connection(("127.0.0.1", int(match.group(1))), timeout=60)


# A first start writes the league's upkeep and the program's sounds: the
# listing is taken after one, from a caller that hangs up at once.
host, _, link = start_host()
link.close()
host.communicate(timeout=300)

for what, message, keyword in rounds:
    before = drive_listing(root)
    host, first, link = start_host()
    try:
        link.recv(20)  # the host asks who is calling
        link.sendall(name + message)
        while link.recv(65536):
            pass
    except OSError:
        pass
    finally:
        link.close()
    try:
        host_out, host_err = host.communicate(timeout=300)
    except subprocess.TimeoutExpired:
        host.kill()
        fail("%s: the host did not end" % what)
    print("%s: exit %d\n%s%s%s" % (what, host.returncode, first, host_out, host_err))
    if re.search(r"^halvar: *$", host_err, re.M):
        fail("%s: the host ended without saying why" % what)
    if host.returncode == 1:
        if not re.search(r"^halvar: .*%s.*the connection is closed\.$" % keyword, host_err, re.M):
            fail("%s: the host's last line does not name %s" % (what, keyword))
        after = drive_listing(root)
        if after != before:
            changed = sorted(k for k in set(after) | set(before) if after.get(k) != before.get(k))
            fail("%s: the host refused before the game changed its drive: %s" % (what, changed[:8]))
    elif host.returncode == 0:
        # The box came whole only after the call was accepted: the game was the host's to finish.
        if not re.search(r"^The link ended during the game: .*%s.*The game was played to its end here\.$" % keyword,
                         host_out, re.M):
            fail("%s: the host played on without saying why the link ended" % what)
    else:
        fail("%s: the host ended with %d" % (what, host.returncode))
print("PASS")
