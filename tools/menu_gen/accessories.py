# Accessory sprites, drawn around a head of radius 0.5 centred on the origin (the fighter faces +x).
import math
from shapes import *

LW = 0.035


def none():
    return []


def cat_ears():  # drawn white: the game tints accessory 1 with the body colour
    return [poly([(-0.42, 0.25), (-0.38, 0.78), (-0.08, 0.45)], '#ffffff', LW),
            poly([(0.42, 0.25), (0.38, 0.78), (0.08, 0.45)], '#ffffff', LW),
            poly([(-0.35, 0.36), (-0.33, 0.64), (-0.17, 0.45)], '#ffb3c7'),
            poly([(0.35, 0.36), (0.33, 0.64), (0.17, 0.45)], '#ffb3c7')]


def cap():
    dome = arc_pts((0, 0.2), 0.5, 0, 180, 16)
    return [poly(dome, '#e53935', LW), poly([(0.1, 0.2), (0.85, 0.2), (0.8, 0.1), (0.1, 0.1)], '#b71c1c', LW),
            circle((0, 0.7), 0.06, '#b71c1c')]


def top_hat():
    return [rrect(-0.62, 0.33, 0.62, 0.45, 0.05, '#1f1f24', LW), rect(-0.38, 0.43, 0.38, 1.15, '#1f1f24', LW),
            rect(-0.38, 0.47, 0.38, 0.6, '#c62828')]


def headband():
    return [band((0, 0), 0.46, 0.56, 20, 160, '#e53935', LW),
            stroke([(-0.5, 0.25), (-0.72, 0.12), (-0.85, 0.2)], 0.07, '#e53935'),
            stroke([(-0.5, 0.22), (-0.7, 0.0), (-0.82, -0.06)], 0.07, '#e53935')]


def cowboy_hat():
    brim = [(-0.85, 0.3), (-0.55, 0.38), (0.55, 0.38), (0.85, 0.3), (0.7, 0.46), (0.4, 0.44), (-0.4, 0.44),
            (-0.7, 0.46)]
    return [poly(brim, '#8d5a2b', LW),
            poly([(-0.38, 0.42), (-0.32, 0.82), (-0.08, 0.72), (0.0, 0.78), (0.08, 0.72), (0.32, 0.82), (0.38, 0.42)],
                 '#a86b34', LW),
            rect(-0.37, 0.44, 0.37, 0.52, '#4e2f14')]


def crown():
    pts = [(-0.42, 0.35), (0.42, 0.35), (0.48, 0.85), (0.25, 0.6), (0.0, 0.9), (-0.25, 0.6), (-0.48, 0.85)]
    return [poly(pts, None, LW, grad=((0, 0.9), (0, 0.35), '#ffe680', '#e0a800')),
            circle((0, 0.47), 0.07, '#e53935', 0.015), circle((-0.27, 0.45), 0.05, '#1e88e5', 0.015),
            circle((0.27, 0.45), 0.05, '#43a047', 0.015)]


def viking_helmet():
    dome = arc_pts((0, 0.15), 0.56, 0, 180, 16)
    return [poly([(-0.45, 0.35), (-0.8, 0.55), (-0.78, 0.95), (-0.62, 0.62), (-0.4, 0.5)], '#f3ead2', LW),
            poly([(0.45, 0.35), (0.8, 0.55), (0.78, 0.95), (0.62, 0.62), (0.4, 0.5)], '#f3ead2', LW),
            poly(dome, None, LW, grad=((0, 0.7), (0, 0.15), '#b9c2cc', '#6b7480')),
            rect(-0.58, 0.1, 0.58, 0.22, '#8d6e3f', LW), rect(-0.05, -0.2, 0.05, 0.2, '#6b7480')]


def wizard_hat():
    return [poly([(-0.75, 0.35), (0.75, 0.35), (0.55, 0.48), (-0.55, 0.48)], '#3949ab', LW),
            poly([(-0.42, 0.46), (0.42, 0.46), (0.2, 1.1), (0.4, 1.42), (0.02, 1.16)], '#3949ab', LW),
            poly(star_pts((-0.05, 0.75), 0.11, 0.045), '#ffe066'), poly(star_pts((0.15, 1.05), 0.07, 0.03), '#ffe066')]


def party_hat():
    return [poly([(-0.38, 0.38), (0.38, 0.38), (0.0, 1.2)], '#ff7043', LW),
            poly([(-0.26, 0.62), (0.26, 0.62), (0.18, 0.78), (-0.18, 0.78)], '#fff176'),
            poly([(-0.12, 0.94), (0.12, 0.94), (0.06, 1.06), (-0.06, 1.06)], '#4fc3f7'),
            circle((0, 1.22), 0.1, '#ab47bc', LW)]


