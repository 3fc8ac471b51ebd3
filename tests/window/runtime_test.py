"""The runtime in a real window. Usage: runtime_test.py <probe> <app directory>"""

import os
import subprocess
import sys

import desktop

probe = sys.argv[1:]

blind = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
refused = subprocess.run(probe, env=blind, capture_output=True, text=True, check=False)
assert refused.returncode == 1, refused
assert "no display" in refused.stderr and refused.stderr.count("\n") == 1, refused.stderr

with desktop.display(1800, 900) as screen, desktop.running(probe) as program:
    window = desktop.Window("Probe")
    screen.wait_for_color(100, 100, 0xFF0000)
    assert screen.color(99, 100) == 0x000000

    # Half as large again, between bars of 132 pixels: the square now begins at (282, 150).
    window.resize(1800, 900)
    screen.wait_for_color(581, 449, 0xFF0000)
    assert screen.color(281, 150) == 0x000000

    window.click(570, 440)
    screen.wait_for_color(282, 150, 0x00FF00)
    window.key("Right")
    screen.wait_for_color(282, 150, 0x0000FF)
    window.key("q")
    assert program.wait(desktop.PATIENCE) == 0
