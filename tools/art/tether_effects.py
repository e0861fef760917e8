#!/usr/bin/env python3
"""Writes the flail's ball and burst, the grapnel's hook and the boomerang's hit ring as vector
sprites (reproducible)."""
import functools
import json
import math
import os

import sprite_file

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "effects")

write = functools.partial(sprite_file.write, ROOT)
OUTLINE = "#1b1e2b"


def pt(r, deg):
    a = math.radians(deg)
    return [round(r * math.cos(a), 3), round(r * math.sin(a), 3)]


# The flail's ball: an iron ball with eight spikes, lit from the top left.
ball = []
for i in range(8):
    a = i * 45 + 22.5
    ball.append({"type": "polygon", "points": [pt(0.2, a - 14), pt(0.36, a), pt(0.2, a + 14)],
                 "color": "#c9d2dc", "outline": {"width": 0.025, "color": OUTLINE}})
ball.append({"type": "circle", "center": [0, 0], "radius": 0.24,
             "gradient": {"from": [-0.12, 0.14], "to": [0.14, -0.16], "colors": ["#9aa6b4", "#3d4452"]},
             "outline": {"width": 0.035, "color": OUTLINE}})
ball.append({"type": "circle", "center": [-0.08, 0.09], "radius": 0.06, "color": "#e6ecf299"})
write("flail_ball", ball)

# The flail's burst: a jagged star ring about the frozen ball.
burst = []
outer = []
for i in range(24):
    outer.append(pt(1.25 if i % 2 == 0 else 0.9, i * 15))
burst.append({"type": "polygon", "points": outer,
              "gradient": {"from": [0, 1.2], "to": [0, -1.2], "colors": ["#fff2b0dd", "#ff8a2a99"]},
              "outline": {"width": 0.03, "color": OUTLINE + "aa"}})
burst.append({"type": "circle", "center": [0, 0], "radius": 0.62, "color": "#fffbe6bb"})
write("flail_burst", burst)

# The boomerang's hit: a short star of wood splinters and a pale ring.
hit = [{"type": "circle", "center": [0, 0], "radius": 0.42, "color": "#fff1d488",
        "outline": {"width": 0.03, "color": OUTLINE + "66"}}]
for i in range(6):
    a = i * 60 + 15
    hit.append({"type": "polygon", "points": [pt(0.2, a - 9), pt(0.72, a), pt(0.2, a + 9)],
                "gradient": {"from": pt(0.2, a), "to": pt(0.72, a), "colors": ["#f0b25a", "#b06a2233"]},
                "outline": {"width": 0.02, "color": OUTLINE + "99"}})
write("boomerang_hit", hit)

# The grapnel, carried and in flight, drawn from the weapon's own picture with the hook's crown at the
# origin: the carried one is the whole grapnel (rope coil, shaft, hook), the flying one the hook alone.
with open(os.path.join(ROOT, "..", "weapons", "grapnel.json")) as f:
    grapnel = json.load(f)["shapes"]


def shifted(shape, dx):
    s = dict(shape)
    for key in ("points",):
        if key in s:
            s[key] = [[round(p[0] + dx, 4), p[1]] for p in s[key]]
    for key in ("a", "b", "center"):
        if key in s:
            s[key] = [round(s[key][0] + dx, 4), s[key][1]]
    return s


CROWN = 1.05
write("grapnel_carried", [shifted(s, -CROWN) for s in grapnel])
flying = [shifted(s, -CROWN) for s in grapnel[3:]]
# A short tail of shaft behind the crown, where the rope is tied.
flying.insert(0, {"type": "capsule", "a": [-0.3, 0], "b": [0, 0], "radius": 0.05, "color": "#7d8896",
                  "outline": {"width": 0.035, "color": OUTLINE}})
write("grapnel_hook", flying)

# The portal gun with its next-portal light in each portal's colour, and the two portals: rings of
# the same shape in a pair of colours, so which two lead to each other reads at a glance. A closed
# portal (its pair not out yet) is a dim grey ring over it.
with open(os.path.join(ROOT, "..", "weapons", "portal_gun.json")) as f:
    gun = json.load(f)["shapes"]
PAIR = {"a": ("#36c8ff", "#0b5fa8"), "b": ("#ff9c1a", "#b84a00")}
for key, (light, _) in PAIR.items():
    shapes = [dict(s) for s in gun]
    for s in shapes:
        if s.get("color") == "#ff9c1a":
            s["color"] = light
    write("portal_gun_" + key, shapes)


def ring(r_out, r_in, n=28, squash=1.6):
    outer = [[round(r_out * math.cos(2 * math.pi * i / n), 3), round(squash * r_out * math.sin(2 * math.pi * i / n), 3)]
             for i in range(n)]
    inner = [[round(r_in * math.cos(2 * math.pi * i / n), 3), round(squash * r_in * math.sin(2 * math.pi * i / n), 3)]
             for i in range(n)]
    return outer, inner


for key, (light, deep) in PAIR.items():
    outer, inner = ring(0.42, 0.3)
    write("portal_" + key, [
        {"type": "polygon", "points": outer, "gradient": {"from": [0, 0.7], "to": [0, -0.7], "colors": [light, deep]},
         "outline": {"width": 0.03, "color": OUTLINE}},
        {"type": "polygon", "points": inner, "gradient": {"from": [0, 0.5], "to": [0, -0.5],
                                                          "colors": ["#1b1e2bdd", deep + "99"]}},
        {"type": "polygon", "points": ring(0.2, 0.1)[0], "color": light + "55"},
    ])
outer, inner = ring(0.44, 0.3)
write("portal_closed", [
    {"type": "polygon", "points": outer, "color": "#8a919ccc", "outline": {"width": 0.03, "color": OUTLINE}},
    {"type": "polygon", "points": inner, "color": "#3a3f4acc"},
])

# The paintbrush's ink: a glossy blob, a unit block for the set pieces (tinted per use), the crate's
# planks and the steel bar's sheen drawn over it.
write("ink_blob", [
    {"type": "circle", "center": [0, 0], "radius": 0.2,
     "gradient": {"from": [-0.1, 0.12], "to": [0.12, -0.14], "colors": ["#ffffff", "#c8ccd6"]},
     "outline": {"width": 0.03, "color": OUTLINE}},
    {"type": "circle", "center": [-0.06, 0.07], "radius": 0.05, "color": "#ffffffcc"},
])
write("ink_block", [
    {"type": "polygon", "points": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]], "color": "#ffffff",
     "outline": {"width": 0.04, "color": OUTLINE}},
])
write("ink_crate", [
    {"type": "polygon", "points": [[-0.42, -0.42], [0.42, -0.42], [0.42, 0.42], [-0.42, 0.42]],
     "color": "#00000000", "outline": {"width": 0.05, "color": "#1b1e2b88"}},
    {"type": "stroke", "points": [[-0.42, -0.42], [0.42, 0.42]], "width": 0.06, "color": "#1b1e2b66"},
    {"type": "stroke", "points": [[-0.42, 0.42], [0.42, -0.42]], "width": 0.06, "color": "#1b1e2b66"},
])
write("ink_bar", [
    {"type": "polygon", "points": [[-0.5, 0.1], [0.5, 0.1], [0.5, 0.3], [-0.5, 0.3]],
     "gradient": {"from": [0, 0.3], "to": [0, 0.1], "colors": ["#e9eef5aa", "#8d97a533"]}},
    {"type": "stroke", "points": [[-0.45, -0.2], [0.45, -0.2]], "width": 0.04, "color": "#5e6875aa"},
])
