#!/usr/bin/env python3
"""Writes the shooters' held sprites, projectiles and effects as vector sprites (reproducible).

Held weapons are the menu's weapon drawings turned so that they shoot along their own y axis, as the
launch code expects (the rocket launcher along its negative y), and moved so that the origin sits at
the muzzle, where the projectiles appear. Run: python3 tools/art/shooters.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'menu_gen'))
from shapes import INK, OUT, arc_pts, capsule, circle, poly, rrect, save, star_pts, stroke  # noqa: E402


def load(rel):
    with open(os.path.join(OUT, rel + '.json')) as f:
        return json.load(f)['shapes']


def moved(p, origin, rot):
    x, y = p[0] - origin[0], p[1] - origin[1]
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return [round(x * c - y * s, 4), round(x * s + y * c, 4)]


def held(shapes, origin, rot):
    """The shapes shifted so `origin` is at 0 and turned by `rot` degrees."""
    out = []
    for sh in shapes:
        sh = json.loads(json.dumps(sh))
        for key in ('points',):
            if key in sh:
                sh[key] = [moved(p, origin, rot) for p in sh[key]]
        for key in ('center', 'a', 'b'):
            if key in sh:
                sh[key] = moved(sh[key], origin, rot)
        if 'gradient' in sh:
            g = sh['gradient']
            g['from'], g['to'] = moved(g['from'], origin, rot), moved(g['to'], origin, rot)
        out.append(sh)
    return out


# --- held weapons -------------------------------------------------------------------------------
save('weapons/gun_held', held(load('weapons/gun'), (0.75, 0.1), 90))
save('weapons/sniper_held', held(load('weapons/sniper'), (1.2, 0.03), 90))
save('weapons/bazooka_held', held(load('weapons/bazooka'), (1.0, 0.0), -90))
# The bow without its string, which is a line the bow draws itself; the nocked arrow stays.
save('weapons/bow_held', held(load('weapons/bow')[1:], (0.67, 0.0), 90))
save('weapons/bomb_held', held(load('weapons/bomb'), (0.45, 0.0), 0))

# --- projectiles, nose along +x -----------------------------------------------------------------
save('effects/bullet', [
    capsule((-0.5, 0), (-0.05, 0), 0.03, '#ffe9a866'),
    capsule((-0.07, 0), (0.05, 0), 0.05, '#c9963a', 0.02),
    circle((0.07, 0), 0.045, '#b5642d', 0.02),
])
save('effects/sniper_bullet', [
    capsule((-1.1, 0), (-0.1, 0), 0.025, '#bfe8ff77'),
    capsule((-0.12, 0), (0.08, 0), 0.04, '#d8a94a', 0.02),
    poly([(0.08, -0.04), (0.2, 0), (0.08, 0.04)], '#9aa6b4', 0.02),
])
save('effects/sniper_bullet_big', [
    capsule((-1.8, 0), (-0.2, 0), 0.06, '#8fd6ff88'),
    capsule((-1.2, 0), (-0.2, 0), 0.03, '#ffffffaa'),
    capsule((-0.2, 0), (0.12, 0), 0.075, '#e8c15a', 0.025),
    poly([(0.12, -0.075), (0.34, 0), (0.12, 0.075)], '#c9d2dc', 0.025),
])
save('effects/arrow', held(load('weapons/bow')[4:8], (0.75, 0.0), 0))
save('effects/rocket', [
    poly([(-0.42, 0.0), (-0.75, 0.1), (-0.62, 0.0), (-0.75, -0.1)], '#ffb13a'),
    poly([(-0.42, 0.0), (-0.58, 0.05), (-0.5, 0.0), (-0.58, -0.05)], '#fff3b0'),
    poly([(-0.4, 0.09), (-0.52, 0.2), (-0.28, 0.09)], '#2f3b24', 0.025),
    poly([(-0.4, -0.09), (-0.52, -0.2), (-0.28, -0.09)], '#2f3b24', 0.025),
    poly([(-0.42, -0.09), (0.2, -0.09), (0.2, 0.09), (-0.42, 0.09)], '#7fa35a', 0.03),
    poly([(0.2, -0.09), (0.42, 0.0), (0.2, 0.09)], '#e0522c', 0.03),
    stroke([(-0.1, -0.09), (-0.1, 0.09)], 0.03, '#3d5a27'),
])


# --- effects ------------------------------------------------------------------------------------
save('effects/smoke', [
    circle((0.0, 0.0), 0.22, '#9aa0a8aa'),
    circle((0.18, 0.16), 0.17, '#b7bcc3aa'),
    circle((-0.16, 0.2), 0.14, '#c9cdd2aa'),
    circle((0.05, 0.36), 0.12, '#dde0e4aa'),
])
save('effects/muzzle_flash', [
    poly(star_pts((0, 0), 0.5, 0.18, 8, 0), '#ffb13acc'),
    poly(star_pts((0, 0), 0.3, 0.12, 8, 22.5), '#fff3b0'),
    circle((0, 0), 0.1, '#ffffff'),
])
save('effects/impact', [
    poly(star_pts((0, 0), 0.28, 0.1, 6, 0), '#ffd36acc'),
    circle((0, 0), 0.07, '#fff6c8'),
])
# A lamp the shooters tint to show that the power is ready.
save('effects/ready_lamp', [
    circle((0, 0), 0.1, '#ffffff', 0.03),
    circle((-0.03, 0.03), 0.035, '#ffffffcc'),
])

# --- arena hazards ------------------------------------------------------------------------------
# The countdown bomb: a crate of dynamite with a round dial for its label.
save('props/time_bomb', [
    rrect(-0.45, -0.35, 0.45, 0.2, 0.06, '#8a5a2b', 0.035),
    capsule((-0.3, -0.3), (-0.3, 0.3), 0.1, '#d9412b', 0.03),
    capsule((0.3, -0.3), (0.3, 0.3), 0.1, '#d9412b', 0.03),
    stroke([(-0.45, -0.05), (0.45, -0.05)], 0.05, '#3b2614'),
    circle((0, 0.05), 0.27, '#f4efe2', 0.035),
    stroke(arc_pts((0, 0.05), 0.21, 90, 450, 24), 0.025, '#d9412b'),
    stroke([(0.3, 0.3), (0.38, 0.45), (0.5, 0.48)], 0.03, '#c99a5a'),
    poly(star_pts((0.52, 0.5), 0.07, 0.03, 6, 0), '#ffcf33'),
])
# The banana peel, lying open.
peel = arc_pts((0, -0.55), 0.6, 35, 145, 14)
inner = arc_pts((0, -0.55), 0.47, 145, 35, 14)
save('props/banana', [
    poly(peel + inner, '#ffd84a', 0.035),
    poly([(0.35, -0.08), (0.62, -0.32), (0.5, -0.05)], '#f2c233', 0.03),
    poly([(-0.35, -0.08), (-0.62, -0.32), (-0.5, -0.05)], '#f2c233', 0.03),
    capsule((-0.04, 0.06), (0.04, 0.06), 0.05, '#6e4320', 0.03),
    stroke(arc_pts((0, -0.55), 0.54, 50, 130, 10), 0.02, '#c99a2e'),
])
