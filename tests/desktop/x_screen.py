"""A virtual X screen to run a program on, look at and click."""

import os
import struct
import subprocess
import tempfile
import time
from pathlib import Path

PATIENCE = 30  # seconds


def wait_until(condition, what, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting until {what}")
        time.sleep(0.02)
    return result


class XScreen:
    """`environment` is that of a new user on this screen, with no sound device."""

    def __init__(self, size="1280x800"):
        self._folder = tempfile.TemporaryDirectory()
        self.home = Path(self._folder.name)
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{size}x24", "-fbdir", self.home],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        display = ":" + self._server.stdout.readline().strip()
        inherited = {name: value for name, value in os.environ.items()
                     if not name.startswith(("XDG_", "WAYLAND_", "SDL_"))}
        self.environment = {**inherited, "DISPLAY": display, "HOME": str(self.home), "SDL_AUDIODRIVER": "none"}

    def close(self):
        self._server.terminate()
        self._server.communicate()
        self._folder.cleanup()

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True, text=True,
                              stdout=subprocess.PIPE, timeout=PATIENCE).stdout.strip()

    def pixel(self, x, y):
        """0xRRGGBB, from the screen's memory, which Xvfb keeps as an XWD file."""
        with open(self.home / "Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">20I", dump.read(80))
            header_bytes, row_bytes, colors = header[0], header[12], header[19]
            dump.seek(header_bytes + 12 * colors + y * row_bytes + 4 * x)
            return int.from_bytes(dump.read(3), "little")
