#!/usr/bin/env python3
"""Draws the tool-bar and menu pictures and writes them as 24-bit BMP strips.

Run from this folder: python3 make_bar_pictures.py. Light grey (192, 192, 192)
is the transparent colour of every strip. Each picture is a small drawing of
its own, made from lines, boxes and dots.
"""
import struct

GREY = (192, 192, 192)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DARK = (96, 96, 96)
MID = (128, 128, 128)
NAVY = (0, 0, 128)
BLUE = (40, 90, 200)
SKY = (140, 190, 240)
RED = (200, 30, 30)
GREEN = (20, 140, 40)
YELLOW = (240, 200, 40)
BROWN = (150, 100, 30)
CYAN = (0, 150, 160)


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[GREY] * width for _ in range(height)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def box(self, x0, y0, x1, y1, fill=None, edge=BLACK):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                on_edge = x in (x0, x1) or y in (y0, y1)
                if on_edge and edge is not None:
                    self.dot(x, y, edge)
                elif not on_edge and fill is not None:
                    self.dot(x, y, fill)

    def ellipse(self, x0, y0, x1, y1, fill=None, edge=BLACK):
        cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        rx, ry = (x1 - x0) / 2.0 + 0.01, (y1 - y0) / 2.0 + 0.01
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if d <= 1.0:
                    inner = ((x - cx) / max(rx - 1, 0.5)) ** 2 + ((y - cy) / max(ry - 1, 0.5)) ** 2
                    if inner > 1.0:
                        if edge is not None:
                            self.dot(x, y, edge)
                    elif fill is not None:
                        self.dot(x, y, fill)

    def glyph(self, x, y, rows, c):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == '#':
                    self.dot(x + i, y + j, c)


# --- shared drawings ---------------------------------------------------------

def sheet(c, x=3, y=0, w=9, h=14):
    """A sheet of paper with a folded corner."""
    c.box(x, y, x + w, y + h, fill=WHITE)
    for i in range(3):
        c.dot(x + w - i, y, GREY)
    c.line(x + w - 3, y, x + w - 3, y + 3, BLACK)
    c.line(x + w - 3, y + 3, x + w, y + 3, BLACK)
    c.line(x + w - 3, y, x + w, y + 3, BLACK)


def new_file(c):
    sheet(c)
    c.line(12, 8, 15, 8, YELLOW)
    c.line(13, 6, 13, 10, YELLOW)


def open_folder(c):
    c.box(1, 4, 12, 13, fill=YELLOW)
    c.line(1, 3, 5, 3, BLACK)
    c.line(4, 7, 15, 7, BLACK)
    c.line(4, 7, 1, 13, BLACK)
    c.line(15, 7, 12, 13, BLACK)
    c.line(9, 1, 12, 1, GREEN)
    c.line(12, 1, 14, 3, GREEN)
    c.dot(14, 4, GREEN)


def disk(c):
    c.box(1, 1, 14, 14, fill=NAVY)
    c.box(4, 1, 11, 6, fill=WHITE)
    c.box(4, 9, 11, 14, fill=MID)
    c.box(8, 10, 9, 13, fill=None, edge=BLACK)


def disk_as(c):
    disk(c)
    c.line(9, 3, 15, 3, RED)
    c.line(13, 1, 15, 3, RED)
    c.line(13, 5, 15, 3, RED)


def printer(c):
    c.box(4, 0, 11, 5, fill=WHITE)
    c.box(1, 5, 14, 11, fill=MID)
    c.box(3, 10, 12, 14, fill=WHITE)
    c.dot(12, 7, GREEN)
    c.line(5, 12, 10, 12, DARK)


def printer_setup(c):
    printer(c)
    c.box(10, 1, 15, 6, fill=YELLOW)
    c.dot(12, 3, BLACK)
    c.dot(13, 4, BLACK)


def question(c):
    c.ellipse(1, 0, 14, 14, fill=YELLOW, edge=NAVY)
    c.glyph(5, 2, [".###.", "#...#", "....#", "...#.", "..#..", "..#..", ".....", "..#.."], NAVY)
    c.dot(7, 4, NAVY)


def scissors(c):
    c.line(4, 0, 9, 8, BLACK)
    c.line(11, 0, 6, 8, BLACK)
    c.ellipse(2, 8, 7, 13, fill=None, edge=RED)
    c.ellipse(8, 8, 13, 13, fill=None, edge=RED)


def copy_sheets(c):
    sheet(c, 1, 0, 8, 10)
    sheet(c, 6, 4, 8, 10)
    for y in (8, 10, 12):
        c.line(8, y, 12, y, BLUE)


