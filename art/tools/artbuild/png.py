"""Writes PNG files that are quick to read.

The usual row filters turn flat colour into runs of zeros, which zlib inflates a byte at a time. Unfiltered
and lightly packed, a drawing is twice as large on disk and loads several times as fast.
"""

import struct
import zlib

FORM = "unfiltered"  # part of every picture's key, so that a change here rebuilds them
SIGNATURE = b"\x89PNG\r\n\x1a\n"
BITS_PER_CHANNEL = 8
RGBA = 6
NO_FILTER = b"\0"


def encode(image):
    """The file for an RGBA image of PIL's."""
    pixels, stride = image.tobytes(), 4 * image.width
    rows = b"".join(NO_FILTER + pixels[start:start + stride] for start in range(0, len(pixels), stride))
    header = struct.pack(">IIBBxxx", image.width, image.height, BITS_PER_CHANNEL, RGBA)
    packed = zlib.compress(rows, zlib.Z_BEST_SPEED)
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", packed) + _chunk(b"IEND", b"")


def _chunk(name, data):
    return struct.pack(">I", len(data)) + name + data + struct.pack(">I", zlib.crc32(name + data))
