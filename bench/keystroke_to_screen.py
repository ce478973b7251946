#!/usr/bin/env python3
"""Keystroke to screen: the real program in a real X server.

Starts Xvfb, runs the program on generated design files of 10, 200 and 2000
layers and on the largest drawable board (200 layers at scale 1000, 137.5 in
long), and measures with XTest input and XGetImage polling of the edge-grain
picture:

  * start to first paint: from starting the program until the picture shows
    as it will stay;
  * Enter in the width box of layer 1 until the picture has changed (the
    width typed alternates between two values, so that rounds of both
    directions interleave);
  * a click on the scale bar's arrow until the picture has changed (right
    and left arrows alternate);
  * a drag of the scale bar's thumb, from its release until the picture
    has changed (the bar does not track, so the scale changes on release;
    drags to the left and back to the right alternate);
  * the resident memory of the program with the board shown.

Each figure prints its median and its spread (lowest to highest). Not a test:
run it by hand on a quiet machine, with a Release build:

    python3 bench/keystroke_to_screen.py build-release/src/app/lamellator [rounds]

Needs Xvfb and the X11 and XTest client libraries (libx11-6, libxtst6).
"""

import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Places in the window's client area, in pixels (15 twips a pixel).
CLIENT_HEIGHT = 700                 # the window's start client height
PICTURE1 = (352, 112)               # Image1's top-left corner
WIDTH_BOX_1 = (147, 120)            # the middle of widthobject(1)
SCALE_LEFT_ARROW = (552, 32)        # the ends of scalescroll
SCALE_RIGHT_ARROW = (697, 32)
SCALE_BAR = (544, 705)              # the scale bar's left and right ends, on the arrows' row
THUMB_DRAG = 20                     # pixels a thumb drag moves
# The part of the edge-grain picture that is polled: its top-left corner,
# where layer 1 and its lower edge are.
POLL = (4, 4, 64, 160)

SPECIES = ["Maple", "Walnut", "Cherry", "Purpleheart", "Mahogany", "Yellowheart", "White Oak", "Bubinga",
           "Jatoba"]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """The X server's screen: XTest input and XGetImage of a rectangle."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)
        self.root = self.x11.XDefaultRootWindow(self.display)

    def grab(self, x, y, w, h):
        image = self.x11.XGetImage(self.display, self.root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return None
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * h)
        self.x11.XDestroyImage(image)
        return data

    def key(self, name, press=True, release=True):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        if press:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        if release:
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)

    def type(self, text):
        names = {".": "period"}
        for char in text:
            self.key(names.get(char, char))

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XFlush(self.display)

    def button(self, press):
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1 if press else 0, 0)
        self.x11.XFlush(self.display)

    def sync(self):
        self.x11.XSync(self.display, 0)


def designfile(path, layers, scale=300, length="20", width="1"):
    """A design file as the program writes it."""
    species = "".join(SPECIES[i % len(SPECIES)] + "`" for i in range(layers))
    widths = (width + "`") * layers
    lines = ["Lamellator|", "1.5`%s`0.125`%d`1.25|" % (length, scale), "0`1|", "%d|" % layers,
             species + "|", widths + "|"]
    with open(path, "w", newline="", encoding="cp1252") as out:
        out.write("".join(line + "\r\n" for line in lines))


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1200x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def wait_for(condition, timeout=20.0):
    end = time.perf_counter() + timeout
    while time.perf_counter() < end:
        value = condition()
        if value:
            return value
    raise RuntimeError("timed out")


def window_geometry(env, pid):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                           env=env, capture_output=True, text=True, timeout=30).stdout.split()
    best = None
    for window in found:
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=env,
                               capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in shell.split())
        geometry = tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        if best is None or geometry[2] * geometry[3] > best[2] * best[3]:
            best = geometry
    if best is None:
        raise RuntimeError("no window of the program")
    return best


def resident_megabytes(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


class Program:
    """The program shown on one design file."""

    def __init__(self, binary, design, env):
        self.data = env["XDG_DATA_HOME"]
        self.process = subprocess.Popen([binary, design], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def stop(self):
        self.process.kill()
        self.process.wait()
        # A program killed with its design changed leaves a recovery copy,
        # which the next start would offer in a box over the picture.
        shutil.rmtree(self.data, ignore_errors=True)


def settle(screen, rect, quiet=0.15):
    """Waits until the rectangle has not changed for `quiet` seconds; its pixels."""
    last = screen.grab(*rect)
    since = time.perf_counter()
    while time.perf_counter() - since < quiet:
        time.sleep(0.005)
        now = screen.grab(*rect)
        if now != last:
            last = now
            since = time.perf_counter()
    return last


def until_changed(screen, rect, before, timeout=10.0):
    end = time.perf_counter() + timeout
    while time.perf_counter() < end:
        if screen.grab(*rect) != before:
            return time.perf_counter()
    raise RuntimeError("the picture did not change")


def find_thumb(screen, client):
    """The middle of the scale bar's thumb: the longest run of one colour
    between the arrows, other than the groove's."""
    left, right = client[0] + SCALE_BAR[0], client[0] + SCALE_BAR[1]
    y = client[1] + SCALE_LEFT_ARROW[1]
    row = screen.grab(left, y, right - left, 1)
    pixels = [row[i * 4:i * 4 + 3] for i in range(right - left)]
    arrow = SCALE_BAR[1] - SCALE_RIGHT_ARROW[0] + 8  # the arrows' length, the bar's thickness
    inner = range(arrow, len(pixels) - arrow)
    groove = max(set(pixels[i] for i in inner), key=lambda p: sum(1 for i in inner if pixels[i] == p))
    best, start = (0, 0), None
    for i in list(inner) + [inner.stop]:
        same = i < inner.stop and pixels[i] != groove and start is not None and pixels[i] == pixels[start]
        if same:
            continue
        if start is not None and i - start > best[1] - best[0]:
            best = (start, i)
        start = i if i < inner.stop and pixels[i] != groove else None
    if best[1] - best[0] < 3:
        raise RuntimeError("no thumb found on the scale bar")
    return left + (best[0] + best[1]) // 2, y