def sunglasses():
    return [stroke([(-0.45, 0.12), (0.55, 0.12)], 0.05, '#111111'),
            rrect(0.05, -0.05, 0.32, 0.15, 0.06, '#151515', LW), rrect(0.36, -0.05, 0.58, 0.15, 0.06, '#151515', LW),
            stroke([(0.1, 0.1), (0.2, 0.02)], 0.03, '#6f7fa0')]


def eye_patch():
    return [stroke([(-0.48, 0.3), (0.48, -0.05)], 0.05, '#111111'), ellipse((0.25, 0.05), 0.14, 0.12, '#111111', LW)]


def bandana():
    return [poly([(-0.1, 0.0), (0.55, 0.05), (0.45, -0.35), (0.2, -0.45)], '#d32f2f', LW),
            circle((0.25, -0.15), 0.03, '#ffffff'), circle((0.38, -0.05), 0.03, '#ffffff')]


def scarf():
    return [rrect(-0.35, -0.72, 0.4, -0.5, 0.1, '#e53935', LW),
            poly([(-0.3, -0.62), (-0.12, -0.62), (-0.22, -1.2), (-0.42, -1.15)], '#e53935', LW),
            stroke([(-0.25, -0.8), (-0.15, -0.8)], 0.05, '#ffffff'), stroke([(-0.3, -1.0), (-0.2, -1.0)], 0.05, '#ffffff'),
            stroke([(0.0, -0.61), (0.2, -0.61)], 0.05, '#ffffff')]


def halo():
    outer = ellipse_pts((0, 0.85), 0.45, 0.13, 28)
    return [stroke(outer, 0.07, '#ffd54f', closed=True), stroke(outer, 0.025, '#fff8e1', closed=True)]


def devil_horns():
    return [poly([(-0.38, 0.3), (-0.55, 0.78), (-0.15, 0.45)], '#d32f2f', LW),
            poly([(0.38, 0.3), (0.55, 0.78), (0.15, 0.45)], '#d32f2f', LW)]


def chef_hat():
    return [rect(-0.35, 0.35, 0.35, 0.6, '#ffffff', LW), circle((-0.25, 0.8), 0.25, '#ffffff', LW),
            circle((0.25, 0.8), 0.25, '#ffffff', LW), circle((0, 0.95), 0.28, '#ffffff', LW),
            rect(-0.33, 0.5, 0.33, 0.62, '#ffffff')]


def beanie():
    dome = arc_pts((0, 0.18), 0.52, 0, 180, 16)
    return [poly(dome, '#43a047', LW), rrect(-0.55, 0.1, 0.55, 0.3, 0.06, '#2e7d32', LW),
            circle((0, 0.75), 0.12, '#f1f8e9', LW),
            stroke([(-0.25, 0.35), (-0.2, 0.6)], 0.03, '#2e7d32'), stroke([(0.25, 0.35), (0.2, 0.6)], 0.03, '#2e7d32')]


def pirate_hat():
    return [poly([(-0.8, 0.35), (0.8, 0.35), (0.45, 0.95), (0.0, 0.7), (-0.45, 0.95)], '#212121', LW),
            stroke([(-0.78, 0.38), (0.78, 0.38)], 0.05, '#ffca28'),
            circle((0, 0.57), 0.1, '#fafafa'), stroke([(-0.13, 0.42), (0.13, 0.42)], 0.04, '#fafafa')]


def spartan_helmet():
    dome = arc_pts((0, 0.05), 0.58, -20, 200, 18)
    crest = [(-0.55, 0.55), (-0.3, 1.0), (0.3, 1.05), (0.65, 0.75), (0.35, 0.62), (-0.3, 0.55)]
    return [poly(crest, '#d32f2f', LW),
            poly(dome, None, LW, grad=((0, 0.65), (0, -0.2), '#e0a040', '#8a5a18')),
            poly([(0.15, 0.1), (0.55, 0.1), (0.5, -0.3), (0.3, -0.3), (0.25, -0.05)], '#1b1b1b')]


def samurai_helmet():
    dome = arc_pts((0, 0.15), 0.55, 0, 180, 16)
    return [poly([(-0.85, 0.1), (-0.5, 0.3), (0.5, 0.3), (0.85, 0.1), (0.55, 0.05), (-0.55, 0.05)], '#263238', LW),
            poly(dome, '#37474f', LW),
            poly([(-0.05, 0.6), (-0.45, 1.05), (-0.1, 0.75), (0.0, 0.7), (0.1, 0.75), (0.45, 1.05), (0.05, 0.6)],
                 '#ffca28', LW), circle((0, 0.6), 0.08, '#c62828', 0.015)]


def ninja_mask():
    return [circle((0, 0), 0.55, '#212121', LW),
            rrect(0.08, 0.0, 0.52, 0.15, 0.06, '#f1d3b3'),
            stroke([(-0.5, 0.1), (-0.8, 0.2), (-0.9, 0.05)], 0.06, '#212121'),
            stroke([(-0.5, 0.05), (-0.75, -0.1), (-0.82, -0.25)], 0.06, '#212121')]


