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

import json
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


def pick(wid, points):
    """Clicks these world points of the section, in the area that the site dialog set."""
    section = Section(wid, -5, 45, -10, 25)
    for x, y in points:
        section.click(x, y)


def step(name):
    STEP[0] = name
    print(f"-- {name}", flush=True)


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise RoadError("no free X display")


def trials(x_from, x_to, first, fence):
    """Sets the ranges of the trials, and the fence if asked, and runs them; the list of candidates is left open."""
    menu("w", 6)
    wait_window("^繰り返し条件設定$")
    shot(f"{first}-trial-method")
    keys("ctrl+Tab", "Tab")  # past the button of the mouse
    fields(x_from, x_to, 1, 5, 0.5)  # X from, to and step; the height to and its step
    shot(f"{first + 1}-trial-range")
    if fence:
        keys("shift+Tab", "ctrl+Tab", "ctrl+Tab", "space", "Tab")
        fields(2.0)  # the jump of rocks over the fence
        shot(f"{first + 1}b-trial-fence")
        keys("Tab", "Tab", "Tab")
    keys("Return")  # on the start button
    return wait_window("^繰り返し計算$", timeout=120)


def accept_message(text_step):
    """Closes the message box that the program is expected to show now."""
    box = wait_window("^zelStage$")
    shot(text_step)
    keys("Return")
    wait_gone(box)


def wait_file(path, what):
    """Waits for a file that the program writes whole, under its name only at the end."""
    end = time.time() + TIMEOUT
    while not os.path.exists(path) and time.time() < end:
        time.sleep(0.2)
    if not os.path.exists(path):
        no_message()
        fail(f"{what} {path} was not written")


def save_file(title, path):
    """Names the file in the program's file dialog."""
    dialog = wait_window(f"^{title}$")
    keys("ctrl+a")
    type_text(path)
    keys("Return")
    wait_gone(dialog)
    # The bar of the work that writes the file bears the program's name as a message does, so a message is looked
    # for once the file is there.
    wait_file(path, "the file")
    no_message()


def print_settings(tick):
    """Opens the print settings, ticking every chapter if asked; the focus is left on the preview button."""
    menu("o", 0)
    wait_window("^印刷設定$")
    if tick:
        # The check boxes in their order; "-" is a button that selects a group, which is left alone.
        for i, item in enumerate("x x x x x x - x x x x x - x x x x -".split()):
            if i:
                keys("Tab")
            if item == "x":
                keys("space")
        keys("Tab")
    else:
        keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")


