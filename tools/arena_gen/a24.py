import math
from kit import *

def map24():
    a = Arena(24, 'Crystal cave: a wide cavern open to a violet sky, amethyst stalactites hanging over the middle, '
                  'crystal pits at both ends and floating crystal ledges glowing in the dark.')
    rock = '#3a3050'
    far = Sprite()
    fill_below(far, ridge(-90, 90, 2.5, 1.5, 241, 4.0), -40, a.haze('#5a4a8a', 0.4))
    far_layer(a, far)
    # the cave mouth frames the view: rock arch in front of the sky
    frame = Sprite()
    opening = [(16 * math.cos(t), 3 + 9.5 * math.sin(t)) for t in [math.pi * i / 24 for i in range(25)]]
    frame.poly([(-90, 40), (90, 40), (90, 0), (16, 0)] + opening + [(-16, 0), (-90, 0)],
               grad=((0, 20), (0, 0), '#140f22', '#2e2644'))
    rnd = random.Random(242)
    for k in range(18):
        x = rnd.uniform(-40, 40)
        y = 3 + 9.5 * math.sqrt(max(0.0, 1 - (x / 16) ** 2)) if abs(x) < 16 else rnd.uniform(3, 14)
        frame.poly([(x - 0.8, y + 0.05), (x + 0.8, y + 0.05), (x + 0.1, y - rnd.uniform(1.0, 2.5))], '#241c38')
    for k in range(10):
        x = rnd.choice((-1, 1)) * rnd.uniform(17, 40)
        frame.circle((x, rnd.uniform(2, 15)), rnd.uniform(0.08, 0.18), alpha('#c88aff', 0.8))
    mid_layer(a, frame, speed=-8, order=-7)
    # the cave roof: deadly stalactites hang over the middle
    roof = [(-26, 16), (-15, 14.4), (-8, 13.6), (0, 13.2), (8, 13.6), (15, 14.4), (26, 16), (26, 24), (-26, 24)]
    rs = Sprite().poly(roof, grad=((0, 24), (0, 14.4), '#1a1428', '#4a3a6a'), outline=(0.07, OUTLINE))
    a.solid('Voute', roof, rs, layer=16, order=5)
    st = Sprite()
    for x, h in ((-5.5, 2.0), (-3.8, 3.0), (-2.0, 2.2), (-0.3, 3.4), (1.5, 2.6), (3.3, 3.1), (5.0, 2.0)):
        st.poly([(x - 0.65, 0), (x + 0.65, 0), (x, -h)], '#c88aff', outline=(0.05, '#3a1a6a'))
        st.poly([(x, 0), (x + 0.65, 0), (x, -h)], '#e8c8ff')
    a.add(obj('Stalactites', (0, 13.3), [sprite_comp(a.sprite('stalactites', st), 'Arena', 7),
                                         comp('PolygonCollider2D', points=pts([(-6, 0), (6, 0), (3.3, -2.6), (-0.3, -3.0), (-3.8, -2.6)])),
                                         comp('endgame')], layer=10))
    # the floor with crystal pits near the ends
    for nm, line in (('Sol Ouest', [(-60, 0.6), (-15.8, 0.6)]), ('Sol Centre', [(-12.2, 0), (12.2, 0)]), ('Sol Est', [(15.8, 0.6), (60, 0.6)])):
        terrain(a, nm, line, -30, rock, lip='#6a5a9a', lip_w=0.3, strata=[(1.5, '#2a2040', 0.3)], body_grad=('#4a3a6a', '#0a0814'),
                sprite_key=nm.lower().replace(' ', '_'))
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 12.2, sx * 15.8))
        a.scenery('pit', Sprite().rect(x0, -5, x1, 0.6, grad=((0, 0), (0, -5), '#2a2040', '#0a0814')), 4, 'Arena')
        block(a, 'Fond Puits', x0 - 0.2, -30, x1 + 0.2, -4, '#2a2040', order=4)
        cl = Sprite()
        for k in range(5):
            x = -1.6 + k * 0.8
            h = 1.2 + 0.5 * (k % 2)
            cl.poly([(x - 0.35, 0), (x + 0.35, 0), (x + 0.1, h)], '#7af0ff', outline=(0.04, '#1a4a6a'))
        a.add(obj(a.uniq('Cristaux'), ((x0 + x1) / 2, -4), [sprite_comp(a.sprite('pit_crystals', cl), 'Arena', 7),
                                                             comp('BoxCollider2D', size=[3.4, 1.2], offset=[0, 0.6]), comp('endgame')], layer=10))
    # floating crystal ledges and gems in the walls
    def glow(s, hw, hh):
        s.rect(-hw, hh - 0.1, hw, hh, '#c88aff')
        s.poly([(-hw * 0.6, -hh), (hw * 0.6, -hh), (0, -hh - 0.8)], '#8a5ad8')
    for x0, x1, y in ((-12, -7.5, 6.5), (7.5, 12, 6.5), (-2, 2, 9.0)):
        block(a, 'Rebord Cristal', x0, y - 0.4, x1, y, '#4a3a7a', deco=glow, layer=16)
    gems = Sprite()
    rnd = random.Random(24)
    for _ in range(14):
        x, y = rnd.uniform(-24, 24), rnd.uniform(16, 20)
        c = rnd.choice(['#ff8ad8', '#8af0ff', '#c8ff8a'])
        gems.poly([(x - 0.25, y), (x, y + 0.4), (x + 0.25, y), (x, y - 0.4)], c).circle((x, y), 0.6, alpha(c, 0.2))
    a.scenery('gems', gems, 6, 'Arena')
    # Crystal geodes roll in from both ends after a minute of stand-off: whoever one touches is taken.
    gd = Sprite().circle((0, 0), 1.25, '#4a3a6a', outline=(0.07, OUTLINE)).circle((0, 0), 0.8, '#c88aff')
    for k in range(6):
        ang = 2 * math.pi * k / 6
        gd.poly([(0, 0), (0.8 * math.cos(ang), 0.8 * math.sin(ang)), (0.8 * math.cos(ang + 1.05), 0.8 * math.sin(ang + 1.05))], '#e8c8ff' if k % 2 else '#a86ae8')
    sweeper(a, 'Geode', 1.9, gd, comp('CircleCollider2D', radius=1.2), pause=3000, cross=320, spin=7, order=4, key='geode')
    return a

if __name__ == '__main__':
    map24().write()
