"""The tracks of a node's timeline."""

from . import values
from .sources import within

TIMING = {"ease": "smooth", "phase": 0}
READERS = {
    "move": values.pair,
    "scale": values.number_or_pair,
    "rotation": values.number,
    "opacity": values.byte,
    "visible": values.boolean,
}


def tracks(animate, read_picture):
    """The built tracks for a node's "animate"."""
    readers = {**READERS, "picture": read_picture}
    values.mapping(animate, [*readers, *TIMING])
    timing = {key: animate.get(key, default) for key, default in TIMING.items()}
    built = []
    for name, track in animate.items():
        if name in readers and track is not None:
            long_form = track if isinstance(track, dict) else {"keys": track}
            with within(f"track {name}"):
                built.append({"property": name, **_track({**timing, **long_form}, readers[name])})
    return built


def _track(track, read_value):
    values.mapping(track, ["keys", *TIMING])
    keys = []
    for key in values.sequence(track.get("keys")):
        values.expect(isinstance(key, list) and len(key) == 2, key, "[seconds, value]")
        earliest = keys[-1][0] if keys else 0
        values.expect(values.number(key[0]) >= earliest, key, "keys in order of time")
        keys.append([key[0], read_value(key[1])])
    return {
        "ease": values.one_of(track["ease"], "smooth", "linear", "step"),
        "phase": values.number(track["phase"]),
        "keys": values.expect(keys, keys, "at least one key"),
    }
