"""Measures built sounds as the game's own mixer library decodes them."""

import ctypes
import os

import numpy as np

from . import waves
from .sources import ArtError

HIGHEST_PEAK = -3  # dBFS
LOUDNESS_TOLERANCE = 2  # decibels
LONGEST_LEAD = 0.01  # seconds
LOUDEST_END = -40  # dBFS
LARGEST_SEAM = 2  # the step over the seam, against the largest step near it
QUIET_STEP = 0.004  # a step too small to be heard as a click
SEAM_REACH = 0.02  # seconds
FLOAT_SAMPLES = 0x8120  # SDL's code for 32-bit floats


class _Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


class Decoder:
    def __init__(self):
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self._mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self._mixer.Mix_LoadWAV.restype = ctypes.POINTER(_Chunk)
        if self._mixer.Mix_OpenAudio(waves.RATE, FLOAT_SAMPLES, 2, 1024) != 0:
            raise ArtError("cannot start SDL2_mixer")

    def decode(self, path):
        chunk = self._mixer.Mix_LoadWAV(os.fsencode(path))
        if not chunk:
            raise ArtError(f"cannot decode {path}")
        wave = waves.from_bytes(ctypes.string_at(chunk.contents.data, chunk.contents.size), 2)
        self._mixer.Mix_FreeChunk(chunk)
        return wave


def check(recipes, assets):
    """Prints a line for each sound, and returns the breaches."""
    decoder = Decoder()
    breaches = []
    print(f"{'':40} seconds loudness   peak  lead ms  seam")
    for name, recipe in sorted(recipes.items()):
        wave = decoder.decode(assets / name)
        loudness, peak = waves.loudness(wave), waves.to_decibels(waves.peak(wave))
        lead = waves.audible_span(wave)[0] / waves.RATE
        seam = _seam(wave) if recipe.loop else 0
        end = waves.to_decibels(waves.peak(wave[-1:]))
        print(f"{name:40} {len(wave) / waves.RATE:7.2f} {loudness:8.1f} {peak:6.1f}"
              f" {lead * 1000:8.1f} {f'{seam:5.2f}' if recipe.loop else ''}")
        faults = {
            f"is not at {recipe.loudness} dB": abs(loudness - recipe.loudness) > LOUDNESS_TOLERANCE,
            f"peaks above {HIGHEST_PEAK} dBFS": peak > HIGHEST_PEAK,
            "starts late": lead > LONGEST_LEAD,
            "clicks where it loops": seam > LARGEST_SEAM,
            "ends with a click": not recipe.loop and end > LOUDEST_END,
        }
        breaches += [f"{name} {fault}" for fault, found in faults.items() if found]
    return breaches


def _seam(wave):
    reach = min(waves.frames(SEAM_REACH), len(wave))
    steps = np.abs(np.diff(np.concatenate([wave[-reach:], wave[:reach]]), axis=0)).max(axis=1)
    return steps[reach - 1] / max(np.delete(steps, reach - 1).max(), QUIET_STEP)