def spread(values):
    values = sorted(values)
    return "median %.1f ms (%.1f to %.1f, %d rounds)" % (statistics.median(values), values[0], values[-1],
                                                          len(values))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    folder = tempfile.TemporaryDirectory(prefix="lamellator-keystroke-")
    home = folder.name
    cases = [("10 layers", dict(layers=10)), ("200 layers", dict(layers=200)),
             ("2000 layers", dict(layers=2000)),
             ("largest drawable board (200 layers, scale 1000, 137.5 in)",
              dict(layers=200, scale=1000, length="137.5"))]
    files = []
    for index, (_, design) in enumerate(cases):
        path = os.path.join(home, "design%d.lmt" % index)
        designfile(path, **design)
        files.append(path)

    server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=os.path.join(home, ".local"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=home)
    env.pop("QT_SCALE_FACTOR", None)
    try:
        screen = Screen(display)
        # Where the window stands and what each picture settles to, from a
        # first start of each file.
        placed = []
        for path in files:
            program = Program(binary, path, env)
            x, y, _, height = window_geometry(env, program.process.pid)
            client = (x, y + height - CLIENT_HEIGHT)
            rect = (client[0] + PICTURE1[0] + POLL[0], client[1] + PICTURE1[1] + POLL[1], POLL[2], POLL[3])
            placed.append((client, rect, settle(screen, rect, 0.5)))
            program.stop()
            time.sleep(0.2)

        # Start to first paint, the files taken in turn.
        starts = [[] for _ in files]
        for _ in range(max(3, rounds // 5)):
            for index, path in enumerate(files):
                _, rect, shown = placed[index]
                began = time.perf_counter()
                program = Program(binary, path, env)
                wait_for(lambda: screen.grab(*rect) == shown)
                starts[index].append((time.perf_counter() - began) * 1000)
                program.stop()
                time.sleep(0.2)

        for index, (name, _) in enumerate(cases):
            client, rect, shown = placed[index]
            program = Program(binary, files[index], env)
            wait_for(lambda: screen.grab(*rect) == shown)
            time.sleep(0.3)
            memory = resident_megabytes(program.process.pid)
            # Into the width box of layer 1; its text then alternates.
            screen.move(client[0] + WIDTH_BOX_1[0], client[1] + WIDTH_BOX_1[1])
            screen.button(True)
            screen.button(False)
            enters = []
            for round_ in range(rounds):
                screen.key("Control_L", release=False)
                screen.key("a")
                screen.key("Control_L", press=False)
                screen.type("0.5" if round_ % 2 == 0 else "1")
                before = settle(screen, rect)
                # Timed from before the event is sent: a client preempted
                # between sending and reading the clock would shorten it.
                pressed = time.perf_counter()
                screen.key("Return", release=False)
                changed = until_changed(screen, rect, before)
                screen.key("Return", press=False)
                enters.append((changed - pressed) * 1000)
            arrows = []
            for round_ in range(rounds):
                arrow = SCALE_LEFT_ARROW if round_ % 2 == 0 else SCALE_RIGHT_ARROW
                screen.move(client[0] + arrow[0], client[1] + arrow[1])
                before = settle(screen, rect)
                pressed = time.perf_counter()
                screen.button(True)
                changed = until_changed(screen, rect, before)
                screen.button(False)
                arrows.append((changed - pressed) * 1000)
            drags = []
            for round_ in range(rounds):
                # To the left first: the largest board's thumb stands at the right end.
                step = -THUMB_DRAG if round_ % 2 == 0 else THUMB_DRAG
                x, y = find_thumb(screen, client)
                screen.move(x, y)
                screen.button(True)
                for part in (1, 2, 3, 4):
                    screen.move(x + step * part // 4, y)
                before = settle(screen, rect)
                released = time.perf_counter()
                screen.button(False)
                changed = until_changed(screen, rect, before)
                drags.append((changed - released) * 1000)
            after = resident_megabytes(program.process.pid)
            program.stop()
            time.sleep(0.2)
            print(name)
            print("  start to first paint:     " + spread(starts[index]))
            print("  Enter in a width box:     " + spread(enters))
            print("  scale bar arrow:          " + spread(arrows))
            print("  scale bar thumb release:  " + spread(drags))
            print("  resident memory:          %.0f MB shown, %.0f MB after the rounds" % (memory, after))
            sys.stdout.flush()
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
