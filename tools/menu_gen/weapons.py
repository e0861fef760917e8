# Weapon sprites: held at the origin (the hand), pointing along +x, about 1.6 units long.
import math
from shapes import *

WOOD, WOOD_D = '#9a6433', '#6e4320'
STEEL, STEEL_L, STEEL_D = '#c9d2dc', '#eef3f8', '#7d8896'
GOLD, GOLD_D = '#f2c233', '#b8861b'
LW = 0.035  # outline width


def blade_grad(x0, x1):
    return ((x0, 0.1), (x0, -0.1), STEEL_L, STEEL)


def sword():
    return [
        capsule((-0.28, 0), (0.02, 0), 0.065, WOOD_D, LW),
        circle((-0.33, 0), 0.085, GOLD, LW),
        rrect(0.02, -0.26, 0.13, 0.26, 0.04, GOLD, LW),
        poly([(0.13, -0.085), (1.3, -0.085), (1.55, 0), (1.3, 0.085), (0.13, 0.085)], None, LW,
             grad=((0.5, 0.085), (0.5, -0.085), STEEL_L, STEEL_D)),
        stroke([(0.2, 0), (1.3, 0)], 0.025, '#9aa6b4'),
    ]


def hammer():
    return [
        capsule((-0.2, 0), (1.05, 0), 0.06, WOOD, LW),
        rrect(0.95, -0.34, 1.45, 0.34, 0.06, None, LW, grad=((1.0, 0.3), (1.4, -0.3), '#aeb7c2', '#59616b')),
        rect(0.9, -0.36, 0.98, 0.36, '#444b54', LW),
        rect(1.42, -0.36, 1.5, 0.36, '#444b54', LW),
    ]


def grapnel():
    hook = []
    for a in (-50, 0, 50):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        tip = (1.05 + 0.38 * c, 0.38 * s)
        back = (1.05 + 0.5 * c - 0.18 * s, 0.5 * s + 0.18 * c)
        hook.append(stroke([(1.05, 0), tip, back], 0.07, STEEL_D))
    return [
        stroke([(-0.25, -0.05), (0.1, 0.05), (0.45, -0.05), (0.8, 0.03)], 0.05, '#c8a36a'),
        rrect(-0.2, -0.12, 0.25, 0.12, 0.05, '#5b6470', LW),
        capsule((0.25, 0), (1.05, 0), 0.05, STEEL_D, LW),
    ] + hook + [circle((1.05, 0), 0.08, STEEL, LW)]


def gun():
    return [
        poly([(-0.12, 0.02), (0.1, 0.02), (0.02, -0.42), (-0.22, -0.42)], '#3b3f46', LW),
        rrect(-0.18, -0.02, 0.75, 0.2, 0.05, '#50565f', LW),
        rect(0.55, 0.05, 0.98, 0.15, '#2c3036', LW),
        rect(0.1, 0.2, 0.6, 0.25, '#6f7782'),
        stroke([(0.05, -0.02), (0.12, -0.16), (0.25, -0.12)], 0.035, '#2c3036'),
    ]


def scepter():
    return [
        capsule((-0.25, 0), (1.15, 0), 0.055, None, LW, grad=((0, 0.05), (0, -0.05), '#ffe27a', GOLD_D)),
        circle((0.0, 0), 0.08, GOLD, LW),
        poly([(1.05, -0.18), (1.25, 0), (1.05, 0.18), (1.15, 0)], GOLD, LW),
        circle((1.38, 0), 0.2, None, LW, grad=((1.3, 0.15), (1.46, -0.15), '#f6a8ff', '#7b1fa2')),
        circle((1.33, 0.07), 0.05, '#ffffffcc'),
    ]


def flail():
    links = [stroke([(0.5 + 0.12 * i, 0.02 * (-1) ** i), (0.58 + 0.12 * i, 0.02 * (-1) ** (i + 1))], 0.05,
                    STEEL_D) for i in range(5)]
    spikes = []
    for i in range(8):
        a = math.radians(i * 45)
        c, s = math.cos(a), math.sin(a)
        spikes.append(poly([(1.35 + 0.2 * c - 0.06 * s, 0.2 * s + 0.06 * c), (1.35 + 0.36 * c, 0.36 * s),
                            (1.35 + 0.2 * c + 0.06 * s, 0.2 * s - 0.06 * c)], STEEL, LW * 0.7))
    return [capsule((-0.25, 0), (0.5, 0), 0.065, WOOD_D, LW), circle((0.5, 0), 0.06, STEEL_D)] + links + spikes + [
        circle((1.35, 0), 0.24, None, LW, grad=((1.3, 0.2), (1.4, -0.2), '#9ea8b3', '#454c55'))]


