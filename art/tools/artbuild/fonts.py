"""The fonts, copied from the system."""

import shutil
from functools import partial
from pathlib import Path

from .plan import Output, digest
from .sources import ArtError

SYSTEM_FONTS = Path("/usr/share/fonts/truetype")
FONTS = {
    "fonts/main.ttf": SYSTEM_FONTS / "quicksand/Quicksand-Bold.ttf",
    "fonts/fallback.ttc": SYSTEM_FONTS / "wqy/wqy-microhei.ttc",
}


def plan_fonts(plan):
    for name, font in FONTS.items():
        with plan.attempt(name):
            if not font.exists():
                raise ArtError(f"{font} is not installed")
            key = digest(font.name, font.stat().st_size, font.stat().st_mtime)
            plan.add(name, Output(str(font), key, partial(shutil.copyfile, font)))
