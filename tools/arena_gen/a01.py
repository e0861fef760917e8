import math
from kit import *

def map1():
    a = Arena(1, 'Red Rock Canyon at dusk: two sandstone plateaus split by a narrow gorge lined with spikes; '
                 'a rock ledge hangs over it for the grapnel, and stone spikes guard both cliff walls.')
    sand, rock = '#c8693f', '#9a4a2f'
    # far mesas, then nearer buttes, both hazed towards the pink horizon
    far = Sprite().circle((-6, 3), 5, alpha('#ffd7a8', 0.35)).circle((-6, 3), 3.4, alpha('#ffe6c4', 0.7))
    fill_below(far, mesa_line(-80, 80, 1.5, 11, (2, 6.5), (6, 16)), -40, a.haze('#7a4640', 0.55))
    far_layer(a, far)
    mid = fill_below(Sprite(), mesa_line(-80, 80, -1.5, 5, (1.5, 4), (3, 8)), -40, a.haze('#6d3a2e', 0.3))
    mid_layer(a, mid)
    gorge = Sprite().rect(-1.6, -9, 1.6, 0, grad=((0, 0), (0, -9), shade(rock, -0.25), shade(rock, -0.6)))
    for y in (-1.5, -3.5, -5.2):
        gorge.stroke([(-1.6, y), (-0.5, y - 0.4), (0.6, y + 0.2), (1.6, y - 0.3)], 0.15, shade(rock, -0.45))
    back_layer(a, gorge, 'gorge_back')

    strata = [(1.2, shade(sand, -0.12), 0.18), (2.6, shade(sand, -0.2), 0.25), (4.5, shade(sand, -0.28), 0.3)]
    terrain(a, 'Plateau Gauche', [(-60, 0), (-1.9, 0), (-1.35, -0.6)], -30, sand, lip='#e59a63', strata=strata)
    terrain(a, 'Plateau Droit', [(1.35, -0.6), (1.9, 0), (60, 0)], -30, sand, lip='#e59a63', strata=strata)
    # the gorge: its floor and the spikes on it
    block(a, 'Fond Gorge', -1.75, -30, 1.75, -6.5, rock, order=4)
    spikes(a, 'Pics Gorge', -1.4, 1.4, -6.5, 1.3, n=4, metal=('#f1d9c0', '#a67c62'), base=shade(rock, -0.2))
    # the cliff walls at both ends, with stone spikes at head height
    for sx in (-1, 1):
        wall = [(sx * 21.5, 0), (sx * 22.2, 5), (sx * 21.8, 9), (sx * 22.6, 16), (sx * 22.4, 30)]
        ps = (wall + [(sx * 60, 30), (sx * 60, 0)]) if sx < 0 else (wall + [(sx * 60, 30), (sx * 60, 0)])
        s = Sprite()
        pts_ = ps if sx > 0 else ps[::-1]
        s.vgrad(pts_, 30, 0, shade(rock, -0.1), shade(rock, 0.05), outline=(0.07, OUTLINE))
        a.solid('Falaise ' + ('Gauche' if sx < 0 else 'Droite'), pts_, s, tag='mur', order=5)
        spikes(a, 'Pics Falaise', -2.2, 2.2, sx * 21.6, 1.1, n=5, metal=('#f1d9c0', '#a67c62'))
        a.children[-1]['position'] = [r(sx * 21.6), 6.5]
        a.children[-1]['rotation'] = 90 if sx > 0 else -90
    # a hanging rock ledge over the gorge (the grapnel holds on layer 16)
    ledge = [(-3.5, 0), (3.5, 0), (2.6, -0.9), (0.8, -1.6), (-1.2, -1.3), (-2.9, -0.8)]
    s = Sprite().poly(ledge, grad=((0, 0), (0, -1.6), shade(rock, 0.1), shade(rock, -0.3)), outline=(0.07, OUTLINE))
    s.stroke([(-3.4, -0.05), (3.4, -0.05)], 0.25, '#d98a5a')
    a.solid('Corniche', ledge, s, layer=16, order=6, pos=(0, 9))
    # dry bushes and bleached bones
    for x, k in ((-14, 0), (-6, 1), (11, 2), (17, 3)):
        b = Sprite()
        for j in range(5):
            ang = math.pi * (0.15 + 0.7 * j / 4)
            b.stroke([(0, 0), (0.9 * math.cos(ang), 0.8 * math.sin(ang))], 0.09, '#5b3a22', roundcap=True)
        a.scenery('bush', b, 3, 'Arena', pos=(x, 0))
    # Tumbleweeds roll in from both ends of the canyon after a minute of stand-off: whoever one
    # touches is taken.
    tw = Sprite().circle((0, 0), 1.2, alpha('#b08a4a', 0.35), outline=(0.06, '#7a5a2a'))
    for k in range(6):
        ang = math.pi * k / 6
        tw.stroke([(1.1 * math.cos(ang), 1.1 * math.sin(ang)), (-1.1 * math.cos(ang + 0.4), -1.1 * math.sin(ang + 0.4))], 0.07, '#8a6a3a')
    tw.circle((0, 0), 0.7, alpha('#c8a060', 0.0), outline=(0.06, '#9a7a42'))
    sweeper(a, 'Virevoltant', 1.4, tw, comp('CircleCollider2D', radius=1.15), pause=3000, cross=320, spin=8, order=4,
            key='tumbleweed')
    return a

if __name__ == '__main__':
    map1().write()
