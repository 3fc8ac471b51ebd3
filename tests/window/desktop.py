"""A virtual X display, and a program's window on it that can be clicked and looked at."""

import contextlib
import ctypes
import mmap
import os
import struct
import subprocess
import tempfile
import time

PATIENCE = 120  # Seconds; only a failing test waits that long.


def wait_for(condition, what, interval=0.05):
    """Polls until the condition gives something true, and gives that."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(interval)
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


class Screen:
    """The live pixels of a display, which its server keeps in a file of the window dump format."""

    def __init__(self, dump):
        header = struct.unpack(">25I", dump[:100])
        self.dump = dump
        self.stride = header[12]
        self.start = header[0] + 12 * header[19]

    def area(self, x, y, width, height):
        """The rows of a rectangle, as bytes."""
        first = self.start + y * self.stride + 4 * x
        starts = range(first, first + height * self.stride, self.stride)
        return [self.dump[start:start + 4 * width] for start in starts]

    def color(self, x, y):
        """As 0xRRGGBB."""
        return int.from_bytes(self.area(x, y, 1, 1)[0][:3], "little")

    def wait_for_color(self, x, y, color):
        wait_for(lambda: self.color(x, y) == color, f"{color:06x} at {x}, {y}")


@contextlib.contextmanager
def display(width, height):
    """Starts a display of our own and points this process and its children at it."""
    command = f"Xvfb -displayfd 1 -screen 0 {width}x{height}x24 -nolisten tcp -noreset -nocursor"
    with tempfile.TemporaryDirectory() as folder, running(
        [*command.split(), "-fbdir", folder], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL
    ) as server:
        os.environ["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        os.environ.pop("WAYLAND_DISPLAY", None)
        with open(f"{folder}/Xvfb_screen0", "rb") as file:
            yield Screen(mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ))


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of an XEvent."""

    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 17),
    ]


class Window:
    """Found by its title and moved to the screen's corner, so that both have one origin."""

    def __init__(self, title):
        found = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", title), "the window")
        self.id = int(found.split()[0])
        xdotool("windowmove", self.id, 0, 0, "windowfocus", self.id)

    def click(self, x, y):
        xdotool("mousemove", "--window", self.id, int(x), int(y), "click", 1)

    def move_pointer(self, x, y):
        xdotool("mousemove", "--window", self.id, x, y)

    def key(self, name):
        xdotool("key", name)

    def resize(self, width, height):
        xdotool("windowsize", "--sync", self.id, width, height)

    def origin(self):
        """Where the window's inside begins on the screen, whatever frame a window manager gave it."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        server = ctypes.c_void_p(x11.XOpenDisplay(None))
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        root = ctypes.c_ulong(x11.XDefaultRootWindow(server))
        x11.XTranslateCoordinates(server, ctypes.c_ulong(self.id), root, 0, 0,
                                  ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        x11.XCloseDisplay(server)
        return x.value, y.value

    def close(self):
        """As a window manager's close button does; xdotool can only destroy a window."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        server = ctypes.c_void_p(x11.XOpenDisplay(None))
        message = ClientMessage(type=33, window=self.id, format=32)
        message.message_type = x11.XInternAtom(server, b"WM_PROTOCOLS", False)
        message.data[0] = x11.XInternAtom(server, b"WM_DELETE_WINDOW", False)
        x11.XSendEvent(server, ctypes.c_ulong(self.id), False, 0, ctypes.byref(message))
        x11.XCloseDisplay(server)
