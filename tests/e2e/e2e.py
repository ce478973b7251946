#!/usr/bin/env python3
"""End-to-end checks of the lamellator binary in a real X server.

Started by tests/e2e/run-e2e.sh, which owns the X server (DISPLAY) and the
work folder. Everything here goes through the screen: xdotool clicks and
types at the controls' places, screenshots are read back pixel by pixel, and
the files the program writes are read from disk. Only the Python standard
library, xdotool and ImageMagick's import and stream are used.
"""

import os
import re
import signal
import struct
import subprocess
import sys
import time
import zlib

# ---------------------------------------------------------------------------
# What the user should see

TWIPS_PER_PIXEL = 15

SPECIES = {
    "Purpleheart": (91, 38, 66),
    "Maple": (233, 202, 131),
    "Cherry": (187, 131, 89),
    "Walnut": (88, 68, 63),
    "Mahogany": (128, 64, 64),
    "Yellowheart": (255, 255, 132),
    "White Oak": (253, 244, 185),
    "Bubinga": (179, 89, 0),
    "Jatoba": (155, 40, 28),
}

# The design built here: three layers of width 1, at the window's defaults
# (thickness 1.5, length 20, kerf 0.125, scale 300, ripping thickness 1.25),
# so 14 strips, each picture band 300 twips = 20 pixels tall.
STRIPS = 14
BAND_PX = 300 / TWIPS_PER_PIXEL
EDGE_LENGTH_PX = 20 * 300 / TWIPS_PER_PIXEL          # 400
STRIP_PX = 1.5 * 300 / TWIPS_PER_PIXEL               # 30

FAILURE_MESSAGE = "Please put a number in the box(es)"
MAIN_TITLE = r"^Lamellator  v1\.3"


def px(twips):
    """Twips to pixels, as the window rounds them."""
    value = twips / TWIPS_PER_PIXEL
    return int(value + 0.5) if value >= 0 else -int(-value + 0.5)


def centre(left, top, width, height):
    return px(left + width / 2), px(top + height / 2)


# Control places in twips within the content panel, which starts at the top
# left of the client area.
ADDLAYER = (2280, 480, 1215, 495)
GENERATE = (5160, 120, 2775, 855)
LENGTH = (1080, 600, 975, 285)
EXPORTEDGE = (9960, 1200, 1455, 375)
LABEL31 = (7680, 4800, 3015, 735)
PICTURE1_LEFT, PICTURE1_TOP = 5280, 1680
# The pictures' column: everything right of the edge-grain title's left.
VIEWS_LEFT = 5040


def row_top(i):
    return 1300 + 400 * i


def species_box_point(i):
    # Inside the editable part of the box, left of its drop-down arrow.
    return px(650 + 300), px(row_top(i)) + 10


def expected_file(species):
    records = [
        "Lamellator|",
        "1.5`20`0.125`300`1.25|",
        "0`1|",
        "%d|" % len(species),
        "".join(s + "`" for s in species) + "|",
        "".join("1`" for _ in species) + "|",
    ]
    return "".join(r + "\r\n" for r in records).encode("ascii")


# ---------------------------------------------------------------------------
# Reporting


class CheckFailed(Exception):
    pass


PASSED = []


def passed(check):
    PASSED.append(check)
    print("PASS: " + check, flush=True)


def fail(check, detail):
    raise CheckFailed("%s: %s" % (check, detail))


# ---------------------------------------------------------------------------
# Processes and the X server

WORK = os.environ["E2E_WORK"]
PIDFILE = os.path.join(WORK, "pids")
SHOTS = os.path.join(WORK, "screenshots")
os.makedirs(SHOTS, exist_ok=True)


def run(args, timeout=20, check=True):
    try:
        result = subprocess.run(args, capture_output=True, timeout=timeout, cwd=WORK)
    except subprocess.TimeoutExpired:
        raise CheckFailed("%s did not finish within %d s" % (args[0], timeout))
    if check and result.returncode != 0:
        raise CheckFailed("%s failed (%d): %s" % (" ".join(args), result.returncode,
                                                  result.stderr.decode(errors="replace").strip()))
    return result


def xdotool(*args, timeout=20):
    return run(["xdotool"] + [str(a) for a in args], timeout=timeout).stdout.decode().strip()


