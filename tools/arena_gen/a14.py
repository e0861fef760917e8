from kit import *

def map14():
    a = Arena(14, 'Waterfall gorge: mossy ledges at the foot of tall cliffs, a waterfall behind, giant springy '
                  'mushrooms that fling fighters high, and a roof of thorny roots waiting up there (the arena '
                  'raises its top boundary to make room).')
    rock, moss = '#6a6a5a', '#5a9a3a'
    far = Sprite()
    fill_below(far, [(-90, 4), (-40, 6), (-22, 16), (-12, 22), (-6, 24), (6, 24), (12, 22), (22, 16), (40, 6), (90, 4)], -40,
               a.haze('#3a5a3a', 0.45))
    rnd = random.Random(14)
    for k in range(40):
        x = rnd.uniform(-40, 40)
        if abs(x) < 4: continue
        y = rnd.uniform(0, 20)
        far.stroke([(x, y), (x + rnd.uniform(1.5, 4) * (1 if x > 0 else -1), y + rnd.uniform(-0.8, 0.3))], 0.18, a.haze('#2f4a2f', 0.45))
    for x in (-17, -12, -7, 8, 13, 18):
        far.stroke([(x + 0.3 * math.sin(t), 22 - t * 1.5) for t in range(9)], 0.2, a.haze('#3a7a3a', 0.35))
    far.rect(-2.5, -5, 2.5, 24, grad=((0, 24), (0, -5), '#e8f6ff', '#a8d8f0'))
    for k in range(9):
        x = -2.1 + k * 0.52
        far.stroke([(x, 24), (x + 0.1, -5)], 0.08, alpha('#ffffff', 0.6))
    for k in range(5):
        far.circle((-2.5 + k * 1.25, 0.5), 1.2, alpha('#ffffff', 0.8))
    far_layer(a, far, speed=-30)
    # cliffs at both sides, with ledges
    for sx in (-1, 1):
        cl = [(sx * 19.5, 0), (sx * 19.0, 6), (sx * 20.5, 10), (sx * 19.2, 16), (sx * 20.4, 22), (sx * 19.6, 34)]
        ps = cl + [(sx * 60, 34), (sx * 60, 0)]
        if sx > 0: ps = ps[::-1]
        s = Sprite().vgrad(ps, 34, 0, shade(rock, -0.1), shade(rock, 0.05), outline=(0.07, OUTLINE))
        for y in (4, 9, 14, 19, 25, 30):
            s.stroke([(sx * 19.8, y), (sx * 24, y - 0.6)], 0.12, shade(rock, -0.3))
        s.stroke([(x, y) for x, y in cl], 0.3, moss)
        a.solid('Falaise', ps, s, tag='mur', order=5)
        for y, w in ((10.5, 4.5), (17.5, 3.5)):
            x0, x1 = sorted((sx * 19.6, sx * (19.6 - w)))
            block(a, 'Corniche', x0, y - 0.6, x1, y, rock, edge=moss, layer=16)
    terrain(a, 'Sol Mousse', [(-20, 0), (20, 0)], -30, '#5a5040', lip=moss, lip_w=0.5,
            strata=[(1.2, '#4a4030', 0.25)], body_grad=('#5a5040', '#1a1810'))
    stream = Sprite().rect(-2.5, -0.5, 2.5, 0.02, grad=((0, 0), (0, -0.5), '#9ad8f0', '#4a98c0'))
    for x in (-1.8, -0.6, 0.8, 1.9):
        stream.stroke([(x, -0.15), (x + 0.5, -0.15)], 0.05, '#ffffff')
    a.scenery('stream', stream, 6, 'Arena')
    # springy mushrooms
    for sx in (-1, 1):
        cap = [(-2.2, 0), (2.2, 0), (1.9, 0.8), (1.0, 1.4), (0, 1.6), (-1.0, 1.4), (-1.9, 0.8)]
        cs = Sprite().poly(cap, grad=((0, 1.6), (0, 0), '#ff6a5a', '#c83a3a'), outline=(0.07, OUTLINE))
        for dx, dy, rr in ((-1.1, 0.7, 0.25), (0.2, 1.1, 0.3), (1.2, 0.6, 0.2)):
            cs.circle((dx, dy), rr, '#fff4e0')
        a.scenery('stalk', Sprite().poly([(-0.5, 0), (0.5, 0), (0.35, 3.2), (-0.35, 3.2)], '#f0e6d0', outline=(0.06, OUTLINE)), 5, 'Arena', pos=(sx * 11.8, 0))
        a.solid('Champignon', cap, cs, tag='rebond', order=6, bounciness=1.1, pos=(sx * 11.8, 3.2))
        x0, x1 = sorted((sx * 15.6, sx * 19.2))
        spikes(a, 'Ronces', x0, x1, 0, 0.9, n=6, metal=('#9ab86a', '#4a6a2a'))
    # thorny roots across the top of the gorge
    roots = Sprite()
    roots.rect(-20, 0, 20, 3, grad=((0, 3), (0, 0), '#3a2a1a', '#5a4028'))
    roots.stroke([(x, 0.2 * math.sin(x)) for x in range(-20, 21)], 0.35, '#6a4a2a')
    a.scenery('root_band', roots, 6, 'Arena', pos=(0, 27.5))
    spikes(a, 'Epines', -19, 19, 27.5, 1.3, n=26, up=False, metal=('#b89a6a', '#6a4a2a'))
    # ferns and drops of spray
    fr = Sprite()
    for x in (-14, -7.5, -5, 5.5, 7.5, 14):
        for k in range(5):
            ang = math.pi * (0.15 + 0.7 * k / 4)
            fr.stroke([(x, 0), (x + 1.1 * math.cos(ang), 1.0 * math.sin(ang))], 0.15, '#4a9a3a', roundcap=True)
    a.scenery('ferns', fr, 7, 'Arena')
    # now and then a tangle of thorny roots torn from the roof rolls through the gorge
    tb = Sprite()
    tb.circle((0, 0), 1.25, grad=((0.5, 0.9), (-0.5, -0.9), '#7a5a34', '#3a2a14'), outline=(0.07, OUTLINE))
    for k in range(12):
        ang = 2 * math.pi * k / 12
        tb.poly([(1.0 * math.cos(ang - 0.2), 1.0 * math.sin(ang - 0.2)), (1.75 * math.cos(ang), 1.75 * math.sin(ang)),
                 (1.0 * math.cos(ang + 0.2), 1.0 * math.sin(ang + 0.2))], '#b89a6a', outline=(0.04, OUTLINE))
    for k in range(4):
        ang = math.pi * k / 4
        tb.stroke([(0.9 * math.cos(ang), 0.9 * math.sin(ang)), (-0.9 * math.cos(ang), -0.9 * math.sin(ang))], 0.14, '#5a4028')
    sweeper(a, 'Boule Epines', 1.5, tb, comp('CircleCollider2D', radius=1.45), pause=3000, cross=320, spin=7, order=4,
            key='thorn_ball')
    return a

if __name__ == '__main__':
    map14().write()
