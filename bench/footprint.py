#!/usr/bin/env python3
"""What the app costs beside a bare SDL window of the same size: the time to its first menu, its
peak memory on the way into a first scene and over a whole game, and its share of a core on each
screen that a player can reach, in a window and in full screen. Run scripts/test first, on a quiet
machine. Full screen needs openbox, one of the packages installed by hand.
Usage: bench/footprint.py [--screens-only] [build directory]"""

import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True
sys.path.append(str(ROOT / "tests/window"))

import desktop
import player

STARTS = 15
SETTLING_SECONDS = 3  # Until transitions and fades are over.
SECONDS_INTO_THE_SCENE = 5
IDLE_SECONDS = 5
FULL_SCREEN = 1920, 1080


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
    """Over the next few seconds, with the pointer still, once what was started has settled."""

    def busy():
        threads = pathlib.Path(f"/proc/{process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    time.sleep(SETTLING_SECONDS)
    before = busy()
    time.sleep(IDLE_SECONDS)
    return 100 * (busy() - before) / IDLE_SECONDS


class Tour:
    """Walks the app through its screens as a player would, by the buttons of its document, in a
    window of any size: the stage is shown whole and centred in it."""

    def __init__(self, me):
        self.me = me
        self.buttons = me.document.getroot()

    def tap(self, menu, name):
        button = self.buttons.find(f"menu[@id='{menu}']/item[@name='{name}']")
        self.tap_in(*player.box(button))

    def tap_in(self, x, y, width, height):
        """The middle of a box in the game's own coordinates."""
        geometry = window_geometry(self.me.window)
        scale = min(geometry["WIDTH"] / 1024, geometry["HEIGHT"] / 600)
        left = (geometry["WIDTH"] - 1024 * scale) // 2
        top = (geometry["HEIGHT"] - 600 * scale) // 2
        place = player.GAME_LEFT + x + width / 2, y + height / 2
        self.me.window.click(left + scale * place[0], top + scale * place[1])
        self.me.window.move_pointer(1, 1)  # Parked over the wall, away from every button.

    def go(self, menu, name, until):
        self.me.repeat(lambda: self.tap(menu, name), until=until)

    def play_the_last_scene(self):
        """The bottom right of the selector's grid of 4 x 3 scenes."""
        self.go("root", "scenes", until="ActionManager:showMenu,sceneSelect")
        self.me.repeat(lambda: self.tap_in(655, 402, 48, 48), until="game state:playing")

    def win(self, full_screen=False):
        """Finds every difference of the last scene, the last find in full screen if asked: only
        in a window of the stage's size can the two pictures be told apart pixel by pixel."""
        me = self.me
        scene = me.scenes[-1]
        shown = me.traced("ActionManager:showMenu,won")
        if full_screen:
            places = []
            while not 0 < len(places) <= int(scene.get("displaycount")):  # Else in a transition.
                time.sleep(0.3)
                places = me.differences(scene)
            for place in places[1:]:
                me.click_in(*place)
            time.sleep(1)
            self.go("interface", "options", until="ActionManager:showMenu,optionsFromGame")
            self.go("optionsFromGame", "fullScreen", until="playing sound:buttonClick")
            time.sleep(1)
            self.go("optionsFromGame", "resume", until="ActionManager:hideMenu")
            me.repeat(lambda: self.tap_in(*places[0]), until="playing sound:sceneAdvance")
        else:
            me.solve(scene)
        desktop.wait_for(lambda: me.traced("ActionManager:showMenu,won") > shown, "the ending")


def window_geometry(window):
    found = desktop.xdotool("getwindowgeometry", "--shell", window.id)
    return {name: int(value) for name, value in (line.split("=") for line in found.split())}


def the_hard_ending(tour, full_screen):
    """Hard mode opens with a win, and its ending shows snow once a hard game is won; the selector's
    last scene stands for a whole game. The scenes are played in a window."""
    me = tour.me
    if full_screen:
        me.window.key("Escape")  # In full screen it only leaves full screen.
        desktop.wait_for(lambda: window_geometry(me.window)["WIDTH"] == 1024, "a window")
        me.origin = me.window.origin()
    tour.go("won", "mainMenu", until="ActionManager:showMenu,root")
    tour.play_the_last_scene()
    tour.win()
    tour.go("won", "playAgain", until="ActionManager:showMenu,selectDifficulty")
    tour.go("selectDifficulty", "mode", until="playing sound:buttonClick")
    tour.go("selectDifficulty", "back", until="ActionManager:showMenu,root")
    tour.play_the_last_scene()
    tour.win(full_screen)


def walk_into_a_scene(tour):
    """The shortest way into play: Play, then "Ramble", and a few seconds of the first scene. The
    player takes in the first screen before the first click, as the screens below are measured."""
    desktop.wait_for(lambda: tour.me.traced("game state:main_menu"), "the first screen")
    time.sleep(SETTLING_SECONDS)
    tour.go("root", "play", until="game state:level_select")
    tour.go("selectDifficulty", "medium", until="game state:playing")
    time.sleep(SECONDS_INTO_THE_SCENE)


def screens(tour, full_screen):
    """Leads the app to each screen in turn; gives the screen's name once it is showing."""
    tour.me.window.move_pointer(1, 1)
    yield "the first screen"
    for name, menu in ("credits", "credits"), ("scenes", "sceneSelect"), ("gallery", "gallery"):
        tour.go("root", name, until=f"ActionManager:showMenu,{menu}")
        yield {"credits": "credits", "sceneSelect": "the scene selector", "gallery": "the gallery"}[menu]
        tour.go(menu, "back", until="ActionManager:showMenu,root")
    tour.go("root", "play", until="game state:level_select")
    yield "the choice of difficulty"
    tour.go("selectDifficulty", "easy", until="game state:playing")
    yield "a scene in play"
    tour.go("interface", "options", until="ActionManager:showMenu,optionsFromGame")
    yield '"A little rest", the pause screen'
    tour.go("optionsFromGame", "mainMenu", until="ActionManager:showMenu,root")
    tour.go("root", "survival", until="ActionManager:showMenu,survival")
    yield "a survival run"
    tour.go("survival", "quit", until="ActionManager:showMenu,won")
    yield "the end of a run"
    the_hard_ending(tour, full_screen)
    yield "the hard ending, with snow"


def cost_of_each_screen(build, screen, storage, full_screen=False):
    """Percent of a core on each screen, in the order of `screens`, beside a bare window's."""
    storage.mkdir()
    costs = {}
    with desktop.running([build / "bench/bare-window"]) as process:
        desktop.Window("Bare")
        costs["a bare window"] = percent_of_a_core(process)

    document = build / "content/vellumere/game.xml"
    executable = build / "app/vellumere"
    with player.playing(screen, executable, document, storage) as (app, me):
        tour = Tour(me)
        desktop.wait_for(lambda: me.traced("game state:main_menu"), "the first screen")
        if full_screen:
            tour.go("root", "play", until="game state:level_select")
            tour.go("selectDifficulty", "easy", until="game state:playing")
            tour.go("interface", "options", until="ActionManager:showMenu,optionsFromGame")
            tour.go("optionsFromGame", "fullScreen", until="playing sound:buttonClick")
            time.sleep(1)
            tour.go("optionsFromGame", "mainMenu", until="ActionManager:showMenu,root")
        for name in screens(tour, full_screen):
            costs[name] = percent_of_a_core(app)
            print(f"  {name}: {costs[name]:.2f} %", file=sys.stderr)
    return costs


def measure(build, screen, storage):
    storage.mkdir()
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
    (storage / "walk").mkdir()
    with player.playing(screen, executable, document, storage / "walk") as (app, me):
        walk_into_a_scene(Tour(me))
        walk = peak_mebibytes(app)
    print(f"Peak memory from the first screen to {SECONDS_INTO_THE_SCENE} s into a scene"
          f" is {walk:.1f} MiB")

    with player.playing(screen, executable, document, storage) as (app, me):
        me.start_game()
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


def print_costs(in_window, in_full_screen):
    print("Percent of a core on each screen, left alone with music:")
    print(f"  {'screen':40} {'1024 x 600 window':>18} {'1920 x 1080 full screen':>24}")
    for name, cost in in_window.items():
        print(f"  {name:40} {cost:17.2f} % {in_full_screen.get(name, float('nan')):23.2f} %")


os.environ["SDL_AUDIODRIVER"] = "dummy"  # Mixes in real time, for nobody.
arguments = sys.argv[1:]
screens_only = "--screens-only" in arguments
arguments = [each for each in arguments if each != "--screens-only"]
given = pathlib.Path(arguments[0] if arguments else ROOT / "build/release")
with tempfile.TemporaryDirectory() as folder:
    with desktop.display(1024, 600) as virtual_screen:
        if not screens_only:
            measure(given, virtual_screen, pathlib.Path(folder, "game"))
        window_costs = cost_of_each_screen(given, virtual_screen, pathlib.Path(folder, "window"))
    with desktop.display(*FULL_SCREEN) as virtual_screen, desktop.running(
        ["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
    ):
        time.sleep(1)  # Until the window manager has taken the display.
        full_screen_costs = cost_of_each_screen(
            given, virtual_screen, pathlib.Path(folder, "full screen"), full_screen=True
        )
    print_costs(window_costs, full_screen_costs)
