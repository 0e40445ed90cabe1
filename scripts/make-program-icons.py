#!/usr/bin/env python3
"""Draws the program's 32 x 32 tool-bar icons, the 12 x 12 clip markers and the 16 x 16 controls of the
effect sections into Kinemora/Resources/images/, the 240 x 52 logo of the inspector dock into
Kinemora/Resources/inspector/graphics/, and the 96 x 96 logo of the about box into
Kinemora/Resources/images/logo.png.

Each icon is a list of layers (colour, shape); a shape answers whether a point lies inside it, and every
pixel is sampled 4 x 4 times for smooth edges. Run it again after changing a drawing."""
import math
import os
import struct
import zlib

SIZE = 32
SAMPLES = 4
DARK = (64, 64, 64)
GRAY = (160, 160, 160)
WHITE = (250, 250, 250)
CLEAR = None  # a layer of this colour cuts through what lies below


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, inner, outer, start=0.0, end=360.0):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if d < inner or d > outer:
            return False
        angle = math.degrees(math.atan2(cy - y, x - cx)) % 360.0
        return start <= angle <= end if start <= end else angle >= start or angle <= end
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def outline(x0, y0, x1, y1, width, r=0.0):
    outer = rounded(x0, y0, x1, y1, r) if r else rect(x0, y0, x1, y1)
    inner = rect(x0 + width, y0 + width, x1 - width, y1 - width)
    return lambda x, y: outer(x, y) and not inner(x, y)


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def render(layers, width=SIZE, height=SIZE):
    rows = []
    for py in range(height):
        row = bytearray([0])
        for px in range(width):
            red = green = blue = alpha = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = None
                    for layer_colour, shape in layers:
                        if shape(x, y):
                            colour = layer_colour
                    if colour:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        alpha += 1
            count = SAMPLES * SAMPLES
            if alpha:
                row += bytes([round(red / alpha), round(green / alpha), round(blue / alpha), round(255 * alpha / count)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", (len(rows[0]) - 1) // 4, len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def sprockets(x0, x1):
    return [(CLEAR, rect(x0, y, x1, y + 2.5)) for y in (5.5, 10.5, 15.5, 20.5, 25.5)]


ICONS = {
    # A small italic i, light on a dark disc.
    "DocumentInfo": [(DARK, disc(16, 16, 14)),
                     (WHITE, disc(17.6, 9.5, 2.1)),
                     (WHITE, polygon([(14.2, 24.5), (16.2, 13.5), (19.2, 13.5), (17.2, 24.5)]))],
    # A film frame with a row of sprocket holes down each side.
    "MakeMovie": [(DARK, rounded(3, 3, 29, 29, 2))] + sprockets(4.5, 7) + sprockets(25, 27.5)
                 + [(CLEAR, rect(10, 6, 22, 26))],
    # A serif capital T.
    "AddTitle": [(DARK, rect(6, 5, 26, 8.5)), (DARK, rect(6, 5, 8, 11)), (DARK, rect(24, 5, 26, 11)),
                 (DARK, rect(14, 5, 18, 25)), (DARK, rect(11, 24, 21, 27))],
    "Play": [(DARK, polygon([(8, 5), (26, 16), (8, 27)]))],
    # A rounded screen with a play triangle in it.
    "PlayFull": [(DARK, outline(2, 5, 30, 25, 2.5, 4)), (DARK, rect(12, 27, 20, 29)),
                 (DARK, polygon([(12.5, 10), (21.5, 15), (12.5, 20)]))],
    "SingleKeyFrameView": [(DARK, outline(6, 6, 26, 26, 2.5))],
    # Two square outlines, the front one over the back one.
    "MultipleKeyFrameView": [(DARK, outline(3, 3, 20, 20, 2.5)), (CLEAR, rect(11, 11, 29, 29)),
                             (DARK, outline(12, 12, 29, 29, 2.5))],
    # A dark question mark in a gray circle.
    "Help": [(GRAY, disc(16, 16, 14.5)),
             (DARK, ring(16, 12, 3.2, 6.2, 320, 200)),
             (DARK, polygon([(19.8, 15.6), (22.0, 17.4), (17.6, 20.6), (14.4, 20.6), (14.4, 18.8)])),
             (DARK, rect(14.4, 18.6, 17.6, 21.5)),
             (DARK, disc(16, 25, 2))],
}

# The floating panel of full-screen playback shows these on black, so they are drawn light.
ICONS.update({
    # A bar with a triangle pointing back at it.
    "Beginning": [(GRAY, rect(7, 7, 10, 25)), (GRAY, polygon([(25, 7), (11, 16), (25, 25)]))],
    "Stop": [(GRAY, rect(8, 8, 24, 24))],
    "Pause": [(GRAY, rect(8, 7, 13, 25)), (GRAY, rect(19, 7, 24, 25))],
})


def cross(cx, cy, half, width):
    def inside(x, y):
        dx, dy = x - cx, y - cy
        return max(abs(dx), abs(dy)) <= half and min(abs(dx - dy), abs(dx + dy)) <= width * math.sqrt(2) / 2
    return inside


# The panel's close box: a small light cross in a circle, 13 x 13.
CLOSE_SIZE = 13
CLOSE_BUTTON = [((200, 200, 200), ring(6.5, 6.5, 5.0, 6.3)), ((200, 200, 200), cross(6.5, 6.5, 2.6, 1.3))]

# A clip marker: a tab whose point marks the time at the bottom; the selected one is blue.
MARKER_SIZE = 12
MARKER_TAB = [(1, 0.5), (11, 0.5), (11, 7), (6, 11.5), (1, 7)]
MARKER_INSIDE = [(2.3, 1.8), (9.7, 1.8), (9.7, 6.4), (6, 9.8), (2.3, 6.4)]
MARKERS = {
    "Marker": [(DARK, polygon(MARKER_TAB)), ((214, 214, 214), polygon(MARKER_INSIDE))],
    "MarkerSelected": [(DARK, polygon(MARKER_TAB)), ((96, 140, 230), polygon(MARKER_INSIDE))],
}

# The controls of the effect sections: the disclosure triangle closed (pointing right), open (down) and
# half-way while pressed (down and right); the restore arrow, darker while pressed; plus and minus.
CONTROL_SIZE = 16
CONTROLS = {
    "DisclosureControlClosed": [(DARK, polygon([(5, 3), (12, 8), (5, 13)]))],
    "DisclosureControlOpen": [(DARK, polygon([(3, 5), (13, 5), (8, 12)]))],
    "DisclosureControlPartial": [(DARK, polygon([(11.5, 3.5), (11.5, 11.5), (3.5, 11.5)]))],
    "RestoreControl": [(GRAY, ring(8, 8.5, 3.6, 5.6, 120, 60)), (GRAY, polygon([(1.5, 3), (7.5, 3), (4.5, 8)]))],
    "RestorePressedControl": [(DARK, ring(8, 8.5, 3.6, 5.6, 120, 60)),
                              (DARK, polygon([(1.5, 3), (7.5, 3), (4.5, 8)]))],
    "AddControl": [(DARK, rect(7, 3, 9, 13)), (DARK, rect(3, 7, 13, 9))],
    "SubtractControl": [(DARK, rect(3, 7, 13, 9))],
}

# The logo: a dark strip of film whose three frames grow from left to right, as a photo zooms in a movie.
LOGO_WIDTH = 240
LOGO_HEIGHT = 52
LOGO = ([(DARK, rounded(1, 1, 239, 51, 6))]
        + [(CLEAR, rect(x, 4, x + 5, 8)) for x in range(8, 232, 12)]
        + [(CLEAR, rect(x, 44, x + 5, 48)) for x in range(8, 232, 12)]
        + [(WHITE, rect(12, 18, 40, 34)), (GRAY, rect(52, 15, 112, 37)), (WHITE, rect(124, 12, 228, 40)),
           (DARK, polygon([(150, 17), (200, 26), (150, 35)]))])

# The about box's logo: a film frame whose photo is a sun over hills, with a play mark in its corner.
ABOUT_LOGO_SIZE = 96
ABOUT_LOGO = ([(DARK, rounded(4, 4, 92, 92, 10))]
              + [(CLEAR, rect(8, y, 14, y + 5)) for y in range(12, 84, 12)]
              + [(CLEAR, rect(82, y, 88, y + 5)) for y in range(12, 84, 12)]
              + [((120, 170, 230), rect(20, 14, 76, 82)),
                 ((250, 200, 60), disc(58, 34, 9)),
                 ((70, 140, 80), polygon([(20, 82), (20, 60), (40, 48), (60, 64), (76, 56), (76, 82)])),
                 (WHITE, polygon([(26, 20), (40, 28), (26, 36)]))])


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Kinemora", "Resources", "images")
    os.makedirs(folder, exist_ok=True)
    for name, layers in ICONS.items():
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(render(layers)))
    for name, layers in MARKERS.items():
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(render(layers, MARKER_SIZE, MARKER_SIZE)))
    with open(os.path.join(folder, "HUDCloseButton.png"), "wb") as out:
        out.write(png(render(CLOSE_BUTTON, CLOSE_SIZE, CLOSE_SIZE)))
    for name, layers in CONTROLS.items():
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(render(layers, CONTROL_SIZE, CONTROL_SIZE)))
    logo_folder = os.path.join(folder, "..", "inspector", "graphics")
    os.makedirs(logo_folder, exist_ok=True)
    with open(os.path.join(logo_folder, "kinemora_logo_240x52.png"), "wb") as out:
        out.write(png(render(LOGO, LOGO_WIDTH, LOGO_HEIGHT)))
    with open(os.path.join(folder, "logo.png"), "wb") as out:
        out.write(png(render(ABOUT_LOGO, ABOUT_LOGO_SIZE, ABOUT_LOGO_SIZE)))


if __name__ == "__main__":
    main()