def bow():
    arc = [(0.15 + 0.55 * math.cos(math.radians(a)), 0.85 * math.sin(math.radians(a))) for a in range(-90, 91, 10)]
    return [
        stroke([(0.15, -0.85), (0.15, 0.85)], 0.025, '#f4efe2'),
        stroke(arc, 0.11, WOOD_D),
        stroke(arc, 0.05, WOOD),
        rrect(0.58, -0.16, 0.76, 0.16, 0.05, '#7a2f2f', LW),
        stroke([(0.15, 0), (1.25, 0)], 0.035, '#b58b4c'),
        poly([(1.2, -0.08), (1.4, 0), (1.2, 0.08)], STEEL, LW),
        poly([(0.15, 0), (0.05, 0.1), (0.25, 0.1), (0.33, 0)], '#e8453c'),
        poly([(0.15, 0), (0.05, -0.1), (0.25, -0.1), (0.33, 0)], '#e8453c'),
    ]


def boomerang():
    return [poly([(-0.15, -0.1), (0.55, 0.62), (0.72, 0.5), (0.2, -0.02), (0.72, -0.55), (0.55, -0.66)],
                 None, LW, grad=((0, 0.6), (0.7, -0.6), '#f0b25a', '#b06a22')),
            stroke([(0.5, 0.5), (0.62, 0.45)], 0.04, '#e0522c'),
            stroke([(0.5, -0.53), (0.62, -0.48)], 0.04, '#e0522c')]


def gauntlet():
    return [
        rrect(-0.25, -0.2, 0.15, 0.2, 0.05, '#f4f4f4', LW),
        circle((0.55, 0.02), 0.42, None, LW, grad=((0.4, 0.35), (0.7, -0.35), '#ff6b5e', '#b3160e')),
        ellipse((0.42, 0.33), 0.16, 0.11, '#d8271b', LW, rot=20),
        stroke([(0.75, 0.25), (0.85, 0.05)], 0.04, '#ff9d93'),
    ]


def ice_cream():
    cone = [(-0.2, 0), (0.8, 0.32), (0.8, -0.32)]
    waffle = [stroke([(0.1 + 0.15 * i, -0.1 - 0.045 * i), (0.1 + 0.15 * i, 0.1 + 0.045 * i)], 0.02, '#b7792f')
              for i in range(5)]
    return [poly(cone, '#e9b066', LW)] + waffle + [
        circle((0.92, 0.0), 0.34, '#ff9ec7', LW),
        circle((1.28, 0.05), 0.28, '#fff2d6', LW),
        circle((1.5, 0.05), 0.08, '#e0242f', LW),
        stroke([(1.56, 0.12), (1.66, 0.22)], 0.025, '#3f7a2a'),
    ]


def boot():
    return [
        poly([(-0.15, 0.3), (0.25, 0.3), (0.3, -0.1), (0.95, -0.15), (1.05, -0.3), (1.02, -0.42), (-0.15, -0.42)],
             None, LW, grad=((0, 0.3), (0, -0.4), '#a5672f', '#6a3b14')),
        rect(-0.16, -0.5, 1.06, -0.4, '#2e2018', LW),
        rect(-0.17, 0.22, 0.27, 0.32, '#6a3b14', LW),
        stroke([(0.28, 0.0), (0.15, -0.05), (0.28, -0.12)], 0.025, '#f2e0c0'),
    ]


def dagger():
    return [
        capsule((-0.25, 0), (0.02, 0), 0.06, '#3c2a4d', LW),
        rrect(0.02, -0.18, 0.1, 0.18, 0.03, '#8c8f99', LW),
        poly([(0.1, -0.08), (0.7, -0.05), (0.95, 0), (0.7, 0.05), (0.1, 0.08)], None, LW,
             grad=((0, 0.08), (0, -0.08), STEEL_L, STEEL_D)),
    ]


def guitar():
    return [
        rect(0.55, -0.05, 1.4, 0.05, '#5a3a1e', LW),
        poly([(1.38, -0.1), (1.62, -0.13), (1.62, 0.13), (1.38, 0.1)], '#2c2c2c', LW),
        circle((0.1, 0), 0.36, '#d8342b', LW),
        circle((0.48, 0), 0.27, '#d8342b', LW),
        circle((0.2, 0), 0.12, '#2c2c2c'),
        rect(-0.12, -0.16, -0.04, 0.16, '#f4f4f4'),
        stroke([(-0.08, 0.05), (1.5, 0.02)], 0.012, '#f2f2f2'),
        stroke([(-0.08, -0.05), (1.5, -0.02)], 0.012, '#f2f2f2'),
    ]