def paste_board(c):
    c.box(1, 2, 11, 14, fill=BROWN)
    c.box(4, 1, 8, 3, fill=MID)
    sheet(c, 7, 5, 7, 9)


def text_a(c):
    c.glyph(3, 1, [
        "....##....",
        "....##....",
        "...#..#...",
        "...#..#...",
        "..#....#..",
        "..#....#..",
        "..######..",
        ".#......#.",
        ".#......#.",
        "#........#",
        "#........#",
    ], NAVY)
    c.line(1, 13, 14, 13, BLACK)


def arrow_pointer(c):
    c.glyph(4, 0, [
        "#.......",
        "##......",
        "#.#.....",
        "#..#....",
        "#...#...",
        "#....#..",
        "#.....#.",
        "#..####.",
        "#.#.....",
        "##.#....",
        "#..#....",
        "....#...",
        "....#...",
    ], BLACK)
    for y, (a, b) in enumerate([(1, 1), (1, 2), (1, 3), (1, 4), (1, 5), (1, 6), (1, 2)], start=2):
        c.line(4 + a, y, 4 + b, y, WHITE)


def shapes(c):
    c.box(0, 1, 8, 8, fill=SKY)
    c.ellipse(6, 6, 15, 14, fill=YELLOW, edge=RED)


def picture_frame(c):
    c.box(0, 1, 15, 13, fill=SKY, edge=BROWN)
    c.box(1, 2, 14, 12, fill=None, edge=BROWN)
    c.ellipse(10, 3, 12, 5, fill=YELLOW, edge=YELLOW)
    c.line(2, 11, 6, 6, GREEN)
    c.line(6, 6, 9, 9, GREEN)
    c.line(9, 9, 11, 7, GREEN)
    c.line(11, 7, 13, 11, GREEN)


def barcode(c):
    widths = [1, 0, 2, 0, 1, 1, 0, 3, 0, 1, 0, 2, 1, 0, 1]
    x = 1
    for i, w in enumerate(widths):
        if i % 2 == 0:
            for k in range(w):
                c.line(x + k, 1, x + k, 11, BLACK)
        x += max(w, 1)
    c.line(1, 13, 14, 13, DARK)


def add_row(c):
    c.box(0, 2, 12, 12, fill=WHITE, edge=MID)
    c.line(0, 5, 12, 5, MID)
    c.line(0, 8, 12, 8, MID)
    c.line(6, 2, 6, 12, MID)
    c.box(1, 9, 11, 11, fill=SKY, edge=None)
    c.line(11, 13, 15, 13, GREEN)
    c.line(13, 11, 13, 15, GREEN)


def batch_add(c):
    add_row(c)
    for y in (3, 4, 6, 7):
        c.line(1, y, 5, y, SKY)


def read_file(c):
    sheet(c, 0, 0, 9, 13)
    for y in (5, 7, 9, 11):
        c.line(2, y, 7, y, BLUE)
    c.line(10, 8, 15, 8, GREEN)
    c.line(13, 6, 15, 8, GREEN)
    c.line(13, 10, 15, 8, GREEN)


def database(c):
    c.ellipse(2, 0, 13, 4, fill=SKY, edge=NAVY)
    c.box(2, 2, 13, 13, fill=None, edge=None)
    for y in range(3, 13):
        c.line(3, y, 12, y, SKY)
    c.line(2, 2, 2, 13, NAVY)
    c.line(13, 2, 13, 13, NAVY)
    c.ellipse(2, 11, 13, 15, fill=None, edge=NAVY)
    c.ellipse(2, 0, 13, 4, fill=SKY, edge=NAVY)


def delete_row(c):
    c.box(0, 2, 12, 12, fill=WHITE, edge=MID)
    c.line(0, 5, 12, 5, MID)
    c.line(0, 8, 12, 8, MID)
    c.box(1, 6, 11, 7, fill=None, edge=SKY)
    c.line(9, 9, 15, 15, RED)
    c.line(15, 9, 9, 15, RED)


def delete_rows(c):
    delete_row(c)
    c.box(1, 3, 11, 4, fill=None, edge=SKY)


def lock(c):
    c.box(3, 7, 12, 14, fill=YELLOW)
    c.ellipse(4, 1, 11, 9, fill=None, edge=DARK)
    c.box(3, 7, 12, 14, fill=YELLOW)
    c.dot(7, 10, BLACK)
    c.dot(8, 10, BLACK)
    c.line(7, 11, 8, 12, BLACK)


def guide_and_boxes(line, colour, first, second):
    """A guide line and two boxes placed against it (alignment and centring)."""
    def draw(c):
        c.line(*line, colour)
        c.box(*first, fill=SKY, edge=NAVY)
        c.box(*second, fill=SKY, edge=NAVY)
    return draw


