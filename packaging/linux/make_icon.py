#!/usr/bin/env python3
"""Draws the application icon: the title's dusk sky on a rounded square with the intro's mask
medallion on it. It writes the icon theme's files under packaging/linux/icons/hicolor/ (the
scalable SVG and a PNG at each size in SIZES), the window's icon, assets/icon.png, and the
browser's web app icons, packaging/web/icons/icon-192.png and icon-512.png, and
icon-maskable-512.png, where the sky fills the whole square and the medallion keeps inside the
middle circle that every launcher's mask leaves whole.

    python3 packaging/linux/make_icon.py build/svgpreview

svgpreview rasterises the icon as the game rasterises its art, over a flat colour; two renders,
over black and over white, give back each pixel's colour and coverage."""
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SIZE = 256  # the drawing's own size; the PNGs are rendered from it at each of SIZES
SIZES = (16, 32, 48, 64, 128, 256, 512)
WINDOW_ICON = 128  # the size of assets/icon.png, the icon the game gives its window
WEB_ICONS = (192, 512)  # the web app manifest's icons; the maskable one is 512 px


def icon_svg(maskable=False):
    logo = open(os.path.join(ROOT, "assets/art/intro_logo.svg")).read()
    inner = re.sub(r"^<svg[^>]*>|</svg>\s*$", "", logo.strip())
    stars = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff6d0" fill-opacity="{a}"/>'
        for x, y, r, a in [(38, 40, 2.2, 0.9), (214, 34, 1.8, 0.8), (226, 92, 1.4, 0.7), (26, 112, 1.5, 0.6),
                           (64, 22, 1.2, 0.6), (190, 18, 1.3, 0.7)])
    # The medallion's 180-unit drawing fills most of the square, or the mask's safe circle.
    k = (0.70 if maskable else 0.86) * SIZE / 180
    off = (SIZE - 180 * k) / 2
    square = (f'<rect x="0" y="0" width="{SIZE}" height="{SIZE}" fill="url(#dusk)"/>' if maskable else
              f'<rect x="8" y="8" width="{SIZE - 16}" height="{SIZE - 16}" rx="46" ry="46" fill="url(#dusk)"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
            '<defs><linearGradient id="dusk" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#2b2456"/><stop offset="45%" stop-color="#54316c"/>'
            '<stop offset="75%" stop-color="#b0506e"/><stop offset="100%" stop-color="#ef8a5a"/>'
            '</linearGradient></defs>'
            f'{square}{stars}<g transform="translate({off:.2f} {off:.2f}) scale({k:.4f})">{inner}</g></svg>')


def read_png(path):
    """The RGB(A) rows of an 8-bit, non-interlaced PNG, as lists of (r, g, b)."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and interlace == 0 and colour in (2, 6), (depth, colour, interlace)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return rows


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(svgpreview, svg, size, tmp):
    """The icon at size x size, as rows of (r, g, b, a)."""
    renders = []
    for bg in ("#000000", "#ffffff"):
        out = os.path.join(tmp, "%s-%d.png" % (bg[1:], size))
        subprocess.run([svgpreview, svg, out, str(size), str(size), "--bg", bg], check=True,
                       stdout=subprocess.DEVNULL)
        renders.append(read_png(out))
    rows = []
    for on_black, on_white in zip(*renders):
        row = []
        for k, w in zip(on_black, on_white):
            alpha = max(0, min(255, 255 - max(w[i] - k[i] for i in range(3))))
            colour = tuple(min(255, round(k[i] * 255 / alpha)) if alpha else 0 for i in range(3))
            row.append(colour + (alpha,))
        rows.append(row)
    return rows


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "w" if isinstance(data, str) else "wb"
    with open(path, mode) as f:
        f.write(data)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    svgpreview = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/svgpreview")
    theme = os.path.join(HERE, "icons", "hicolor")
    svg_text = icon_svg()
    write(os.path.join(theme, "scalable", "apps", "tobrisen.svg"), svg_text + "\n")
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "icon.svg")
        open(svg, "w").write(svg_text)
        for size in SIZES:
            path = os.path.join(theme, "%dx%d" % (size, size), "apps", "tobrisen.png")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            write_png(path, render(svgpreview, svg, size, tmp))
            print("wrote", os.path.relpath(path, ROOT))
        write_png(os.path.join(ROOT, "assets", "icon.png"), render(svgpreview, svg, WINDOW_ICON, tmp))
        print("wrote assets/icon.png")
        web = os.path.join(ROOT, "packaging", "web", "icons")
        os.makedirs(web, exist_ok=True)
        for size in WEB_ICONS:
            write_png(os.path.join(web, "icon-%d.png" % size), render(svgpreview, svg, size, tmp))
            print("wrote packaging/web/icons/icon-%d.png" % size)
        maskable = os.path.join(tmp, "maskable.svg")
        open(maskable, "w").write(icon_svg(maskable=True))
        write_png(os.path.join(web, "icon-maskable-512.png"), render(svgpreview, maskable, 512, tmp))
        print("wrote packaging/web/icons/icon-maskable-512.png")


if __name__ == "__main__":
    main()
