from kit import *

def mushroom(s, x, y, h, capw, cap, stalk, spots=True):
    s.poly([(x - capw * 0.12, y), (x + capw * 0.12, y), (x + capw * 0.08, y + h), (x - capw * 0.08, y + h)], stalk)
    s.poly([(x - capw / 2, y + h)] + arc_pts(x, y + h, capw / 2, math.pi, 0, 12)[1:-1] + [(x + capw / 2, y + h)], cap)
    if spots:
        for dx, dy in ((-0.25, 0.35), (0.1, 0.6), (0.3, 0.25)):
            s.circle((x + dx * capw, y + h + dy * capw * 0.5), capw * 0.06, alpha('#ffffff', 0.7))

def map23():
    a = Arena(23, 'Twilight mushroom forest: giant glowing caps to bounce on, thorny brambles round two hollows '
                  'at the edges of the clearing and a curtain of thorns hanging from a fallen trunk overhead.')
    far = Sprite()
    rnd = random.Random(23)
    fill_below(far, ridge(-90, 90, 2.0, 0.8, 231, 3.0), -40, a.haze('#2a3a5a', 0.45))
    for k in range(24):
        x = -88 + k * 7.5 + rnd.uniform(-2, 2)
        mushroom(far, x, 1.5, rnd.uniform(3, 8), rnd.uniform(3, 6), a.haze('#4a3a8a', 0.45), a.haze('#5a5a7a', 0.45), spots=False)
    far_layer(a, far)
    mid = Sprite()
    for k in range(50):
        mid.circle((rnd.uniform(-60, 60), rnd.uniform(1, 16)), rnd.uniform(0.05, 0.14), alpha('#b8ffd8', rnd.uniform(0.4, 0.9)))
    mid_layer(a, mid, speed=-12)
    line = [(-60, 0.5), (-21.5, 0.5), (-19.5, -1.2), (-15.5, -1.2), (-13.5, 0), (13.5, 0), (15.5, -1.2), (19.5, -1.2), (21.5, 0.5), (60, 0.5)]
    terrain(a, 'Sous-bois', line, -30, '#3a2a4a', lip='#3ac88a', lip_w=0.4, strata=[(1.4, '#2a1a3a', 0.2)], body_grad=('#3a2a4a', '#0a0614'))
    # brambles in the hollows
    br = Sprite()
    for k in range(8):
        x = -1.9 + k * 0.55
        br.stroke([(x, 0), (x + 0.3, 0.8), (x - 0.1, 1.4)], 0.12, '#3a1a2a')
        for j in range(3):
            bx, by = x + 0.1 * j, 0.35 + 0.35 * j
            br.poly([(bx, by), (bx + 0.35, by + 0.12), (bx + 0.05, by + 0.1)], '#c8e0a0')
    bname = a.sprite('brambles', br)
    for x in (-17.5, 17.5):
        a.add(obj(a.uniq('Ronces'), (x, -1.2), [sprite_comp(bname, 'Arena', 7), comp('BoxCollider2D', size=[4.0, 1.1], offset=[0, 0.55]), comp('endgame')], layer=10))
    # the fallen trunk overhead with its curtain of thorns
    trunk = Sprite().capsule((-9, 0), (9, 0), 0.8, grad=((0, 0.8), (0, -0.8), '#6a4a3a', '#3a2a1a'), outline=(0.07, OUTLINE))
    for x in (-7, -3.5, 0.5, 4, 7.5):
        trunk.stroke([(x, 0.5), (x + 1.2, 0.2)], 0.08, '#2a1a10')
    a.solid('Tronc', [(-9.8, -0.8), (9.8, -0.8), (9.8, 0.8), (-9.8, 0.8)], trunk, layer=16, order=6, pos=(0, 11.5))
    spikes(a, 'Rideau Epines', -4.5, 4.5, 10.7, 1.2, n=9, up=False, metal=('#c8e0a0', '#4a6a3a'))
    # bouncy caps
    caps = ((-11.5, 3.8, 3.6, '#e84a8a'), (11.5, 3.8, 3.6, '#4ab0e8'), (-21, 6.5, 3.0, '#e8b84a'), (21, 6.5, 3.0, '#a84ae8'))
    for x, h, w, c in caps:
        st = Sprite().poly([(-0.45, 0), (0.45, 0), (0.3, h), (-0.3, h)], '#e8e0d0', outline=(0.06, OUTLINE))
        a.scenery('stalk', st, 4, 'Arena', pos=(x, 0 if abs(x) < 20 else 0.5))
        cap_pts = [(-w / 2, 0)] + arc_pts(0, 0, w / 2, math.pi, 0, 12)[1:-1] + [(w / 2, 0)]
        cap_pts = [(px, py * 0.55) for px, py in cap_pts]
        cs = Sprite().poly(cap_pts, grad=((0, w * 0.28), (0, 0), shade(c, 0.2), shade(c, -0.2)), outline=(0.07, OUTLINE))
        for dx, dy in ((-0.25, 0.3), (0.08, 0.62), (0.3, 0.25)):
            cs.circle((dx * w, dy * w * 0.4), w * 0.06, alpha('#ffffff', 0.8))
        cs.circle((0, w * 0.2), w * 0.55, alpha(c, 0.12))
        a.solid('Chapeau', cap_pts, cs, tag='rebond', order=6, bounciness=0.9, pos=(x, h + (0 if abs(x) < 20 else 0.5)))
    for x, y in ((-5, 5.5), (5.5, 6.5), (0, 8.2)):
        bubble(a, (x, y), violet=True)
    # a spiny seed pod rolls through the forest now and then
    sp = Sprite()
    for k in range(14):
        ang = 2 * math.pi * k / 14
        sp.poly([(0.9 * math.cos(ang - 0.18), 0.9 * math.sin(ang - 0.18)), (1.6 * math.cos(ang), 1.6 * math.sin(ang)),
                 (0.9 * math.cos(ang + 0.18), 0.9 * math.sin(ang + 0.18))], '#c8e0a0', outline=(0.04, OUTLINE))
    sp.circle((0, 0), 1.15, grad=((0.4, 0.8), (-0.4, -0.8), '#8a4ab8', '#3a1a5a'), outline=(0.07, OUTLINE))
    for k in range(5):
        ang = 2 * math.pi * k / 5
        sp.circle((0.6 * math.cos(ang), 0.6 * math.sin(ang)), 0.16, alpha('#b8ffd8', 0.9))
    sweeper(a, 'Cosse Epineuse', 1.4, sp, comp('CircleCollider2D', radius=1.35), pause=3000, cross=320, spin=7, order=4,
            key='seed_pod')
    return a

if __name__ == '__main__':
    map23().write()