def mohawk():
    spikes = []
    for i, x in enumerate([-0.3, -0.1, 0.1, 0.3]):
        spikes.append(poly([(x - 0.12, 0.38 + 0.04 * (1 - abs(x))), (x + 0.12, 0.4 + 0.04 * (1 - abs(x))),
                            (x + 0.02, 0.95 - 0.25 * abs(x))], '#ec407a', LW))
    return spikes


def antenna():
    return [stroke([(0.05, 0.45), (0.15, 0.85), (0.1, 1.0)], 0.04, '#455a64'), circle((0.1, 1.05), 0.09, '#ff5252', LW),
            stroke([(-0.1, 0.45), (-0.25, 0.8)], 0.04, '#455a64'), circle((-0.27, 0.85), 0.07, '#69f0ae', LW)]


def flower():
    c = (-0.3, 0.45)
    petals = [circle((c[0] + 0.14 * math.cos(math.radians(a)), c[1] + 0.14 * math.sin(math.radians(a))), 0.1,
                     '#f48fb1', 0.02) for a in range(0, 360, 72)]
    return petals + [circle(c, 0.08, '#ffeb3b', 0.02)]


def headphones():
    arc = arc_pts((0, 0.0), 0.62, 10, 170, 16)
    return [stroke(arc, 0.09, '#263238'), rrect(-0.72, -0.25, -0.5, 0.2, 0.08, '#e53935', LW),
            rrect(0.5, -0.25, 0.72, 0.2, 0.08, '#e53935', LW)]


def bunny_ears():
    return [ellipse((-0.2, 0.95), 0.13, 0.48, '#fafafa', LW, rot=12), ellipse((0.2, 0.95), 0.13, 0.48, '#fafafa', LW, rot=-12),
            ellipse((-0.2, 0.95), 0.06, 0.34, '#f8bbd0', rot=12), ellipse((0.2, 0.95), 0.06, 0.34, '#f8bbd0', rot=-12)]


def graduation_cap():
    return [poly([(-0.75, 0.62), (0.0, 0.85), (0.75, 0.62), (0.0, 0.4)], '#212121', LW),
            poly([(-0.38, 0.35), (0.38, 0.35), (0.38, 0.55), (0.0, 0.45), (-0.38, 0.55)], '#303030', LW),
            stroke([(0.0, 0.63), (0.55, 0.55), (0.58, 0.2)], 0.03, '#ffca28'), circle((0.58, 0.18), 0.05, '#ffca28')]


def propeller_cap():
    dome = arc_pts((0, 0.2), 0.5, 0, 180, 16)
    return [poly([(-0.5, 0.2), (-0.16, 0.2), (-0.16, 0.69), (-0.45, 0.4)], '#1e88e5', LW),
            poly([(-0.16, 0.2), (0.16, 0.2), (0.16, 0.7), (-0.16, 0.7)], '#fdd835', LW),
            poly([(0.16, 0.2), (0.5, 0.2), (0.45, 0.4), (0.16, 0.69)], '#e53935', LW),
            stroke(dome, 0.035, '#1b1e2b'),
            rect(-0.03, 0.68, 0.03, 0.85, '#455a64'),
            ellipse((-0.22, 0.86), 0.22, 0.06, '#ef5350', LW), ellipse((0.22, 0.86), 0.22, 0.06, '#42a5f5', LW)]


ACCESSORIES = [
    (0, 'none', none), (1, 'cat_ears', cat_ears), (2, 'cap', cap), (3, 'top_hat', top_hat),
    (4, 'headband', headband), (5, 'cowboy_hat', cowboy_hat), (6, 'crown', crown),
    (7, 'viking_helmet', viking_helmet), (8, 'wizard_hat', wizard_hat), (9, 'party_hat', party_hat),
    (10, 'sunglasses', sunglasses), (11, 'eye_patch', eye_patch), (12, 'bandana', bandana), (13, 'scarf', scarf),
    (14, 'halo', halo), (15, 'devil_horns', devil_horns), (16, 'chef_hat', chef_hat), (17, 'beanie', beanie),
    (18, 'pirate_hat', pirate_hat), (19, 'spartan_helmet', spartan_helmet), (20, 'samurai_helmet', samurai_helmet),
    (21, 'ninja_mask', ninja_mask), (22, 'mohawk', mohawk), (23, 'antenna', antenna), (24, 'flower', flower),
    (25, 'headphones', headphones), (26, 'bunny_ears', bunny_ears), (27, 'graduation_cap', graduation_cap),
    (28, 'propeller_cap', propeller_cap),
]


def unlock_number(num):
    # Four from the start; every number a round can draw (1..25) unlocks one of the rest.
    if num < 4:
        return 0
    if num == 4:
        return 24
    return 25 if num == 28 else num - 4


def build():
    for num, name, fn in ACCESSORIES:
        save('accessories/' + name, fn())
    return [name for _, name, _ in ACCESSORIES]


if __name__ == '__main__':
    build()