def wait_for(what, probe, timeout=15.0, interval=0.2):
    """Calls probe until it returns something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(what, "not seen within %g s" % timeout)
        time.sleep(interval)


def find_windows(pattern):
    result = run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False)
    return [w for w in result.stdout.decode().split() if w]


def window_name(window):
    return xdotool("getwindowname", window)


def window_geometry(window):
    out = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


class Program:
    """One run of the program under test, with its output kept in a log."""

    started = []

    def __init__(self, binary, args, name):
        self.log = os.path.join(WORK, name + ".log")
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen([binary] + args, cwd=WORK, stdout=log, stderr=log,
                                            env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
        Program.started.append(self)
        # Should this script itself be killed, the shell around it ends
        # whatever of this list still runs.
        with open(PIDFILE, "a") as f:
            f.write("%d\n" % self.process.pid)

    def wait_exit(self, timeout):
        try:
            self.process.wait(timeout=timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            if not self.wait_exit(5):
                self.process.kill()
                self.process.wait(5)

    def running(self):
        return self.process.poll() is None


# ---------------------------------------------------------------------------
# Screenshots


class Shot:
    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (0, 0, 0)
        o = (y * self.width + x) * 3
        return tuple(self.data[o:o + 3])

    def crop(self, x, y, w, h):
        rows = []
        for yy in range(y, y + h):
            o = (yy * self.width + x) * 3
            rows.append(self.data[o:o + 3 * w])
        return Shot(w, h, b"".join(rows))

    def save_png(self, path):
        write_png(path, self.width, self.height, self.data)


def parse_ppm(data):
    fields, i = [], 0
    while len(fields) < 4:
        while data[i:i + 1].isspace():
            i += 1
        if data[i:i + 1] == b"#":
            while data[i:i + 1] not in (b"\n", b""):
                i += 1
            continue
        j = i
        while not data[j:j + 1].isspace():
            j += 1
        fields.append(data[i:j])
        i = j
    if fields[0] != b"P6" or fields[3] != b"255":
        raise CheckFailed("screenshot: unexpected image format %r" % fields)
    width, height = int(fields[1]), int(fields[2])
    return Shot(width, height, data[i + 1:i + 1 + width * height * 3])


def write_png(path, width, height, rgb):
    raw = b"".join(b"\x00" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 1)))
        f.write(chunk(b"IEND", b""))


shot_number = 0


def screenshot(label=None):
    global shot_number
    data = run(["import", "-window", "root", "-depth", "8", "ppm:-"], timeout=30).stdout
    shot = parse_ppm(data)
    if label:
        shot_number += 1
        shot.save_png(os.path.join(SHOTS, "%02d-%s.png" % (shot_number, label)))
    return shot


def differs(a, b, limit):
    return sum(abs(x - y) for x, y in zip(a, b)) > limit


def species_at(rgb):
    for name, colour in SPECIES.items():
        if max(abs(p - q) for p, q in zip(rgb, colour)) <= 3:
            return name
    return None


# ---------------------------------------------------------------------------
# The window on the screen


class Window:
    """The main window: where it is and where its client area starts."""

    def __init__(self, program):
        self.program = program
        self.id = wait_for("the main window opens",
                           lambda: self._find(), timeout=20)
        self.x, self.y, self.width, self.height = window_geometry(self.id)
        self.menu = wait_for("the main window is drawn (the command buttons' edges found)",
                             self._measure_menu, timeout=15)

    def _find(self):
        if not self.program.running():
            fail("the main window opens", "the program ended with status %s; its output is in %s"
                 % (self.program.process.returncode, self.program.log))
        found = find_windows(MAIN_TITLE)
        return found[0] if found else None

    def _measure_menu(self):
        """The menu bar's height, from the top edges of two buttons whose
        places in the client area are known: the client area starts where
        both edges agree."""
        shot = screenshot()
        background = shot.pixel(self.x + self.width - 3, self.y + self.height - 3)

        def edge(x, y):
            return differs(shot.pixel(self.x + x, self.y + y), background, 90)

        add_x = px(ADDLAYER[0] + ADDLAYER[2] / 2)
        gen_x = px(GENERATE[0] + GENERATE[2] / 2)
        for menu in range(0, 80):
            if (edge(add_x, menu + px(ADDLAYER[1]))
                    and edge(add_x, menu + px(ADDLAYER[1]) + px(ADDLAYER[3]) - 1)
                    and edge(gen_x, menu + px(GENERATE[1]))
                    and edge(gen_x, menu + px(GENERATE[1]) + px(GENERATE[3]) - 1)):
                return menu if menu > 0 else None
        return None

    def screen_point(self, x, y):
        """Client-area pixels to screen pixels."""
        return self.x + x, self.y + self.menu + y

    def click(self, x, y):
        sx, sy = self.screen_point(x, y)
        xdotool("mousemove", sx, sy)
        xdotool("click", 1)

    def park_pointer(self):
        # Away from every control, so that no hover or tooltip shows.
        sx, sy = self.screen_point(5, self.height - self.menu - 5)
        xdotool("mousemove", sx, sy)

    def type_into(self, point, text, enter=True):
        self.click(*point)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 50, text, timeout=30)
        if enter:
            xdotool("key", "Return")

    def client_crop(self, shot, left, top, width, height):
        sx, sy = self.screen_point(left, top)
        return shot.crop(sx, sy, width, height)

    def title(self):
        return window_name(self.id)


# ---------------------------------------------------------------------------
# Reading the two board pictures off the screen


class Board:
    """The coloured area of one picture, in client-area pixels."""

    def __init__(self, top, bottom, left, right):
        self.top, self.bottom, self.left, self.right = top, bottom, left, right

    def __repr__(self):
        return "x %d..%d, y %d..%d" % (self.left, self.right, self.top, self.bottom)


def find_boards(window, shot):
    """Both pictures, top first: the blocks of rows in the pictures' column
    that hold species colours."""
    x0 = px(VIEWS_LEFT)
    x1 = window.width - 1
    rows = []
    for y in range(0, window.height - window.menu):
        sx, sy = window.screen_point(0, y)
        xs = [x for x in range(x0, x1) if species_at(shot.pixel(sx + x, sy))]
        if len(xs) >= 20:
            rows.append((y, min(xs), max(xs)))
    boards = []
    for y, left, right in rows:
        if boards and y - boards[-1].bottom <= 3:
            b = boards[-1]
            b.bottom, b.left, b.right = y, min(b.left, left), max(b.right, right)
        else:
            boards.append(Board(y, y, left, right))
    return boards


def runs(colours):
    """Runs of one species in a line of pixels: [(name, start, length)];
    pixels of no species (outlines) end a run."""
    found = []
    for i, name in enumerate(colours):
        if name and found and found[-1][0] == name and found[-1][1] + found[-1][2] == i:
            found[-1][2] += 1
        elif name:
            found.append([name, i, 1])
    return [tuple(r) for r in found]


def column(window, shot, x, top, bottom):
    return [species_at(shot.pixel(*window.screen_point(x, y))) for y in range(top, bottom + 1)]


def row(window, shot, y, left, right):
    return [species_at(shot.pixel(*window.screen_point(x, y))) for x in range(left, right + 1)]


def close(value, expected, tolerance):
    return abs(value - expected) <= tolerance


def read_pictures(window, shot):
    """What the two pictures show, or the reason they do not look like two
    boards of whole bands: (edge bands, end strips per band, boards)."""
    boards = find_boards(window, shot)
    if len(boards) != 2:
        return None, "expected two pictures, found %d coloured areas %s" % (len(boards), boards)
    edge, end = boards
    middle = (edge.left + edge.right) // 2
    edge_bands = [(n, l) for n, _, l in runs(column(window, shot, middle, edge.top, edge.bottom))]
    # Each band of the end-grain picture, read across at its middle.
    strip_x = end.left + int(STRIP_PX / 2)
    end_bands = runs(column(window, shot, strip_x, end.top, end.bottom))
    strips = []
    for name, start, length in end_bands:
        y = end.top + start + length // 2
        strips.append([(n, l) for n, _, l in runs(row(window, shot, y, end.left, end.right))])
    return (edge_bands, strips, boards, [(n, l) for n, _, l in end_bands]), None


def edge_band_count(window):
    result, _ = read_pictures(window, screenshot())
    return len(result[0]) if result else 0


def check_pictures(window, check, species, timeout=15.0):
    """Waits until both pictures show the bands of `species` (layer 1 on
    top), then checks their places and sizes; returns the screenshot and
    both pictures' coloured areas."""
    last = {"why": "no screenshot taken"}

    def probe():
        shot = screenshot()
        result, why = read_pictures(window, shot)
        if result is None:
            last["why"] = why
            return None
        edge_bands, strips, boards, _ = result
        names = [n for n, _ in edge_bands]
        if names != species:
            last["why"] = "edge-grain bands read %s, expected %s" % (names, species)
            return None
        end_names = [s[0][0] if s else None for s in strips]
        if end_names != species or any({n for n, _ in s} != {sp} for s, sp in zip(strips, species)):
            last["why"] = "end-grain bands read %s, expected %s" % (
                [[n for n, _ in s] for s in strips], species)
            return None
        return shot, result

    try:
        shot, (edge_bands, strips, (edge, end), end_bands) = wait_for(check, probe, timeout=timeout)
    except CheckFailed:
        screenshot("failed")
        fail(check, last["why"])
    screenshot(re.sub(r"[^a-z0-9]+", "-", check.lower()).strip("-")[:40])

    # Edge-grain picture: at Picture1's place (its drawing area 2 pixels
    # inside its frame), as long as the board, each 1-inch band 20 pixels.
    problems = []
    if not close(edge.left, px(PICTURE1_LEFT) + 2, 3) or not close(edge.top, px(PICTURE1_TOP) + 2, 3):
        problems.append("edge-grain picture at (%d, %d), expected about (%d, %d)"
                        % (edge.left, edge.top, px(PICTURE1_LEFT) + 2, px(PICTURE1_TOP) + 2))
    if not close(edge.right - edge.left + 1, EDGE_LENGTH_PX, 2):
        problems.append("edge-grain picture %d px long, expected %d" % (edge.right - edge.left + 1, EDGE_LENGTH_PX))
    if not close(edge.bottom - edge.top + 1, BAND_PX * len(species), 2):
        problems.append("edge-grain picture %d px tall, expected %d"
                        % (edge.bottom - edge.top + 1, BAND_PX * len(species)))
    for name, length in edge_bands:
        if not close(length, BAND_PX, 2.5):
            problems.append("edge-grain %s band %d px tall, expected about %d" % (name, length, BAND_PX))

    # End-grain picture: its title stands 200 twips below the edge-grain
    # picture and the canvas 500 below the title.
    edge_bottom_twips = PICTURE1_TOP + (len(species) * 300 + 67.5)
    end_top = px(edge_bottom_twips + 200 + 500) + 2
    if not close(end.left, px(PICTURE1_LEFT) + 2, 3) or not close(end.top, end_top, 3):
        problems.append("end-grain picture at (%d, %d), expected about (%d, %d)"
                        % (end.left, end.top, px(PICTURE1_LEFT) + 2, end_top))
    if not close(end.right - end.left + 1, STRIP_PX * STRIPS, 2):
        problems.append("end-grain picture %d px wide, expected %d" % (end.right - end.left + 1, STRIP_PX * STRIPS))
    for name, length in end_bands:
        if not close(length, BAND_PX, 2.5):
            problems.append("end-grain %s band %d px tall, expected about %d" % (name, length, BAND_PX))
    for name, cells in zip(species, strips):
        if len(cells) != STRIPS:
            problems.append("end-grain %s band shows %d strips, expected %d" % (name, len(cells), STRIPS))
        elif any(not close(length, STRIP_PX, 2.5) for _, length in cells):
            problems.append("end-grain %s strips %s px wide, expected about %d"
                            % (name, [l for _, l in cells], STRIP_PX))
    if problems:
        fail(check, "; ".join(problems))
    passed(check)
    return shot, (edge, end)


