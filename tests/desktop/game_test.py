"""Plays the real game in a real window, by mouse and keyboard alone. Arguments: the game, and its landmarks."""

import json
import subprocess
import sys
import time
import unittest
from pathlib import Path

from x_screen import XScreen, wait_until

GAME, LANDMARKS = (Path(sys.argv.pop(1)).resolve() for _ in range(2))
CAR_LEVEL = 5
PATIENCE = 120  # seconds; on a busy machine the game's clock runs slow
RETRY_SECONDS = 1
SETTLE_SECONDS = 1  # for a scene, a menu or a popup to come in
SAME_COLOR = 20  # the most by which a channel may differ
ENOUGH_PIXELS = 0.8  # a cloud or a sparkle may cover the others


class Landmark:
    """A line of what landmarks.cpp has written."""

    def __init__(self, line):
        self.name, *words = line.split()
        numbers = [int(word) for word in words]
        self.place = numbers[:2]
        self.pixels = [numbers[at:at + 5] for at in range(2, len(numbers), 5)]

    def is_on(self, screen):
        def matches(x, y, *color):
            found = screen.pixel(x, y).to_bytes(3, "big")
            return all(abs(one - other) <= SAME_COLOR for one, other in zip(found, color))

        return sum(matches(*pixel) for pixel in self.pixels) / len(self.pixels) >= ENOUGH_PIXELS


