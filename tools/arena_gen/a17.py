from kit import *

def map17():
    a = Arena(17, 'Alien planet: violet soil under a crimson sky fading to green, two moons and a ringed giant; '
                  'thorny pod plants bite whoever lands in them, a jelly pad springs in the middle and a saucer '
                  'glides overhead with its tractor beam on.')
    soil = '#6a3a8a'
    far = Sprite()
    far.circle((14, 11), 5, '#e8a050').stroke([(6, 10.2), (22, 12.0)], 0.5, alpha('#f8e0b0', 0.8))
    far.circle((-16, 14), 1.4, '#e0f0ff').circle((-11, 17), 0.8, '#c0e8d0')
    stars(far, 17, 40, -90, 90, 8, 30, rmax=0.06)
    line = [(-90, 2)]
    rnd = random.Random(17)
    x = -90
    while x < 90:
        x += rnd.uniform(2.5, 6)
        line.append((x, rnd.uniform(1.5, 3)))
    fill_below(far, line, -40, a.haze('#3a2a5a', 0.35))
    for k in range(14):
        sx = -85 + k * 13 + rnd.uniform(-3, 3)
        h = rnd.uniform(5, 11)
        far.capsule((sx, 2), (sx, h), 0.6, a.haze('#4a2a6a', 0.35)).circle((sx, h + 0.6), 1.3, a.haze('#6a3a8a', 0.35))
    far_layer(a, far)
    gl = [(-60, 0.3), (-24, 0.2), (-20, 0.8), (-16, 0.3), (-12, 0), (-5, 0), (-3, -0.4), (3, -0.4), (5, 0), (12, 0), (16, 0.4), (20, 0.9), (24, 0.2), (60, 0.3)]
    def spots(s):
        for x, y, rr in ((-18, -1.5, 0.5), (-8, -2.4, 0.35), (6, -1.8, 0.45), (15, -3, 0.6), (0, -3.5, 0.4)):
            s.circle((x, y), rr, '#8a5aaa')
    terrain(a, 'Sol Alien', gl, -30, soil, lip='#3ad0a0', lip_w=0.3, extra_shapes=spots, body_grad=('#7a4a9a', '#1a0a2a'))
    # thorny pods
    pod = Sprite()
    for k in range(9):
        ang = math.pi * (0.05 + 0.9 * k / 8)
        pod.poly([(0.45 * math.cos(ang - 0.2), 0.45 * math.sin(ang - 0.2)), (1.3 * math.cos(ang), 1.3 * math.sin(ang)),
                  (0.45 * math.cos(ang + 0.2), 0.45 * math.sin(ang + 0.2))], '#e0ff6a', outline=(0.04, OUTLINE))
    pod.poly(arc_pts(0, 0, 0.75, 0, math.pi, 10), '#c83a8a', outline=(0.05, OUTLINE)).circle((0, 0.3), 0.2, '#ffe0f0')
    pname = a.sprite('pod', pod)
    for x in (-17.5, -12.5, 12.5, 17.5):
        y = y_at(gl, x)
        a.add(obj(a.uniq('Cosse'), (x, y), [sprite_comp(pname, 'Arena', 7), comp('PolygonCollider2D', points=pts([(-1.0, 0), (1.0, 0), (0.6, 1.0), (-0.6, 1.0)])),
                                            comp('endgame')], layer=10))
    # the jelly pad in the middle (springy)
    jel = [(-1.8, 0), (1.8, 0), (1.5, 0.6), (0, 0.9), (-1.5, 0.6)]
    js = Sprite().poly(jel, grad=((0, 0.9), (0, 0), alpha('#7affe0', 0.9), alpha('#2ab0a0', 0.9)), outline=(0.06, '#0a4a4a'))
    js.circle((-0.6, 0.5), 0.15, alpha('#ffffff', 0.8))
    a.solid('Gelee', jel, js, tag='rebond', order=6, bounciness=1.0, pos=(0, -0.4))
    # a saucer gliding back and forth overhead
    sau = [(-2.6, 0), (2.6, 0), (1.8, 0.5), (-1.8, 0.5)]
    ss = Sprite().poly([(-2.6, 0), (2.6, 0), (1.8, 0.55), (-1.8, 0.55)], '#9aa0b0', outline=(0.06, OUTLINE))
    ss.poly(arc_pts(0, 0.5, 1.1, 0, math.pi, 10), alpha('#aef0ff', 0.8), outline=(0.05, OUTLINE))
    for k in range(-2, 3):
        ss.circle((k * 0.9, 0.22), 0.13, '#ffe05a')
    ss.poly([(-1.6, 0), (1.6, 0), (1.0, -0.35), (-1.0, -0.35)], '#6a7080', outline=(0.05, OUTLINE))
    saucer = a.solid('Soucoupe', sau, ss, layer=16, order=7, pos=(-9, 10.5))
    mover(a, saucer, (3.6, 0.4), 250, (-3.6, -0.4), 250, 60)
    # its tractor beam: whoever the jelly flings up into it is taken
    beam = Sprite().poly([(-0.7, -0.35), (0.7, -0.35), (1.3, -4.2), (-1.3, -4.2)], alpha('#aef0ff', 0.35))
    for y in (-1.2, -2.2, -3.2):
        beam.stroke([(-0.9 - 0.1 * y, y), (0.9 + 0.1 * y, y)], 0.06, alpha('#ffffff', 0.5))
    saucer['children'] = [obj('Rayon', (0, 0), [sprite_comp(a.sprite('beam', beam), 'Arena', 6),
                                                comp('PolygonCollider2D', isTrigger=True, points=pts([(-0.7, -0.4), (0.7, -0.4), (1.2, -4.1), (-1.2, -4.1)])),
                                                comp('endgame')], layer=10)]
    # glowing alien flora
    fl = Sprite()
    for x in (-21, -10, -7.2, 8.5, 11, 21.5):
        y = y_at(gl, x)
        fl.stroke([(x, y), (x + 0.3, y + 1.6), (x - 0.1, y + 2.6)], 0.12, '#3ad0a0')
        fl.circle((x - 0.1, y + 2.8), 0.35, '#ff8ae0').circle((x - 0.1, y + 2.8), 0.6, alpha('#ff8ae0', 0.3))
    a.scenery('flora', fl, 3, 'Arena')
    for x, y in ((-7, 6.5), (7.5, 7.0)):
        bubble(a, (x, y), violet=True)
    # a spiked probe skims the ground from end to end now and then
    pr = Sprite()
    pr.poly([(-1.6, 0), (-1.0, 0.35), (1.0, 0.35), (1.6, 0), (1.0, -0.35), (-1.0, -0.35)], '#8a9aa8', outline=(0.06, OUTLINE))
    pr.poly(arc_pts(0, 0.3, 0.75, 0, math.pi, 10), alpha('#9affd8', 0.85), outline=(0.05, OUTLINE))
    for x in (-1.1, -0.4, 0.4, 1.1):
        pr.circle((x, 0), 0.1, '#3ad0a0')
    for k in range(7):
        x = -1.2 + k * 0.4
        pr.poly([(x - 0.14, -0.3), (x + 0.14, -0.3), (x, -1.1)], '#e8ecf2', outline=(0.03, OUTLINE))
    sweeper(a, 'Sonde', 1.6, pr, comp('BoxCollider2D', size=[3.2, 1.9], offset=[0, -0.3]), pause=3000, cross=320, key='probe')
    return a

if __name__ == '__main__':
    map17().write()
