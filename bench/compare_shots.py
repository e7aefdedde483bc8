#!/usr/bin/env python3
"""Compares two folders of screenshots pixel by pixel (bench/frametimes.sh with SHOTS=MS).

    bench/compare_shots.py DIR_A DIR_B

Every shot-*.png of DIR_A is compared with the file of the same name in DIR_B. Prints one line
for each pair that differs (how many pixels, their bounding box, the largest difference of a
channel) and a summary; exits 1 when a pair differs or a picture is missing from DIR_B.
Reads the PNGs the game writes (8-bit RGB or RGBA, not interlaced) with the standard library.
"""
import glob
import os
import struct
import sys
import zlib


def read_png(path):
    """(width, height, channels, rows): rows a list of bytes, one per row."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError("%s: only 8-bit RGB or RGBA without interlace" % path)
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def compare(a, b):
    """None when the pictures are the same, else a line saying how they differ."""
    wa, ha, ca, ra = read_png(a)
    wb, hb, cb, rb = read_png(b)
    if (wa, ha) != (wb, hb):
        return "size %dx%d against %dx%d" % (wa, ha, wb, hb)
    count, worst, box = 0, 0, None
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            pa, pb = ra[y][x * ca:x * ca + 3], rb[y][x * cb:x * cb + 3]
            if pa != pb:
                count += 1
                worst = max(worst, max(abs(p - q) for p, q in zip(pa, pb)))
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    if count == 0:
        return None
    return "%d pixels differ, in (%d, %d)-(%d, %d), by up to %d" % (count, *box, worst)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().split("\n")[2].strip(), file=sys.stderr)
        return 2
    shots = sorted(glob.glob(os.path.join(sys.argv[1], "shot-*.png")))
    differ = 0
    for a in shots:
        b = os.path.join(sys.argv[2], os.path.basename(a))
        if not os.path.exists(b):
            print("%s: missing in %s" % (os.path.basename(a), sys.argv[2]))
            differ += 1
            continue
        if open(a, "rb").read() == open(b, "rb").read():
            continue
        why = compare(a, b)
        if why:
            print("%s: %s" % (os.path.basename(a), why))
            differ += 1
    print("%d pictures, %d differ" % (len(shots), differ))
    return 1 if differ or not shots else 0


if __name__ == "__main__":
    sys.exit(main())
