"""From a recipe to an MP3 file."""

import numpy as np

from . import programs, tunes, waves
from .sources import ArtError

CEILING = -4.5  # dBFS; leaves the encoder room to overshoot
TAIL_END = -54  # decibels below the peak at which a sound is over
LEVELLING_ROUNDS = 4
# Seconds:
CROSS_FADE = 0.25
ECHO_ROOM = 1.5
FADE_IN = 0.001
FADE_OUT = 0.015
CUT_FADE_OUT = 0.15
# At a variable bit rate sox writes the header that tells a decoder how much padding to drop,
# which is what makes loops gapless. The digits are the quality and the encoder's effort.
MP3_QUALITY = "-2.2"


def write_mp3(recipe, path):
    wave = _loop(recipe) if recipe.loop else _one_shot(recipe)
    for _ in range(LEVELLING_ROUNDS):
        gain = waves.factor(recipe.loudness - waves.loudness(wave))
        wave = waves.limited(wave * gain, waves.factor(CEILING))
        if waves.peak(wave) < waves.factor(CEILING) / 2 or abs(waves.to_decibels(gain)) < 0.3:
            break
    programs.run("sox", "-R", *_raw(recipe.channels), "-", "-C", MP3_QUALITY, path,
                 stdin=wave.astype(np.float32).tobytes())


def _one_shot(recipe):
    placed = []
    for layer in recipe.layers:
        wave, _ = _render(layer, recipe.channels)
        wave = waves.faded(wave, FADE_IN, FADE_IN)
        placed += [_delayed(wave, start) for start in layer.starts]
    wave = _with_effects(_mixed(placed), recipe.effects)
    wave = wave[waves.audible_span(wave)[0]:waves.audible_span(wave, TAIL_END)[1]]
    if 0 < waves.frames(recipe.length) < len(wave):
        return waves.faded(wave[:waves.frames(recipe.length)], FADE_IN,
                           min(CUT_FADE_OUT, recipe.length / 2))
    return waves.faded(wave, FADE_IN, min(FADE_OUT, len(wave) / waves.RATE / 2))


def _loop(recipe):
    rendered = [(layer, *_render(layer, recipe.channels)) for layer in recipe.layers]
    ends = [(bool(layer.abc), max(layer.starts) + seconds) for layer, _, seconds in rendered]
    length = waves.frames(recipe.length or max(ends)[1])  # notes, if any, set the length
    placed = []
    for layer, wave, seconds in rendered:
        if layer.synth and waves.frames(seconds) >= length:
            wave, _ = _render(layer, recipe.channels, CROSS_FADE)
            wave = waves.cross_faded(wave, length, waves.frames(CROSS_FADE))
        else:
            wave = waves.faded(wave, FADE_IN, FADE_IN)
        placed += [waves.folded(_delayed(wave, start), length) for start in layer.starts]
    wave = _mixed(placed)
    if recipe.effects:
        # The middle one of three turns has the effects' memory of the turn before it.
        turns = _with_effects(np.tile(wave, (3, 1)), recipe.effects, room=0)
        wave = waves.cross_faded(turns[len(turns) // 3:], len(turns) // 3, waves.frames(FADE_OUT))
    return np.roll(wave, -waves.audible_span(wave)[0], axis=0)


def _render(layer, channels, extra_seconds=0):
    """The layer's wave at its gain, and its written length in seconds."""
    if layer.abc:
        wave, seconds = tunes.play(layer.abc)
        wave = wave if channels == 2 else wave.mean(axis=1, keepdims=True)
        wave = wave[:waves.audible_span(wave, TAIL_END)[1]]
    else:
        seconds = layer.seconds
        data = programs.run("sox", "-R", "-r", waves.RATE, "-n", *_raw(1), "-",
                            "synth", seconds + extra_seconds, *layer.synth)
        wave = np.tile(waves.from_bytes(data, 1), (1, channels))
    return _at_full_scale(_with_effects(wave, layer.effects)) * waves.factor(layer.gain), seconds


def _with_effects(wave, effects, room=ECHO_ROOM):
    if not effects:
        return wave
    if "reverb" in effects:  # sox's reverb stops where its input does
        place = effects.index("reverb")
        effects = [*effects[:place], "pad", 0, room, *effects[place:]]
    raw = _raw(wave.shape[1])
    quiet = _at_full_scale(wave) / 8  # sox clips at full scale between effects
    data = programs.run("sox", "-R", *raw, "-", *raw, "-", *effects,
                        stdin=quiet.astype(np.float32).tobytes())
    return waves.from_bytes(data, wave.shape[1])


def _at_full_scale(wave):
    if waves.peak(wave) < 1e-6:
        raise ArtError("a layer is silent (is the note in the instrument's range?)")
    return wave / waves.peak(wave)


def _delayed(wave, seconds):
    return np.pad(wave, ((waves.frames(seconds), 0), (0, 0)))


def _mixed(placed):
    length = max(map(len, placed))
    return sum(waves.padded(wave, length) for wave in placed)


def _raw(channels):
    return "-t", "f32", "-r", waves.RATE, "-c", channels
