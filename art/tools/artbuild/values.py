"""Checks of the values in the JSON sources. Each returns the value in its plain form."""

import re

from .sources import ArtError


def expect(condition, value, wanted):
    if not condition:
        raise ArtError(f"expected {wanted}, not {value!r:.80}")
    return value


def mapping(value, allowed=None):
    expect(isinstance(value, dict), value, "an object")
    for key in value:
        if allowed is not None and key not in allowed:
            raise ArtError(f'unknown key "{key}"')
    return value


def sequence(value):
    return expect(isinstance(value, list), value, "a list")


def listed(value):
    """One value or a list of them, as a list."""
    return value if isinstance(value, list) else [value]


def string(value):
    return expect(isinstance(value, str), value, "a string")


def boolean(value):
    return expect(isinstance(value, bool), value, "true or false")


def number(value):
    return expect(type(value) in (int, float), value, "a number")


def integer(value):
    return expect(type(value) is int, value, "a whole number")


def byte(value):
    return expect(0 <= integer(value) <= 255, value, "0 to 255")


def pair(value):
    expect(isinstance(value, list) and len(value) == 2, value, "two numbers")
    return [number(item) for item in value]


def number_or_pair(value):
    return pair(value) if isinstance(value, list) else [number(value)] * 2


def one_of(value, *choices):
    return expect(value in choices, value, " or ".join(f'"{choice}"' for choice in choices))


def color(value):
    expect(re.fullmatch("#([0-9a-fA-F]{3}){1,2}", string(value)), value, '"#rrggbb"')
    return value if len(value) == len("#rrggbb") else re.sub(r"(\w)", r"\1\1", value)


def names(key):
    """The names in a key such as "a.png, b.png"."""
    return [name.strip() for name in key.split(",")]
