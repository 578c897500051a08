"""What the head-to-head scripts share: the line a failure ends with, and
every file of a drive by its name and bytes."""
import hashlib
import os
import sys


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


def drive_listing(root, skip=None):
    # The run locks say only that a program ran; `skip`, a folder under the
    # root, is left out with everything in it.
    listing = {}
    for base, _, files in os.walk(root):
        for name in files:
            path = os.path.join(base, name)
            relative = os.path.relpath(path, root)
            if name.endswith(".lock") or (skip and relative.startswith(skip + os.sep)):
                continue
            with open(path, "rb") as f:
                listing[relative] = hashlib.sha256(f.read()).hexdigest()
    return listing
