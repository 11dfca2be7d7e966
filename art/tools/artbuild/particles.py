"""Particle effects."""

from . import values
from .sources import ArtError, within


def _range(value):
    low, high = values.number_or_pair(value)
    return values.expect(low <= high, value, "[min, max]")


READERS = {
    **dict.fromkeys(("life", "speed", "angle", "size", "endSize", "spin", "rotation"), _range),
    **dict.fromkeys(("rate", "duration", "drag", "fadeIn", "fadeOut"), values.number),
    **dict.fromkeys(("spread", "gravity"), values.pair),
    "count": values.integer,
    "additive": values.boolean,
    "colors": lambda colors: [values.color(color) for color in values.listed(colors)],
}


def plan_particles(sources, plan, pictures):
    entries = list(plan.entries(sources, "particles"))
    effects = {name: effect for _, key, effect in entries for name in values.names(key)}
    for file, key, effect in entries:
        with plan.attempt(f"{file}: {key}"):
            built = _build(_inherited(effect, effects), pictures)
            for name in values.names(key):
                plan.add_json(name, file, built)


def _inherited(effect, effects):
    effect = dict(values.mapping(effect))
    unvisited = dict(effects)
    while "like" in effect:
        name = values.string(effect.pop("like"))
        if name not in unvisited:
            raise ArtError(f'there is no other effect "{name}"')
        effect = {**values.mapping(unvisited.pop(name)), **effect}
    return values.mapping(effect, ("picture", *READERS))


def _build(effect, pictures):
    if not effect.get("picture"):
        raise ArtError('an effect needs a "picture"')
    if not effect.get("count") and not (effect.get("rate") and effect.get("duration")):
        raise ArtError('an effect needs a "count", or a "rate" and a "duration"')
    built = {"picture": [pictures.build(item)[0] for item in values.listed(effect["picture"])]}
    for key, read in READERS.items():
        if key in effect:
            with within(key):
                built[key] = read(effect[key])
    return built