class RealGame(unittest.TestCase):
    def setUp(self):
        self.landmarks = {mark.name: mark for mark in map(Landmark, LANDMARKS.read_text().splitlines())}
        # The window fills this screen, so both have the same coordinates.
        self.screen = XScreen("1024x768")
        self.addCleanup(self.screen.close)
        self.store = self.screen.home / ".local/share/babbelwin/store.json"

    def start(self, *options):
        self.errors = self.screen.home / "errors.txt"
        with open(self.errors, "w") as errors:
            self.game = self.enterContext(subprocess.Popen(
                [GAME, "--size", "1024x768", *map(str, options)], env=self.screen.environment, cwd="/",
                stderr=errors))
        self.addCleanup(self.game.kill)
        window = self.screen.xdotool("search", "--sync", "--onlyvisible", "--name", "^Babbelwin$")
        self.screen.xdotool("windowmove", window, 0, 0, "windowfocus", "--sync", window)

    def stored(self, key):
        return json.loads(self.store.read_text()).get(key) if self.store.exists() else None

    def logged(self, words):
        return [line for line in self.errors.read_text().splitlines() if words in line]

    def sees(self, name):
        return self.landmarks[name].is_on(self.screen)

    def wait_for(self, name, move=lambda: None):
        self.keep_trying(move, lambda: self.sees(name), f"{name} is on the screen")

    def keep_trying(self, move, goal, what):
        """What is on the screen may not take touches yet, so the move is made again now and then."""
        due = 0

        def attempt():
            nonlocal due
            has_ended = self.game.poll() is not None
            if goal():
                return True
            self.assertFalse(has_ended, f"the game ended with {self.game.returncode} before {what}")
            if time.monotonic() >= due:
                move()
                due = time.monotonic() + RETRY_SECONDS
            return False

        wait_until(attempt, what, PATIENCE)

    def click(self, name):
        self.screen.xdotool("mousemove", *self.landmarks[name].place, "click", 1)

    def clicking(self, name):
        """A move that clicks the landmark if it is there."""
        return lambda: self.sees(name) and self.click(name)

    def drag(self, start, end):
        self.screen.xdotool("mousemove", *self.landmarks[start].place, "mousedown", 1,
                            "mousemove", *self.landmarks[end].place, "mouseup", 1)

    def drag_pieces_to_outlines(self):
        for name in self.landmarks:
            if name.startswith("piece_") and self.sees(name):
                self.drag(name, name.replace("piece_", "outline_"))

    def go_from_title_to_map(self):
        self.wait_for("title_start")
        self.wait_for("one_baby", self.clicking("title_start"))
        self.wait_for("next", lambda: self.click("one_baby"))
        self.wait_for("map_car", self.clicking("next"))

    def press_until_it_shows(self, name, shown):
        """Presses a landmark until the screen changes where another is to be, and lets that settle."""
        place = self.landmarks[shown].place
        before = self.screen.pixel(*place)
        self.keep_trying(lambda: self.click(name), lambda: self.screen.pixel(*place) != before, f"{shown} shows")
        time.sleep(SETTLE_SECONDS)

    def take_a_photo(self):
        """Asks for a photo, the first one of the run."""
        time.sleep(SETTLE_SECONDS)
        self.press_until_it_shows("gear", "menu_photo")
        self.press_until_it_shows("menu_photo", "photo_save")
        self.keep_trying(lambda: self.click("photo_save"),
                         lambda: self.logged("the photo goes to") or self.logged("cannot keep photos"),
                         "a photo is asked for")

    def quit(self):
        self.wait_for("dialog_quit", lambda: self.screen.xdotool("key", "Escape"))
        self.assertIsNone(self.game.poll())
        self.keep_trying(self.clicking("dialog_quit"), lambda: self.game.poll() is not None, "the game has quit")
        self.assertEqual(self.game.returncode, 0)

    def test_a_first_visit_and_what_the_second_remembers(self):
        self.start()
        self.wait_for("agree")
        self.assertFalse(self.stored("yinsi_agree"))
        self.keep_trying(self.clicking("agree"), lambda: self.stored("yinsi_agree"), "consent is stored")
        self.go_from_title_to_map()
        self.assertFalse(self.sees("map_marker_at_car"))
        self.keep_trying(self.clicking("map_car"), lambda: self.stored("map") == CAR_LEVEL, "the place is stored")

        # The tray shows its buttons only when the level has taken every piece of the car.
        self.wait_for("piece_1")
        self.assertFalse(self.sees("car_body_button"))
        self.wait_for("car_body_button", self.drag_pieces_to_outlines)
        self.quit()

        # As a tool that cuts an emoji in half writes it.
        self.store.write_text(self.store.read_text().rstrip().removesuffix("}") + r',"name":"\ud83d"}')
        self.start()
        self.wait_for("title_start")
        self.assertFalse(self.sees("agree"), "consent is asked for again")
        self.go_from_title_to_map()
        self.wait_for("map_marker_at_car")
        self.quit()
        self.assertEqual(self.stored("map"), CAR_LEVEL)
        self.assertEqual(self.logged("damaged"), [])

    def test_a_folder_linked_to_nowhere_is_named_as_missing(self):
        stick = self.screen.home / "stick"
        folders = {name: self.screen.home / name for name in ("data", "pictures")}
        for name, folder in folders.items():
            folder.symlink_to(stick / name)
        self.start("--data-dir", folders["data"], "--pictures-dir", folders["pictures"])
        self.wait_for("agree")
        self.keep_trying(self.clicking("agree"), lambda: self.logged("cannot save"), "the save has failed")
        self.go_from_title_to_map()
        self.take_a_photo()
        for name, words in {"data": "cannot save", "pictures": "cannot keep photos"}.items():
            self.assertEqual(len(self.logged(words)), 1)
            self.assertIn(f"{folders[name]} leads to {stick / name}, which is missing", self.logged(words)[0])
        self.quit()

    def test_a_store_that_comes_in_on_a_stick_is_kept(self):
        # A path of 1,100 characters, whose end the log keeps.
        deep = self.screen.home.joinpath(*["d" * 215] * 5)
        deep.mkdir(parents=True)
        data, stick = deep / "data", self.screen.home / "stick/babbelwin"
        data.symlink_to(stick)
        self.start("--data-dir", data)
        self.wait_for("agree")
        self.keep_trying(self.clicking("agree"), lambda: self.logged("cannot save"), "the save has failed")
        self.assertTrue(self.logged("cannot save")[0].endswith(f"leads to {stick}, which is missing"))

        stick.mkdir(parents=True)
        earlier_day = '{"yinsi_agree":true,"map":3,"map2_open":true,"map3_open":true}\n'
        (stick / "store.json").write_text(earlier_day)
        self.go_from_title_to_map()
        self.keep_trying(self.clicking("map_car"), lambda: self.logged("has appeared"), "the walk is saved")
        self.quit()
        self.assertTrue(self.logged("has appeared")[0].endswith(
            "has appeared where there was none when this game started, so this one does not save its progress"))
        self.assertEqual(self.logged("another game"), [])
        self.assertEqual((stick / "store.json").read_text(), earlier_day)

    def test_half_of_a_pair_alone_is_saved_as_utf8(self):
        self.store.parent.mkdir(parents=True)
        self.store.write_text(r'{"yinsi_agree":true,"\udc00":1}')
        self.start()
        self.go_from_title_to_map()
        self.keep_trying(self.clicking("map_car"), lambda: self.stored("map") == CAR_LEVEL, "the place is stored")
        self.quit()
        saved = json.loads(self.store.read_bytes().decode("utf-8", errors="strict"))
        self.assertTrue(saved["yinsi_agree"])

    def test_the_first_photo_of_a_run_is_kept_in_a_full_folder(self):
        eighteen_nines = 999_999_999_999_999_999
        folders = {
            "photo-10001.png": [f"photo-{number}.png" for number in range(1, 10001)],
            # as earlier runs named their photos after the largest number of eighteen digits
            f"photo-{eighteen_nines + 10002}.png":
                [f"photo-{number}.png" for number in range(eighteen_nines, eighteen_nines + 10002)],
        }
        for first, names in folders.items():
            with self.subTest(first):
                pictures = self.screen.home / first.removesuffix(".png")
                pictures.mkdir()
                for name in names:
                    (pictures / name).touch()
                self.start("--pictures-dir", pictures)
                if not self.stored("yinsi_agree"):
                    self.wait_for("agree")
                    self.keep_trying(self.clicking("agree"), lambda: self.stored("yinsi_agree"),
                                     "consent is stored")
                self.go_from_title_to_map()
                self.take_a_photo()
                self.assertEqual(self.logged("cannot keep photos"), [])
                photo = pictures / first
                wait_until(lambda: photo.exists() and photo.stat().st_size > 0, "the photo is written")
                self.quit()


if __name__ == "__main__":
    unittest.main()
