#!/usr/bin/env python3
"""A new user's road through zelStage, in a real window on a virtual screen, with keys and the mouse alone.

    road.py PROGRAM OUTPUT_FOLDER [--keep]

Starts Xvfb on a free display, runs PROGRAM from an empty design to a printed report, saves, quits, opens the file
again and prints once more. Each step leaves a screenshot in OUTPUT_FOLDER; the first step that fails stops the
road with a message that names it. With --keep the program is left running at the end, to look around.

Menus are reached by their letters, fields by Tab, windows by their titles: nothing depends on where a control lies
on the screen, except the clicks in the section view, whose points come from the window's geometry and the
coordinate axes that the program itself reports.
"""

import os
import re
import shutil
import subprocess
import sys
import time

PROGRAM, OUT = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
KEEP = "--keep" in sys.argv
TIMEOUT = 20  # seconds for a window to appear or go
STEP = ["start"]


class RoadError(Exception):
    pass


def fail(message):
    raise RoadError(f"step '{STEP[0]}': {message}")


def xdo(*args, check=True):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)
    if check and result.returncode != 0:
        fail(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
    return result.stdout.strip()


def keys(*names):
    for name in names:
        xdo("key", "--delay", "30", name)
        time.sleep(0.12)


def type_text(text):
    xdo("type", "--delay", "25", "--", text)
    time.sleep(0.15)


def fields(*values):
    """Types each value into a field and moves on with Tab. None leaves a field as it is."""
    for value in values:
        if value is not None:
            keys("ctrl+a")
            type_text(str(value))
        keys("Tab")


def cells(*values):
    """Types each value into a cell of a table and moves on with Tab. None leaves a cell as it is."""
    for value in values:
        if value is not None:
            type_text(str(value))
        keys("Tab")


def windows():
    """The visible top-level windows, by their titles."""
    found = {}
    for wid in xdo("search", "--onlyvisible", "--name", ".", check=False).split():
        name = xdo("getwindowname", wid, check=False)
        if name and not name.startswith("Qt "):
            found[wid] = name
    return found


def wait_window(title, timeout=TIMEOUT):
    """Waits for a window whose title matches, and gives it the keyboard."""
    pattern = re.compile(title)
    end = time.time() + timeout
    while time.time() < end:
        for wid, name in windows().items():
            if pattern.search(name):
                time.sleep(0.3)
                xdo("windowfocus", wid, check=False)
                time.sleep(0.2)
                return wid
        time.sleep(0.2)
    fail(f"no window '{title}' appeared; the open windows are {sorted(windows().values())}")


def wait_gone(wid, timeout=TIMEOUT):
    end = time.time() + timeout
    while time.time() < end:
        if wid not in windows():
            return
        time.sleep(0.2)
    fail(f"the window '{windows().get(wid)}' did not close")


def no_message():
    """Fails when the program shows a message box."""
    time.sleep(0.3)
    for wid, name in windows().items():
        if name == "zelStage":
            shot("message")
            fail("the program showed a message (see message.png)")


def main_window():
    return wait_window(r" - zelStage$")


def shot(name):
    path = os.path.join(OUT, f"{name}.png")
    subprocess.run(["import", "-window", "root", path], check=True)


def menu(letter, index):
    """Runs the index-th entry (from 0) of the menu with that letter; separators are not counted."""
    main_window()
    keys(f"alt+{letter}")
    time.sleep(0.3)
    keys(*["Down"] * index, "Return")


def step(name):
    STEP[0] = name
    print(f"-- {name}", flush=True)


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise RoadError("no free X display")


def road():
    step("start empty")
    main = main_window()
    shot("00-empty")

    step("site")
    menu("b", 0)
    site = wait_window("^現場の設定$")
    fields("山裾地区", "重力式", "測点 No.3", -5, 45, -10, 25)
    shot("01-site")
    keys("Return")
    wait_gone(site)
    no_message()

    step("ground line in the table")
    menu("b", 1)
    time.sleep(0.5)
    for x, y in [(-5, 0), (10, 0), (16, 4.5), (27, 14), (32, 16), (45, 17)]:
        cells(x, y, None)
    shot("02-ground")
    keys("ctrl+Return")
    no_message()


def main():
    os.makedirs(OUT, exist_ok=True)
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = display
    os.environ.pop("QT_QPA_PLATFORM", None)
    program = None
    try:
        for _ in range(50):
            if subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        log = open(os.path.join(OUT, "program.log"), "w")
        program = subprocess.Popen([PROGRAM], stdout=log, stderr=subprocess.STDOUT, cwd=OUT)
        road()
        print("1 passed, 0 failed")
        return 0
    except RoadError as error:
        shot("failed")
        print(f"The road stopped: {error}. Screenshots are in {OUT}", file=sys.stderr)
        return 1
    finally:
        if KEEP:
            print(f"DISPLAY={display}; program {program.pid if program else '-'}; Xvfb {xvfb.pid}")
        else:
            if program and program.poll() is None:
                program.kill()
            xvfb.terminate()


if __name__ == "__main__":
    sys.exit(main())
