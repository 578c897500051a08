#!/usr/bin/env python3
"""Two desktop programs, each its own process, play head to head from their
Internet menus: the host's call window, the game's set-up, both roster
windows and both game screens driven as a person drives them. After three
innings the joining program ends the link from its menu; it must say so, and
the host's game must go on alone to its end, showing no message of the
link's end. Both
screens are saved as pictures."""
import os
import re
import subprocess
import sys
import time

driver, out = sys.argv[1], sys.argv[2]
# The port the host listens on: any free one, unless the environment names one.
port = os.environ.get("HALVAR_TEST_PORT", "0")


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


# Each end says what it saw into its own file: a pipe left unread while the
# other end runs could fill and stop the program writing to it.
said = {role: open(os.path.join(out, "desktop-pair-%s.txt" % role), "w+") for role in ("host", "client")}
host = subprocess.Popen([driver, "host", out, port], stdout=said["host"], stderr=subprocess.STDOUT, text=True)
# The season's installation speaks first; then the port the host listens on.
match = None
deadline = time.monotonic() + 300
while not match and host.poll() is None and time.monotonic() < deadline:
    time.sleep(0.2)
    said["host"].seek(0)
    match = re.search(r"^Hosting on port (\d+)", said["host"].read(), re.M)
if not match:
    host.kill()
    host.wait()
    said["host"].seek(0)
    fail("the host did not say its port: " + said["host"].read())
client = subprocess.Popen([driver, "join", out, match.group(1)], stdout=said["client"], stderr=subprocess.STDOUT, text=True)
try:
    client.wait(timeout=800)
    host.wait(timeout=300)
except subprocess.TimeoutExpired:
    for program in (client, host):
        program.kill()
        program.wait()
said["host"].seek(0)
said["client"].seek(0)
host_out, client_out = said["host"].read(), said["client"].read()
print("host:\n" + host_out)
print("client:\n" + client_out)
if host.returncode != 0 or client.returncode != 0:
    fail("exit codes %d and %d" % (host.returncode, client.returncode))


def figure(text, name):
    found = re.search(r"^%s: (\d+)" % name, text, re.M)
    return int(found.group(1)) if found else -1


if figure(client_out, "Link ended in inning") < 4:
    fail("the client did not play three innings before it ended the link")
if figure(client_out, "Calls pressed") < 5 or figure(host_out, "Calls pressed") < 5:
    fail("a manager called no plays of his side")
if "Message: This computer ended the connection." not in client_out:
    fail("the client did not say it ended the link")
if figure(host_out, "Link ended in inning") < 4:
    fail("the host did not see the link end after three innings")
if "game over: yes" not in host_out:
    fail("the host's game did not go on alone to its end")
if re.search(r"^(Message|Shown): .*connection", host_out, re.M):
    fail("the host showed a message where the caller's leaving shows none")
for name in ("desktop-pair-host-screen.png", "desktop-pair-client-screen.png"):
    path = os.path.join(out, name)
    if not os.path.isfile(path) or os.path.getsize(path) < 1000:
        fail("no picture " + name)
print("PASS")
