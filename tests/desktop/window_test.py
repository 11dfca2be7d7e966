"""Plays the probe, whose path is the argument, in a real window."""

import queue
import subprocess
import sys
import threading
import time
import unittest
from pathlib import Path

from x_screen import PATIENCE, XScreen, wait_until

PROBE = Path(sys.argv.pop(1)).resolve()
RED, BLUE, BLACK = 0xFF0000, 0x0000FF, 0


class RealWindow(unittest.TestCase):
    def setUp(self):
        self.screen = XScreen()
        self.addCleanup(self.screen.close)

    def start(self):
        self.game = self.enterContext(subprocess.Popen(
            [PROBE, "--size", "400x300"], env=self.screen.environment, cwd="/", stdout=subprocess.PIPE, text=True))
        self.addCleanup(self.game.kill)
        self.lines = queue.Queue()
        threading.Thread(target=lambda out, lines: [lines.put(line.strip()) for line in out],
                         args=(self.game.stdout, self.lines), daemon=True).start()
        greeting = self.lines.get(timeout=PATIENCE)
        self.window = self.screen.xdotool("search", "--sync", "--onlyvisible", "--name", "^probe$")
        self.screen.xdotool("windowmove", self.window, 0, 0, "windowfocus", "--sync", self.window)
        self.see(100, 100, RED)
        return greeting

    def see(self, x, y, color):
        wait_until(lambda: self.screen.pixel(x, y) == color, f"({x}, {y}) is {color:06X}")

    def hear(self, *lines):
        self.assertEqual(tuple(self.lines.get(timeout=PATIENCE) for _ in lines), lines)

    def cpu_ticks(self):
        return sum(map(int, Path(f"/proc/{self.game.pid}/stat").read_text().split()[13:15]))

    def test_draws_takes_clicks_at_any_size_and_remembers(self):
        self.assertEqual(self.start(), "run 1")
        self.see(100, 100, BLUE)
        self.see(100, 100, RED)
        self.screen.xdotool("mousemove", 100, 100, "click", 3, "click", 1)
        self.hear("began 100 200", "ended 100 200")

        # Twice as large, between bars of 100 pixels.
        self.screen.xdotool("windowsize", "--sync", self.window, 1000, 600)
        self.see(395, 295, RED)
        self.see(195, 200, BLACK)
        self.screen.xdotool("mousemove", 50, 200, "click", 1)
        self.screen.xdotool("mousemove", 300, 200, "mousedown", 1, "mousemove", 950, 400, "mouseup", 1)
        self.hear("began 100 200", "ended 400 100")

        self.screen.xdotool("key", "Escape")
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertTrue((self.screen.home / ".local/share/babbelwin/store.json").exists())
        self.assertEqual(self.start(), "run 2")

    def test_rests_while_minimised_and_lets_go_of_the_finger(self):
        self.start()
        self.screen.xdotool("mousemove", 10, 20, "mousedown", 1)
        self.hear("began 10 280")
        self.screen.xdotool("windowunmap", self.window)
        self.hear("background")
        before = self.cpu_ticks()
        time.sleep(1)
        self.assertLessEqual(self.cpu_ticks() - before, 2)
        self.screen.xdotool("mouseup", 1, "windowmap", self.window)
        self.hear("foreground", "cancelled")

        self.screen.xdotool("windowunmap", self.window)
        self.hear("background")
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_bad_input_gives_one_line(self):
        no_display = {name: value for name, value in self.screen.environment.items() if name != "DISPLAY"}
        for arguments, word in (([], "display"), (["--loud"], "--loud"), (["--assets", "/nowhere"], "/nowhere")):
            with self.subTest(word):
                result = subprocess.run([PROBE, *arguments], env=no_display, capture_output=True, text=True,
                                        timeout=PATIENCE)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Ababbelwin: .*{word}.*\n\Z")


if __name__ == "__main__":
    unittest.main()
