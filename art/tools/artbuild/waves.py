"""Measuring and shaping waves: arrays of frames by channels, with full scale at 1."""

import numpy as np

RATE = 44100
LOUDNESS_WINDOW = 0.2  # seconds
ONSET = -40  # decibels below the peak at which a sound has begun


def frames(seconds):
    return round(seconds * RATE)


def factor(decibels):
    return 10 ** (decibels / 20)


def to_decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def from_bytes(data, channels):
    return np.frombuffer(data, np.float32).reshape(-1, channels).astype(np.float64)


def padded(wave, length):
    return np.pad(wave, ((0, max(0, length - len(wave))), (0, 0)))


def peak(wave):
    return np.abs(wave).max(initial=0)


def audible_span(wave, threshold=ONSET):
    """The first audible frame, and the one after the last."""
    audible = np.flatnonzero(np.abs(wave).max(axis=1) >= peak(wave) * factor(threshold))
    return audible[0], audible[-1] + 1


def loudness(wave):
    """The level of the loudest moment in decibels, weighted as the ear is: less bass, more treble."""
    window = frames(LOUDNESS_WINDOW)
    length = 1 << (len(wave) + window).bit_length()
    squared_hertz = np.fft.rfftfreq(length, 1 / RATE)[:, None] ** 2
    bass_cut = squared_hertz / (squared_hertz + 60**2)
    treble_lift = 1 + (factor(4) - 1) * squared_hertz / (squared_hertz + 1700**2)
    weighted = np.fft.irfft(np.fft.rfft(wave, length, axis=0) * bass_cut * treble_lift, axis=0)
    energy = np.concatenate([[0], np.cumsum((weighted**2).mean(axis=1))])
    return to_decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def faded(wave, fade_in, fade_out):
    time = np.arange(len(wave))[:, None]
    ramp = np.minimum(time / frames(fade_in), time[::-1] / frames(fade_out))
    return wave * np.sin(np.minimum(ramp, 1) * np.pi / 2) ** 2


def limited(wave, ceiling):
    """Rounds off the peaks that reach into the upper half of the room under the ceiling."""
    knee = ceiling / 2
    excess = np.maximum(np.abs(wave) - knee, 0)
    return wave + np.sign(wave) * (knee * np.tanh(excess / knee) - excess)


def folded(wave, length):
    """A loop in which whatever rings on past the end sounds over the start."""
    turns = -(-len(wave) // length)
    return padded(wave, turns * length).reshape(turns, length, -1).sum(axis=0)


def cross_faded(wave, length, overlap):
    """A loop of a steady sound: what follows the end blends into the start at even power."""
    overlap = min(overlap, length, len(wave) - length)
    if overlap <= 0:
        return wave
    head, tail = wave[:overlap], wave[length:length + overlap]
    likeness = (head * tail).sum() / (np.linalg.norm(head) * np.linalg.norm(tail) + 1e-9)
    rise = np.linspace(0, 1, overlap)[:, None]
    fall = 1 - rise
    power = rise**2 + fall**2 + 2 * max(likeness, -0.5) * rise * fall
    return np.concatenate([(head * rise + tail * fall) / np.sqrt(power), wave[overlap:length]])
