#!/usr/bin/env python3
"""Kills the program again and again while it saves a large design over an older file, and checks each time that the
file is whole: byte for byte the old one or the new one.

    kill-save.py PROGRAM EXAMPLE.json WORKDIR [KILLS]
"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time


def run(program, args, **kw):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.Popen([program, *args], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, **kw)


def writing(pid, work):
    """Whether the process has a file of the work folder open other than the design that it reads."""
    try:
        fds = os.listdir(f"/proc/{pid}/fd")
    except OSError:
        return False
    for fd in fds:
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        if target.startswith(work + "/") and target not in (work + "/design.json", work + "/new.json"):
            return True
    return False


def wait_for_writing(process, work):
    """Waits until the process writes a file, or ends; returns when."""
    while process.poll() is None and not writing(process.pid, work):
        time.sleep(0.002)
    return time.monotonic()


def remove(name):
    shutil.rmtree(name) if os.path.isdir(name) else os.remove(name)


def main():
    program, example, work = (os.path.abspath(a) for a in sys.argv[1:4])
    kills = int(sys.argv[4]) if len(sys.argv) > 4 else 12
    os.makedirs(work, exist_ok=True)
    os.chdir(work)
    for name in os.listdir("."):
        remove(name)

    # A fine trial grid gives tens of thousands of candidates, whose results make a file of some tens of MB.
    design = json.load(open(example, encoding="utf-8"))
    case = design["cases"][0]
    case["trial"].update({"x": [0, 30, 0.1], "y": [-3, 0, 0.1], "height": [9, 0.1]})
    case.pop("slope", None)
    with open("design.json", "w", encoding="utf-8") as f:
        json.dump(design, f, ensure_ascii=False)
    with open(example, "rb") as f:
        old = f.read()

    whole = run(program, ["--batch", "design.json", "--save", "new.json"])
    began = wait_for_writing(whole, work)
    if whole.wait() != 0:
        sys.exit("the save itself failed: " + whole.stderr.read().decode())
    span = time.monotonic() - began
    with open("new.json", "rb") as f:
        new = f.read()
    print(f"a whole save: {len(new) / 1e6:.1f} MB, written in {span:.2f} s")

    rng = random.Random(int(os.environ.get("ZEL_SEED", "7")))
    seen = {"old": 0, "new": 0, "mid": 0}
    for attempt in range(kills):
        with open("out.json", "wb") as f:
            f.write(old)
        saving = run(program, ["--batch", "design.json", "--save", "out.json"])
        wait_for_writing(saving, work)
        # Now and then after the end, for the new file.
        time.sleep(rng.uniform(0, 1.3) * span)
        if writing(saving.pid, work):
            seen["mid"] += 1
        saving.send_signal(signal.SIGKILL)
        saving.wait()
        with open("out.json", "rb") as f:
            found = f.read()
        if found == old:
            seen["old"] += 1
        elif found == new:
            seen["new"] += 1
        else:
            sys.exit(f"kill {attempt + 1}: out.json is neither the old file nor the new one ({len(found)} bytes)")
        for name in os.listdir("."):
            if name.startswith(".out.json-"):  # the folder of a new file, half written
                remove(name)
    for name in ("new.json", "out.json"):
        os.remove(name)
    print(f"{kills} kills, {seen['mid']} of them while the new file was written: the old file {seen['old']} times, "
          f"the new one {seen['new']} times, never a broken one")
    if not seen["mid"]:
        sys.exit("no kill came while the file was written")


if __name__ == "__main__":
    main()
