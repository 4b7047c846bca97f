"""The pixels of a PNG as Chromium writes a screenshot: 8 bits a channel,
RGB or RGBA, not interlaced. Standard library only."""

import struct
import zlib


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


class Image:
    def __init__(self, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG")
        at, chunks, header = 8, [], None
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"IDAT":
                chunks.append(body)
            at += 12 + length
        self.width, self.height, depth, colour, _, _, interlace = header
        if depth != 8 or colour not in (2, 6) or interlace:
            raise ValueError(f"a PNG of depth {depth}, colour type {colour}")
        self.channels = 3 if colour == 2 else 4
        self.rows = self._unfilter(zlib.decompress(b"".join(chunks)))

    def _unfilter(self, raw):
        n, stride = self.channels, self.width * self.channels
        rows, above = [], bytearray(stride)
        for y in range(self.height):
            kind = raw[y * (stride + 1)]
            row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            if kind == 1:
                for i in range(n, stride):
                    row[i] = (row[i] + row[i - n]) & 0xFF
            elif kind == 2:
                row = bytearray((r + a) & 0xFF for r, a in zip(row, above))
            elif kind == 3:
                for i in range(stride):
                    left = row[i - n] if i >= n else 0
                    row[i] = (row[i] + (left + above[i]) // 2) & 0xFF
            elif kind == 4:
                for i in range(stride):
                    left = row[i - n] if i >= n else 0
                    corner = above[i - n] if i >= n else 0
                    row[i] = (row[i] + _paeth(left, above[i], corner)) & 0xFF
            rows.append(row)
            above = row
        return rows

    def pixel(self, x, y):
        """(r, g, b) at the pixel."""
        at = x * self.channels
        return tuple(self.rows[y][at:at + 3])
