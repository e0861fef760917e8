#!/usr/bin/env python3
"""Writes the free dashing swords of the canyon arena, one per side, as vector sprites (reproducible).

A broad two-edged blade with a fuller, a wide guard and a pommel gem in the player's colour, so each
player can tell their own sword at a glance."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "props")
OUTLINE = {"width": 0.035, "color": "#1b1e2b"}
SIDES = {"blue": ("#3fa9f5", "#1c5fa8"), "red": ("#f5503f", "#a8231c")}


def sword(light, dark):
    return [
        # grip and pommel gem
        {"type": "capsule", "a": [-0.36, 0], "b": [-0.02, 0], "radius": 0.07, "color": "#4a2e1a", "outline": OUTLINE},
        {"type": "stroke", "points": [[-0.3, -0.05], [-0.24, 0.05], [-0.18, -0.05], [-0.12, 0.05], [-0.06, -0.05]],
         "width": 0.02, "color": "#2e1c10"},
        {"type": "circle", "center": [-0.42, 0], "radius": 0.1,
         "gradient": {"from": [-0.45, 0.08], "to": [-0.4, -0.08], "colors": [light, dark]}, "outline": OUTLINE},
        {"type": "circle", "center": [-0.445, 0.03], "radius": 0.025, "color": "#ffffffb3"},
        # guard, swept towards the blade, in the side's colour
        {"type": "polygon", "points": [[0.0, 0.32], [0.08, 0.3], [0.14, 0.09], [0.14, -0.09], [0.08, -0.3],
                                       [0.0, -0.32], [0.04, -0.1], [0.04, 0.1]],
         "gradient": {"from": [0.07, 0.3], "to": [0.07, -0.3], "colors": [light, dark]}, "outline": OUTLINE},
        # blade
        {"type": "polygon", "points": [[0.14, -0.11], [1.45, -0.11], [1.75, 0], [1.45, 0.11], [0.14, 0.11]],
         "gradient": {"from": [0.9, 0.11], "to": [0.9, -0.11], "colors": ["#f4f7fb", "#7d8896"]}, "outline": OUTLINE},
        {"type": "stroke", "points": [[0.22, 0], [1.4, 0]], "width": 0.03, "color": "#9aa6b4"},
        {"type": "stroke", "points": [[0.22, 0.055], [1.2, 0.055]], "width": 0.012, "color": "#ffffffb3"},
    ]


for side, (light, dark) in SIDES.items():
    with open(os.path.join(ROOT, "dashing_sword_" + side + ".json"), "w") as f:
        json.dump({"shapes": sword(light, dark)}, f, separators=(", ", ": "))
        f.write("\n")
