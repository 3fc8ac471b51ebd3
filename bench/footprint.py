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
    bare = [build / "bench/bare-window"]
    executable = build / "app/vellumere"
    commands = bare, [executable, "--storage", storage]
    rounds = [[seconds_to_first_picture(screen, each) for each in commands] for _ in range(STARTS)]
    bare_time, app_time = map(statistics.median, zip(*rounds))
    print(f"first menu   {app_time / bare_time:5.2f} times the bare window's "
          f"({1000 * app_time:.0f} ms, {1000 * bare_time:.0f} ms)")

    with desktop.running(bare) as process:
        screen.wait_for_color(512, 300, 0xFFFFFF)
        bare_peak = peak_mebibytes(process)

    document = build / "content/vellumere/game.xml"
    with player.playing(screen, executable, document, storage) as (app, me):
        me.start_game()
        print(f"still scene  {percent_of_a_core(app):5.2f} % of a core, with music")
        for scene in me.scenes:
            me.solve(scene)
        time.sleep(5)  # The last screen's transition.
        peak = peak_mebibytes(app)
        print(f"peak memory  {peak - bare_peak:5.1f} MiB above the bare window's "
              f"({peak:.1f} MiB, {bare_peak:.1f} MiB)")


os.environ["SDL_AUDIODRIVER"] = "dummy"  # Mixes in real time, for nobody.
with desktop.display(1024, 600) as virtual_screen, tempfile.TemporaryDirectory() as folder:
    given = sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/release"
    measure(pathlib.Path(given), virtual_screen, folder)