def picture_crops(window, shot, boards):
    """Both pictures with a margin: what must not change, or must come back."""
    crops = []
    for b in boards:
        crops.append(window.client_crop(shot, b.left - 4, b.top - 4, b.right - b.left + 9, b.bottom - b.top + 9))
    return crops


def count_words(area):
    """The words of dark text in an area, whatever its line breaks: lines
    are bands of inked rows, words runs of inked columns within a line that
    are at least a blank's width apart."""
    def inked(x, y):
        return sum(area.pixel(x, y)) < 3 * 110

    rows = [any(inked(x, y) for x in range(area.width)) for y in range(area.height)]
    lines, start = [], None
    for y, ink in enumerate(rows + [False, False]):
        if ink and start is None:
            start, blank = y, 0
        elif start is not None:
            blank = 0 if ink else blank + 1
            if blank >= 2:
                lines.append((start, y - blank + 1))
                start = None
    words = 0
    for top, bottom in lines:
        cols = [any(inked(x, y) for y in range(top, bottom)) for x in range(area.width)]
        gap = None
        for ink in cols:
            if ink:
                if gap is None or gap >= 5:
                    words += 1
                gap = 0
            elif gap is not None:
                gap += 1
    return words


def crop_difference(a, b):
    """The share of pixels that differ by more than a few levels."""
    if (a.width, a.height) != (b.width, b.height):
        return 1.0
    different = 0
    for i in range(0, len(a.data), 3):
        if max(abs(a.data[i + k] - b.data[i + k]) for k in range(3)) > 8:
            different += 1
    return different / (a.width * a.height)


