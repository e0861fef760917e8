#!/usr/bin/env python3
"""Writes the lightsaber's blades, its lightning bolt and force push, and their charged marks (reproducible)."""
import json
import math
import os

HERE = os.path.dirname(__file__)
SPRITES = os.path.join(HERE, "..", "..", "content", "sprites")
OUTLINE = "#1b1e2b"


def write(folder, name, shapes):
    with open(os.path.join(SPRITES, folder, name + ".json"), "w") as f:
        json.dump({"shapes": shapes}, f, separators=(", ", ": "))
        f.write("\n")


def blade(y0, y1):
    """A glowing blade along y, white so the side colour tints it: halo, body, hot core."""
    return [
        {"type": "capsule", "a": [0, y0], "b": [0, y1], "radius": 0.3, "color": "#ffffff44"},
        {"type": "capsule", "a": [0, y0], "b": [0, y1], "radius": 0.19, "color": "#ffffffaa"},
        {"type": "capsule", "a": [0, y0], "b": [0, y1 - 0.05], "radius": 0.09, "color": "#ffffff"},
    ]


# The hilt, along y, from the pommel (-2.58) to the emitter (-1.5): the blade is a child tinted per side.
hilt = [
    {"type": "polygon", "points": [[-0.2, -2.58], [0.2, -2.58], [0.2, -1.5], [-0.2, -1.5]],
     "gradient": {"from": [-0.2, 0], "to": [0.2, 0], "colors": ["#d8dde3", "#6d7680"]},
     "outline": {"width": 0.08, "color": OUTLINE}},
    {"type": "polygon", "points": [[-0.24, -2.3], [0.24, -2.3], [0.24, -2.15], [-0.24, -2.15]], "color": "#2d3238"},
    {"type": "polygon", "points": [[-0.24, -2.0], [0.24, -2.0], [0.24, -1.85], [-0.24, -1.85]], "color": "#2d3238"},
    {"type": "polygon", "points": [[0.2, -1.75], [0.3, -1.75], [0.3, -1.6], [0.2, -1.6]], "color": "#e53935",
     "outline": {"width": 0.03, "color": OUTLINE}},
]
write("weapons", "lightsaber_hilt", hilt)
write("effects", "saber_blade", blade(-1.5, 2.43))
write("effects", "saber_blade_double", blade(-5.65, -2.58))


def bolt(length, seed, width):
    """A jagged lightning stroke from the saber along +y."""
    pts, x, n = [], 0.0, 12
    for i in range(n + 1):
        t = i / n
        x = 0 if i in (0, n) else math.sin(seed * 7.3 + i * 2.1) * 0.35 + math.sin(i * 4.7 + seed) * 0.15
        pts.append([round(x, 3), round(t * length, 3)])
    return pts


lightning = []
for seed, length in [(1, 5.6), (2, 4.8), (3, 5.2)]:
    pts = bolt(length, seed, 0.1)
    lightning.append({"type": "stroke", "points": pts, "width": 0.28, "color": "#6fb7ff66"})
    lightning.append({"type": "stroke", "points": pts, "width": 0.11, "color": "#d9f0ff"})
for y in (1.4, 2.9, 4.3):
    lightning.append({"type": "circle", "center": [0, y], "radius": 0.12, "color": "#ffffffcc",
                      "outline": {"width": 0.03, "color": "#4a8fe0"}})
write("effects", "force_lightning", lightning)


def arc(radius, spread, n=16):
    pts = []
    for i in range(n + 1):
        a = math.radians(90 - spread + 2 * spread * i / n)
        pts.append([round(radius * math.cos(a), 3), round(radius * math.sin(a), 3)])
    return pts


push = [{"type": "polygon", "points": [[0, 0]] + arc(4.2, 28),
         "gradient": {"from": [0, 0], "to": [0, 4.2], "colors": ["#ffffff10", "#c9e6ff66"]}}]
for r, w, c in [(1.6, 0.1, "#e8f4ffaa"), (2.8, 0.14, "#d0e8ffcc"), (4.0, 0.18, "#ffffffee")]:
    push.append({"type": "stroke", "points": arc(r, 26), "width": w, "color": c})
write("effects", "force_push", push)

# Charged marks on the hilt: a spark for the lightning, rings for the push.
write("effects", "force_mark_lightning", [
    {"type": "circle", "center": [0, 0], "radius": 0.4, "color": "#4aa3ff55"},
    {"type": "polygon", "points": [[-0.05, 0.35], [0.18, 0.35], [0.03, 0.05], [0.2, 0.05], [-0.12, -0.38],
                                   [-0.02, -0.05], [-0.2, -0.05]], "color": "#e8f6ff",
     "outline": {"width": 0.04, "color": OUTLINE}},
])
write("effects", "force_mark_push", [
    {"type": "circle", "center": [0, 0], "radius": 0.4, "color": "#ffffff33"},
    {"type": "stroke", "points": arc(0.3, 60), "width": 0.07, "color": "#e8f4ff"},
    {"type": "stroke", "points": arc(0.18, 60), "width": 0.06, "color": "#e8f4ff"},
    {"type": "circle", "center": [0, -0.1], "radius": 0.08, "color": "#e8f4ff",
     "outline": {"width": 0.03, "color": OUTLINE}},
])

# The shield's shock wave: a bright crescent facing +y with trailing ripples.
wave = [{"type": "polygon", "points": arc(1.3, 55) + [p for p in reversed(arc(0.9, 48))],
         "gradient": {"from": [0, 0.9], "to": [0, 1.3], "colors": ["#ffd36b88", "#fff6d8ee"]},
         "outline": {"width": 0.05, "color": "#b86b0acc"}}]
