#!/usr/bin/env python3
"""The joining client started as a person starts it on a desktop.

The host plays a seeded game with nobody at its screen; the client joins it
on an X display (a virtual one of its own, Xvfb) through the X11 back end of
Qt, whose own options include --name, and must take its name from the
command line, play the game to its end and be named by the host. Skipped,
saying why, where no Xvfb is installed.
"""
import os
import re
import shutil
import subprocess
import sys

sim, desktop, out = sys.argv[1], sys.argv[2], sys.argv[3]
xvfb = shutil.which("Xvfb")
if not xvfb:
    print("skipped: no Xvfb here (the xvfb package), so no X display to start the client on")
    sys.exit(77)


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


def install(root):
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    subprocess.run([sim, "--drive-root", root, "install-season", "1927", "AL"], check=True, timeout=300,
                   stdout=subprocess.DEVNULL)
    return root


host_root = install(os.path.join(out, "x-display-host-drive"))
client_root = install(os.path.join(out, "x-display-client-drive"))
# The server picks a free display number and writes it on the pipe.
read_end, write_end = os.pipe()
server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                          pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(write_end)
try:
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        fail("Xvfb named no display")
    host_env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    client_env = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=":" + display)
    host = subprocess.Popen([desktop, "--drive-root", host_root, "--seed", "1928", "--host-game", "NYA", "PHA",
                             "--client-side", "home", "--port", "0", "--auto"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=host_env)
    first = host.stdout.readline()
    match = re.match(r"Hosting on port (\d+)", first)
    if not match:
        host.kill()
        fail("the host did not say its port: " + first + host.stderr.read())
    try:
        client = subprocess.run([desktop, "--drive-root", client_root, "--join-game", "127.0.0.1:" + match.group(1),
                                 "--name", "Desktop Caller", "--auto"],
                                capture_output=True, text=True, env=client_env, timeout=600)
        host_out, host_err = host.communicate(timeout=120)
    except subprocess.TimeoutExpired:
        host.kill()
        fail("a program did not end")
    print("host:\n" + first + host_out + host_err)
    print("client:\n" + client.stdout + client.stderr)
    if "needs --name" in client.stderr:
        fail("the client lost its --name to the X11 back end")
    if host.returncode != 0 or client.returncode != 0:
        fail("exit codes %d and %d" % (host.returncode, client.returncode))
    if "Playing with Desktop Caller" not in host_out:
        fail("the host did not name the client by the name given")
finally:
    server.terminate()
    server.wait(timeout=30)
print("PASS")
