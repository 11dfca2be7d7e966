"""Builds the game's art, and helps to look it over."""

import argparse
import os
import sys
from pathlib import Path

from . import assets, contact_sheet, emoji
from .fonts import plan_fonts
from .layouts import plan_layouts
from .particles import plan_particles
from .pictures import Pictures
from .plan import Plan
from .recipes import plan_sounds
from .sources import TOOLS, ArtError, Sources

ART = TOOLS.parent
BUILD = ART.parent / "build"


def build(options):
    sources, plan = Sources(options.sources), Plan()
    pictures = Pictures(sources, plan)
    plan_particles(sources, plan, pictures)
    plan_layouts(sources, plan, pictures)
    plan_sounds(sources, plan)
    plan_fonts(plan)
    cache = assets.Cache(Path(os.environ.get("ART_CACHE") or BUILD / "art-cache"))
    updated = assets.update(plan, options.assets, cache)
    print(f"art: {len(plan.outputs)} files, {updated} updated")
    return plan.errors


def check_sounds(options):
    from . import listening  # slow to load

    plan = Plan()
    recipes = plan_sounds(Sources(options.sources), plan)
    return plan.errors + listening.check(recipes, options.assets)


def sheet(options):
    sources = Sources(options.sources)
    contact_sheet.write(sources, Pictures(sources, Plan()), options.pictures, options.out)
    return []


def search_emoji(options):
    print("\n".join(emoji.search(options.words)))
    return []


def _parser():
    parser = argparse.ArgumentParser(prog="art", description=__doc__)
    commands = parser.add_subparsers(required=True, metavar="COMMAND")

    def command(name, action, summary):
        subparser = commands.add_parser(name, help=summary, description=summary)
        subparser.set_defaults(action=action)
        subparser.add_argument("--sources", type=Path, default=ART, metavar="DIR")
        return subparser

    for subparser in (command("build", build, "bring the assets up to date"),
                      command("check-sounds", check_sounds, "measure the built sounds")):
        subparser.add_argument("--assets", type=Path, default=BUILD / "release/assets", metavar="DIR")
    subparser = command("sheet", sheet, "draw a contact sheet")
    subparser.add_argument("out", metavar="OUT.png")
    subparser.add_argument("pictures", nargs="+", metavar="SHEET_OR_PICTURE")
    command("emoji", search_emoji, "search the emoji's names").add_argument("words", nargs="+")
    return parser


def main():
    options = _parser().parse_args()
    try:
        errors = options.action(options)
    except (ArtError, OSError) as error:
        errors = [error]
    for error in errors:
        print(f"art: error: {error}", file=sys.stderr)
    return 1 if errors else 0
