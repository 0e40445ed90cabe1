#!/usr/bin/env python3
"""Makes the nine compiled-in pictures of the plug-ins (Transitions/Resources/effectimages/).

Each picture is an 8-bit RGBA PNG whose colour is white and whose pattern lies in the alpha channel, so a
plug-in tints or lays it over a picture as it likes. Every pattern repeats with the picture's size (the
noise lattices wrap, the shapes are measured on a torus), so the pictures tile without seams.
The output is the same on every run (fixed seeds); run it after changing a pattern and commit the PNGs.

    scripts/make-effect-images.py [output folder]
"""
import math
import os
import random
import struct
import sys
import zlib

TAU = 2.0 * math.pi


def write_png(path, width, height, alpha):
    """alpha: function (x, y) -> 0..1 for the pixel whose top-left corner is (x, y)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            a = max(0, min(255, int(round(alpha(x, y) * 255.0))))
            rows += bytes((255, 255, 255, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


class WrappedNoise:
    """Value noise on a lattice that wraps at the picture's size: cells of `cell` pixels."""

    def __init__(self, width, height, cell, seed):
        self.cell = cell
        self.columns = width // cell
        self.rows = height // cell
        generator = random.Random(seed)
        self.values = [[generator.random() for _ in range(self.columns)] for _ in range(self.rows)]

    def __call__(self, x, y):
        fx, fy = x / self.cell, y / self.cell
        x0, y0 = int(math.floor(fx)), int(math.floor(fy))
        tx, ty = fx - x0, fy - y0
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        v = self.values
        c0, c1 = x0 % self.columns, (x0 + 1) % self.columns
        r0, r1 = y0 % self.rows, (y0 + 1) % self.rows
        top = v[r0][c0] + (v[r0][c1] - v[r0][c0]) * tx
        bottom = v[r1][c0] + (v[r1][c1] - v[r1][c0]) * tx
        return top + (bottom - top) * ty


def octaves(width, height, cells, seed):
    layers = [WrappedNoise(width, height, cell, seed + i) for i, cell in enumerate(cells)]
    weights = [0.5 ** i for i in range(len(cells))]
    total = sum(weights)
    return lambda x, y: sum(w * layer(x, y) for w, layer in zip(weights, layers)) / total


def supersampled(shape, samples=4):
    """Coverage of an inside test shape(x, y) over each pixel, from samples x samples points."""
    step = 1.0 / samples
    offsets = [(i + 0.5) * step for i in range(samples)]

    def alpha(x, y):
        inside = sum(1 for dy in offsets for dx in offsets if shape(x + dx, y + dy))
        return inside / (samples * samples)

    return alpha


def torus_delta(a, b, period):
    d = (a - b) % period
    return d - period if d > period / 2 else d


def noise_texture(size=320):
    fine = octaves(size, size, [2, 4, 8], 11)
    return lambda x, y: 0.15 + 0.7 * fine(x, y)


def fabric_texture(size=320):
    grain = octaves(size, size, [4, 16], 23)

    def alpha(x, y):
        # A plain weave: 64 threads each way across the picture, over and under in turn.
        warp = 0.5 + 0.5 * math.cos(TAU * 64 * x / size)
        weft = 0.5 + 0.5 * math.cos(TAU * 64 * y / size)
        over = (int(x * 32 / size) + int(y * 32 / size)) % 2
        thread = warp if over else weft
        return 0.25 + 0.45 * thread + 0.3 * grain(x, y)

    return alpha


def cloth_texture(size=320):
    grain = octaves(size, size, [2, 8, 32], 37)

    def alpha(x, y):
        twill = 0.5 + 0.5 * math.sin(TAU * 40 * (x + y) / size)
        cross = 0.5 + 0.5 * math.sin(TAU * 80 * (x - y) / size)
        return 0.2 + 0.35 * twill + 0.15 * cross + 0.3 * grain(x, y)

    return alpha


def wall_texture(size=320):
    plaster = octaves(size, size, [5, 10, 20, 40, 80], 41)
    cracks = WrappedNoise(size, size, 32, 53)

    def alpha(x, y):
        value = plaster(x, y)
        ridge = abs(cracks(x, y) - 0.5)
        if ridge < 0.02:
            value *= 0.55
        return 0.1 + 0.85 * value

    return alpha


