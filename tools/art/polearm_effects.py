#!/usr/bin/env python3
"""Writes the hammer's whirl and the thrown spear's wake as vector sprites (reproducible)."""
import functools
import math
import os

import sprite_file

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "effects")

write = functools.partial(sprite_file.write, ROOT)
OUTLINE = "#1b1e2b"


def crescent(r_out, r_in, a0, a1, n=16):
    """A band between two radii about the hand, thinning to points at both ends."""
    outer, inner = [], []
    for i in range(n + 1):
        t = i / n
        a = math.radians(a0 + (a1 - a0) * t)
        w = math.sin(t * math.pi)  # thick in the middle, pointed at the ends
        ro = r_in + (r_out - r_in) * (0.15 + 0.85 * w)
        outer.append([round(ro * math.cos(a), 3), round(ro * math.sin(a), 3)])
        inner.append([round(r_in * math.cos(a), 3), round(r_in * math.sin(a), 3)])
    return outer + inner[::-1]


def streak(x0, x1, y, h):
    """A speed line: round at the back, pointed at the front."""
    return [[x0, y], [x0 + 0.06, y + h], [x1, y], [x0 + 0.06, y - h]]


# The whirl trails the hammer's head on both sides, since it spins either way.
whirl = []
for a0, a1 in [(12, 80), (-80, -12)]:
    whirl.append({"type": "polygon", "points": crescent(1.62, 1.32, a0, a1),
                  "gradient": {"from": [1.2, 0], "to": [0.4, 1.2], "colors": ["#dfe8ffcc", "#8fa6e833"]},
                  "outline": {"width": 0.025, "color": OUTLINE + "99"}})
    whirl.append({"type": "polygon", "points": crescent(1.1, 0.92, a0 + 8, a1 - 6),
                  "color": "#b9c8f299", "outline": {"width": 0.02, "color": OUTLINE + "66"}})
write("hammer_whirl", whirl)

# The thrown spear's wake, behind its point (the spear points along +x).
wake = []
for x0, x1, y, h in [(-1.4, -0.1, 0.0, 0.06), (-1.1, -0.3, 0.16, 0.04), (-1.1, -0.3, -0.16, 0.04)]:
    wake.append({"type": "polygon", "points": streak(x0, x1, y, h),
                 "gradient": {"from": [x0, 0], "to": [x1, 0], "colors": ["#ffffff11", "#f2f6ffcc"]},
                 "outline": {"width": 0.02, "color": OUTLINE + "77"}})
write("spear_wake", wake)
