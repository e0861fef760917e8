from kit import *

def map29():
    a = Arena(29, 'The floating colosseum: a round stone arena hanging over a bottomless dusk; broken columns '
                  'stand round its rim, spikes shoot up from the middle now and then and nothing stops a fighter thrown over the edge (the scene\'s boundaries '
                  'are switched off here).')
    stone = '#b8a898'
    far = Sprite()
    rnd = random.Random(29)
    for k in range(12):
        x, y = rnd.uniform(-80, 80), rnd.uniform(-6, 12)
        w = rnd.uniform(1.5, 4)
        far.poly([(x - w, y), (x + w, y), (x, y - w * 1.4)], a.haze('#5a3a4a', 0.5))
        far.rect(x - w, y - 0.1, x + w, y + 0.25, a.haze('#7a5a5a', 0.5))
    sea = [(x, 1.6 + 0.5 * math.sin(x * 0.21) + 0.3 * math.sin(x * 0.57)) for x in range(-90, 91, 3)]
    fill_below(far, sea, -40, a.haze('#6a4050', 0.55))
    for k in range(5):
        far.stroke([(x, y - 1.2 - k * 1.4) for x, y in sea], 0.25, alpha('#f0c0b8', 0.18))
    far.circle((-16, 9), 3.5, alpha('#ffd8c0', 0.5)).circle((-16, 9), 2.4, alpha('#fff0e0', 0.8))
    for k in range(4):
        far.rect(-90, -2 - k * 3, 90, -1 - k * 3, alpha('#f0c8c0', 0.08))
    far_layer(a, far)
    # the arena disc: a shallow bowl of stone with a rim, and its underside tapering to a point
    top = [(-17, 0.6), (-15.5, 0.1), (-12, 0), (12, 0), (15.5, 0.1), (17, 0.6)]
    under = [(17, -0.6), (14, -3.5), (9, -6.5), (3, -9.5), (0, -11), (-3, -9.5), (-9, -6.5), (-14, -3.5), (-17, -0.6)]
    ps = top + under
    s = Sprite().poly(ps, grad=((0, 0.6), (0, -11), shade(stone, 0.05), shade(stone, -0.55)), outline=(0.08, OUTLINE))
    for y in (-1.5, -3.8, -6.2):
        s.stroke([(x, y) for x in range(-15, 16, 3)], 0.08, shade(stone, -0.35))
    s.stroke([(-17, 0.6), (-15.5, 0.1), (-12, 0), (12, 0), (15.5, 0.1), (17, 0.6)], 0.3, '#d8c8b8')
    for k in range(-5, 6):
        s.poly([(k * 2.6 - 0.9, -0.3), (k * 2.6 + 0.9, -0.3), (k * 2.6 + 0.7, -1.0), (k * 2.6 - 0.7, -1.0)], shade(stone, -0.15))
    s.rect(-0.6, -11.8, 0.6, -10.5, '#ffb04a')
    a.solid('Arene', ps, s, order=5)
    # broken columns round the rim: the two at the edges can be stood on
    cols = Sprite()
    for x, h in ((-13.8, 4.8), (-11.2, 2.4), (11.2, 2.4), (13.8, 4.8)):
        cols.rect(x - 0.55, 0, x + 0.55, h, grad=((x, 0), (x + 0.55, 0), '#e0d4c4', '#a89888'), outline=(0.06, OUTLINE))
        for j in (-0.25, 0.05, 0.3):
            cols.stroke([(x + j, 0.1), (x + j, h - 0.1)], 0.05, '#9a8a7a')
        cols.poly([(x - 0.55, h), (x + 0.55, h), (x + 0.3, h + 0.35), (x - 0.1, h + 0.1)], '#d0c4b4')
    a.scenery('columns', cols, 3, 'Arena')
    for x, h in ((-13.8, 4.8), (13.8, 4.8)):
        block(a, 'Chapiteau', x - 0.9, h, x + 0.9, h + 0.45, '#d8ccbc', layer=16)
    # gladiator spikes that shoot up from the middle of the floor now and then, both sides at once
    for x, pause in ((-4.6, 300), (4.6, 300)):
        trapdoor = spikes(a, 'Pieges Arene', x - 1.1, x + 1.1, -1.4, 1.2, n=3, metal=('#e8e0d0', '#8a7a6a'), order=4)
        mover(a, trapdoor, (0, 10), 7, (0, -1.4), 50, pause)
    # Broken blocks of the ruin tumble in on the dusk wind from both ends after a minute of stand-off:
    # whoever one touches is taken.
    bl = [(-0.9, -0.55), (-0.6, -0.9), (0.7, -0.9), (0.9, -0.6), (0.9, 0.7), (0.55, 0.9), (-0.75, 0.9), (-0.9, 0.6)]
    rb = Sprite().poly(bl, grad=((0.4, 0.9), (-0.4, -0.9), '#e0d4c4', shade(stone, -0.4)), outline=(0.07, OUTLINE))
    for x in (-0.45, 0.0, 0.45):  # the fluting of the column it broke from
        rb.stroke([(x, -0.75), (x, 0.75)], 0.07, shade(stone, -0.3))
    rb.stroke([(-0.9, 0.15), (-0.3, -0.05), (0.1, 0.3), (0.55, 0.05), (0.9, 0.2)], 0.1, '#ffb04a')
    sweeper(a, 'Bloc Errant', 1.4, rb, comp('CircleCollider2D', radius=1.0), pause=3000, cross=320, spin=7, order=4,
            key='stray_block')
    # the void below: fall far enough and the round is lost
    a.add(obj('Abime', (0, -27), [comp('BoxCollider2D', isTrigger=True, size=[400, 26]), comp('endgame')], layer=10))
    glow = Sprite()
    for k in range(6):
        glow.capsule((-120, -14 - k * 2.2), (120, -14 - k * 2.2), 0.9, alpha('#2a1020', 0.15 + 0.1 * k))
    a.scenery('abyss', glow, -5, 'Background')
    return a

if __name__ == '__main__':
    map29().write()