# ---------------------------------------------------------------------------
# Dialogs


def wait_dialog(check, title, timeout=15.0):
    found = wait_for(check, lambda: find_windows("^%s$" % re.escape(title)), timeout=timeout)
    dialog = found[-1]
    # No window manager gives the dialog the keyboard: take it for it, and
    # keep the pointer over it.
    x, y, w, h = window_geometry(dialog)
    xdotool("mousemove", x + w // 2, y + 8)
    run(["xdotool", "windowfocus", dialog], timeout=10, check=False)
    time.sleep(0.3)
    return dialog


def dialog_gone(dialog):
    return dialog not in find_windows(".*")


def type_file_name(check, dialog, path):
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", 30, path, timeout=60)
    xdotool("key", "Return")
    wait_for(check + " (the dialog closes)", lambda: dialog_gone(dialog), timeout=15)


def open_file_menu_item(window, key):
    """Opens the File menu by a click on its title and takes an item by its
    access key."""
    before = screenshot()
    menu_x, menu_y = window.x + 15, window.y + window.menu // 2
    xdotool("mousemove", menu_x, menu_y)
    xdotool("click", 1)

    def menu_open():
        shot = screenshot()
        # The drop-down covers the panel just under the menu title.
        area = (window.x + 10, window.y + window.menu + 4, 100, 60)
        return crop_difference(before.crop(*area), shot.crop(*area)) > 0.02

    wait_for("the File menu opens", menu_open, timeout=10)
    xdotool("key", key)


def file_settled(path, timeout=15.0):
    """Waits until the file exists and its size stops changing."""
    sizes = []

    def probe():
        if not os.path.exists(path):
            return None
        sizes.append(os.path.getsize(path))
        return len(sizes) >= 3 and sizes[-1] == sizes[-2] == sizes[-3] and sizes[-1] > 0

    wait_for("%s is written" % os.path.basename(path), probe, timeout=timeout)


def quit_program(window, check):
    open_file_menu_item(window, "e")
    alert = wait_dialog(check + ": the question \"Are you sure you want to quit?\" appears", "Alert")
    xdotool("key", "Return")  # Yes is the default button
    wait_for(check + ": the question closes", lambda: dialog_gone(alert), timeout=10)
    if not window.program.wait_exit(15):
        fail(check, "the program still runs 15 s after Exit was answered Yes")
    if window.program.process.returncode != 0:
        fail(check, "the program ended with status %d" % window.program.process.returncode)
    passed(check)


# ---------------------------------------------------------------------------
# Recovery copies

# The program's data folder: run-e2e.sh gives it a home of its own.
RECOVERY = os.path.join(os.environ["XDG_DATA_HOME"], "Lamellator", "recovery")
MARKED_TITLE = "Lamellator  v1.3  three-layers.lmt*"


def recovery_copies():
    if not os.path.isdir(RECOVERY):
        return []
    return sorted(f for f in os.listdir(RECOVERY) if f.endswith((".lmt", ".json")))


def recovery_holds(expected):
    for name in recovery_copies():
        if name.endswith(".lmt") and open(os.path.join(RECOVERY, name), "rb").read() == expected:
            return True
    return False


# ---------------------------------------------------------------------------
# JPEG files


def jpeg_size(path):
    data = open(path, "rb").read()
    if data[:3] != b"\xff\xd8\xff":
        return None, "does not start with the JPEG marker FF D8 FF (starts %s)" % data[:3].hex(" ")
    i = 2
    while i + 9 < len(data):
        if data[i] != 0xFF:
            i += 1
            continue
        marker = data[i + 1]
        if marker in (0xD8, 0x01) or 0xD0 <= marker <= 0xD7 or marker == 0xFF:
            i += 2 if marker != 0xFF else 1
            continue
        length = struct.unpack(">H", data[i + 2:i + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", data[i + 5:i + 9])
            return (width, height), None
        i += 2 + length
    return None, "has no frame header"


def jpeg_pixels(path, width, height):
    """The decoded RGB pixels, by ImageMagick's stream."""
    raw = os.path.join(WORK, os.path.basename(path) + ".rgb")
    run(["stream", "-map", "rgb", "-storage-type", "char", path, raw], timeout=30)
    data = open(raw, "rb").read()
    if len(data) != width * height * 3:
        fail("decoding " + os.path.basename(path), "%d bytes of pixels, expected %d" % (len(data), width * height * 3))
    return Shot(width, height, data)


def drawing_area(width_twips, height_twips):
    """The pixel size of a canvas's drawing area: its outer size less a
    frame of about 2 pixels on each side."""
    return round(width_twips / TWIPS_PER_PIXEL) - 4, round(height_twips / TWIPS_PER_PIXEL) - 4


def near(rgb, colour, tolerance=14):
    return max(abs(p - q) for p, q in zip(rgb, colour)) <= tolerance


def check_export(check, path, reference, species, across):
    """The exported file is a JPEG of the reference export's pixel size,
    showing the bands of `species`; `across` gives the x of the samples."""
    size, why = jpeg_size(path)
    if size is None:
        fail(check, "%s %s" % (path, why))
    ref_size, why = jpeg_size(reference)
    if ref_size is None:
        fail(check, "the command-line export %s %s" % (reference, why))
    if size != ref_size:
        fail(check, "%d x %d pixels, but the command-line export of the saved file is %d x %d"
             % (size + ref_size))
    width, height = size
    image = jpeg_pixels(path, width, height)
    for k, name in enumerate(species):
        y = int(BAND_PX * k + BAND_PX / 2)
        for x in across(width):
            if not near(image.pixel(x, y), SPECIES[name]):
                fail(check, "pixel (%d, %d) is %s, expected %s's %s"
                     % (x, y, image.pixel(x, y), name, SPECIES[name]))
    return size


# ---------------------------------------------------------------------------
# Undo and Redo from the keyboard


def check_undo_redo(window, species):
    """Add a layer, then take it back and bring it again with the keys of
    Edit > Undo and Redo; ends with the design as it was."""
    added = species + ["Purpleheart"]
    window.click(*centre(*ADDLAYER))
    window.park_pointer()
    check_pictures(window, "a click on \"Add Additional Layer\" before the undo adds a band", added)
    run(["xdotool", "windowfocus", window.id], timeout=10, check=False)
    for keys, shown, what in (("Ctrl+Z", species, "takes the added band away"),
                              ("Ctrl+Y", added, "brings it back"),
                              ("Ctrl+Z", species, "takes it away again"),
                              ("Ctrl+Shift+Z", added, "brings it back as well"),
                              ("Ctrl+Z", species, "leaves the design as it was opened")):
        xdotool("key", keys.lower())
        check_pictures(window, "%s %s" % (keys, what), shown)


# ---------------------------------------------------------------------------
# A design of the most layers a file holds


LONG_COUNT = 32767
LONG_SPECIES = ("Maple", "Walnut", "Cherry")
LONG_WIDTH = "0.02"   # 655 in in all: a board the pictures can hold
VSCROLL_WIDTH = 255


def long_file(widths):
    records = [
        "Lamellator|",
        "1.5`20`0.125`300`1.25|",
        "0`1|",
        "%d|" % len(widths),
        "".join(LONG_SPECIES[k % 3] + "`" for k in range(len(widths))) + "|",
        "".join(w + "`" for w in widths) + "|",
    ]
    return "".join(r + "\r\n" for r in records).encode("ascii")


def species_shown(shot, x, y, width, height):
    """The species whose colours fill a fair part of an area of the screen."""
    counts = {}
    for py in range(y, y + height, 3):
        for px_ in range(x, x + width, 3):
            name = species_at(shot.pixel(px_, py))
            if name:
                counts[name] = counts.get(name, 0) + 1
    return {name for name, count in counts.items() if count >= 20}


def check_modern_window(binary):
    """The modern window, chosen on the command line, driven by the keyboard
    alone: a width typed into the layer table, a layer added and taken back,
    the design saved."""
    path = os.path.join(WORK, "modern.lmt")
    species = ["Purpleheart", "Maple", "Walnut"]
    with open(path, "wb") as f:
        f.write(expected_file(species))

    check = "--layout modern opens the modern window on the file"
    program = Program(binary, ["--layout", "modern", path], "modern-run")

    def titled():
        if not program.running():
            fail(check, "the program ended with status %s; its output is in %s"
                 % (program.process.returncode, program.log))
        found = [w for w in find_windows(MAIN_TITLE) if os.path.basename(path) in window_name(w)]
        return found[0] if found else None

    window = wait_for(check, titled, timeout=20)
    x, y, width, height = window_geometry(window)
    if len(find_windows(MAIN_TITLE)) != 1:
        fail(check, "more than one window of the program shows")
    wait_for(check + ": its boards show the file's three species",
             lambda: species_shown(screenshot(), x, y, width, height) >= set(species), timeout=15)
    screenshot("modern-opened")
    passed(check)

    # The table has the focus on layer 1's wood type: Right goes to its width.
    check = "a width typed into the layer table, a layer added and undone, then saved"
    xdotool("key", "Right")
    xdotool("type", "--delay", 50, "2.5", timeout=30)
    xdotool("key", "Return")
    time.sleep(0.3)
    xdotool("key", "ctrl+shift+a")
    wait_for(check + ": the title marks the change", lambda: window_name(window).endswith("*"), timeout=5)
    time.sleep(0.3)
    xdotool("key", "ctrl+z")
    time.sleep(0.3)
    xdotool("key", "ctrl+s")
    expected = expected_file(species).replace(b"1`1`1`|", b"2.5`1`1`|")
    try:
        wait_for(check, lambda: open(path, "rb").read() == expected, timeout=10)
    except CheckFailed:
        screenshot("modern-failed")
        fail(check, "%s holds %r, expected %r" % (path, open(path, "rb").read(), expected))
    wait_for(check + ": the title loses its mark", lambda: not window_name(window).endswith("*"), timeout=5)
    screenshot("modern-saved")
    passed(check + ", byte for byte")

    check = "Ctrl+Q in the modern window asks and ends the program"
    xdotool("key", "ctrl+q")
    alert = wait_dialog(check + ": the question \"Are you sure you want to quit?\" appears", "Alert")
    xdotool("key", "Return")  # Yes is the default button
    wait_for(check + ": the question closes", lambda: dialog_gone(alert), timeout=10)
    if not program.wait_exit(15):
        fail(check, "the program still runs 15 s after Exit was answered Yes")
    if program.process.returncode != 0:
        fail(check, "the program ended with status %d" % program.process.returncode)
    passed(check)


def check_long_design(binary):
    """Opens a file of 32767 layers, scrolls the window to its last row with
    the vertical scroll bar, types a new width there and saves."""
    path = os.path.join(WORK, "longest.lmt")
    widths = [LONG_WIDTH] * LONG_COUNT
    with open(path, "wb") as f:
        f.write(long_file(widths))

    check = "a file of %d layers opens in the window" % LONG_COUNT
    started = time.monotonic()
    program = Program(binary, [path], "long-run")
    window = Window(program)
    wait_for(check, lambda: os.path.basename(path) in window.title(), timeout=20)
    opened = time.monotonic() - started
    passed(check + " (%.1f s from the start of the program to its titled window)" % opened)

    # The panel ends 50 twips below the strips line, which stands under the
    # last row; both pictures are narrower than the view, so only the
    # vertical bar is in sight and the view is the client area's height.
    client_w, client_h = window.width, window.height - window.menu
    offset = 400 * (LONG_COUNT - 13)
    panel_h = 9720 + offset + 255 + 50
    bottom = panel_h - client_h * TWIPS_PER_PIXEL

    check = "clicks on the vertical scroll bar bring the last row into view"
    bar_x = client_w - px(VSCROLL_WIDTH) // 2
    for _ in range(8):  # each click below the thumb moves a quarter of the way
        window.click(bar_x, client_h - px(VSCROLL_WIDTH) - 6)
        time.sleep(0.3)
    window.park_pointer()
    screenshot("long-bottom")

    def client_y(top):
        return px(top) - px(bottom)

    last_top = row_top(LONG_COUNT)
    if not 0 <= client_y(last_top) < client_h:
        fail(check, "row %d would stand at %d px, outside the view" % (LONG_COUNT, client_y(last_top)))
    passed(check)

    check = "a width typed into the last row and saved reaches the file"
    window.type_into((px(1960 + 250), client_y(last_top) + px(100)), "0.05")
    time.sleep(0.5)
    before = os.path.getmtime(path)
    run(["xdotool", "windowfocus", window.id], timeout=10, check=False)
    xdotool("key", "ctrl+s")
    wait_for(check + " (the file is saved)", lambda: os.path.getmtime(path) != before, timeout=15)
    file_settled(path)
    widths[-1] = "0.05"
    written = open(path, "rb").read()
    if written != long_file(widths):
        got = written.split(b"\r\n")[5].split(b"`") if written.count(b"\r\n") > 5 else []
        changed = [k + 1 for k, w in enumerate(got[:LONG_COUNT]) if w != LONG_WIDTH.encode()]
        fail(check, "the saved file differs; layers whose width changed: %s" % changed[:10])
    passed(check)
    quit_program(window, "File > Exit answered Yes ends the program with %d layers" % LONG_COUNT)


# ---------------------------------------------------------------------------
# The run


def main():
    binary = os.environ["E2E_PROGRAM"]
    design = os.path.join(WORK, "three-layers.lmt")
    edge_jpeg = os.path.join(WORK, "edge.jpg")
    end_jpeg = os.path.join(WORK, "end.jpg")

    # --- A new design of three layers, typed in ----------------------------
    first = Program(binary, [], "first-run")
    window = Window(first)
    if not window.title().startswith("Lamellator  v1.3"):
        fail("the window's title", "reads %r" % window.title())
    passed("the main window opens (client area %d px below the window's top)" % window.menu)

    add = centre(*ADDLAYER)
    for count in range(1, 4):
        window.click(*add)
        wait_for("layer %d appears in the pictures after a click on \"Add Additional Layer\"" % count,
                 lambda: edge_band_count(window) == count, timeout=15)
    window.park_pointer()
    check_pictures(window, "three added layers show three Purpleheart bands in both pictures",
                   ["Purpleheart"] * 3)

    window.type_into(species_box_point(2), "Maple")
    window.type_into(species_box_point(3), "Cherry")
    window.park_pointer()
    check_pictures(window, "layers typed as Purpleheart, Maple, Cherry show those colours in both pictures",
                   ["Purpleheart", "Maple", "Cherry"])

    window.type_into(species_box_point(3), "Walnut")
    window.park_pointer()
    good, boards = check_pictures(window, "layer 3 changed to Walnut recolours its band in both pictures",
                                  ["Purpleheart", "Maple", "Walnut"])
    good_crops = picture_crops(window, good, boards)
    message_area = tuple(px(v) for v in LABEL31)
    hidden_message = window.client_crop(good, *message_area)

    # --- A bad length ------------------------------------------------------
    check = "a length of \"abc\" shows \"%s\" and keeps the pictures" % FAILURE_MESSAGE
    window.type_into(centre(*LENGTH), "abc")
    window.park_pointer()

    def message_shown():
        shot = screenshot()
        area = window.client_crop(shot, *message_area)
        return shot if crop_difference(area, hidden_message) > 0.01 else None

    try:
        bad = wait_for(check, message_shown, timeout=10)
    except CheckFailed:
        screenshot("failed")
        fail(check, "the message area (%d, %d, %d x %d px) did not change" % message_area)
    screenshot("bad-length")
    words = count_words(window.client_crop(bad, *message_area))
    if words != len(FAILURE_MESSAGE.split()):
        fail(check, "the message area shows %d words, expected the %d of \"%s\""
             % (words, len(FAILURE_MESSAGE.split()), FAILURE_MESSAGE))
    for name, before, after in zip(("edge-grain", "end-grain"), good_crops, picture_crops(window, bad, boards)):
        if crop_difference(before, after) > 0:
            fail(check, "the %s picture changed" % name)
    passed(check)

    check = "the length corrected to 20 hides the message and shows the same pictures"
    window.type_into(centre(*LENGTH), "20")
    window.park_pointer()

    def message_hidden():
        shot = screenshot()
        return shot if crop_difference(window.client_crop(shot, *message_area), hidden_message) == 0 else None

    try:
        fixed = wait_for(check, message_hidden, timeout=10)
    except CheckFailed:
        screenshot("failed")
        fail(check, "the message area still differs from before the bad length")
    for name, before, after in zip(("edge-grain", "end-grain"), good_crops, picture_crops(window, fixed, boards)):
        if crop_difference(before, after) > 0:
            fail(check, "the %s picture differs from before the bad length" % name)
    passed(check)

    # --- Save As through the file dialog -----------------------------------
    check = "File > Save As writes the design file"
    open_file_menu_item(window, "a")
    dialog = wait_dialog(check + ": the \"Save As\" dialog appears", "Save As")
    screenshot("save-as-dialog")
    # A bare name: the file must land in the current folder, where the
    # dialog starts.
    type_file_name(check, dialog, os.path.basename(design))
    try:
        file_settled(design)
    except CheckFailed:
        fail(check, "%s was not written: the dialog does not start in the current folder, "
             "or the file was not saved" % design)
    written = open(design, "rb").read()
    expected = expected_file(["Purpleheart", "Maple", "Walnut"])
    if written != expected:
        fail(check, "%s holds %r, expected %r" % (design, written, expected))
    passed(check + " into the current folder, byte for byte (%d bytes, CR LF)" % len(expected))
    wait_for("the title names the saved file", lambda: os.path.basename(design) in window.title(), timeout=5)
    passed("the title names the saved file: %r" % window.title())

    quit_program(window, "File > Exit answered Yes ends the program")
    if recovery_copies():
        fail("a saved design leaves no recovery copy", "%s holds %s" % (RECOVERY, recovery_copies()))
    passed("a saved design leaves no recovery copy")

    # --- The file opened again from the command line -----------------------
    second = Program(binary, [design], "second-run")
    window = Window(second)
    window.park_pointer()
    check = "the saved file opened from the command line shows the same pictures"
    reopened, _ = check_pictures(window, "the saved file opened from the command line shows its bands",
                                       ["Purpleheart", "Maple", "Walnut"])
    for name, before, after in zip(("edge-grain", "end-grain"), good_crops, picture_crops(window, reopened, boards)):
        share = crop_difference(before, after)
        if share > 0.005:
            fail(check, "the %s picture differs from the one before saving in %.1f%% of its pixels"
                 % (name, 100 * share))
    passed(check)
    if os.path.basename(design) not in window.title():
        fail("the title names the opened file", "reads %r" % window.title())
    passed("the title names the opened file")

    # --- Export of both pictures -------------------------------------------
    ref_edge = os.path.join(WORK, "reference-edge.jpg")
    ref_end = os.path.join(WORK, "reference-end.jpg")
    run([binary, "--export-edge", ref_edge, "--export-end", ref_end, design], timeout=30)

    check = "the edge-grain \"Export As .jpg\" writes a JPEG"
    window.click(*centre(*EXPORTEDGE))
    dialog = wait_dialog(check + ": the \"Save As\" dialog appears", "Save As")
    type_file_name(check, dialog, edge_jpeg)
    file_settled(edge_jpeg)
    size = check_export(check, edge_jpeg, ref_edge, ["Purpleheart", "Maple", "Walnut"],
                        lambda w: (5, w // 2, w - 6))
    expected = drawing_area(20 * 300 + 67.5, 3 * 300 + 67.5)
    if not (close(size[0], expected[0], 3) and close(size[1], expected[1], 3)):
        fail(check, "%d x %d pixels, expected about %d x %d" % (size + expected))
    passed(check + " of %d x %d pixels showing the three bands" % size)

    check = "the end-grain \"Export As .jpg\" writes a JPEG"
    # The end-grain export button stands level with the end-grain title.
    end_title_top = PICTURE1_TOP + 3 * 300 + 67.5 + 200
    window.click(*centre(EXPORTEDGE[0], end_title_top, EXPORTEDGE[2], EXPORTEDGE[3]))
    dialog = wait_dialog(check + ": the \"Save As\" dialog appears", "Save As")
    type_file_name(check, dialog, end_jpeg)
    file_settled(end_jpeg)
    size = check_export(check, end_jpeg, ref_end, ["Purpleheart", "Maple", "Walnut"],
                        lambda w: [int(STRIP_PX * k + STRIP_PX / 2) for k in range(STRIPS)])
    expected = drawing_area(1.5 * STRIPS * 300 + 75, 3 * 300 + 73.6)
    if not (close(size[0], expected[0], 3) and close(size[1], expected[1], 3)):
        fail(check, "%d x %d pixels, expected about %d x %d" % (size + expected))
    passed(check + " of %d x %d pixels showing %d strips" % (size + (STRIPS,)))

    window.park_pointer()
    screenshot("after-export")
    check_undo_redo(window, ["Purpleheart", "Maple", "Walnut"])
    quit_program(window, "File > Exit answered Yes ends the reopened program")

    # --- Unsaved changes outlive a kill ------------------------------------
    third = Program(binary, [design], "killed-run")
    window = Window(third)
    window.type_into(species_box_point(3), "Cherry")
    window.park_pointer()
    recovered = ["Purpleheart", "Maple", "Cherry"]
    check_pictures(window, "layer 3 changed to Cherry before the kill", recovered)
    check = "the unsaved change marks the title with \"*\""
    wait_for(check, lambda: window.title() == MARKED_TITLE, timeout=5)
    passed(check)
    check = "a recovery copy of the unsaved design is written"
    wait_for(check, lambda: recovery_holds(expected_file(recovered)), timeout=5)
    passed(check)
    third.process.send_signal(signal.SIGKILL)
    if not third.wait_exit(10):
        fail("SIGKILL ends the program", "it still runs")
    passed("SIGKILL ends the program with the change unsaved")

    # The same command again: the copy is offered before the file is opened.
    fourth = Program(binary, [design], "recovering-run")
    check = "the next start offers the unsaved design"
    offer = wait_dialog(check, "Alert")
    screenshot("recovery-offer")
    xdotool("key", "Return")  # Recover is the default button
    wait_for(check + ": the question closes", lambda: dialog_gone(offer), timeout=10)
    passed(check + ", answered Recover")
    window = Window(fourth)
    window.park_pointer()
    check_pictures(window, "the recovered design shows the unsaved Cherry layer", recovered)
    check = "the recovered design keeps the file's name, marked unsaved"
    if window.title() != MARKED_TITLE:
        fail(check, "the title reads %r, expected %r" % (window.title(), MARKED_TITLE))
    if open(design, "rb").read() != expected_file(["Purpleheart", "Maple", "Walnut"]):
        fail(check, "%s changed before it was saved" % design)
    passed(check)

    check = "File > Save writes the recovered design to its file"
    open_file_menu_item(window, "s")
    wait_for(check, lambda: open(design, "rb").read() == expected_file(recovered), timeout=10)
    wait_for(check + " (the title loses its mark)", lambda: window.title() == MARKED_TITLE[:-1], timeout=5)
    passed(check)
    quit_program(window, "File > Exit answered Yes ends the recovering program")
    if recovery_copies():
        fail("a clean end leaves no recovery copy", "%s holds %s" % (RECOVERY, recovery_copies()))
    passed("a clean end leaves no recovery copy")

    # --- The most layers a file holds --------------------------------------
    check_long_design(binary)

    # --- The modern window -------------------------------------------------
    check_modern_window(binary)


def stop_on_signal(number, _frame):
    raise SystemExit(128 + number)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, stop_on_signal)
    try:
        main()
        print("end-to-end: %d passed, 0 failed" % len(PASSED), flush=True)
    except CheckFailed as failure:
        print("FAIL: %s" % failure, file=sys.stderr, flush=True)
        print("end-to-end: %d passed, 1 failed" % len(PASSED), flush=True)
        sys.exit(1)
    finally:
        for program in Program.started:
            program.stop()
