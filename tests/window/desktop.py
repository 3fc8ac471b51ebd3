"""A virtual X display, and a program's window on it that can be clicked and looked at."""

import contextlib
import os
import struct
import subprocess
import time

PATIENCE = 120  # Seconds; only a failing test waits that long.


def wait_for(condition, what):
    """Polls until the condition gives something true, and gives that."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.05)
    return result


@contextlib.contextmanager
def running(command, **options):
    process = subprocess.Popen(command, **options)
    try:
        yield process
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


@contextlib.contextmanager
def display():
    """Starts a display of our own and points this process and its children at it."""
    command = "Xvfb -displayfd 1 -screen 0 1920x1200x24 -nolisten tcp -noreset".split()
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        os.environ["DISPLAY"] = ":" + server.stdout.readline().strip()
        os.environ.pop("WAYLAND_DISPLAY", None)
        yield


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


class Screenshot:
    """Read from the X window dump format."""

    def __init__(self, dump):
        header = struct.unpack(">25I", dump[:100])
        self.width, self.height, self.stride = header[4], header[5], header[12]
        self.pixels = dump[header[0] + 12 * header[19]:]

    def color(self, x, y):
        """As 0xRRGGBB."""
        start = y * self.stride + 4 * x
        return int.from_bytes(self.pixels[start:start + 3], "little")


class Window:
    def __init__(self, title):
        found = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", title), "the window")
        self.id = found.split()[0]
        xdotool("windowmove", self.id, 0, 0, "windowfocus", self.id)

    def screenshot(self):
        return Screenshot(subprocess.check_output(["xwd", "-silent", "-nobdrs", "-id", self.id]))

    def wait_for_color(self, x, y, color):
        wait_for(lambda: self.screenshot().color(x, y) == color, f"{color:06x} at {x}, {y}")

    def click(self, x, y):
        xdotool("mousemove", "--window", self.id, x, y, "click", 1)

    def key(self, name):
        xdotool("key", name)

    def resize(self, width, height):
        xdotool("windowsize", "--sync", self.id, width, height)