def katana():
    blade = [(0.2, 0.05)]
    for i in range(11):
        t = i / 10
        blade.append((0.2 + 1.35 * t, 0.05 + 0.12 * t * t))
    blade += [(1.6, 0.14)]
    for i in range(10, -1, -1):
        t = i / 10
        blade.append((0.2 + 1.3 * t, -0.04 + 0.12 * t * t))
    return [
        capsule((-0.35, 0), (0.12, 0), 0.055, '#1f1f2b', LW),
        stroke([(-0.3, 0.05), (-0.22, -0.05), (-0.14, 0.05), (-0.06, -0.05), (0.02, 0.05), (0.1, -0.05)],
               0.025, '#d8c8a0'),
        ellipse((0.16, 0), 0.05, 0.17, GOLD, LW),
        poly(blade, None, LW, grad=((0.5, 0.1), (0.5, -0.05), STEEL_L, STEEL)),
    ]


def bomb():
    return [
        circle((0.45, 0), 0.42, None, LW, grad=((0.3, 0.35), (0.6, -0.35), '#4d5360', '#15171c')),
        rect(0.35, 0.36, 0.55, 0.48, '#5d6370', LW),
        stroke([(0.45, 0.48), (0.55, 0.62), (0.7, 0.64), (0.78, 0.75)], 0.04, '#c99a5a'),
        poly(star_pts((0.8, 0.78), 0.13, 0.05, 6, 0), '#ffcf33'),
        circle((0.8, 0.78), 0.04, '#fff6c8'),
        circle((0.32, 0.14), 0.08, '#ffffff55'),
    ]


def portal_gun():
    return [
        poly([(-0.1, 0.0), (0.12, 0.0), (0.05, -0.38), (-0.18, -0.38)], '#d6dbe2', LW),
        rrect(-0.2, -0.05, 0.7, 0.26, 0.12, '#f0f3f6', LW),
        rect(0.62, -0.02, 0.9, 0.23, '#3d4550', LW),
        circle((0.98, 0.105), 0.14, None, LW, grad=((0.9, 0.2), (1.05, 0.0), '#bff3ff', '#1e88e5')),
        circle((0.25, 0.105), 0.08, '#ff9c1a', LW),
        stroke([(0.0, 0.2), (0.5, 0.2)], 0.03, '#8f99a5'),
    ]


def sickle():
    blade = arc_pts((0.95, -0.1), 0.6, 170, 15, 14) + arc_pts((1.05, -0.02), 0.42, 25, 165, 14)
    return [capsule((-0.3, 0), (0.9, 0), 0.055, WOOD, LW),
            poly(blade, None, LW, grad=((0.9, 0.5), (0.9, 0.0), STEEL_L, STEEL_D))]


def circular_saw():
    teeth = []
    for i in range(24):
        a = math.radians(i * 15)
        r = 0.5 if i % 2 == 0 else 0.42
        teeth.append((1.05 + r * math.cos(a), r * math.sin(a)))
    return [
        capsule((-0.3, 0), (0.7, 0), 0.07, '#e3a312', LW),
        poly(teeth, None, LW, grad=((0.7, 0.4), (1.4, -0.4), STEEL_L, STEEL_D)),
        circle((1.05, 0), 0.15, '#e3a312', LW),
        circle((1.05, 0), 0.05, '#333333'),
    ]


def axe():
    return [
        capsule((-0.3, 0), (1.25, 0), 0.06, WOOD, LW),
        poly([(0.95, 0.06), (1.0, 0.48), (1.35, 0.62), (1.45, 0.25), (1.28, 0.06)], None, LW,
             grad=((1.2, 0.6), (1.2, 0.05), STEEL_L, STEEL_D)),
        poly([(0.98, -0.06), (1.25, -0.06), (1.18, -0.22), (1.02, -0.22)], STEEL_D, LW),
    ]


def lance():
    return [
        capsule((-0.35, 0), (0.1, 0), 0.06, '#3b5bab', LW),
        poly([(0.1, 0), (0.25, 0.3), (0.3, 0), (0.25, -0.3)], '#c9d2dc', LW),
        poly([(0.28, -0.17), (1.75, 0), (0.28, 0.17)], None, LW, grad=((0, 0.17), (0, -0.17), '#f8f8f8', '#9aa3ad')),
        stroke([(0.5, 0.12), (0.8, -0.1)], 0.04, '#3b5bab'),
        stroke([(0.95, 0.08), (1.2, -0.07)], 0.04, '#3b5bab'),
    ]


