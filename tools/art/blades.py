#!/usr/bin/env python3
"""Writes the dagger's slash, the sickle's reaping area, the axe's rock and the two parts of the
circular saw as vector sprites (reproducible)."""
import functools
import math
import os

import sprite_file

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")

write = functools.partial(sprite_file.write, ROOT)
INK = "#1b1e2b"


def r(v):
    return round(v, 4)


def crescent(radius, thickness, sweep, n=18):
    """A slash mark: an arc thick in the middle and sharp at both tips, bulging along +x."""
    outer, inner = [], []
    for i in range(n + 1):
        t = i / n
        a = math.radians(-sweep / 2 + sweep * t)
        w = thickness * math.sin(math.pi * t)
        outer.append([r(radius * math.cos(a)), r(radius * math.sin(a))])
        inner.append([r((radius - w) * math.cos(a)), r((radius - w) * math.sin(a))])
    return outer + inner[::-1][1:-1]


def circle_points(radius, n, wobble=0.0, phase=0.0):
    return [[r(radius * (1 + wobble * math.sin(5 * a + phase)) * math.cos(a)),
             r(radius * (1 + wobble * math.sin(5 * a + phase)) * math.sin(a))]
            for a in (2 * math.pi * i / n for i in range(n))]


# White, so the side colour tints it.
write("effects/dagger_slash", [
    {"type": "polygon", "points": crescent(0.8, 0.32, 150),
     "gradient": {"from": [0.8, 0], "to": [0.4, 0], "colors": ["#ffffffee", "#ffffff55"]},
     "outline": {"width": 0.03, "color": "#1b1e2b99"}},
    {"type": "polygon", "points": crescent(0.62, 0.12, 110), "color": "#ffffffaa"},
])

# Radius 1: the area's behaviour scales it to its circle.
write("effects/sickle_area", [
    {"type": "circle", "center": [0, 0], "radius": 1,
     "gradient": {"from": [0, 1], "to": [0, -1], "colors": ["#5b2a8633", "#1b1e2b66"]},
     "outline": {"width": 0.04, "color": "#7a3fb0aa"}},
    {"type": "polygon", "points": circle_points(0.72, 30, 0.06), "color": "#9b59d022",
     "outline": {"width": 0.025, "color": "#c9a0ff66"}},
    {"type": "polygon", "points": crescent(0.55, 0.18, 200), "color": "#e8dcff55"},
])

# The rock rises along -x: the slam strikes with the axe's blade (+x) down, so it points up.
rock = [[0.1, -0.5], [-0.35, -0.42], [-0.8, -0.22], [-1.15, -0.05], [-1.3, 0.02], [-1.05, 0.15],
        [-0.7, 0.3], [-0.3, 0.45], [0.1, 0.52]]
write("effects/axe_rock", [
    {"type": "polygon", "points": rock,
     "gradient": {"from": [-1.2, 0], "to": [0.1, 0], "colors": ["#a08a73", "#5e4c3d"]},
     "outline": {"width": 0.04, "color": INK}},
    {"type": "stroke", "points": [[-0.25, -0.2], [-0.55, -0.05], [-0.75, 0.1]], "width": 0.03, "color": "#3e3128"},
    {"type": "stroke", "points": [[-0.1, 0.25], [-0.45, 0.2]], "width": 0.03, "color": "#3e3128"},
    {"type": "polygon", "points": [[0.12, -0.55], [-0.1, -0.62], [-0.2, -0.5], [0.12, -0.46]], "color": "#5e4c3d",
     "outline": {"width": 0.03, "color": INK}},
])

# The circular saw in two parts: the handle on the weapon's body, and the toothed disc that stretches.
teeth = []
for i in range(24):
    a = 2 * math.pi * i / 24
    rad = 0.5 if i % 2 == 0 else 0.42
    teeth.append([r(rad * math.cos(a)), r(rad * math.sin(a))])
write("weapons/saw_handle", [
    {"type": "capsule", "a": [-0.3, 0], "b": [0.7, 0], "radius": 0.07, "color": "#e3a312",
     "outline": {"width": 0.035, "color": INK}},
])
write("weapons/saw_disc", [
    {"type": "polygon", "points": teeth,
     "gradient": {"from": [-0.35, 0.4], "to": [0.35, -0.4], "colors": ["#eef3f8", "#7d8896"]},
     "outline": {"width": 0.035, "color": INK}},
    {"type": "circle", "center": [0, 0], "radius": 0.15, "color": "#e3a312", "outline": {"width": 0.035, "color": INK}},
    {"type": "circle", "center": [0, 0], "radius": 0.05, "color": "#333333"},
])
