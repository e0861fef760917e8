import math
from kit import *

def map9():
    a = Arena(9, 'Neon grid: a glossy floor under a striped retro sun; two laser gates near the walls blink on and '
                 'off out of step, green-flashing bumpers kick from the floor and neon ledges float above.')
    far = Sprite()
    for k in range(9):  # the striped sun
        y0 = 2 + k * 1.2
        half = math.sqrt(max(0.0, 81 - (y0 + 0.6 - 6) ** 2)) if False else None
    sun_pts = arc_pts(0, 2, 9, 0, math.pi, 40)
    far.poly(sun_pts, grad=((0, 11), (0, 2), '#ffe46a', '#ff4fa8'))
    for k, y in enumerate((3.0, 4.4, 5.6, 6.6, 7.4)):
        far.rect(-10, y, 10, y + 0.25 + 0.08 * (5 - k), a.haze('#5a2aa0', 0.3))
    mline = [(-90, 1.5)]
    rnd = random.Random(9)
    x = -90
    while x < 90:
        x += rnd.uniform(3, 7)
        mline.append((x, rnd.uniform(2.5, 7) if abs(x) > 9 else rnd.uniform(1.6, 2.6)))
    fill_below(far, mline, -40, '#2a1050')
    far.stroke(mline, 0.12, '#ff5ad0')
    for (x0, y0), (x1, y1) in zip(mline, mline[1:]):
        far.stroke([(x0, y0), ((x0 + x1) / 2, 1.5)], 0.06, alpha('#ff5ad0', 0.6))
    far_layer(a, far)
    # the floor: dark glass with a grid running to the horizon
    def grid(s):
        for k in range(1, 7):
            y = -0.25 - 0.35 * k * k
            s.stroke([(-60, y), (60, y)], 0.06, alpha('#4af0ff', 0.7 - 0.08 * k))
        for xx in range(-60, 61, 3):
            s.stroke([(xx * 0.35, 0), (xx * 1.6, -14)], 0.05, alpha('#4af0ff', 0.45))
    terrain(a, 'Sol Neon', [(-60, 0), (60, 0)], -30, '#1a1040', lip='#4af0ff', lip_w=0.18, extra_shapes=grid,
            body_grad=('#2a1660', '#07041a'))
    # two laser gates, each a pair of objects that hand over to each other every 30 steps
    for sx, first_on in ((-1, True), (1, False)):
        x = sx * 15.5
        post = Sprite().rect(-0.45, 0, 0.45, 0.9, '#30305a', outline=(0.06, '#0a0a1a')).rect(-0.2, 0.9, 0.2, 1.1, '#ff5ad0')
        a.scenery('emitter', post, 6, 'Arena', pos=(x, 0))
        a.scenery('emitter', Sprite().rect(-0.45, -0.9, 0.45, 0, '#30305a', outline=(0.06, '#0a0a1a')).rect(-0.2, -1.1, 0.2, -0.9, '#ff5ad0'), 6, 'Arena', pos=(x, 13))
        beam = Sprite().rect(-0.35, 1.1, 0.35, 11.9, alpha('#ff3a8a', 0.45)).rect(-0.12, 1.1, 0.12, 11.9, '#ffd0e8')
        dim = Sprite().rect(-0.05, 1.1, 0.05, 11.9, alpha('#ff3a8a', 0.35))
        side = 'Gauche' if sx < 0 else 'Droite'
        on = obj('Laser %s' % side, (x, 0), [sprite_comp(a.sprite('beam', beam), 'Arena', 7),
                                             comp('BoxCollider2D', isTrigger=True, size=[0.5, 10.8], offset=[0, 6.5]),
                                             comp('endgame'),
                                             comp('appTimeOrCol', ObjectApparaitre={'ref': 'Laser %s Eteint' % side})],
                 layer=10, active=first_on)
        off = obj('Laser %s Eteint' % side, (x, 0), [sprite_comp(a.sprite('beam_off', dim), 'Arena', 7),
                                                     comp('appTimeOrCol', ObjectApparaitre={'ref': 'Laser %s' % side})],
                  active=not first_on)
        a.add(on)
        a.add(off)
    # bumpers and floating neon ledges
    for x in (-3.6, 3.6):
        bumper(a, (x, 0.5))
    def neon(s, hw, hh):
        s.rect(-hw, hh - 0.08, hw, hh, '#4af0ff')
    for x0, x1, y in ((-12, -7, 6.5), (7, 12, 6.5), (-2.5, 2.5, 10)):
        block(a, 'Corniche Neon', x0, y - 0.35, x1, y, '#241a50', deco=neon, layer=16)
    # walls glowing at the ends
    for sx in (-1, 1):
        w = Sprite().rect(-1, 0, 1, 26, grad=((0, 26), (0, 0), '#150a30', '#2a1660')).rect(-sx * 1 - 0.06, 0, -sx * 1 + 0.06, 26, '#ff5ad0')
        a.scenery('wall', w, 4, 'Arena', pos=(sx * 23.5, 0))
    # Neon orbs glide in from both ends after a minute of stand-off: whoever one touches is taken.
    orb = Sprite().circle((0, 0), 1.2, alpha('#ff4af0', 0.35), outline=(0.08, '#ff9af8')).circle((0, 0), 0.7, '#ff4af0')
    orb.circle((0, 0), 0.3, '#ffe0fc')
    sweeper(a, 'Orbe Neon', 1.5, orb, comp('CircleCollider2D', radius=1.15), pause=3000, cross=320, order=4, key='neon_orb')
    return a

if __name__ == '__main__':
    map9().write()