def print_to_pdf(path, name):
    """From the print settings' preview button: prints through the system's print dialog into a PDF file."""
    keys("Tab", "Return")
    dialog = wait_window("^印刷$", timeout=60)
    shot(name)
    keys("alt+f", "ctrl+a")
    type_text(path)
    keys("alt+p")
    wait_gone(dialog, timeout=60)
    no_message()
    wait_file(path, "the report")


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
    pick(main, [(-5.3, -2), (11, -2), (18, 2.5), (29, 11), (45.3, 14)])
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
    keys(*["Down"] * 5)  # the arrows choose, from the normal model to the sixth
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
    keys("ctrl+Tab", "Tab")  # past the choice of what is derived, which Tab passes at once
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
    keys("ctrl+Tab", "Tab")  # past the choice of the method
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
    keys("Right")  # from the base to the distance of the first position
    for distance in (0.5, 1.5):  # from the base slab
        type_text(str(distance))
        keys("Down")
    keys("Tab", "Tab")  # out of the table, past the button that clears it, into the allowable stresses
    for value in (18, 4.5, 0.22, 0.33):  # σck, σca, σcat, τca; Enter after the last goes on to the next button
        type_text(str(value))
        keys("Return")
    shot("18-stress")
    keys("Tab", "Return")
    wait_gone(stress)
    no_message()

    step("trials of the first case")
    candidates = trials(6, 9, 19, fence=True)
    shot("21-candidates")
    # The cursor is on X of the first candidate: examine it and adopt it, and adopt the second too.
    keys("Left", "space", "Left", "space", "Down", "space")
    shot("22-adopted")
    keys("Escape")
    wait_gone(candidates)
    no_message()
    shot("23-examined")

    step("a second case: a copy with a deposit instead of impact, and the wall further up")
    menu("c", 1)
    time.sleep(0.5)
    menu("b", 0)
    site = wait_window("^現場の設定$")
    fields(None, "重力式 堆積", None, None, None, None, None)
    keys("Return")
    wait_gone(site)
    menu("b", 6)
    model = wait_window("^検討モデルの設定$")
    keys("Up", "Up", "Tab", "Return")  # from normal, seismic and impact to normal and seismic with deposit
    wait_gone(model)
    accept_message("24-results-dropped")
    menu("w", 2)
    pressure = wait_window("^土圧算出条件$")
    keys("Tab", "Tab")  # from the tabs past the kind of pressure
    fields(20, 15)  # the deposit's slope β, normal and seismic
    shot("25-pressure-deposit")
    keys(*["Tab"] * 6, "Return")  # past the groundwater, the cohesion of both states and three explanations
    wait_gone(pressure)
    no_message()

    step("trials of the second case")
    candidates = trials(8, 10, 26, fence=False)
    shot("28-candidates")
    keys("Down", "Left", "space", "Left", "space")
    shot("29-adopted")
    keys("Escape")
    wait_gone(candidates)
    no_message()

    step("pocket")
    menu("p", 0)
    pocket = wait_window("^ポケット量の照査$")
    shot("30-pocket")
    keys("Tab", "space")  # past the choice of the way, to the mouse
    time.sleep(0.8)
    pick(main, [(14, 3.0), (24, 11.4), (23, 8.5), (15.5, 2.2)])
    shot("31-pocket-soil")
    keys("Return")
    wait_window("^ポケット量の照査$")
    keys("Tab", "Tab", "Tab")  # past the volume of the soil, which shows at once, and its button
    fields(0.8)  # K
    shot("32-pocket-verdict")
    keys("Tab", "Tab", "Tab", "Return")
    wait_gone(pocket)
    no_message()

    step("slope: conditions")
    menu("s", 0)
    slope = wait_window("^安定計算の条件設定$")
    # Past the formula and the reference: completed 1.2, temporary 1.05, no deposit, seismic 1.0.
    keys("Tab", "Tab", "space", "Tab")
    fields(1.2)
    keys("space", "Tab")
    fields(1.05)
    keys("Tab", "space", "Tab")
    fields(1.0)
    shot("33-slope-conditions")
    keys("Tab", "Return")
    wait_gone(slope)
    no_message()

    step("slope: a slip surface by mouse, and its safety")
    menu("s", 1)
    time.sleep(0.8)
    pick(main, [(13, 2.25), (20, 1.5), (27, 8), (30, 15.2)])
    shot("34-slip")
    keys("Return")
    no_message()
    menu("s", 2)
    slip = wait_window("^指定すべり安定計算$", timeout=60)
    shot("35-slip-safety")
    keys("Escape")
    wait_gone(slip)

    step("slope: the range of the centres, and the search")
    menu("s", 3)
    centres = wait_window("^中心範囲の設定$")
    keys("Return")  # from the tabs into the first grid
    # X and Y from, to and step, then the radius: Enter walks the cells, and from the last into the next grid.
    for value in (14, 22, 2, 18, 24, 2, 10, 20, 2):
        type_text(str(value))
        keys("Return")
    shot("36-centres")
    # On to OK: the range of X, the four cells of the line, the check of each of the two strata, the mouse.
    keys(*["Tab"] * 9, "Return")
    wait_gone(centres)
    no_message()
    menu("s", 4)
    filters = wait_window("^計算結果表示条件$")
    shot("37-filters")
    keys("Escape")
    wait_gone(filters)
    menu("s", 5)
    search = wait_window("^繰り返し円弧計算$")
    keys("Tab", "Return")
    time.sleep(3)
    wait_window("^繰り返し円弧計算$", timeout=120)
    no_message()
    shot("38-search")
    keys("Escape")
    wait_gone(search)

    step("comparison table")
    menu("o", 1)
    compare = wait_window("^比較表作成$")
    type_text("急傾斜地 擁壁案の比較")
    # Tick the three plans into the table, choose the first.
    keys("Tab", "space", "Down", "space", "Down", "space", "Up", "Up", "Right", "Right", "space")
    shot("39-compare")
    keys("Escape")
    wait_gone(compare)

    step("preview")
    print_settings(tick=True)
    keys("Return")
    preview = wait_window("^印刷プレビュー$", timeout=60)
    shot("40-preview")
    keys("Escape")
    wait_gone(preview)

    step("print")
    wait_window("^印刷設定$")
    first = os.path.join(OUT, "report.pdf")
    print_to_pdf(first, "41-print")

    step("Word")
    wait_window("^印刷設定$")
    keys("Tab", "Return")
    save_file("WORD出力", os.path.join(OUT, "report.docx"))
    wait_window("^印刷設定$")
    keys("Tab", "Return")

    step("DXF")
    menu("o", 2)
    save_file("CAD出力", os.path.join(OUT, "section.dxf"))

    step("save")
    design = os.path.join(OUT, "design.json")
    main_window()
    keys("ctrl+shift+s")
    save_file("名前を付けて保存", design)
    wait_window("^design.json - zelStage$")
    shot("42-saved")
    return first, design


