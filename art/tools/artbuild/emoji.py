"""The emoji set, installed on first use."""

import fcntl
import functools
import json

from . import programs
from .sources import TOOLS, ArtError

PACKAGE = "@iconify-json/fluent-emoji-flat"
PROJECT = TOOLS.parent
BOX = 100  # design units


def _is_installed(folder, version):
    manifest = folder / "package.json"
    return manifest.exists() and json.loads(manifest.read_text())["version"] == version


@functools.cache
def _collection():
    folder = PROJECT / "node_modules" / PACKAGE
    with open(PROJECT / "package.json", encoding="utf-8") as project:
        fcntl.flock(project, fcntl.LOCK_EX)  # two presets may be building at once
        if not _is_installed(folder, json.load(project)["dependencies"][PACKAGE]):
            programs.run("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund",
                         "--prefer-offline", cwd=PROJECT)
    return json.loads((folder / "icons.json").read_bytes())


def search(words):
    collection = _collection()
    return sorted(name for name in [*collection["icons"], *collection["aliases"]]
                  if any(word.lower() in name for word in words))


def document(name):
    """One emoji as an SVG document."""
    collection = _collection()
    alias = collection["aliases"].get(name, {"parent": name})
    icon = collection["icons"].get(alias["parent"])
    if icon is None:
        raise ArtError(f'there is no emoji "{name}"')
    width, height = (icon.get(side, collection[side]) for side in ("width", "height"))
    transform = f"scale({BOX / max(width, height)})"
    if alias.get("hFlip"):
        transform += f" matrix(-1 0 0 1 {width} 0)"
    if alias.get("vFlip"):
        transform += f" matrix(1 0 0 -1 0 {height})"
    return f'<svg viewBox="0 0 {BOX} {BOX}"><g transform="{transform}">{icon["body"]}</g></svg>'
