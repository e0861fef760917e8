#!/usr/bin/env python3
"""Writes the boxing gloves, their jet flames, the punch jets and the punch's burst (reproducible)."""
import json
import math
import os

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")
INK = "#1b1e2b"


def write(folder, name, shapes):
    with open(os.path.join(SPRITES, folder, name + ".json"), "w") as f:
        json.dump({"shapes": shapes}, f, separators=(", ", ": "))
        f.write("\n")


def r(v):
    return round(v, 3)


def ellipse(cx, cy, rx, ry, n=24, a0=0.0):
    return [[r(cx + rx * math.cos(a0 + 2 * math.pi * i / n)), r(cy + ry * math.sin(a0 + 2 * math.pi * i / n))]
            for i in range(n)]


def turn(points, degrees):
    """Points turned about the origin; the glove art is drawn along +x and turned where needed."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [[r(x * c - y * s), r(x * s + y * c)] for x, y in points]


def glove(deg=0.0):
    """A boxing glove pointing along +x from its cuff at the hand, turned by `deg`."""
    cuff = [[-0.3, 0.2], [0.08, 0.24], [0.08, -0.24], [-0.3, -0.2]]
    fist = ellipse(0.46, 0.02, 0.42, 0.36)
    thumb = ellipse(0.34, 0.3, 0.2, 0.11, n=18, a0=0.3)
    shine = [[0.5, 0.28], [0.7, 0.22], [0.78, 0.08]]
    band = [[0.02, 0.25], [0.12, 0.25], [0.12, -0.25], [0.02, -0.25]]
    return [
        {"type": "polygon", "points": turn(cuff, deg),
         "gradient": {"from": turn([[-0.3, 0.2]], deg)[0], "to": turn([[-0.3, -0.2]], deg)[0],
                      "colors": ["#ffffff", "#cfd3dc"]},
         "outline": {"width": 0.035, "color": INK}},
        {"type": "polygon", "points": turn(fist, deg),
         "gradient": {"from": turn([[0.3, 0.35]], deg)[0], "to": turn([[0.7, -0.35]], deg)[0],
                      "colors": ["#ff6b5e", "#b3160e"]},
         "outline": {"width": 0.035, "color": INK}},
        {"type": "polygon", "points": turn(thumb, deg), "color": "#d8271b", "outline": {"width": 0.03, "color": INK}},
        {"type": "polygon", "points": turn(band, deg), "color": "#f4f4f4", "outline": {"width": 0.03, "color": INK}},
        {"type": "stroke", "points": turn(shine, deg), "width": 0.045, "cap": "round", "color": "#ffa59c"},
    ]


def flame(length, width, n=14, wave=0.18, phase=0.0):
    """A jet flame from the origin out along -x: wide at the nozzle, a wavy point at the end."""
    top, bottom = [], []
    for i in range(n + 1):
        t = i / n
        h = width * (1 - t) ** 0.8 * (1 + wave * math.sin(t * 9 + phase))
        top.append([r(-length * t), r(h)])
        bottom.append([r(-length * t), r(-h)])
    return top + [[r(-length - 0.12), 0]] + bottom[::-1]


# The glove itself: the one held in the fight (the menu keeps its own icon).
write("weapons", "boxing_glove", glove())

# The jet under a flying glove's cuff, blowing back along -x.
write("effects", "glove_jet", [
    {"type": "polygon", "points": flame(1.0, 0.2),
     "gradient": {"from": [0, 0], "to": [-1.1, 0], "colors": ["#ffe9a8ee", "#ff5a1f55"]},
     "outline": {"width": 0.025, "color": "#c2410ccc"}},
    {"type": "polygon", "points": flame(0.55, 0.1, phase=1.7), "color": "#fffbe8ee"},
])

# A punch jet: the glove flying along its own -y, its flame trailing along +y.
jet = [{"type": "polygon", "points": turn(flame(1.3, 0.24, phase=0.6), -90),
        "gradient": {"from": [0, 0.2], "to": [0, 1.4], "colors": ["#ffd36bee", "#ff3d1f44"]},
        "outline": {"width": 0.025, "color": "#b8320ecc"}},
       {"type": "polygon", "points": turn(flame(0.7, 0.12, phase=2.1), -90), "color": "#fff6d6ee"}]
jet += glove(-90)
for x, y0, y1 in [(-0.32, 0.05, 0.75), (0.32, 0.05, 0.75), (0.0, 0.35, 1.05)]:
    jet.append({"type": "stroke", "points": [[x, y0], [x, y1]], "width": 0.035, "cap": "round",
                "color": "#ffffff99"})
write("effects", "punch_jet", jet)


def star(n, r_out, r_in):
    return [[r((r_out if i % 2 == 0 else r_in) * math.cos(math.pi * i / n)),
             r((r_out if i % 2 == 0 else r_in) * math.sin(math.pi * i / n))] for i in range(2 * n)]


# Where a punch lands: a comic-book burst.
write("effects", "punch_burst", [
    {"type": "polygon", "points": star(9, 1.0, 0.55),
     "gradient": {"from": [0, 0.9], "to": [0, -0.9], "colors": ["#fff3a0ee", "#ff9a2ecc"]},
     "outline": {"width": 0.04, "color": INK}},
    {"type": "polygon", "points": star(9, 0.55, 0.32), "color": "#ffffffdd"},
])
