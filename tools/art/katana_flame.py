#!/usr/bin/env python3
"""Writes the katana's flame and the power-ready mark as vector sprites (reproducible)."""
import functools
import math
import os

import sprite_file

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "effects")

write = functools.partial(sprite_file.write, ROOT)


def tongue(x0, x1, h0, h1, wave, n=14, phase=0.0):
    """A flame tongue along the blade: taller at the guard, wavy on top, shallower below."""
    top, bottom = [], []
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        h = h0 + (h1 - h0) * t
        w = 1 + wave * math.sin(t * math.pi * 5 + phase)
        top.append([round(x, 3), round(0.05 + h * w, 3)])
        bottom.append([round(x, 3), round(-0.03 - h * 0.55 * w, 3)])
    return top + [[round(x1 + 0.22, 3), 0.04]] + bottom[::-1]


flame = [
    {"type": "polygon", "points": tongue(0.12, 1.55, 0.16, 0.05, 0.35),
     "gradient": {"from": [0.2, 0], "to": [1.7, 0], "colors": ["#ff5a1fcc", "#ffb02e99"]},
     "outline": {"width": 0.03, "color": "#b8320ecc"}},
    {"type": "polygon", "points": tongue(0.18, 1.45, 0.09, 0.03, 0.3, phase=1.3),
     "gradient": {"from": [0.2, 0], "to": [1.5, 0], "colors": ["#ffe066e6", "#fff3b0b3"]}},
]
for cx, cy, r in [(0.5, 0.3, 0.035), (0.95, 0.24, 0.03), (1.3, 0.19, 0.025), (0.75, -0.17, 0.025)]:
    flame.append({"type": "circle", "center": [cx, cy], "radius": r, "color": "#ffcf4dcc",
                  "outline": {"width": 0.015, "color": "#d9480fcc"}})
write("katana_flame", flame)

# White, so the weapon's tint shows as it is.
write("power_mark", [
    {"type": "circle", "center": [0, 0], "radius": 0.1, "color": "#ffffff",
     "outline": {"width": 0.03, "color": "#1b1e2b"}},
    {"type": "polygon", "points": [[0, 0.07], [0.04, 0.01], [0.03, -0.05], [0, -0.065], [-0.03, -0.05],
                                   [-0.04, 0.01]], "color": "#1b1e2b"},
])