def reopen(design):
    """Opens the saved design in a program that starts empty, and prints its report again."""
    step("open again")
    main_window()
    keys("ctrl+o")
    dialog = wait_window("^開く$")
    time.sleep(1)  # the list of completions opens with it, and takes the keys for a moment
    wait_window("^開く$")
    keys("ctrl+a")
    type_text(design)
    time.sleep(0.5)
    keys("alt+o")  # not Enter, which the list of completions takes
    wait_gone(dialog)
    no_message()
    wait_window("^design.json - zelStage$")
    shot("43-opened")

    step("the same report")
    # The figures of the report show the section as the stage shows it, so print from the stage of the first print.
    menu("s", 0)
    slope = wait_window("^安定計算の条件設定$")
    keys("Escape")
    wait_gone(slope)
    print_settings(tick=False)
    second = os.path.join(OUT, "report-again.pdf")
    print_to_pdf(second, "44-print-again")
    return second


def check_design(path):
    """The saved design holds what was typed and clicked."""
    with open(path, encoding="utf-8") as file:
        cases = json.load(file)["cases"]
    if [case["name"] for case in cases] != ["重力式", "重力式 堆積"]:
        fail(f"the cases are {[case['name'] for case in cases]}")
    first = cases[0]
    if [stratum["name"] for stratum in first["strata"]] != ["表土層", "基盤層"]:
        fail(f"the strata are {first['strata']}")
    # The stratum line was clicked: each point within the rounding of a click.
    clicked = first["stratum_lines"][0]
    wanted = [(-5, -2), (11, -2), (18, 2.5), (29, 11), (45, 14)]
    if len(clicked) != len(wanted) or any(abs(a - c) > 0.3 for p, q in zip(clicked, wanted) for a, c in zip(p, q)):
        fail(f"the stratum line clicked as {wanted} was stored as {clicked}")


def report_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout


def start_program(name):
    log = open(os.path.join(OUT, f"{name}.log"), "w")
    return subprocess.Popen([PROGRAM], stdout=log, stderr=subprocess.STDOUT, cwd=OUT)


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith((".png", ".pdf", ".docx", ".dxf", ".json")):
            os.remove(os.path.join(OUT, old))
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
        program = start_program("program")
        first, design = road()

        step("quit")
        keys("ctrl+q")
        try:
            program.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("the program did not quit")
        if program.returncode != 0:
            fail(f"the program quit with status {program.returncode}")
        check_design(design)

        program = start_program("program-again")
        second = reopen(design)
        if report_text(first) != report_text(second):
            fail("the report of the opened design differs from the one printed before it was saved")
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
