#!/usr/bin/env python3
"""Writes the guitar's, the iron hand's and the ice cream's effect sprites (reproducible)."""
import functools
import math
import os

import sprite_file

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "effects")

write = functools.partial(sprite_file.write, ROOT)
r = sprite_file.r
INK = "#1b1e2b"


# The bouncing laser: a bolt drawn along its own y, a hot white core in a coloured glow.
write("laser_bolt", [
    {"type": "capsule", "a": [0, 0.1], "b": [0, 2.3], "radius": 0.16, "color": "#ff2e6366"},
    {"type": "capsule", "a": [0, 0.1], "b": [0, 2.3], "radius": 0.09,
     "gradient": {"from": [0, 0.1], "to": [0, 2.3], "colors": ["#ff5c8aee", "#ffd1e0ee"]},
     "outline": {"width": 0.02, "color": "#b0143ccc"}},
    {"type": "capsule", "a": [0, 0.2], "b": [0, 2.2], "radius": 0.035, "color": "#ffffff"},
])


def flame_puff(n=18):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + 0.22 * math.sin(5 * a)
        pts.append([r(0.5 * k * math.cos(a)), r(0.4 * k * math.sin(a))])
    return pts


# The upward blast: a column of rising air with streaks.
write("up_blast", [
    {"type": "polygon", "points": [[-0.7, 0], [-0.45, 2.6], [0, 3.0], [0.45, 2.6], [0.7, 0]],
     "gradient": {"from": [0, 0], "to": [0, 3.0], "colors": ["#7fe3ffaa", "#e6fbff22"]},
     "outline": {"width": 0.03, "color": "#2a7fa899"}},
    {"type": "stroke", "points": [[-0.35, 0.2], [-0.25, 1.2], [-0.3, 2.2]], "width": 0.06, "color": "#ffffffaa"},
    {"type": "stroke", "points": [[0.05, 0.4], [0.1, 1.5], [0.02, 2.6]], "width": 0.07, "color": "#ffffffcc"},
    {"type": "stroke", "points": [[0.38, 0.2], [0.3, 1.1], [0.36, 2.0]], "width": 0.05, "color": "#ffffffaa"},
])


def note(cx, cy, s, color):
    """A quaver: filled head, stem and flag, outlined in the house ink."""
    return [
        {"type": "circle", "center": [r(cx), r(cy)], "radius": r(0.13 * s), "color": color,
         "outline": {"width": 0.025, "color": INK}},
        {"type": "stroke", "points": [[r(cx + 0.12 * s), r(cy)], [r(cx + 0.12 * s), r(cy + 0.55 * s)]],
         "width": r(0.05 * s), "color": INK},
        {"type": "polygon", "points": [[r(cx + 0.12 * s), r(cy + 0.55 * s)], [r(cx + 0.34 * s), r(cy + 0.36 * s)],
                                       [r(cx + 0.3 * s), r(cy + 0.3 * s)], [r(cx + 0.12 * s), r(cy + 0.42 * s)]],
         "color": INK},
    ]


# The burst of notes: a ring of sound around the guitar with notes flying off it.
notes = [{"type": "circle", "center": [0, 0], "radius": 1.6, "color": "#ff5cf01f",
          "outline": {"width": 0.05, "color": "#c23fd199"}}]
for i, (a, s, c) in enumerate([(20, 1.0, "#ff5cf0"), (95, 0.8, "#ffd23f"), (160, 1.1, "#5cf0ff"),
                               (230, 0.9, "#ff5cf0"), (300, 1.0, "#ffd23f")]):
    t = math.radians(a)
    notes += note(1.25 * math.cos(t), 1.25 * math.sin(t) - 0.2, s, c)
write("notes_burst", notes)


# The ice-cream scoop: a round pink scoop with a drip and sprinkles.
scoop = [{"type": "circle", "center": [0, 0], "radius": 0.3,
          "gradient": {"from": [-0.2, 0.25], "to": [0.2, -0.25], "colors": ["#ffd6e8", "#ff7eb3"]},
          "outline": {"width": 0.03, "color": INK}}]
for x, y, c in [(-0.1, 0.12, "#5cf0ff"), (0.12, 0.05, "#ffd23f"), (0.0, -0.12, "#7cff6b")]:
    scoop.append({"type": "capsule", "a": [r(x - 0.04), r(y)], "b": [r(x + 0.04), r(y + 0.02)], "radius": 0.02,
                  "color": c})
write("ice_scoop", scoop)


def mound_outline(n=24, drips=5):
    """Half a dome from its base (y = 0) up to 1, with a wavy rim of melting cream."""
    top = []
    for i in range(n + 1):
        t = math.pi * i / n
        x = -0.5 * math.cos(t)
        y = math.sin(t)
        top.append([r(x), r(y)])
    rim = []
    for i in range(drips * 2 + 1):
        x = -0.5 + i / (drips * 2)
        rim.append([r(x), r(0.18 if i % 2 else 0.02)])
    return top, rim


top, rim = mound_outline()
write("ice_mound", [
    {"type": "polygon", "points": top,
     "gradient": {"from": [0, 1], "to": [0, 0], "colors": ["#fff4f9", "#ff9fc8"]},
     "outline": {"width": 0.03, "color": INK}},
    {"type": "polygon", "points": [[-0.5, 0]] + rim[1:-1] + [[0.5, 0]], "color": "#ff7eb3"},
    {"type": "circle", "center": [-0.15, 0.62], "radius": 0.05, "color": "#5cf0ff"},
    {"type": "circle", "center": [0.18, 0.5], "radius": 0.045, "color": "#ffd23f"},
    {"type": "circle", "center": [0.02, 0.82], "radius": 0.04, "color": "#7cff6b"},
])