ALIGN_LEFT = guide_and_boxes((1, 0, 1, 14), BLACK, (2, 2, 12, 5), (2, 9, 8, 12))
ALIGN_RIGHT = guide_and_boxes((14, 0, 14, 14), BLACK, (3, 2, 13, 5), (7, 9, 13, 12))
ALIGN_TOP = guide_and_boxes((0, 1, 15, 1), BLACK, (2, 2, 5, 12), (9, 2, 12, 8))
ALIGN_BOTTOM = guide_and_boxes((0, 13, 15, 13), BLACK, (2, 2, 5, 12), (9, 6, 12, 12))
CENTRE_VERTICAL = guide_and_boxes((0, 7, 15, 7), RED, (2, 2, 5, 12), (9, 4, 12, 10))
CENTRE_HORIZONTAL = guide_and_boxes((7, 0, 7, 14), RED, (2, 2, 12, 5), (4, 9, 10, 12))


def spacing(vertical):
    def draw(c):
        if vertical:
            for y in (0, 5, 10):
                c.box(4, y, 11, y + 3, fill=SKY, edge=NAVY)
            c.line(1, 1, 1, 13, RED)
            c.line(0, 2, 2, 2, RED)
            c.line(0, 12, 2, 12, RED)
        else:
            for x in (0, 6, 12):
                c.box(x, 3, x + 3, 10, fill=SKY, edge=NAVY)
            c.line(1, 13, 14, 13, RED)
            c.line(2, 12, 2, 14, RED)
            c.line(13, 12, 13, 14, RED)
    return draw


def same_size(which):
    def draw(c):
        if which == 'width':
            c.box(2, 1, 13, 5, fill=SKY, edge=NAVY)
            c.box(2, 8, 13, 11, fill=SKY, edge=NAVY)
            c.line(2, 13, 13, 13, RED)
        elif which == 'height':
            c.box(1, 2, 5, 13, fill=SKY, edge=NAVY)
            c.box(8, 2, 11, 13, fill=SKY, edge=NAVY)
            c.line(14, 2, 14, 13, RED)
        else:
            c.box(1, 1, 7, 7, fill=SKY, edge=NAVY)
            c.box(8, 7, 14, 13, fill=SKY, edge=NAVY)
            c.line(1, 14, 7, 14, RED)
            c.line(15, 7, 15, 13, RED)
    return draw


def layer(top):
    def draw(c):
        back, front = ((2, 6), (6, 1)) if top else ((6, 1), (2, 6))
        if top:
            c.box(2, 6, 10, 13, fill=MID, edge=DARK)
            c.box(6, 1, 14, 8, fill=YELLOW, edge=NAVY)
        else:
            c.box(6, 1, 14, 8, fill=YELLOW, edge=NAVY)
            c.box(2, 6, 10, 13, fill=MID, edge=DARK)
            c.box(6, 1, 14, 8, fill=None, edge=NAVY)
            for x in range(7, 11):
                c.dot(x, 6, MID)
    return draw


def grid(c):
    for k in range(1, 15, 4):
        for j in range(1, 15, 2):
            c.dot(k, j, BLACK)
            c.dot(j, k, BLACK)
    c.box(5, 5, 12, 12, fill=None, edge=NAVY)


def undo_arrow(redo):
    def draw(c):
        pts = [(3, 5), (10, 5), (13, 8), (13, 10), (10, 13), (6, 13)]
        if redo:
            pts = [(15 - x, y) for x, y in pts]
        for a, b in zip(pts, pts[1:]):
            c.line(a[0], a[1], b[0], b[1], NAVY)
        tip = pts[0]
        d = 1 if not redo else -1
        c.line(tip[0], tip[1], tip[0] + 3 * d, tip[1] - 3, NAVY)
        c.line(tip[0], tip[1], tip[0] + 3 * d, tip[1] + 3, NAVY)
    return draw


def exit_door(c):
    c.box(2, 0, 10, 14, fill=BROWN)
    c.dot(8, 7, YELLOW)
    c.line(11, 7, 15, 7, RED)
    c.line(13, 5, 15, 7, RED)
    c.line(13, 9, 15, 7, RED)


def find_glass(c):
    c.ellipse(1, 1, 9, 9, fill=SKY, edge=BLACK)
    c.line(8, 8, 14, 14, BROWN)
    c.line(9, 8, 15, 14, BROWN)


def close_sheet(c):
    sheet(c)
    c.line(5, 6, 10, 11, RED)
    c.line(10, 6, 5, 11, RED)


