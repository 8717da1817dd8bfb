#!/usr/bin/env python3
# Draws the program's icon, a calendar page, for every size it is shipped at:
# PNGs at 16, 24, 32, 48, 64, 128 and 256 pixels and a scalable SVG. One
# design, laid out anew for each size: every edge falls on a whole pixel, and
# the small sizes show fewer, larger day squares instead of a blur of seven
# columns. Run it in this folder; it writes ../icons/.
import os
import struct
import zlib

ICON_ID = 'org.tarvin.Tarvin'
SIZES = (16, 24, 32, 48, 64, 128, 256)

PAGE = (0xff, 0xff, 0xff, 0xff)
BORDER = (0x2b, 0x2b, 0x2b, 0xff)
BAND = (0xc4, 0x1e, 0x2a, 0xff)
RING = (0x3a, 0x3a, 0x3a, 0xff)
DAY = (0xb4, 0xb8, 0xc0, 0xff)
PICKED = (0xf2, 0xb8, 0x00, 0xff)
SHADOW = (0x00, 0x00, 0x00, 0x50)


def layout(s):
    """The design at s pixels: a list of (colour, x0, y0, x1, y1) rectangles in
    drawing order, right and bottom exclusive, all on whole pixels."""
    unit = s / 32                                  # one pixel of the 32-pixel original
    margin = max(1, round(2 * unit))
    border = max(1, round(unit))
    x0, x1 = margin, s - margin
    y0 = margin + (round(2 * unit) if s >= 24 else 0)   # room for the rings above the page
    y1 = s - margin
    rects = []
    if s >= 32:                                    # a soft shadow down and to the right
        d = max(1, round(unit))
        rects.append((SHADOW, x0 + d, y0 + d, x1 + d, y1 + d))
    rects.append((BORDER, x0, y0, x1, y1))
    ix0, iy0, ix1, iy1 = x0 + border, y0 + border, x1 - border, y1 - border
    rects.append((PAGE, ix0, iy0, ix1, iy1))
    band = max(2, round((iy1 - iy0) * 0.26))
    rects.append((BAND, ix0, iy0, ix1, iy0 + band))
    rects.append((BORDER, ix0, iy0 + band, ix1, iy0 + band + border))
    if s >= 24:                                    # two binder rings over the band
        rw = max(1, round(1.5 * unit))
        rh = max(2, round(5 * unit))
        for cx in (x0 + (x1 - x0) // 4, x1 - (x1 - x0) // 4):
            rects.append((RING, cx - rw // 2 - rw % 2, margin, cx + rw // 2, margin + rh))

    # The day squares: as many columns of a week as fit squares of two pixels
    # or more with a pixel between, in the free area under the band.
    pad = max(1, round(1.5 * unit))
    gx0, gx1 = ix0 + pad, ix1 - pad
    gy0, gy1 = iy0 + band + border + pad, iy1 - pad
    gap = max(1, round(unit))
    for cols in (7, 4, 3, 2):
        cell = (gx1 - gx0 - (cols - 1) * gap) // cols
        if cell >= 2:
            break
    rows = max(1, min(5, (gy1 - gy0 + gap) // (cell + gap)))
    # Centre the grid in what is left over, on whole pixels.
    left = gx0 + (gx1 - gx0 - (cols * cell + (cols - 1) * gap)) // 2
    top = gy0 + (gy1 - gy0 - (rows * cell + (rows - 1) * gap)) // 2
    picked = (min(3, cols - 1), min(1, rows - 1))
    for r in range(rows):
        for c in range(cols):
            colour = PICKED if (c, r) == picked else DAY
            cx, cy = left + c * (cell + gap), top + r * (cell + gap)
            rects.append((colour, cx, cy, cx + cell, cy + cell))
    return rects


def blend(dst, src):
    a = src[3] / 255
    out_a = a + dst[3] / 255 * (1 - a)
    if out_a == 0:
        return (0, 0, 0, 0)
    rgb = [round((src[i] * a + dst[i] * dst[3] / 255 * (1 - a)) / out_a) for i in range(3)]
    return (*rgb, round(out_a * 255))


def render(s):
    pixels = [[(0, 0, 0, 0)] * s for _ in range(s)]
    for colour, x0, y0, x1, y1 in layout(s):
        for y in range(max(0, y0), min(s, y1)):
            row = pixels[y]
            for x in range(max(0, x0), min(s, x1)):
                row[x] = blend(row[x], colour)
    return pixels


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def write_svg(path):
    s = 256
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">',
             '  <title>Tarvin</title>']
    for (r, g, b, a), x0, y0, x1, y1 in layout(s):
        opacity = '' if a == 255 else f' fill-opacity="{a / 255:.3f}"'
        lines.append(f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" '
                     f'fill="#{r:02x}{g:02x}{b:02x}"{opacity}/>')
    lines.append('</svg>')
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'icons')
    for s in SIZES:
        folder = os.path.join(out, f'{s}x{s}')
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, ICON_ID + '.png'), render(s))
    os.makedirs(os.path.join(out, 'scalable'), exist_ok=True)
    write_svg(os.path.join(out, 'scalable', ICON_ID + '.svg'))