def tongue_up(length, width, wave, n=12, phase=0.0):
    """A flame tongue along +y from the nozzle: widening, wavy, closing at the far end."""
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        y = length * t
        w = width * math.sin(math.pi * min(1.0, t * 1.15)) * (1 + wave * math.sin(t * math.pi * 4 + phase))
        w = max(w, 0.02)
        left.append([r(-w), r(y)])
        right.append([r(w * 0.9), r(y)])
    return left + [[0, r(length + 0.15)]] + right[::-1]


# The iron hand's flame-thrower: a long tongue of fire off the palm.
write("flame_jet", [
    {"type": "polygon", "points": tongue_up(2.4, 0.45, 0.25),
     "gradient": {"from": [0, 0], "to": [0, 2.5], "colors": ["#ffe066ee", "#ff5a1f66"]},
     "outline": {"width": 0.03, "color": "#b8320ecc"}},
    {"type": "polygon", "points": tongue_up(1.4, 0.2, 0.3, phase=1.1),
     "gradient": {"from": [0, 0], "to": [0, 1.4], "colors": ["#ffffffee", "#fff3b099"]}},
])

# One puff of the flame-thrower: a round ball of fire.
write("flame_puff", [
    {"type": "polygon", "points": flame_puff(),
     "gradient": {"from": [0, -0.4], "to": [0, 0.45], "colors": ["#ffcf4d", "#ff5a1f"]},
     "outline": {"width": 0.03, "color": INK}},
    {"type": "circle", "center": [0, -0.05], "radius": 0.18, "color": "#fff3b0dd"},
])

# The flight jet: a short blue-white rocket flame.
write("jet_flame", [
    {"type": "polygon", "points": tongue_up(1.3, 0.28, 0.12),
     "gradient": {"from": [0, 0], "to": [0, 1.4], "colors": ["#e6fbffee", "#3fa9ff55"]},
     "outline": {"width": 0.025, "color": "#1f6fb8aa"}},
    {"type": "polygon", "points": tongue_up(0.7, 0.12, 0.1),
     "color": "#ffffffee"},
])


# The pickaxe's dynamite: a red stick with a fuse and a spark, drawn along its own x.
write("dynamite", [
    {"type": "capsule", "a": [-0.28, 0], "b": [0.28, 0], "radius": 0.11,
     "gradient": {"from": [0, 0.11], "to": [0, -0.11], "colors": ["#ff6b5c", "#b8201a"]},
     "outline": {"width": 0.03, "color": INK}},
    {"type": "stroke", "points": [[-0.12, 0.11], [-0.12, -0.11]], "width": 0.03, "color": "#f2d49b"},
    {"type": "stroke", "points": [[0.12, 0.11], [0.12, -0.11]], "width": 0.03, "color": "#f2d49b"},
    {"type": "stroke", "points": [[0.38, 0], [0.46, 0.08], [0.52, 0.04]], "width": 0.025, "color": INK},
    {"type": "circle", "center": [0.54, 0.05], "radius": 0.05, "color": "#ffe066",
     "outline": {"width": 0.015, "color": "#ff5a1f"}},
])


def rock_outline():
    """A craggy boulder from its base (y = 0) up to 1, half a unit either side."""
    pts = [[-0.5, 0], [-0.48, 0.35], [-0.36, 0.62], [-0.18, 0.8], [0.02, 1.0], [0.22, 0.86],
           [0.38, 0.7], [0.47, 0.42], [0.5, 0]]
    return pts


write("rock", [
    {"type": "polygon", "points": rock_outline(),
     "gradient": {"from": [-0.3, 1], "to": [0.3, 0], "colors": ["#a39a8f", "#5e564e"]},
     "outline": {"width": 0.03, "color": INK}},
    {"type": "stroke", "points": [[-0.2, 0.6], [-0.05, 0.45], [0.1, 0.5]], "width": 0.025, "color": "#3d3731"},
    {"type": "stroke", "points": [[0.15, 0.3], [0.3, 0.2]], "width": 0.025, "color": "#3d3731"},
    {"type": "polygon", "points": [[-0.3, 0.7], [-0.12, 0.86], [-0.2, 0.66]], "color": "#c9c1b6"},
])

# The piston: a steel base with a rod and a push plate, pushing along its own y.
write("piston", [
    {"type": "polygon", "points": [[-0.45, 0], [0.45, 0], [0.38, 0.35], [-0.38, 0.35]],
     "gradient": {"from": [0, 0.35], "to": [0, 0], "colors": ["#9aa3ad", "#5a636d"]},
     "outline": {"width": 0.03, "color": INK}},
    {"type": "capsule", "a": [0, 0.35], "b": [0, 1.1], "radius": 0.08, "color": "#d7dde3",
     "outline": {"width": 0.025, "color": INK}},
    {"type": "polygon", "points": [[-0.5, 1.1], [0.5, 1.1], [0.5, 1.28], [-0.5, 1.28]],
     "gradient": {"from": [0, 1.28], "to": [0, 1.1], "colors": ["#ffd23f", "#d19a00"]},
     "outline": {"width": 0.03, "color": INK}},
    {"type": "stroke", "points": [[-0.3, 0.18], [0.3, 0.18]], "width": 0.03, "color": "#3d4650"},
])
