#!/usr/bin/env python3
"""What the app costs beside a bare SDL window of the same size: the time to its first menu, its
peak memory over a whole game, and its share of a core. Run scripts/test first, on a quiet machine.
Usage: bench/footprint.py [build directory]"""

import os
import pathlib
import re
import statistics
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True
sys.path.append(str(ROOT / "tests/window"))

import desktop
import player

STARTS = 15
IDLE_SECONDS = 15


def seconds_to_first_picture(screen, command):
    screen.wait_for_color(512, 300, 0x000000)
    start = time.monotonic()
    with desktop.running(command):
        desktop.wait_for(lambda: screen.color(512, 300), "a picture", interval=0.001)
        return time.monotonic() - start


def peak_mebibytes(process):
    status = pathlib.Path(f"/proc/{process.pid}/status").read_text()
    return int(re.search(r"VmHWM:\s*(\d+)", status)[1]) / 1024


def percent_of_a_core(process):
    def busy():
        threads = pathlib.Path(f"/proc/{process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    time.sleep(3)  # Until transitions and fades are over.
    before = busy()
    time.sleep(IDLE_SECONDS)
    return 100 * (busy() - before) / IDLE_SECONDS


def measure(build, screen, storage):
    executable = build / "app/vellumere"
    bare = build / "bench/bare-window"
    # By default SDL loads a graphics driver, which on this display the app does without.
    windows = {
        "a bare window": [bare],
        "one without a graphics driver":
            ["env", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0", bare],
    }

    commands = [executable, "--storage", storage], *windows.values()
    rounds = [[seconds_to_first_picture(screen, each) for each in commands] for _ in range(STARTS)]
    start, *bare_starts = map(statistics.median, zip(*rounds))
    print(f"First menu after {1000 * start:.0f} ms")
    for name, seconds in zip(windows, bare_starts):
        print(f"  {start / seconds:.2f} times that of {name}")

    document = build / "content/vellumere/game.xml"
    with player.playing(screen, executable, document, storage) as (app, me):
        me.start_game()
        print(f"A still scene with music takes {percent_of_a_core(app):.2f} % of a core")
        for scene in me.scenes:
            me.solve(scene)
        time.sleep(5)  # The last screen's transition.
        peak = peak_mebibytes(app)

    print(f"Peak memory over a whole game is {peak:.1f} MiB")
    for name, command in windows.items():
        screen.wait_for_color(512, 300, 0x000000)
        with desktop.running(command) as process:
            screen.wait_for_color(512, 300, 0xFFFFFF)
            print(f"  {peak - peak_mebibytes(process):+.1f} MiB against {name}")


os.environ["SDL_AUDIODRIVER"] = "dummy"  # Mixes in real time, for nobody.
with desktop.display(1024, 600) as virtual_screen, tempfile.TemporaryDirectory() as folder:
    given = sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/release"
    measure(pathlib.Path(given), virtual_screen, folder)
