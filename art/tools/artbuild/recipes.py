"""Reading sound recipes."""

import re
from dataclasses import dataclass

from . import instruments, values
from .plan import Output, digest
from .sources import TOOLS, ArtError

RECIPE_KEYS = ("loop", "length", "music", "level")
LAYER_KEYS = ("notes", "tempo", "key", "tune", "instrument", "synth", "effects", "at", "gain")
EFFECT_LOUDNESS = -18  # decibels, as waves.loudness measures them
MUSIC_LOUDNESS = -21
LOWEST_LEVEL = -12
# A change to one of these changes how every recipe sounds.
RENDERING_MODULES = ("mixing.py", "tunes.py", "waves.py")


@dataclass
class Layer:
    abc: str  # a whole tune, or empty
    synth: list  # or sox's words after the seconds
    seconds: float
    effects: list
    starts: list
    gain: float


@dataclass
class Recipe:
    layers: list
    effects: list
    loop: bool
    length: float  # 0: as long as it comes out
    channels: int
    loudness: float

    def write(self, path):
        from . import mixing  # slow to load, and most builds make no sound

        mixing.write_mp3(self, path)


def plan_sounds(sources, plan):
    """Returns the recipes by name."""
    renderer = digest(*((TOOLS / "artbuild" / name).read_text() for name in RENDERING_MODULES))
    entries = list(plan.entries(sources, "sounds"))
    by_name = {name: entry for _, key, entry in entries for name in values.names(key)}
    recipes = {}
    for file, key, entry in entries:
        with plan.attempt(f"{file}: {key}"):
            recipe = _recipe(sources, _original(entry, by_name))
            for name in values.names(key):
                values.expect(name.endswith(".mp3"), name, "an .mp3 name")
                plan.add(name, Output(file, digest(renderer, repr(recipe)), recipe.write))
                recipes[name] = recipe
    return recipes


def _original(entry, by_name):
    unvisited = dict(by_name)
    while isinstance(entry, str):
        if entry not in unvisited:
            raise ArtError(f'there is no other sound "{entry}"')
        entry = unvisited.pop(entry)
    return values.mapping(entry)


def _recipe(sources, entry):
    if "layers" not in entry:
        layer = {key: value for key, value in entry.items() if key not in RECIPE_KEYS}
        entry = {"layers": [layer], **{key: entry[key] for key in RECIPE_KEYS if key in entry}}
    values.mapping(entry, ("layers", "effects", *RECIPE_KEYS))
    values.expect(values.sequence(entry["layers"]), entry["layers"], "at least one layer")
    is_music = values.boolean(entry.get("music", False))
    level = values.number(entry.get("level", 0))
    values.expect(LOWEST_LEVEL <= level <= 0, level, f"a level of {LOWEST_LEVEL} to 0")
    return Recipe(layers=[_layer(sources, layer) for layer in entry["layers"]],
                  effects=values.string(entry.get("effects", "")).split(),
                  loop=values.boolean(entry.get("loop", False)),
                  length=_seconds(entry.get("length", 0)),
                  channels=2 if is_music else 1,
                  loudness=(MUSIC_LOUDNESS if is_music else EFFECT_LOUDNESS) + level)


def _layer(sources, layer):
    values.mapping(layer, LAYER_KEYS)
    if sum(key in layer for key in ("notes", "tune", "synth")) != 1:
        raise ArtError('a layer needs one of "notes", "tune" and "synth"')
    seconds, *synth = values.string(layer.get("synth", "0")).split() or [""]
    values.expect(re.fullmatch(r"\d*\.?\d+", seconds), seconds, "seconds at the start of synth")
    return Layer(abc="" if "synth" in layer else _abc(sources, layer),
                 synth=synth,
                 seconds=float(seconds),
                 effects=values.string(layer.get("effects", "")).split(),
                 starts=[_seconds(start) for start in values.listed(layer.get("at", 0))],
                 gain=values.number(layer.get("gain", 0)))


def _abc(sources, layer):
    if "tune" in layer:
        abc = sources.text(sources.find(values.string(layer["tune"]), layer["tune"].file))
    else:
        abc = (f"X:1\nM:none\nL:1/8\nQ:1/4={round(values.number(layer.get('tempo', 120)))}\n"
               f"K:{layer.get('key', 'C')}\n{values.string(layer['notes'])}\n")
    if "instrument" not in layer:
        return abc
    directive = instruments.directive(layer["instrument"])
    return re.sub(r"^K:.*$", lambda key: f"{key[0]}\n{directive}", abc, count=1, flags=re.M)


def _seconds(value):
    return values.expect(values.number(value) >= 0, value, "seconds")
