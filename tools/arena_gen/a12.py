from kit import *

def map12():
    a = Arena(12, 'Volcano: a basalt caldera hump between two lakes of lava under a glowing sky; a lava geyser '
                  'bursts from its top now and then, basalt pillars stand in the lava and the volcano smokes behind.')
    basalt = '#3a3040'
    far = Sprite()
    cone = [(-90, 1.5), (-40, 2.0), (-14, 6.0), (-4.5, 8.8), (-2.5, 8.4), (-1, 9.0), (2, 8.5), (4.5, 8.8), (14, 6.0), (40, 2.0), (90, 1.5)]
    fill_below(far, cone, -40, a.haze('#3a1a3a', 0.35))
    far.poly([(-4.3, 8.8), (-2.5, 7.6), (-0.8, 8.4), (1.5, 7.4), (4.3, 8.8)], '#ff7a3a')
    for k, (x, y, rr) in enumerate(((-0.5, 11.5, 1.8), (1.8, 13.8, 2.3), (-1.2, 16.5, 2.8), (1.5, 19.5, 3.3))):
        far.circle((x, y), rr, alpha('#2a1a2a', 0.55 - 0.08 * k))
    for pts_ in (((-2.8, 8.3), (-5, 6.8), (-6.5, 5.2), (-9.5, 3.4)), ((2.6, 8.2), (4.2, 7.2), (7.5, 5.0), (8.8, 3.2))):
        far.stroke(list(pts_), 0.18, alpha('#ff6a2a', 0.85))
    far_layer(a, far)
    mid = fill_below(Sprite(), ridge(-90, 90, -0.5, 1.8, 121, 3.0), -40, a.haze('#2a1a30', 0.2))
    mid_layer(a, mid)
    # the ground: flat at the starts, a low hump in the middle, sloping into lava at both ends
    line = [(-16.5, -2.2), (-14.5, -0.6), (-12.5, 0), (-6, 0), (-4, 0.7), (-1.5, 1.4), (1.5, 1.4), (4, 0.7), (6, 0),
            (12.5, 0), (14.5, -0.6), (16.5, -2.2)]
    def cracks(s):
        for x0, y0 in ((-9, -0.6), (-2, 0.5), (8, -0.8), (3, -2.5), (-6, -3.2)):
            s.stroke([(x0, y0), (x0 + 0.5, y0 - 0.8), (x0 + 0.1, y0 - 1.5), (x0 + 0.8, y0 - 2.2)], 0.12, '#ff7a2a')
    terrain(a, 'Caldeira', line, -30, basalt, lip='#5a4a5a', lip_w=0.25, extra_shapes=cracks,
            body_grad=('#4a3a4a', '#1a1018'))
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 15.5, sx * 60))
        lava(a, 'Lave', x0, x1, -1.6, -10, hot='#ffc23a', deep='#d8321a', wave_color='#fff0a0', sprite_key='lava')
        # a basalt pillar standing in the lava
        px = sx * 19.5
        hexa = [(-1.3, -9), (1.3, -9), (1.3, 1.5), (0.65, 2.0), (-0.65, 2.0), (-1.3, 1.5)]
        ps = Sprite().poly(hexa, grad=((0, 2), (0, -9), '#5a4a60', '#1a1020'), outline=(0.07, OUTLINE))
        ps.stroke([(-0.65, 2.0), (-0.65, -9)], 0.06, '#2a2030').stroke([(0.65, 2.0), (0.65, -9)], 0.06, '#2a2030')
        ps.poly([(-0.65, 2.0), (0.65, 2.0), (1.3, 1.5), (-1.3, 1.5)], '#7a6a80')
        a.solid('Orgue', hexa, ps, order=6, pos=(px, 0))
    a.scenery('lava_bed', Sprite().rect(-60, -30, 60, -9, '#8a1a0a'), 0, 'Arena')
    # a lava geyser in the caldera: it bursts up now and then
    gey = Sprite().poly([(-0.9, 0), (0.9, 0), (0.6, 5.0), (0, 5.6), (-0.6, 5.0)], grad=((0, 5.6), (0, 0), '#fff0a0', '#ff7a2a'))
    gey.circle((-0.4, 5.3), 0.35, '#ffd24a').circle((0.45, 5.1), 0.3, '#ffd24a')
    geyser = obj('Geyser', (0, -4.6), [sprite_comp(a.sprite('geyser', gey), 'Arena', 4),
                                       comp('BoxCollider2D', isTrigger=True, size=[1.4, 5.2], offset=[0, 2.7]),
                                       comp('endgame')], layer=10)
    mover(a, geyser, (0, 15), 20, (0, -2.0), 150, 430)
    a.add(geyser)
    a.scenery('vent', Sprite().poly([(-0.9, 1.38), (0.9, 1.38), (0.6, 1.55), (-0.6, 1.55)], '#1a1018'), 7, 'Arena')
    # embers drifting up
    emb = Sprite()
    rnd = random.Random(12)
    for _ in range(40):
        emb.circle((rnd.uniform(-24, 24), rnd.uniform(0, 18)), rnd.uniform(0.04, 0.12), alpha('#ffb04a', rnd.uniform(0.5, 1)))
    a.scenery('embers', emb, 8, 'Arena')
    # A cloud of burning ash drifts low over the caldera from both ends after a minute of stand-off:
    # whoever it touches is taken.
    ash = Sprite()
    for dx, dy, rad in ((-0.9, -0.2, 0.8), (0.0, 0.2, 1.0), (0.9, -0.1, 0.8), (-0.4, -0.6, 0.7), (0.5, -0.6, 0.7)):
        ash.circle((dx, dy), rad, '#4a3a44', outline=(0.05, OUTLINE))
    for dx, dy in ((-0.8, -0.3), (0.3, 0.4), (0.9, -0.4), (-0.2, -0.7), (0.1, -0.1)):
        ash.circle((dx, dy), 0.09, '#ffb02e')
    sweeper(a, 'Nuee de Cendres', 2.2, ash, comp('BoxCollider2D', size=[3.0, 2.4]), pause=3000, cross=320, order=4,
            key='ash_cloud')
    return a

if __name__ == '__main__':
    map12().write()
