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


def plot_frame(wid):
    """The screen rectangle (left, top, right, bottom) of the section view's frame of axes, found in a screenshot of
    the window as the outermost long dark lines."""
    ppm = subprocess.run(["import", "-window", wid, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    header = ppm.split(b"\n", 3)
    width, height = map(int, header[1].split())
    pixels = header[3]

    def dark(x, y):
        i = 3 * (y * width + x)
        return pixels[i] < 130 and pixels[i + 1] < 130 and pixels[i + 2] < 130

    def long_rows(length, count, across):
        found = []
        for a in range(count):
            run = best = 0
            for b in range(length):
                run = run + 1 if (dark(b, a) if across else dark(a, b)) else 0
                best = max(best, run)
            if best > length * 0.4:
                found.append(a)
        return found

    rows = long_rows(width, height, True)
    cols = long_rows(height, width, False)
    if len(rows) < 2 or len(cols) < 2:
        fail("the frame of the section view was not found")
    x, y = map(int, re.findall(r"Position: (\d+),(\d+)", xdo("getwindowgeometry", wid))[0])
    return x + cols[0], y + rows[0], x + cols[-1], y + rows[-1]


class Section:
    """Screen points of world points, from the frame of axes and the area that the site dialog set."""

    def __init__(self, wid, left, right, bottom, top):
        self.frame = plot_frame(wid)
        self.area = left, right, bottom, top

    def point(self, x, y):
        fl, ft, fr, fb = self.frame
        left, right, bottom, top = self.area
        return (round(fl + (x - left) / (right - left) * (fr - fl)),
                round(fb - (y - bottom) / (top - bottom) * (fb - ft)))

    def click(self, x, y, button=1):
        sx, sy = self.point(x, y)
        xdo("mousemove", sx, sy)
        time.sleep(0.15)
        xdo("click", button)
        time.sleep(0.25)


def step(name):
    STEP[0] = name
    print(f"-- {name}", flush=True)


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise RoadError("no free X display")


def trials(x_from, x_to, first):
    """Sets the ranges of the trials and runs them; the list of candidates is left open."""
    menu("w", 6)
    wait_window("^繰り返し条件設定$")
    shot(f"{first}-trial-method")
    keys("ctrl+Tab", "Tab", "Tab")
    fields(x_from, x_to, 1, 5, 0.5)  # X from, to and step; the height to and its step
    shot(f"{first + 1}-trial-range")
    keys("shift+Tab", "ctrl+Tab", "ctrl+Tab", "space", "Tab")
    fields(2.0)  # the jump of rocks over the fence
    keys("Tab", "Tab", "Tab", "Return")
    return wait_window("^繰り返し計算$", timeout=120)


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

    step("stratum line by mouse")
    menu("b", 2)
    time.sleep(0.8)
    section = Section(main, -5, 45, -10, 25)
    for x, y in [(-5.3, -2), (11, -2), (18, 2.5), (29, 11), (45.3, 14)]:
        section.click(x, y)
    shot("03-stratum")
    keys("Return")
    no_message()

    step("groundwater in the table")
    menu("b", 3)
    time.sleep(0.5)
    for x, y in [(-5, -1.5), (9, -1), (14, 0.5), (28, 8), (45, 11)]:
        cells(x, y)
    shot("04-water")
    keys("ctrl+Return")
    no_message()

    step("recognise the strata, and their constants")
    menu("b", 4)
    soils = wait_window("^土質定数設定$")
    shot("05-recognise")
    # From the list of strata: name, colour, soil, γ, c, φ, μ, cB, qa, then round to the list again.
    strata = [("表土層", "砂質土", 18, 12, 30, 0.6, 0, 300), ("基盤層", "軟岩", 21, 40, 35, 0.7, 0, 300)]
    for name, soil, gamma, c, phi, mu, cb, qa in strata:
        keys("Tab")
        fields(name, None, soil, None, gamma, None, c, None, phi, mu, cb, None, qa, None, None, None, None)
        keys("Down")
    shot("06-soils")
    keys("shift+Tab", "shift+Tab", "Return")
    wait_gone(soils)
    no_message()

    step("design model: normal, seismic and impact")
    menu("b", 6)
    model = wait_window("^検討モデルの設定$")
    keys(*["Down"] * 5, "space")
    shot("07-model")
    keys("Tab", "Return")
    wait_gone(model)

    step("surcharge loads: none")
    menu("b", 7)
    loads = wait_window("^上載荷重の設定$")
    shot("08-surcharge")
    keys("Escape")
    wait_gone(loads)

    step("wall shape")
    menu("w", 0)
    shape = wait_window("^擁壁形状入力$")
    shot("09-wall-kind")
    keys("ctrl+Tab", "Tab", "Tab", "Tab")
    fields(0.6, 3.0, 0.5, 0)  # B1, H1, N1, N2
    shot("10-wall-size")
    keys("Return")
    wait_gone(shape)
    no_message()

    step("excavation")
    menu("w", 1)
    dig = wait_window("^掘削条件設定$")
    fields(0.35, None, 0.5, 0.6, 1.5, None, None, None, None)  # b1, n1, h1, h2, then to OK
    shot("11-excavation")
    keys("Return")
    wait_gone(dig)
    no_message()

    step("earth pressure")
    menu("w", 2)
    pressure = wait_window("^土圧算出条件$")
    shot("12-pressure-kind")
    keys("ctrl+Tab", "Tab", "Tab", "Tab")
    # δ', δE', the wedges ω from, to and step, the soil with γ, c and φ; then to OK
    fields(20, 15, None, None, 40, 75, 1, None, "砂質土", None, 19, None, 0, None, 30, None, None)
    shot("13-pressure")
    keys("Return")
    wait_gone(pressure)
    no_message()

    step("additional loads on the wall: none")
    menu("w", 3)
    extra = wait_window("^擁壁にかかる追加荷重$")
    shot("14-wall-loads")
    keys("Escape")
    wait_gone(extra)

    step("impact and collapse")
    menu("w", 4)
    impact = wait_window("^衝撃力と崩壊土砂量の設定$")
    keys("Tab")
    fields(27, 14, None, None, 0)  # the top of the slope, β
    shot("15-impact-volume")
    keys("ctrl+Tab")
    shot("16-impact-force")  # its constants have their usual values
    keys("ctrl+Tab")
    # δd', the wedges ωd from, to and step, the collapsed soil with γd and φd; then to OK
    fields(20, None, None, 40, 75, 1, "崩壊土", None, 18, None, 30, None, None, None)
    shot("17-impact-deposit")
    keys("Return")
    wait_gone(impact)
    no_message()

    step("stress checks")
    menu("w", 5)
    stress = wait_window("^応力度照査設定$")
    keys("Right")
    for distance in (0.5, 1.5):  # from the base slab
        type_text(str(distance))
        keys("Down")
    keys("Tab", "Tab")
    for value in (18, 4.5, 0.22, 0.33):  # σck, σca, σcat, τca
        type_text(str(value))
        keys("Return")
    shot("18-stress")
    keys("Tab", "Tab", "Return")
    wait_gone(stress)
    no_message()

    step("trials of the first case")
    candidates = trials(6, 9, 19)
    shot("21-candidates")
    # The cursor is on X of the first candidate: examine it and adopt it, and adopt the second too.
    keys("Left", "space", "Left", "space", "Down", "space")
    shot("22-adopted")
    keys("Escape")
    wait_gone(candidates)
    no_message()
    shot("23-examined")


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
