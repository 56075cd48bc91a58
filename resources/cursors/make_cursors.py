#!/usr/bin/env python3
"""Writes the design view's two cursors (32 x 32, monochrome .cur files).

create.cur: a thin cross-hair with a small item frame beside it, hot spot (15, 14).
select.cur: an arrow, hot spot (0, 0).
Rows are drawn as text: '#' black, 'o' white, anything else transparent.
"""
import os
import struct

SIZE = 32


def create_rows():
    rows = [[' '] * SIZE for _ in range(SIZE)]
    for x in range(4, 27):
        if abs(x - 15) > 1:
            rows[14][x] = '#'
    for y in range(3, 26):
        if abs(y - 14) > 1:
            rows[y][15] = '#'
    # the small item sign: a framed box below right of the centre
    for x in range(19, 27):
        rows[19][x] = rows[25][x] = '#'
    for y in range(19, 26):
        rows[y][19] = rows[y][26] = '#'
    return [''.join(r) for r in rows], (15, 14)


def select_rows():
    shape = [
        "#",
        "##",
        "#o#",
        "#oo#",
        "#ooo#",
        "#oooo#",
        "#ooooo#",
        "#oooooo#",
        "#ooooooo#",
        "#oooooooo#",
        "#ooooo#####",
        "#oo#oo#",
        "#o# #oo#",
        "##  #oo#",
        "#    #oo#",
        "     #oo#",
        "      ##",
    ]
    rows = [r.ljust(SIZE) for r in shape] + [' ' * SIZE] * (SIZE - len(shape))
    return rows, (0, 0)


def cursor_bytes(rows, hotspot):
    xor_rows, and_rows = [], []
    for row in rows:
        xor_bits = and_bits = 0
        for x, ch in enumerate(row):
            bit = 1 << (31 - x)
            if ch == 'o':
                xor_bits |= bit
            elif ch != '#':
                and_bits |= bit
        xor_rows.append(struct.pack('>I', xor_bits))
        and_rows.append(struct.pack('>I', and_bits))
    # bitmaps are stored bottom-up
    xor_mask = b''.join(reversed(xor_rows))
    and_mask = b''.join(reversed(and_rows))
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 1, 0, len(xor_mask) + len(and_mask), 0, 0, 2, 0)
    colors = struct.pack('<II', 0x000000, 0xFFFFFF)
    image = header + colors + xor_mask + and_mask
    directory = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


here = os.path.dirname(os.path.abspath(__file__))
for name, make in (('create.cur', create_rows), ('select.cur', select_rows)):
    rows, hot = make()
    with open(os.path.join(here, name), 'wb') as out:
        out.write(cursor_bytes(rows, hot))
