"""Playing ABC tunes on the sound font."""

import struct
import tempfile
from pathlib import Path

from . import programs, waves
from .sources import ArtError

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RING_QUARTERS = 12  # played after the end, so that the last notes can die away
CLOSING_TICKS = 26  # what abc2midi adds to a track after its last note or rest
HEADER = struct.Struct(">4sIHHH")
META, TEMPO, SYSEX = 0xFF, 0x51, 0xF0
ONE_BYTE_MESSAGES = (0xC0, 0xD0)


def play(abc):
    """Returns the stereo wave, and the tune's written length in seconds."""
    with tempfile.TemporaryDirectory() as folder:
        source, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        source.write_text(abc, encoding="utf-8")
        report = programs.run("abc2midi", source, "-o", midi).decode(errors="replace")
        errors = [line for line in report.splitlines() if line.startswith("Error")]
        if errors or not midi.exists():
            raise ArtError("abc2midi: " + "; ".join(errors or ["no tune"]))
        data = midi.read_bytes()
        ticks, seconds = _written_length(data)
        midi.write_bytes(_with_ring(data, ticks))
        programs.run("fluidsynth", "-niq", "-C0", "-r", waves.RATE, "-O", "float", "-T", "raw",
                     "-F", raw, SOUND_FONT, midi)
        return waves.from_bytes(raw.read_bytes(), 2), seconds


def _with_ring(data, ticks):
    """Adds an empty track that ends well after the tune."""
    tag, size, _, track_count, quarter = HEADER.unpack_from(data)
    end = ticks + RING_QUARTERS * quarter
    delay = bytes(0x80 | end >> shift & 0x7F for shift in (21, 14, 7)) + bytes([end & 0x7F])
    track = delay + b"\xff\x2f\x00"
    return (HEADER.pack(tag, size, 1, track_count + 1, quarter) + data[HEADER.size:]
            + struct.pack(">4sI", b"MTrk", len(track)) + track)


def _written_length(data):
    """In ticks and in seconds."""
    *_, track_count, quarter = HEADER.unpack_from(data)
    tempos, end, place = {0: 500_000}, 0, HEADER.size
    for _ in range(track_count):
        _, size = struct.unpack_from(">4sI", data, place)
        end = max(end, _scan_track(iter(data[place + 8:place + 8 + size]), tempos) - CLOSING_TICKS)
        place += 8 + size
    changes = sorted(tick for tick in tempos if tick < end)
    microseconds = sum((until - tick) * tempos[tick] / quarter
                       for tick, until in zip(changes, [*changes[1:], end]))
    return end, microseconds / 1e6


def _scan_track(track, tempos):
    """Notes the track's changes of tempo, and returns its last tick."""

    def quantity(byte):
        value = byte & 0x7F
        while byte & 0x80:
            byte = next(track)
            value = value << 7 | byte & 0x7F
        return value

    def take(count):
        return bytes(next(track) for _ in range(count))

    tick = 0
    for first in track:
        tick += quantity(first)
        status = next(track)
        if status in (META, SYSEX):
            kind = next(track) if status == META else None
            content = take(quantity(next(track)))
            if kind == TEMPO:
                tempos[tick] = int.from_bytes(content, "big")
        else:
            take(1 if status & 0xF0 in ONE_BYTE_MESSAGES else 2)
    return tick