def hatch_motif(size=160):
    # Lines at 45 degrees every 10 pixels along each axis, 3 pixels thick.
    return supersampled(lambda x, y: (x + y) % 10.0 < 3.0)


def sun_moon_circle_motif(width=200, height=180):
    def near(x, y, cx, cy, radius):
        dx, dy = torus_delta(x, cx, width), torus_delta(y, cy, height)
        return math.hypot(dx, dy), math.atan2(dy, dx), dx * dx + dy * dy <= radius * radius

    def shape(x, y):
        # The sun: a disc with twelve rays.
        distance, angle, disc = near(x, y, 55, 55, 22)
        if disc:
            return True
        if 26 <= distance <= 40 and math.cos(12 * angle) > 0.8:
            return True
        # The moon: a disc with a bite taken out.
        _, _, moon = near(x, y, 150, 60, 26)
        _, _, bite = near(x, y, 162, 52, 22)
        if moon and not bite:
            return True
        # The circle: a ring.
        distance, _, _ = near(x, y, 100, 135, 0)
        return 20 <= distance <= 28

    return supersampled(shape)


def brick_tile(size=90):
    grain = octaves(size, size, [3, 9], 61)
    row_height, brick_width, mortar = 15.0, 30.0, 2.0

    def alpha(x, y):
        row = int(y // row_height)
        shifted = (x + (brick_width / 2 if row % 2 else 0.0)) % brick_width
        in_mortar = (y % row_height) < mortar or shifted < mortar
        return 0.25 if in_mortar else 0.75 + 0.25 * grain(x, y)

    return supersampled_alpha(alpha)


def supersampled_alpha(alpha, samples=3):
    step = 1.0 / samples
    offsets = [(i + 0.5) * step for i in range(samples)]
    return lambda x, y: sum(alpha(x + dx, y + dy) for dy in offsets for dx in offsets) / (samples * samples)


def hearts_tile(size=200):
    cell = 50.0

    def heart(u, v):
        # The classic implicit heart, u and v about -1.3 to 1.3, v upwards.
        a = u * u + v * v - 1.0
        return a * a * a - u * u * v * v * v <= 0.0

    def shape(x, y):
        row = int(y // cell)
        shifted = x + (cell / 2 if row % 2 else 0.0)
        u = ((shifted % cell) - cell / 2) / (cell * 0.36)
        v = -(((y % cell) - cell / 2) / (cell * 0.36)) + 0.15
        return heart(u, v)

    return supersampled(shape)


def victorian_tile(size=250):
    period = size / 2.0

    def alpha(x, y):
        u, v = TAU * x / period, TAU * y / period
        rosette = math.cos(u) * math.cos(v)
        lattice = math.cos(u + v) + math.cos(u - v)
        petals = math.cos(2 * u) * math.cos(2 * v)
        value = 0.5 * rosette + 0.3 * lattice + 0.2 * petals
        # Bands of the pattern, opaque where the ornament is drawn.
        band = 0.5 + 0.5 * math.cos(6.0 * value)
        return 0.15 + 0.85 * band * band

    return supersampled_alpha(alpha, 2)


PICTURES = [
    ("NoiseTexture.png", 320, 320, noise_texture),
    ("FabricTexture.png", 320, 320, fabric_texture),
    ("ClothTexture.png", 320, 320, cloth_texture),
    ("WallTexture.png", 320, 320, wall_texture),
    ("HatchMotif.png", 160, 160, hatch_motif),
    ("SunMoonCircleMotif.png", 200, 180, sun_moon_circle_motif),
    ("BrickTile.png", 90, 90, brick_tile),
    ("HeartsTile.png", 200, 200, hearts_tile),
    ("VictorianTile.png", 250, 250, victorian_tile),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "Transitions", "Resources", "effectimages")
    folder = sys.argv[1] if len(sys.argv) > 1 else default
    os.makedirs(folder, exist_ok=True)
    for name, width, height, pattern in PICTURES:
        write_png(os.path.join(folder, name), width, height, pattern())
        print(name, width, "x", height)


if __name__ == "__main__":
    main()