def mail(c):
    c.box(0, 3, 15, 12, fill=WHITE)
    c.line(0, 3, 7, 8, BLACK)
    c.line(15, 3, 8, 8, BLACK)


def help_book(c):
    c.box(2, 0, 13, 14, fill=NAVY)
    c.line(4, 1, 4, 13, SKY)
    c.glyph(7, 3, ["###.", "...#", "..#.", ".#..", "....", ".#.."], YELLOW)


def window_new(c):
    c.box(0, 1, 12, 12, fill=WHITE)
    c.box(0, 1, 12, 3, fill=NAVY)
    c.line(12, 10, 15, 10, YELLOW)
    c.line(13, 8, 13, 12, YELLOW)


def windows_cascade(c):
    for k in (0, 3, 6):
        c.box(k, k, k + 8, k + 7, fill=WHITE)
        c.box(k, k, k + 8, k + 2, fill=NAVY)


def windows_tile(horizontal):
    def draw(c):
        if horizontal:
            for y in (0, 8):
                c.box(1, y, 14, y + 6, fill=WHITE)
                c.box(1, y, 14, y + 2, fill=NAVY)
        else:
            for x in (0, 8):
                c.box(x, 1, x + 7, 14, fill=WHITE)
                c.box(x, 1, x + 7, 3, fill=NAVY)
    return draw


def panes(c):
    c.box(0, 1, 15, 13, fill=WHITE)
    c.line(7, 1, 7, 13, BLACK)
    c.box(0, 1, 15, 3, fill=NAVY)


def pane_swap(c):
    panes(c)
    c.line(2, 8, 12, 8, RED)
    c.line(10, 6, 12, 8, RED)
    c.line(10, 10, 12, 8, RED)


PICTURES = {
    57600: new_file, 57601: open_folder, 57603: disk, 57604: disk_as, 57607: printer,
    57606: printer_setup, 57664: question, 57635: scissors, 57634: copy_sheets, 57637: paste_board,
    32771: arrow_pointer, 32773: shapes, 32775: text_a, 32776: picture_frame, 32777: barcode,
    32800: add_row, 32795: batch_add, 32803: read_file, 32804: database, 32796: delete_row,
    32805: delete_rows, 32806: lock,
    43715: ALIGN_LEFT, 43716: ALIGN_RIGHT, 43717: ALIGN_TOP, 43718: ALIGN_BOTTOM,
    43719: CENTRE_HORIZONTAL, 43720: CENTRE_VERTICAL, 43721: spacing(False), 43722: spacing(True),
    43723: same_size('width'), 43724: same_size('height'), 43725: same_size('all'),
    43727: layer(True), 43726: layer(False), 43728: grid,
    57644: undo_arrow(True), 57643: undo_arrow(False), 57665: exit_door, 57636: find_glass,
    57602: close_sheet, 57612: mail, 57671: help_book, 57648: window_new, 57650: windows_cascade,
    57651: windows_tile(True), 57652: windows_tile(False), 59648: panes, 59649: pane_swap,
}

# Strip file, picture height, the command ids in strip order (separators left out).
STRIPS = [
    ("MainBar.bmp", 15, [57600, 57601, 57603, 57607, 57664]),
    ("ControlsBar.bmp", 15, [32771, 32773, 32775, 32776, 32777, 57635, 57634, 57637]),
    ("LayoutBar.bmp", 15, [43715, 43716, 43717, 43718, 43720, 43719, 43721, 43722, 43723, 43724,
                           43725, 43727, 43726, 43728]),
    ("DataToolsBar.bmp", 16, [32800, 32795, 32803, 32804, 32796, 32805, 32806, 57635, 57634, 57637]),
    ("MenuIcons.bmp", 15, [57600, 57601, 57603, 57635, 57634, 57637, 57607, 57664, 57648, 57650,
                           57651, 57652, 59648, 59649, 57606, 57604, 57644, 57643, 57665, 57636,
                           57602, 57612, 57671, 43715, 43716, 43717, 43718, 43720, 43719, 43721,
                           43722, 43723, 43724, 43725, 43727, 43726, 43728]),
]


def write_bmp(path, pixels, width, height):
    row_bytes = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixels[y][x]
            row += bytes((b, g, r))
        row += b"\0" * (row_bytes - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def main():
    for name, height, ids in STRIPS:
        width = 16 * len(ids)
        pixels = [[GREY] * width for _ in range(height)]
        for i, command in enumerate(ids):
            c = Canvas(16, height)
            PICTURES[command](c)
            for y in range(height):
                for x in range(16):
                    pixels[y][16 * i + x] = c.px[y][x]
        write_bmp(name, pixels, width, height)


if __name__ == "__main__":
    main()
