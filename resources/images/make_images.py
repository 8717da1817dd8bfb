# Draws the About picture (32x32, 8 bits per pixel, 256-colour table,
# uncompressed .bmp). The program's icon comes from make_icons.py.
import struct

W = H = 32
# The 16 colours of the classic VGA palette.
vga = [(0,0,0),(128,0,0),(0,128,0),(128,128,0),(0,0,128),(128,0,128),(0,128,128),(192,192,192),
       (128,128,128),(255,0,0),(0,255,0),(255,255,0),(0,0,255),(255,0,255),(0,255,255),(255,255,255)]
BLACK, MAROON, GREY, DARK, RED, YELLOW, BLUE, WHITE, TEAL = 0, 1, 7, 8, 9, 11, 12, 15, 6

def calendar_page(x, y):
    """Palette index of the pixel at (x, y), top row first; None = transparent."""
    if not (2 <= x <= 29 and 3 <= y <= 29):
        return None
    if x in (2, 29) or y in (3, 29):
        return BLACK
    if y <= 9:                                   # the red band with two rings
        if x in (9, 10, 21, 22) and y <= 6:
            return DARK
        return RED
    if y == 10:
        return BLACK
    # four rows of seven day squares
    cx, cy = (x - 4), (y - 12)
    if cx >= 0 and cy >= 0 and cx % 4 < 3 and cy % 4 < 3 and cx // 4 < 6 and cy // 4 < 4:
        if (cx // 4, cy // 4) == (3, 1):
            return YELLOW                        # the picked day
        return GREY if (cx // 4 + cy // 4) % 3 else DARK
    return WHITE

def write_bmp(path):
    # 256 colours: the 16 above, then a ramp of blues for the sky behind the page.
    colours = vga + [(40 + i // 2, 80 + i // 2, 140 + i // 3) for i in range(240)]
    rows = []
    for y in reversed(range(H)):
        row = bytearray()
        for x in range(W):
            p = calendar_page(x, y)
            row.append(p if p is not None else 16 + (y * 7 + x) % 240)
        rows.append(bytes(row))
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in colours)
    pixels = b''.join(rows)
    info = struct.pack('<IiiHHIIiiII', 40, W, H, 1, 8, 0, len(pixels), 2835, 2835, 256, 256)
    offset = 14 + len(info) + len(palette)
    filehdr = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    open(path, 'wb').write(filehdr + info + palette + pixels)

write_bmp('Penvory_BMP.bmp')
