#!/usr/bin/env python3
"""Writes the scepter's cast sprites: the magic bolt, the crate and the portal (reproducible)."""
import functools
import math
import os

import sprite_file

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "effects")

write = functools.partial(sprite_file.write, ROOT)
r = sprite_file.r
INK = "#1b1e2b"
OUTLINE = {"width": 0.035, "color": INK}


def ring(radius, n=28, squash=1.0, wobble=0.0, lobes=0, phase=0.0):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + wobble * math.sin(lobes * a + phase)
        pts.append([r(radius * k * math.cos(a)), r(radius * squash * k * math.sin(a))])
    return pts


# The bolt, drawn along its own x (it flies nose first): a violet shard of light with a fading tail,
# in the colours of the scepter's gem.
write("scepter_bolt", [
    {"type": "polygon", "points": [[-0.75, 0], [-0.1, 0.13], [0.2, 0.1], [0.2, -0.1], [-0.1, -0.13]],
     "gradient": {"from": [-0.75, 0], "to": [0.2, 0], "colors": ["#c56cf000", "#c56cf0aa"]}},
    {"type": "polygon", "points": [[0.05, 0], [0.25, 0.15], [0.55, 0], [0.25, -0.15]],
     "gradient": {"from": [0.25, 0.15], "to": [0.25, -0.15], "colors": ["#f6a8ff", "#7b1fa2"]},
     "outline": OUTLINE},
    {"type": "polygon", "points": [[0.17, 0], [0.27, 0.06], [0.42, 0], [0.27, -0.06]], "color": "#ffffffdd"},
    {"type": "circle", "center": [-0.2, 0.06], "radius": 0.035, "color": "#ffffffaa"},
    {"type": "circle", "center": [-0.42, -0.04], "radius": 0.025, "color": "#ffffff88"},
])


# The crate, 1 x 1 about its centre: planks in a golden frame, a violet rune in the middle, so it
# reads as conjured rather than as one of the arenas' crates.
h = 0.5
crate = [
    {"type": "polygon", "points": [[-h, -h], [h, -h], [h, h], [-h, h]],
     "gradient": {"from": [0, h], "to": [0, -h], "colors": ["#d39a5a", "#8a5528"]}, "outline": OUTLINE},
]
for y in (-0.17, 0.17):
    crate.append({"type": "stroke", "points": [[-0.4, y], [0.4, y]], "width": 0.025, "color": "#6b3f1c"})
crate += [
    {"type": "stroke", "points": [[-0.4, -0.4], [0.4, 0.4]], "width": 0.09, "color": "#a8692f"},
    {"type": "stroke", "points": [[-0.4, -0.4], [0.4, 0.4]], "width": 0.02, "color": "#6b3f1c"},
    {"type": "stroke", "points": [[-0.45, -0.45], [0.45, -0.45], [0.45, 0.45], [-0.45, 0.45], [-0.45, -0.45]],
     "width": 0.1, "color": "#e0b23a"},
    {"type": "polygon", "points": [[-h, -h], [h, -h], [h, h], [-h, h]], "color": "#00000000", "outline": OUTLINE},
    {"type": "circle", "center": [0, 0], "radius": 0.15, "color": "#7b1fa2", "outline": {"width": 0.025, "color": INK}},
    {"type": "polygon", "points": [[0, 0.1], [0.07, 0], [0, -0.1], [-0.07, 0]], "color": "#f6a8ff"},
]
for x, y in ((-0.45, -0.45), (0.45, -0.45), (0.45, 0.45), (-0.45, 0.45)):
    crate.append({"type": "circle", "center": [x, y], "radius": 0.04, "color": "#fff4c2",
                  "outline": {"width": 0.015, "color": INK}})
write("scepter_crate", crate)


def spiral(turns, r0, r1, n=40, phase=0.0):
    pts = []
    for i in range(n + 1):
        t = i / n
        a = phase + 2 * math.pi * turns * t
        rad = r0 + (r1 - r0) * t
        pts.append([r(rad * math.cos(a)), r(rad * math.sin(a))])
    return pts


# The portal, round (it rolls where it lands): a violet vortex with a bright eye and two arms of light.
write("scepter_portal", [
    {"type": "polygon", "points": ring(0.5, 36, wobble=0.06, lobes=7), "color": "#c56cf044"},
    {"type": "polygon", "points": ring(0.4, 32),
     "gradient": {"from": [0, 0.4], "to": [0, -0.4], "colors": ["#d88cff", "#4a1273"]}, "outline": OUTLINE},
    {"type": "polygon", "points": ring(0.28, 28),
     "gradient": {"from": [0, 0.28], "to": [0, -0.28], "colors": ["#2a0d47ee", "#7b1fa2cc"]}},
    {"type": "stroke", "points": spiral(1.1, 0.05, 0.36), "width": 0.04, "color": "#ffd6ffcc"},
    {"type": "stroke", "points": spiral(1.1, 0.05, 0.36, phase=math.pi), "width": 0.04, "color": "#ffd6ffcc"},
    {"type": "circle", "center": [0, 0], "radius": 0.08, "color": "#ffffff", "outline": {"width": 0.02, "color": "#f6a8ff"}},
])
