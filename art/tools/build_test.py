"""Runs the art build on small source trees."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ART = Path(__file__).with_name("art")
RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)
# Both sheets have a "paint", and each drawing must get its own.
SHEETS = {
    "parts/base.svg": """<svg><linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <symbol id="dot" viewBox="-10 -30 40 40"><rect x="-10" y="-30" width="10" height="40"
        fill="url(#paint)"/></symbol></svg>""",
    "room/props.svg": """<svg><linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
        <symbol id="toy" viewBox="0 0 40 40"><use href="parts/base.svg#dot" x="10" y="30"/>
        <rect x="30" width="10" height="40" fill="url(#paint)"/></symbol></svg>""",
}


class BuildTest(unittest.TestCase):
    def make_tree(self, files):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.root / "assets"
        self.write({**SHEETS, **files})

    def write(self, files):
        for name, content in files.items():
            path = self.root / "art" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(content if isinstance(content, str) else json.dumps(content))

    def art(self, command="build", status=0):
        result = subprocess.run(
            [ART, command, "--sources", self.root / "art", "--assets", self.assets],
            env={**os.environ, "ART_CACHE": str(self.root / "cache")}, capture_output=True,
            text=True, check=False)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def stripes(self, name):
        with Image.open(self.assets / name) as image:
            return [image.convert("RGBA").getpixel((x, 40)) for x in (10, 40, 70)]

    def test_pictures_follow_their_sources_across_sheets(self):
        self.make_tree({"room/pictures.json": """{ // a comment
            "toy{1}.png": ["props.svg#toy", {"picture": "toy1.png", "flip": "x"},], }"""})
        self.art()
        self.assertEqual(self.stripes("toy1.png"), [RED, CLEAR, BLUE])
        self.assertEqual(self.stripes("toy2.png"), [BLUE, CLEAR, RED])
        self.assertIn(" 0 updated", self.art())

        self.write({"parts/base.svg": SHEETS["parts/base.svg"].replace("#f00", "#00f"),
                    "room/pictures.json": {"toy1.png": "props.svg#toy"}})
        self.art()
        self.assertEqual(self.stripes("toy1.png"), [BLUE, CLEAR, BLUE])
        self.assertFalse((self.assets / "toy2.png").exists())

    def test_parts_take_parameters_overrides_and_children(self):
        self.make_tree({
            "parts/parts.json": {"stand": {
                "params": {"top": None, "lid": False}, "picture": "base.svg#dot",
                "anchor": "origin", "at": [1, 1], "children": [
                    {"name": "top", "picture": "$top", "offset": [5, 0]},
                    {"name": "lid", "if": "$lid"}]}},
            "room/room.layout.json": {"name": "room.csb", "children": [{
                "each": [1, 2], "name": "stand$it", "use": "parts/parts#stand", "offset": ["$it", 0],
                "with": {"top": "props.svg#toy"}, "set": {"top": {"tag": "$it"}},
                "children": [{"name": "extra"}]}]}})
        self.art()
        stand = json.loads((self.assets / "room.csb").read_text())["children"][1]
        self.assertEqual([stand[key] for key in ("name", "position", "anchor")],
                         ["stand2", [2, 0], [0.25, 0.25]])
        top, extra = stand["children"]
        self.assertEqual((top["tag"], top["position"], extra["name"]), (2, [15, 10], "extra"))
        self.assertEqual(self.stripes(top["picture"]), [RED, CLEAR, BLUE])

    def test_faults_are_named_and_do_not_hold_up_the_rest(self):
        def layout(node):
            return {"name": "a.csb", "children": [node]}

        cases = [
            ("a.pictures.json", {"a.png": "room/props.svg#nothing"}, 'no "#nothing"'),
            ("a.pictures.json", {"a.png": "a.png"}, '"a.png"'),
            ("z.pictures.json", {"good.png": "room/props.svg#toy"}, "also defined"),
            ("z.pictures.json", {"common/good.png": "room/props.svg#toy"}, "hidden"),
            ("a.pictures.json", '{\n"a.png" 1}', "line 2"),
            ("a.layout.json", layout({"rotaton": 1}), 'unknown key "rotaton"'),
            ("a.layout.json", layout({"use": "#a.csb"}), "uses itself"),
            ("a.layout.json", layout({"particles": "a.plist"}), "no particle effect"),
            ("a.layout.json", layout({"animate": {"scale": [[1, 1], [0, 2]]}}), "order of time"),
            ("sounds.json", {"a.mp3": {"synth": "1 sine", "effects": "wobble"}}, "sox failed"),
        ]
        for file, content, message in cases:
            with self.subTest(message):
                self.make_tree({file: content, "pictures.json": {"good.png": "room/props.svg#toy"}})
                report = self.art(status=1)
                self.assertIn(f"error: {file}", report)
                self.assertIn(message, report)
                self.assertTrue((self.assets / "good.png").exists())

    def test_sounds_are_level_and_loops_keep_their_written_length(self):
        self.make_tree({"sounds.json": {
            "late.mp3": {"notes": "z2 c", "instrument": "marimba"},
            "hum.mp3": {"synth": "1 sine 113.3", "loop": True},
            "tune.mp3": {"notes": "cdef z4", "instrument": "music box", "loop": True}}})
        self.art()
        report = self.art("check-sounds")
        self.assertRegex(report, r"hum.mp3 +1\.00 ")
        self.assertRegex(report, r"tune.mp3 +2\.00 ")


if __name__ == "__main__":
    unittest.main()
