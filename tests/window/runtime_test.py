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

# On the larger display the frame goes through a texture, and is smaller than the window.
for width, height, scale in (1800, 900, 1.5), (2600, 1500, 2.5):
    with desktop.display(width, height) as screen, desktop.running(probe) as program:
        window = desktop.Window("Probe")
        screen.wait_for_color(100, 100, 0xFF0000)
        assert screen.color(99, 100) == 0x000000

        window.resize(width, height)
        bar = (width - 1024 * scale) / 2
        left, top, side = int(bar + 100 * scale), int(100 * scale), int(200 * scale)
        screen.wait_for_color(left + side - 3, top + side - 3, 0xFF0000)
        screen.wait_for_color(left - 3, top + 3, 0x000000)

        window.click(left + side - 5, top + side - 5)
        screen.wait_for_color(left + 3, top + 3, 0x00FF00)
        window.key("Right")
        screen.wait_for_color(left + 3, top + 3, 0x0000FF)
        window.key("q")
        assert program.wait(desktop.PATIENCE) == 0
