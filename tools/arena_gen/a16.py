import math
from kit import *

def map16():
    a = Arena(16, 'Moon base: grey dust pocked with craters under a risen Earth; two craters bristle with sharp '
                  'crystals, two tesla pylons crackle over them by the domes, and a landing pad floats above.')
    dust = '#b8b8c0'
    far = Sprite()
    far.circle((-9, 10.5), 2.6, '#4a8ad8').poly([(-10.6, 11.3), (-9.4, 12.5), (-8.2, 11.7), (-9, 10.1)], '#5ab05a').poly([(-8.0, 9.4), (-7.0, 10.3), (-6.7, 9.3)], '#5ab05a')
    far.circle((-9, 10.5), 2.6, grad=((-10.6, 12.1), (-7.4, 8.9), alpha('#ffffff', 0.0), alpha('#0a0a2a', 0.45)))
    stars(far, 16, 60, -90, 90, 10, 30, rmax=0.07)
    ml = ridge(-90, 90, 2.2, 1.6, 161, 3.5)
    fill_below(far, ml, -40, a.haze('#8a8a98', 0.35))
    for x in range(-80, 81, 13):
        far.capsule((x - 1.2, y_at(ml, x) - 1.0), (x + 1.2, y_at(ml, x) - 1.0), 0.35, a.haze('#9a9aa8', 0.35))
    far_layer(a, far)
    # ground with a crater in the middle
    line = [(-60, 0), (-15.2, 0), (-14.6, 0.4), (-13.9, -0.6), (-13.0, -1.7), (-12.0, -1.7), (-11.1, -0.6), (-10.4, 0.4), (-9.9, 0), (-3.5, 0), (-2, 0.55), (2, 0.55), (3.5, 0),
            (9.9, 0), (10.4, 0.4), (11.1, -0.6), (12.0, -1.7), (13.0, -1.7), (13.9, -0.6), (14.6, 0.4), (15.2, 0), (60, 0)]
    def craters(s):
        for x, y, rr in ((-15, -1.2, 0.8), (-9, -2.5, 0.6), (12, -1.5, 0.9), (19, -3, 0.7), (-21, -3.5, 1.0)):
            s.circle((x, y), rr, shade(dust, -0.15)).circle((x + 0.15, y + 0.1), rr * 0.75, shade(dust, -0.05))
    terrain(a, 'Regolithe', line, -30, dust, lip='#d8d8e0', lip_w=0.2, extra_shapes=craters, body_grad=('#c0c0c8', '#4a4a58'))
    crys = Sprite()
    for x, h, ang in ((-1.6, 1.5, 15), (-0.7, 2.2, 5), (0.2, 2.6, -4), (1.1, 1.9, -12), (1.8, 1.3, -20)):
        t = math.radians(ang)
        bx, by = x, 0
        tip = (bx - h * math.sin(t), by + h * math.cos(t))
        crys.poly([(bx - 0.3, by), (bx + 0.3, by), tip], '#7af0ff', outline=(0.05, '#2a6a8a'))
        crys.poly([(bx, by), (bx + 0.3, by), tip], '#c8fbff')
    cname = a.sprite('crystals', crys)
    for x in (-12.5, 12.5):
        a.add(obj(a.uniq('Cristaux'), (x, -1.9), [sprite_comp(cname, 'Arena', 7),
                                                  comp('PolygonCollider2D', points=pts([(-1.9, 0), (1.9, 0), (0.4, 2.3), (-0.5, 2.3)])),
                                                  comp('endgame')], layer=10, scale=(0.75, 0.75, 1)))
    # tesla pylons with arcs reaching the ground
    for sx in (-1, 1):
        x = sx * 16.5
        py = Sprite().poly([(-0.6, 0), (0.6, 0), (0.25, 5), (-0.25, 5)], '#5a5e6a', outline=(0.06, OUTLINE))
        for y in (1.2, 2.4, 3.6):
            py.rect(-0.7, y, 0.7, y + 0.3, '#8a8e9a', outline=(0.04, OUTLINE))
        py.circle((0, 5.5), 0.7, '#9ab0ff', outline=(0.06, OUTLINE)).circle((0, 5.5), 1.1, alpha('#9ab0ff', 0.3))
        a.scenery('pylon', py, 4, 'Arena', pos=(x, 0))
        arc = Sprite()
        rnd = random.Random(int(x))
        for k in range(3):
            pts_ = [(0, 5.2)]
            for j in range(1, 7):
                pts_.append((-sx * (0.45 * j) + rnd.uniform(-0.35, 0.35), 5.2 - 0.8 * j))
            arc.stroke(pts_, 0.12 - 0.03 * k, alpha('#d8e6ff', 0.9 - 0.2 * k))
        a.add(obj(a.uniq('Arc Tesla'), (x, 0), [sprite_comp(a.sprite('arc', arc), 'Arena', 8),
                                                 comp('PolygonCollider2D', isTrigger=True, points=pts([(0.3, 5.2), (-0.3, 5.2), (-sx * 3.0 - 0.5, 0.3), (-sx * 3.0 + 0.5, 0.3)]) if sx > 0 else pts([(-0.3, 5.2), (0.3, 5.2), (-sx * 3.0 + 0.5, 0.3), (-sx * 3.0 - 0.5, 0.3)])),
                                                 comp('endgame')], layer=10))
    # domes and a floating landing pad
    dm = Sprite()
    for x, rr in ((-21, 2.6), (21.5, 2.2)):
        dm.poly(arc_pts(x, 0, rr, 0, math.pi, 16), grad=((x, rr), (x, 0), alpha('#d8f0ff', 0.6), alpha('#8ab0d0', 0.7)), outline=(0.07, OUTLINE))
        dm.stroke(arc_pts(x, 0, rr * 0.7, 0.3, 1.2, 6), 0.1, alpha('#ffffff', 0.7))
    a.scenery('domes', dm, 3, 'Arena')
    def pad(s, hw, hh):
        for k in range(-3, 4):
            s.rect(k * 0.7 - 0.15, -hh, k * 0.7 + 0.15, -hh + 0.12, '#ffd24a')
    block(a, 'Aire Atterrissage', -3.5, 8.0, 3.5, 8.5, '#8a8e9a', edge='#c0c4cc', deco=pad, layer=16)
    a.scenery('pad_lights', Sprite().circle((-3.3, 8.7), 0.15, '#ff4a4a').circle((3.3, 8.7), 0.15, '#4aff6a'), 7, 'Arena')
    # Moon boulders roll in from both ends after a minute of stand-off: whoever one touches is taken.
    mb = Sprite().circle((0, 0), 1.25, grad=((0.5, 0.9), (-0.5, -0.9), '#b8b8c4', '#5a5a68'), outline=(0.07, OUTLINE))
    for x, y, rr in ((-0.4, 0.3, 0.3), (0.5, -0.2, 0.22), (0.1, -0.7, 0.18)):
        mb.circle((x, y), rr, '#7a7a88')
    sweeper(a, 'Rocher Lunaire', 1.8, mb, comp('CircleCollider2D', radius=1.2), pause=3000, cross=320, spin=6, order=4,
            key='moon_boulder')
    return a

if __name__ == '__main__':
    map16().write()
