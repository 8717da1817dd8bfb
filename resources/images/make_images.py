# Draws the program's icon (32x32, 16 colours, .ico) and its About picture
# (32x32, 8 bits per pixel, 256-colour table, uncompressed .bmp).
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

def write_ico(path):
    rows = []
    mask_rows = []
    for y in reversed(range(H)):                 # bitmaps are stored bottom-up
        nibbles = [calendar_page(x, y) for x in range(W)]
        row = bytearray()
        for i in range(0, W, 2):
            a = nibbles[i] if nibbles[i] is not None else 0
            b = nibbles[i + 1] if nibbles[i + 1] is not None else 0
            row.append((a << 4) | b)
        rows.append(bytes(row))
        bits = 0
        m = bytearray()
        for x in range(W):
            bits = (bits << 1) | (1 if nibbles[x] is None else 0)
            if x % 8 == 7:
                m.append(bits); bits = 0
        mask_rows.append(bytes(m))
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in vga)
    pixels = b''.join(rows)
    mask = b''.join(mask_rows)
    header = struct.pack('<IiiHHIIiiII', 40, W, H * 2, 1, 4, 0, len(pixels) + len(mask), 0, 0, 16, 0)
    image = header + palette + pixels + mask
    ico = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', W, H, 16, 0, 1, 4, len(image), 22)
    open(path, 'wb').write(ico + image)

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

write_ico('Penvory_Icon.ico')
write_bmp('Penvory_BMP.bmp')
