# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the program on a private X display (Xvfb) for the display tests and the soak.

Standard library only. The window is found by its caption, clicked and typed at with xdotool,
and looked at through screenshots taken with the screengrab tool (PNG, decoded here).
Coordinates given to Session methods are window client coordinates; with no window manager
the client area is the window itself.
"""

import os
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

CAPTION = "Hertzsprung-Russell-Diagramm"
# The window's caption in every language the program speaks (German first).
CAPTIONS = (CAPTION, "Hertzsprung-Russell Diagram")
WINDOW_SIZE = (959, 694)
PANEL_LEFT = 660  # the control panel's left edge in the window

# Controls, in window coordinates: (left, top, width, height).
CONTROLS = {
    "list": (PANEL_LEFT + 16, 40, 273, 144),
    "details": (PANEL_LEFT + 16, 200, 273, 172),
    "labels": (PANEL_LEFT + 24, 392, 137, 17),       # "HRD beschriften"
    "grid": (PANEL_LEFT + 168, 392, 97, 17),         # "Hilfslinien"
    "examples": (PANEL_LEFT + 24, 412, 137, 17),     # "Beispielsterne"
    "axes": (PANEL_LEFT + 168, 412, 97, 17),         # "Achsen"
    "plot": (PANEL_LEFT + 64, 440, 161, 25),         # "alle Sterne eintragen" / "Abbruch"
    "all": (PANEL_LEFT + 80, 480, 113, 17),          # "alle Sterne"
    "nearer": (PANEL_LEFT + 80, 504, 97, 17),        # "Sterne bis"
    "distance": (PANEL_LEFT + 176, 500, 41, 22),     # distance limit edit
    "brighter": (PANEL_LEFT + 80, 528, 129, 17),     # "Sterne heller als"
    "magnitude": (PANEL_LEFT + 216, 524, 33, 22),    # magnitude limit edit
    "north": (PANEL_LEFT + 80, 552, 177, 17),        # "nördlicher Sternhimmel"
    "south": (PANEL_LEFT + 80, 576, 177, 17),        # "südlicher Sternhimmel"
    "select": (PANEL_LEFT + 64, 602, 161, 25),       # "Sterne auswählen"
}
CHECK_BOXES = ("labels", "grid", "examples", "axes")
RADIO_BUTTONS = ("all", "nearer", "brighter", "north", "south")
EDITS = ("distance", "magnitude")

# The lists draw lines of 14 pixels inside a 1-pixel frame.
LIST_LINE_HEIGHT = 14
LIST_VISIBLE_LINES = 10


class SetupError(Exception):
    """The display or the program could not be brought up (not a fault of the program)."""


def missing_tools():
    return [tool for tool in ("Xvfb", "xdotool", "xwininfo") if shutil.which(tool) is None]


def control_point(name, dx=None, dy=None):
    """A point inside a control: its centre, or the given offset from its top-left corner."""
    left, top, width, height = CONTROLS[name]
    return (left + (width // 2 if dx is None else dx), top + (height // 2 if dy is None else dy))


def list_line_point(control, index):
    """The middle of a visible line of one of the two lists, near its left end."""
    left, top, _, _ = CONTROLS[control]
    return (left + 40, top + 1 + LIST_LINE_HEIGHT * index + LIST_LINE_HEIGHT // 2)


def list_line_rows(control, index):
    """The pixel rows of a visible list line."""
    top = CONTROLS[control][1] + 1 + LIST_LINE_HEIGHT * index
    return range(top, top + LIST_LINE_HEIGHT)


# ---------------------------------------------------------------------------------------------
# PNG reading


def _unfilter_row(kind, row, previous, bpp):
    if kind == 0:
        return bytes(row)
    stride = len(row)
    if kind == 2:
        # Up: bytewise sums of two rows, done on whole rows at once without carries between
        # bytes (the high bit of each byte is added separately).
        a = int.from_bytes(row, "big")
        b = int.from_bytes(previous, "big")
        low = int.from_bytes(b"\x7f" * stride, "big")
        high = int.from_bytes(b"\x80" * stride, "big")
        return (((a & low) + (b & low)) ^ ((a ^ b) & high)).to_bytes(stride, "big")
    out = bytearray(row)
    if kind == 1:
        for i in range(bpp, stride):
            out[i] = (out[i] + out[i - bpp]) & 255
    elif kind == 3:
        for i in range(stride):
            left = out[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + ((left + previous[i]) >> 1)) & 255
    elif kind == 4:
        for i in range(stride):
            if i >= bpp:
                a = out[i - bpp]
                c = previous[i - bpp]
            else:
                a = c = 0
            b = previous[i]
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            predictor = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            out[i] = (out[i] + predictor) & 255
    else:
        raise ValueError("unknown PNG filter type %d" % kind)
    return bytes(out)


def read_png(path):
    """Reads an 8-bit RGB or RGBA, non-interlaced PNG: (width, height, bytes a pixel, rows)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG file" % path)
    pos = 8
    header = None
    chunks = []
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace != 0:
        raise ValueError("unsupported PNG layout in %s" % path)
    bpp = 3 if colour_type == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * bpp
    previous = bytes(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        previous = _unfilter_row(raw[start], raw[start + 1:start + 1 + stride], previous, bpp)
        rows.append(previous)
    return width, height, bpp, rows


class Shot:
    """One screenshot, addressed in the window's client coordinates."""

    def __init__(self, path, origin):
        self.width, self.height, self.bpp, self.rows = read_png(path)
        self.ox, self.oy = origin

    def pixel(self, x, y):
        i = (self.ox + x) * self.bpp
        row = self.rows[self.oy + y]
        return (row[i], row[i + 1], row[i + 2])

    def pixels(self, xs, ys):
        for y in ys:
            for x in xs:
                yield x, y, self.pixel(x, y)

    def count(self, xs, ys, predicate):
        return sum(1 for _, _, p in self.pixels(xs, ys) if predicate(p))

    def region(self, left, top, width, height):
        """The bytes of a rectangle, for comparing two shots."""
        parts = []
        for y in range(top, top + height):
            row = self.rows[self.oy + y]
            parts.append(row[(self.ox + left) * self.bpp:(self.ox + left + width) * self.bpp])
        return b"".join(parts)


def is_dark(p):
    """Ink of black text, also at antialiased edges over any background colour."""
    return max(p) < 100


def is_white(p):
    return p == (255, 255, 255)


def ink_columns(shot, left, top, width, height):
    """The columns of a rectangle that hold dark text pixels."""
    return [x for x in range(left, left + width)
            if any(is_dark(shot.pixel(x, y)) for y in range(top, top + height))]


def line_state(shot, control, index):
    """(highlighted, has content) for a visible line of a list."""
    left = CONTROLS[control][0]
    rows = list_line_rows(control, index)
    background = shot.pixel(left + 2, rows[1])
    content = any(shot.pixel(x, y) != background
                  for y in rows for x in range(left + 4, left + 240))
    return (not is_white(background), content)


def list_lines(shot, control="list"):
    """The visible lines of a list that hold text, and those that are highlighted."""
    states = [line_state(shot, control, i) for i in range(LIST_VISIBLE_LINES)]
    filled = [i for i, (_, content) in enumerate(states) if content]
    highlighted = [i for i, (lit, _) in enumerate(states) if lit]
    return filled, highlighted


# ---------------------------------------------------------------------------------------------
# The X session


class Session:
    """A private Xvfb display with the program running on it."""

    def __init__(self, hrd, screengrab, workdir=None, screen="1024x768x24"):
        self.hrd = os.path.abspath(hrd)
        self.screengrab = os.path.abspath(screengrab)
        self.screen = screen
        self._own_workdir = workdir is None
        self.workdir = workdir or tempfile.mkdtemp(prefix="hrd-display-")
        self.xvfb = None
        self.app = None
        self.window = None
        self.origin = None
        self.display = None
        self._shots = 0
        self._stopped = False

    # --- start and stop -----------------------------------------------------------------------

    def __enter__(self):
        try:
            self.start_display()
            self.start_program()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def start_display(self, timeout=30):
        read_end, write_end = os.pipe()
        self._xvfb_log = open(os.path.join(self.workdir, "xvfb.log"), "wb")
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=self._xvfb_log, stderr=subprocess.STDOUT)
        os.close(write_end)
        text = b""
        deadline = time.monotonic() + timeout
        try:
            while not text.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or self.xvfb.poll() is not None:
                    raise SetupError("Xvfb did not report a display number")
                ready, _, _ = select.select([read_end], [], [], left)
                if ready:
                    chunk = os.read(read_end, 64)
                    if not chunk:
                        raise SetupError("Xvfb closed its display pipe")
                    text += chunk
        finally:
            os.close(read_end)
        self.display = ":" + text.decode().strip()
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        # A home of its own, so that the program's file dialogs look only into the test's
        # folder.
        home = os.path.join(self.workdir, "home")
        os.makedirs(home, exist_ok=True)
        env = dict(os.environ)
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                   HOME=home)
        for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"):
            env.pop(name, None)
        self.env = env

    def start_program(self, timeout=60):
        self.stderr_path = os.path.join(self.workdir, "hrd.stderr")
        self._stderr = open(self.stderr_path, "wb")
        self.app = subprocess.Popen([self.hrd], env=self.env, stdout=subprocess.DEVNULL,
                                    stderr=self._stderr, cwd=self.workdir)
        self.window = self.wait_for(self._find_main_window, timeout,
                                    "the main window to appear")
        self.origin = self.window_origin(self.window)

    def close(self):
        if self.app is not None:
            if self._stopped:
                self.resume()
            if self.app.poll() is None:
                self.app.terminate()
                try:
                    self.app.wait(10)
                except subprocess.TimeoutExpired:
                    self.app.kill()
                    self.app.wait()
        if self.xvfb is not None and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        for name in ("_stderr", "_xvfb_log"):
            f = getattr(self, name, None)
            if f is not None:
                f.close()
        if self._own_workdir and not os.environ.get("HRD_KEEP_SHOTS"):
            shutil.rmtree(self.workdir, ignore_errors=True)

    # --- the program --------------------------------------------------------------------------

    def running(self):
        return self.app is not None and self.app.poll() is None

    def stderr_text(self):
        self._stderr.flush()
        with open(self.stderr_path, "rb") as f:
            return f.read().decode(errors="replace")

    def stop(self):
        """Freezes the program, so that a screenshot catches it in the middle of something."""
        self.app.send_signal(signal.SIGSTOP)
        self._stopped = True

    def resume(self):
        self.app.send_signal(signal.SIGCONT)
        self._stopped = False

    # --- X tools ------------------------------------------------------------------------------

    def run(self, *args, check=True, timeout=30):
        result = subprocess.run(list(args), env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError("%s failed: %s" % (" ".join(args), result.stderr.decode()))
        return result.stdout.decode()

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *args, check=check)

    def visible_windows(self):
        """Ids of the visible windows captioned with the program's title in any of its languages
        (the main window and any message box, which carries the application title)."""
        windows = []
        for caption in CAPTIONS:
            out = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % caption, check=False)
            windows += [int(line) for line in out.split() if int(line) not in windows]
        return windows

    def geometry(self, window):
        out = self.run("xwininfo", "-id", str(window), check=False)
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                    int(values["Width"]), int(values["Height"]))
        except (KeyError, ValueError):
            return None

    def window_origin(self, window):
        x, y, _, _ = self.geometry(window)
        return (x, y)

    def _find_main_window(self):
        if not self.running():
            raise SetupError("the program ended before its window appeared")
        for window in self.visible_windows():
            g = self.geometry(window)
            if g and (g[2], g[3]) == WINDOW_SIZE:
                return window
        return None

    def program_windows(self):
        """Ids of the program's visible windows: the main window, pop-ups, menus, dialogs."""
        out = self.xdotool("search", "--onlyvisible", "--pid", str(self.app.pid), check=False)
        return [int(line) for line in out.split()]

    def windows_named(self, caption):
        out = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % caption, check=False)
        return [int(line) for line in out.split()]

    def message_boxes(self):
        return [w for w in self.visible_windows() if w != self.window]

    def dismiss_message_boxes(self, timeout=20):
        """Closes every message box with Return; answers how many there were."""
        count = 0
        for _ in range(20):
            boxes = self.message_boxes()
            if not boxes:
                return count
            for box in boxes:
                self.xdotool("windowfocus", str(box), check=False)
                self.xdotool("key", "Return", check=False)
                count += 1
            self.wait_for(lambda: not (set(boxes) & set(self.message_boxes())), timeout,
                          "a message box to close")
        raise AssertionError("message boxes keep coming back")

    # --- input, in window coordinates ---------------------------------------------------------

    def _screen(self, point):
        return str(self.origin[0] + point[0]), str(self.origin[1] + point[1])

    def click(self, point, button=1, repeat=1):
        # Press and release rather than xdotool's click, which waits 100 ms after each click.
        args = ["mousemove"] + list(self._screen(point))
        for _ in range(repeat):
            args += ["mousedown", str(button), "mouseup", str(button)]
        self.xdotool(*args)

    def click_control(self, name):
        self.click(control_point(name))

    def park_pointer(self):
        """Moves the pointer onto the empty top-left corner of the paint box, where it makes
        no control look hovered."""
        self.xdotool("mousemove", *self._screen((3, 3)))

    def key(self, *keys):
        self.xdotool("key", "--delay", "20", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "20", "--", text)

    def set_edit(self, name, text):
        self.click_control(name)
        self.key("ctrl+a")
        if text:
            self.type(text)
        else:
            self.key("BackSpace")

    # --- screenshots --------------------------------------------------------------------------

    def shot(self, keep_as=None):
        self._shots += 1
        path = os.path.join(self.workdir, keep_as or "shot-%05d.png" % self._shots)
        self.run(self.screengrab, path)
        shot = Shot(path, self.origin)
        if keep_as is None and not os.environ.get("HRD_KEEP_SHOTS"):
            os.remove(path)
        return shot

    def wait_for(self, probe, timeout, what, interval=0.05):
        """Calls probe until it answers something true; returns that answer."""
        deadline = time.monotonic() + timeout
        while True:
            answer = probe()
            if answer:
                return answer
            if time.monotonic() > deadline:
                raise AssertionError("timed out after %gs waiting for %s" % (timeout, what))
            time.sleep(interval)

    def wait_for_shot(self, predicate, timeout, what):
        """Takes screenshots until one satisfies predicate; returns that screenshot."""
        def probe():
            shot = self.shot()
            return shot if predicate(shot) else None

        return self.wait_for(probe, timeout, what)
