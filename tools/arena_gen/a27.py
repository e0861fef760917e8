from kit import *

def island_sprite(hw, depth, grass, rock, seed):
    rnd = random.Random(seed)
    under = [(hw, 0)]
    n = 7
    for k in range(1, n):
        x = hw - 2 * hw * k / n
        d = depth * math.sin(math.pi * k / n) * rnd.uniform(0.75, 1.0)
        under.append((x, -d))
    under.append((-hw, 0))
    ps = [(-hw, 0.0), (hw, 0.0)] + under[1:-1][::-1][::-1]
    ps = [(-hw, 0.0)] + [(hw, 0.0)] + under[1:-1]
    s = Sprite().poly(ps, grad=((0, 0), (0, -depth), shade(rock, 0.05), shade(rock, -0.4)), outline=(0.07, OUTLINE))
    s.rect(-hw - 0.1, -0.5, hw + 0.1, 0.15, grass, outline=(0.05, OUTLINE))
    return ps, s

def map27():
    a = Arena(27, 'Sky islands: two grassy islands joined by a broken plank bridge over a sea of storm clouds, a tiny one '
                  'above them and two more at the edges; whoever falls is struck by the lightning below.')
    far = Sprite()
    rnd = random.Random(27)
    for k in range(9):
        x, y = rnd.uniform(-80, 80), rnd.uniform(2, 9)
        w = rnd.uniform(3, 7)
        c = a.haze('#6a8a5a', 0.5)
        far.poly([(x - w, y), (x + w, y), (x + w * 0.5, y - w * 0.6), (x, y - w * 0.9), (x - w * 0.6, y - w * 0.5)], a.haze('#7a7a8a', 0.5))
        far.rect(x - w, y - 0.2, x + w, y + 0.3, c)
    for k in range(30):
        cloud_shape(far, -90 + k * 6.5, -1.5 + rnd.uniform(-0.5, 0.5), 6, alpha('#f4f6ff', 0.9))
    far.rect(-90, -40, 90, -1.5, '#e8ecf8')
    far_layer(a, far)
    storm = Sprite()
    for k in range(26):
        cloud_shape(storm, -62 + k * 5, -7.0 + 0.6 * math.sin(k * 1.3), 5.5, '#4a4a5e')
    storm.rect(-62, -40, 62, -7.5, '#3a3a4c')
    for x in (-15, -4, 9, 19):
        storm.stroke([(x, -6.0), (x + 0.6, -4.9), (x - 0.2, -4.3), (x + 0.5, -3.3)], 0.12, '#fff46a')
    a.add(obj('Orage', (0, 0), [sprite_comp(a.sprite('storm', storm), 'Arena', 8),
                               comp('BoxCollider2D', isTrigger=True, size=[124, 26], offset=[0, -17.5]), comp('endgame')], layer=10))
    for name, x0, x1, y, depth, g in (('Ile Gauche', -12.5, -4.8, 0, 5, '#5ac84a'), ('Ile Droite', 4.8, 12.5, 0, 5, '#5ac84a'),
                                      ('Ilot', -1.6, 1.6, 3.2, 2.5, '#7ad85a'), ('Ile Ouest', -23, -17, 2.0, 4, '#4ab84a'),
                                      ('Ile Est', 17, 23, 2.0, 4, '#4ab84a')):
        hw = (x1 - x0) / 2
        ps, s = island_sprite(hw, depth, g, '#8a7a6a', int(x0 * 10))
        a.solid(name, ps, s, order=6, pos=((x0 + x1) / 2, y), layer=16 if name == 'Ilot' else 10)
    # a plank bridge between the two big islands
    def ropes(s, hw, hh):
        for k in range(int(hw * 2 / 0.6)):
            s.stroke([(-hw + 0.3 + k * 0.6, -hh), (-hw + 0.3 + k * 0.6, hh)], 0.05, '#6a4a2a')
    for x0, x1 in ((-5.0, -1.2), (1.2, 5.0)):  # the middle planks are gone
        block(a, 'Passerelle', x0, -0.3, x1, 0.0, '#b08a5a', deco=ropes)
    a.scenery('bridge_ropes', Sprite().stroke([(-5, 1.2)] + [(x, 1.2 - 0.5 * math.cos(x / 5 * math.pi / 2)) for x in (-3, -1, 1, 3)] + [(5, 1.2)], 0.07, '#6a4a2a'), 7, 'Arena')
    # chains between the islands, trees and a windsock
    dec = Sprite()
    for (x0, y0), (x1, y1) in (((-17, 1.7), (-12.5, -0.3)), ((12.5, -0.3), (17, 1.7))):
        dec.stroke([(x0 + (x1 - x0) * t / 8, y0 + (y1 - y0) * t / 8 - 0.9 * math.sin(math.pi * t / 8)) for t in range(9)], 0.12, '#5a5a62')
    tree_round(dec, -10.8, 0, 5, '#3a9a3a')
    tree_round(dec, 11.2, 0, 4.2, '#4aa03a')
    dec.rect(-0.06, 3.2, 0.06, 5.6, '#6a6a6a').poly([(0.06, 5.6), (1.4, 5.3), (1.3, 5.0), (0.06, 5.0)], '#ff7a2a')
    a.scenery('island_deco', dec, 5, 'Arena')
    # a little thundercloud drifts low across the islands now and then: whoever it touches is struck
    tc = Sprite()
    cloud_shape(tc, 0, 0, 3.2, '#4a4a5e')
    cloud_shape(tc, 0.3, 0.25, 2.4, '#5e5e74')
    for x in (-0.9, 0.5):
        tc.poly([(x, -0.5), (x + 0.5, -0.5), (x + 0.15, -1.2), (x + 0.55, -1.2), (x - 0.25, -2.4), (x, -1.45), (x - 0.35, -1.45)],
                '#fff46a', outline=(0.04, '#b8a020'))
    sweeper(a, 'Nuage Orage', 1.9, tc, comp('BoxCollider2D', size=[4.0, 3.4], offset=[0, -0.6]), pause=3000, cross=320,
            key='thundercloud')
    return a

if __name__ == '__main__':
    map27().write()