def sniper():
    return [
        poly([(-0.45, -0.05), (0.0, -0.02), (0.0, 0.1), (-0.45, 0.18)], '#5a3f28', LW),
        poly([(0.0, -0.02), (0.12, -0.25), (0.22, -0.25), (0.2, -0.02)], '#4a3322', LW),
        rrect(-0.02, -0.04, 0.7, 0.11, 0.03, '#3a4048', LW),
        rect(0.7, 0.0, 1.65, 0.07, '#23272d', LW),
        rrect(0.1, 0.14, 0.55, 0.26, 0.06, '#1d2126', LW),
        circle((0.55, 0.2), 0.06, '#7fd3ff'),
        rect(0.25, 0.1, 0.32, 0.15, '#1d2126'),
    ]


def shield():
    pts = [(-0.1, 0.55), (0.6, 0.55), (0.6, 0.05), (0.52, -0.28), (0.25, -0.62), (-0.02, -0.28), (-0.1, 0.05)]
    return [
        poly(pts, None, 0.05, grad=((0.25, 0.55), (0.25, -0.65), '#4f7bd9', '#1d3f8f')),
        stroke([(0.25, 0.5), (0.25, -0.52)], 0.08, '#f2c233'),
        stroke([(-0.05, 0.22), (0.55, 0.22)], 0.08, '#f2c233'),
        circle((0.25, 0.22), 0.1, '#f2c233', LW),
    ]


def infinity_gauntlet():
    gems = ['#e53935', '#fb8c00', '#fdd835', '#43a047', '#1e88e5', '#8e24aa']
    out = [
        rrect(-0.25, -0.22, 0.2, 0.22, 0.06, GOLD_D, LW),
        rrect(0.15, -0.32, 0.75, 0.32, 0.12, None, LW, grad=((0.3, 0.3), (0.6, -0.3), '#ffe27a', GOLD_D)),
    ]
    for i in range(4):
        out.append(capsule((0.75, -0.24 + 0.16 * i), (0.98, -0.24 + 0.16 * i), 0.065, GOLD, LW * 0.8))
    out.append(capsule((0.35, 0.3), (0.6, 0.45), 0.065, GOLD, LW * 0.8))
    spots = [(0.88, -0.24), (0.88, -0.08), (0.88, 0.08), (0.88, 0.24), (0.52, 0.4), (0.45, 0.0)]
    for (x, y), c in zip(spots, gems):
        out.append(circle((x, y), 0.045 if y != 0.0 else 0.09, c, 0.015))
    return out


def spear():
    return [
        capsule((-0.35, 0), (1.35, 0), 0.045, WOOD, LW),
        stroke([(1.2, 0.05), (1.3, -0.05)], 0.03, '#c43b2f'),
        poly([(1.3, 0), (1.42, 0.12), (1.8, 0), (1.42, -0.12)], None, LW, grad=((0, 0.12), (0, -0.12), STEEL_L, STEEL_D)),
    ]


def lightsaber():
    return [
        capsule((0.3, 0), (1.7, 0), 0.1, '#46c8ff66'),
        capsule((0.3, 0), (1.7, 0), 0.065, '#7fdcff'),
        capsule((0.3, 0), (1.68, 0), 0.03, '#f2fcff'),
        rrect(-0.3, -0.07, 0.3, 0.07, 0.03, None, LW, grad=((0, 0.07), (0, -0.07), '#d8dde3', '#6d7680')),
        rect(-0.1, -0.08, -0.02, 0.08, '#2d3238'),
        rect(0.05, -0.08, 0.1, 0.08, '#2d3238'),
        rect(0.15, 0.06, 0.22, 0.1, '#e53935'),
    ]


def bazooka():
    return [
        rrect(-0.55, -0.13, 1.3, 0.13, 0.05, None, LW, grad=((0, 0.13), (0, -0.13), '#7fa35a', '#3d5a27')),
        rect(-0.6, -0.17, -0.45, 0.17, '#2f3b24', LW),
        rect(1.25, -0.17, 1.4, 0.17, '#2f3b24', LW),
        poly([(-0.05, -0.12), (0.12, -0.12), (0.06, -0.42), (-0.1, -0.42)], '#2f3b24', LW),
        rrect(0.25, 0.12, 0.55, 0.24, 0.04, '#2f3b24', LW),
        poly([(1.4, -0.08), (1.55, -0.08), (1.72, 0), (1.55, 0.08), (1.4, 0.08)], '#e0522c', LW),
    ]


