"""Plays the shipped game in a real window of the stage's own size."""

import contextlib
import pathlib
import time
import xml.etree.ElementTree

import desktop

GAME_LEFT = 112  # Where the game begins on the stage, and
PAIR_DISTANCE = 401  # how far apart its two pictures are.


def box(element):
    return [int(element.get(name)) for name in ("x", "y", "width", "height")]


class Player:
    """Finds buttons in the game's document, and follows the game by its trace lines."""

    def __init__(self, screen, document, log):
        self.screen = screen
        self.document = xml.etree.ElementTree.parse(document)
        self.scenes = self.document.findall("imageSet")
        self.log = log
        self.window = desktop.Window("Vellumere")
        self.origin = 0, 0  # Where the window's inside begins on the screen.

    def traced(self, text):
        return self.log.read_text().count(text)

    def click_in(self, x, y, width, height):
        self.window.click(GAME_LEFT + x + width / 2, y + height / 2)

    def repeat(self, deed, until):
        """The game takes no pointer during a transition, so whatever is done may need doing again."""
        before = self.traced(until)

        def attempt():
            deed()
            time.sleep(0.3)
            return self.traced(until) > before

        desktop.wait_for(attempt, f'"{until}"')

    def start_game(self):
        desktop.wait_for(lambda: self.traced("game state:main_menu"), "the first screen")
        for menu, name, state in ("root", "play", "level_select"), ("selectDifficulty", "easy", "playing"):
            button = self.document.find(f"menu[@id='{menu}']/item[@name='{name}']")
            self.repeat(lambda: self.click_in(*box(button)), until="game state:" + state)

    def differences(self, scene):
        self.window.move_pointer(0, 0)  # Takes the cross-hair off the pictures.
        time.sleep(0.1)
        left, top = self.origin
        return [
            (x, y, width, height)
            for x, y, width, height in map(box, scene.findall("difArea"))
            if self.screen.area(left + GAME_LEFT + x, top + y, width, height)
            != self.screen.area(left + GAME_LEFT + PAIR_DISTANCE + x, top + y, width, height)
        ]

    def solve(self, scene):
        def tap_what_differs():
            places = self.differences(scene)
            if len(places) <= int(scene.get("displaycount")):  # Else a transition is showing.
                for place in places:
                    self.click_in(*place)

        self.repeat(tap_what_differs, until="playing sound:sceneAdvance")


@contextlib.contextmanager
def playing(screen, executable, document, folder, **options):
    """Starts the app with its progress and its log in the folder. Gives the process and a Player."""
    log = pathlib.Path(folder, "log")
    command = [executable, "--trace", "--storage", folder]
    with log.open("w") as file, desktop.running(command, stderr=file, **options) as process:
        yield process, Player(screen, document, log)
