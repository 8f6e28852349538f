#!/usr/bin/env python3
"""Draws the application icon, app/res/type_test.ico: a 32 x 32 black circle
outline on white and a 16 x 16 four-colour disc, both opaque, 4 bits per pixel
with the standard 16-colour palette. The output is the same on every run; the
.ico is committed, so the build does not need this script."""

import math
import pathlib
import struct
import sys

# The standard 16-colour palette, (red, green, blue), in palette order.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, RED, GREEN, YELLOW, BLUE, WHITE = 0, 9, 10, 11, 12, 15


def circle_outline(size):
    """Black ring of about one and a half pixels on white."""
    centre = (size - 1) / 2
    radius = size / 2 - 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            distance = math.hypot(x - centre, y - centre)
            row.append(BLACK if abs(distance - radius) < 0.8 else WHITE)
        rows.append(row)
    return rows


def four_colour_disc(size):
    """A disc in four quarters, one colour per dichotomy, ringed in black."""
    centre = (size - 1) / 2
    radius = size / 2 - 1
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            distance = math.hypot(x - centre, y - centre)
            if distance > radius + 0.5:
                row.append(WHITE)
            elif distance > radius - 0.7:
                row.append(BLACK)
            elif y < centre:
                row.append(RED if x < centre else GREEN)
            else:
                row.append(BLUE if x < centre else YELLOW)
        rows.append(row)
    return rows


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def icon_image(rows):
    """BITMAPINFOHEADER, palette, 4-bit colour rows and an all-opaque mask,
    rows bottom-up, each padded to four bytes."""
    size = len(rows)
    colour = b"".join(
        padded(bytes((row[x] << 4) | row[x + 1] for x in range(0, size, 2)))
        for row in reversed(rows))
    mask = padded(bytes(size // 8)) * size
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0,
                         len(colour) + len(mask), 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + colour + mask


def icon_file(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, data in images:
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for _, data in images)


def main():
    target = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                          pathlib.Path(__file__).resolve().parent.parent / "app/res/type_test.ico")
    images = [(32, icon_image(circle_outline(32))), (16, icon_image(four_colour_disc(16)))]
    target.write_bytes(icon_file(images))


if __name__ == "__main__":
    main()