def pickaxe():
    head = arc_pts((1.15, -0.55), 0.72, 135, 45, 12) + arc_pts((1.15, -0.55), 0.6, 45, 135, 12)
    return [capsule((-0.3, 0), (1.2, 0), 0.06, WOOD, LW),
            poly(head, None, LW, grad=((1.15, 0.2), (1.15, -0.05), '#b9c2cc', '#59616b')),
            rrect(1.08, -0.1, 1.24, 0.12, 0.03, '#59616b', LW)]


def shuriken():
    return [
        poly(star_pts((0.5, 0), 0.48, 0.14, 4, 45), None, LW, grad=((0.1, 0.4), (0.9, -0.4), '#dfe5ec', '#5b6470')),
        circle((0.5, 0), 0.08, '#23272d'),
    ]


def iron_hand():
    out = [
        rrect(-0.3, -0.2, 0.15, 0.2, 0.04, '#59616b', LW),
        rect(-0.2, -0.22, -0.12, 0.22, '#3a4048'),
        rrect(0.1, -0.34, 0.72, 0.34, 0.1, None, LW, grad=((0.2, 0.3), (0.6, -0.3), '#c6ced8', '#6b7480')),
    ]
    for i in range(4):
        y = -0.25 + 0.167 * i
        out.append(rrect(0.68, y - 0.065, 0.98, y + 0.065, 0.05, '#9aa4b0', LW * 0.8))
    out += [circle((0.3, 0.15), 0.04, '#3a4048'), circle((0.3, -0.15), 0.04, '#3a4048'),
            circle((0.5, 0.0), 0.07, '#ff4f3a', 0.015)]
    return out


def paintbrush():
    return [
        capsule((-0.3, 0), (0.75, 0), 0.055, '#e0522c', LW),
        rect(0.72, -0.09, 0.95, 0.09, '#c9d2dc', LW),
        poly([(0.95, -0.11), (1.35, -0.14), (1.55, 0), (1.35, 0.14), (0.95, 0.11)], '#f3e3c3', LW),
        poly([(1.22, -0.14), (1.35, -0.14), (1.55, 0), (1.35, 0.14), (1.22, 0.14)], '#1e88e5'),
        circle((1.58, -0.08), 0.05, '#1e88e5'),
    ]


WEAPONS = [
    (1, 'sword', sword), (2, 'hammer', hammer), (3, 'grapnel', grapnel), (4, 'gun', gun),
    (5, 'scepter', scepter), (6, 'flail', flail), (7, 'bow', bow), (8, 'boomerang', boomerang),
    (9, 'gauntlet', gauntlet), (10, 'ice_cream', ice_cream), (11, 'boot', boot), (12, 'dagger', dagger),
    (13, 'guitar', guitar), (14, 'katana', katana), (15, 'bomb', bomb), (16, 'portal_gun', portal_gun),
    (17, 'sickle', sickle), (18, 'circular_saw', circular_saw), (19, 'axe', axe), (20, 'lance', lance),
    (21, 'sniper', sniper), (22, 'shield', shield), (23, 'infinity_gauntlet', infinity_gauntlet),
    (24, 'spear', spear), (25, 'lightsaber', lightsaber), (26, 'bazooka', bazooka), (27, 'pickaxe', pickaxe),
    (28, 'shuriken', shuriken), (29, 'iron_hand', iron_hand), (30, 'paintbrush', paintbrush),
]


def random_weapon():
    q = [(0.62, 0.2), (0.66, 0.38), (0.8, 0.46), (0.95, 0.38), (0.96, 0.22), (0.8, 0.08), (0.8, -0.08)]
    return [
        rrect(0.2, -0.55, 1.4, 0.65, 0.18, None, 0.05, grad=((0.2, 0.6), (1.4, -0.5), '#8e6cff', '#4a2fb8')),
        stroke(transform(q, -0.0, 0, 1.0), 0.12, '#ffffff'),
        circle((0.8, -0.3), 0.08, '#ffffff'),
    ]


def build():
    for num, name, fn in WEAPONS:
        save('weapons/' + name, fn())
    save('weapons/random', random_weapon())
    return [name for _, name, _ in WEAPONS]


if __name__ == '__main__':
    build()