for r, w, c in [(0.7, 0.08, "#ffe6a066"), (0.5, 0.06, "#ffe6a044")]:
    wave.append({"type": "stroke", "points": arc(r, 45), "width": w, "color": c})
write("effects", "shock_wave", wave)


def star(points, outer, inner):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + math.pi * i / points
        pts.append([round(r * math.cos(a), 4), round(r * math.sin(a), 4)])
    return pts


# The thrown star, centred so it spins about its middle.
write("effects", "throwing_star", [
    {"type": "circle", "center": [0, 0], "radius": 0.36, "color": "#c9d6e333"},
    {"type": "polygon", "points": star(4, 0.34, 0.1),
     "gradient": {"from": [-0.3, 0.3], "to": [0.3, -0.3], "colors": ["#dfe5ec", "#5b6470"]},
     "outline": {"width": 0.03, "color": OUTLINE}},
    {"type": "circle", "center": [0, 0], "radius": 0.06, "color": "#23272d"},
])


def tongue(h, w, phase):
    pts = []
    for i in range(13):
        t = i / 12
        a = math.pi * t
        r = w * (1 + 0.25 * math.sin(t * 9 + phase))
        pts.append([round(-r * math.cos(a), 3), round(r * math.sin(a) * 0.6, 3)])
    return [[-w, 0]] + pts + [[w, 0], [w * 0.4, -h * 0.3], [0, -h], [-w * 0.4, -h * 0.3]]


# The fire dash: a sheath of flame trailing behind the hand (the flame points down its own -y).
write("effects", "fire_dash", [
    {"type": "polygon", "points": tongue(1.6, 0.55, 0.0),
     "gradient": {"from": [0, 0.3], "to": [0, -1.6], "colors": ["#ff5a1fdd", "#ffb02e44"]},
     "outline": {"width": 0.03, "color": "#b8320ecc"}},
    {"type": "polygon", "points": tongue(1.0, 0.32, 1.3),
     "gradient": {"from": [0, 0.2], "to": [0, -1.0], "colors": ["#ffe066ee", "#fff3b066"]}},
])
write("effects", "fire_mark", [
    {"type": "circle", "center": [0, 0], "radius": 0.12, "color": "#ff7a1f",
     "outline": {"width": 0.03, "color": OUTLINE}},
    {"type": "polygon", "points": [[0, 0.09], [0.05, 0.0], [0.03, -0.06], [0, -0.075], [-0.03, -0.06],
                                   [-0.05, 0.0]], "color": "#ffe066"},
])


def ring(radius, n=40):
    return [[round(radius * math.cos(2 * math.pi * i / n), 3), round(radius * math.sin(2 * math.pi * i / n), 3)]
            for i in range(n + 1)]


# The gauntlet's crystal and its glow, white so the power's colour tints them.
write("effects", "gauntlet_crystal", [
    {"type": "polygon", "points": [[0, 0.13], [0.09, 0.0], [0, -0.13], [-0.09, 0.0]], "color": "#ffffff",
     "outline": {"width": 0.03, "color": OUTLINE}},
    {"type": "polygon", "points": [[0, 0.1], [0.04, 0.0], [0, -0.02], [-0.04, 0.0]], "color": "#ffffffaa"},
])
write("effects", "gauntlet_glow", [
    {"type": "circle", "center": [0, 0], "radius": 0.42, "color": "#ffffff55"},
    {"type": "circle", "center": [0, 0], "radius": 0.26, "color": "#ffffff88"},
])
# Protection: a golden dome of hexagon light.
protection = [{"type": "circle", "center": [0, 0], "radius": 1.6,
               "gradient": {"from": [0, 1.6], "to": [0, -1.6], "colors": ["#ffe08a40", "#ffb30022"]},
               "outline": {"width": 0.07, "color": "#ffcf40cc"}}]
for r in (1.15, 0.7):
    protection.append({"type": "stroke", "points": ring(r), "width": 0.03, "color": "#fff2b066"})
write("effects", "gauntlet_protection", protection)
# The black hole: a dark core in a violet swirl.
hole = [{"type": "circle", "center": [0, 0], "radius": 1.1,
         "gradient": {"from": [0, 1.1], "to": [0, -1.1], "colors": ["#7b2cbf66", "#3c096c33"]}}]
for k in range(3):
    pts = []
    for i in range(30):
        t = i / 29
        a = k * 2 * math.pi / 3 + t * 4.2
        r = 1.05 * (1 - t) + 0.3
        pts.append([round(r * math.cos(a), 3), round(r * math.sin(a), 3)])
    hole.append({"type": "stroke", "points": pts, "width": 0.08, "color": "#c77dffcc"})
hole.append({"type": "circle", "center": [0, 0], "radius": 0.36, "color": "#0b0614",
             "outline": {"width": 0.06, "color": "#e0aaff"}})
write("effects", "gauntlet_black_hole", hole)
# The time-stop area: a pale green field with clock ticks.
slow = [{"type": "circle", "center": [0, 0], "radius": 3.5, "color": "#7cf5b022",
         "outline": {"width": 0.08, "color": "#5fe0a0aa"}}]
for i in range(12):
    a = 2 * math.pi * i / 12
    slow.append({"type": "stroke", "points": [[round(3.1 * math.cos(a), 3), round(3.1 * math.sin(a), 3)],
                                               [round(3.45 * math.cos(a), 3), round(3.45 * math.sin(a), 3)]],
                 "width": 0.08, "color": "#5fe0a0cc"})
slow.append({"type": "stroke", "points": [[0, 0], [0, 1.9]], "width": 0.1, "color": "#5fe0a088"})
slow.append({"type": "stroke", "points": [[0, 0], [1.2, -0.5]], "width": 0.1, "color": "#5fe0a088"})
write("effects", "gauntlet_time_stop", slow)
