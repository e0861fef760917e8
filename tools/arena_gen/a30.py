from kit import *

def map30():
    a = Arena(30, 'The giant kitchen: a countertop by the window, with a garbage disposal grinding in the sink, '
                  'hot plates glowing on the stove, a block of knives and a toaster that pops fighters up.')
    tile = '#e8e4d8'
    # the kitchen wall with a window onto the sky
    wall = Sprite()
    wx0, wx1, wy0, wy1 = -10, 10, 4, 16
    for (x0, y0, x1, y1) in ((-90, -40, wx0, 40), (wx1, -40, 90, 40), (wx0, wy1, wx1, 40), (wx0, -40, wx1, wy0)):
        wall.rect(x0, y0, x1, y1, tile)
    for y in range(-10, 40, 2):
        wall.stroke([(-90, y), (wx0, y)], 0.05, '#c8c4b8').stroke([(wx1, y), (90, y)], 0.05, '#c8c4b8')
        if y > wy1 or y < wy0:
            wall.stroke([(wx0, y), (wx1, y)], 0.05, '#c8c4b8')
    for x in range(-90, 91, 2):
        if wx0 <= x <= wx1:
            for (a0, a1) in ((wy1, 40), (-40, wy0)):
                wall.stroke([(x, a0), (x, a1)], 0.05, '#c8c4b8')
        else:
            wall.stroke([(x, -40), (x, 40)], 0.05, '#c8c4b8')
    wall.stroke([(wx0, wy0), (wx1, wy0), (wx1, wy1), (wx0, wy1)], 0.5, '#f8f8f8', closed=True)
    wall.stroke([(0, wy0), (0, wy1)], 0.3, '#f8f8f8').stroke([(wx0, (wy0 + wy1) / 2), (wx1, (wy0 + wy1) / 2)], 0.3, '#f8f8f8')
    wall.poly([(wx0 - 1.2, wy1 + 0.6), (wx1 + 1.2, wy1 + 0.6), (wx1 + 0.8, wy1 - 1.5), (wx0 - 0.8, wy1 - 1.5)], alpha('#e87a6a', 0.9))
    wall.rect(wx0 - 0.8, wy0 - 0.4, wx1 + 0.8, wy0, '#d8d0c0')
    a.add(obj('Mur Cuisine', (0, 0), [sprite_comp(a.sprite('wall', wall), 'Background', -7)]))
    # cupboards up high
    cb = Sprite()
    for x0 in (-24, -17):
        cb.rect(x0, 13, x0 + 6.5, 19, '#c89a6a', outline=(0.07, OUTLINE)).circle((x0 + 5.6, 15), 0.15, '#6a5a4a')
    for x0 in (11, 17.5):
        cb.rect(x0, 13, x0 + 6.5, 19, '#c89a6a', outline=(0.07, OUTLINE)).circle((x0 + 0.9, 15), 0.15, '#6a5a4a')
    a.scenery('cupboards', cb, -6, 'Background')
    # the countertop with a sink in the middle
    def counter(x0, x1):
        def draw(s):
            s.rect(x0, -0.6, x1, 0, '#f4f0ea')
            s.rect(x0, -30, x1, -0.6, '#a87a4a')
            x = x0
            while x + 5 <= x1:
                s.rect(x + 0.2, -6, x + 5.8 if x + 6 <= x1 else x1 - 0.2, -1.0, '#b88a5a', outline=(0.05, '#6a4a2a'))
                s.rect(x + 2.6, -1.7, x + 3.4, -1.5, '#6a5a4a')
                x += 6
        return draw
    terrain(a, 'Plan Gauche', [(-60, 0), (-1.3, 0)], -30, '#a87a4a', extra_shapes=counter(-60, -1.3), sprite_key='counter_left')
    terrain(a, 'Plan Droit', [(1.3, 0), (60, 0)], -30, '#a87a4a', extra_shapes=counter(1.3, 60), sprite_key='counter_right')
    sink = Sprite().rect(-1.3, -3.6, 1.3, 0, grad=((0, 0), (0, -3.6), '#c8ccd4', '#7a808a'), outline=(0.07, OUTLINE))
    sink.rect(-0.6, -3.6, 0.6, -3.3, '#3a3a40')
    a.scenery('sink', sink, 4, 'Arena')
    block(a, 'Fond Evier', -1.4, -30, 1.4, -3.6, '#9aa0a8', order=4)
    saw(a, (0, -3.0), size=0.9, speed=12, name='Broyeur')
    tap = Sprite().rect(-4.4, 0, -3.8, 3.2, '#c8ccd4', outline=(0.05, OUTLINE)).rect(-4.4, 2.8, -1.6, 3.3, '#c8ccd4', outline=(0.05, OUTLINE)).rect(-1.8, 2.3, -1.4, 3.0, '#c8ccd4', outline=(0.05, OUTLINE))
    a.scenery('tap', tap, 5, 'Arena')
    # the stove on the right, hot plates glowing
    stove = Sprite().rect(13, -0.2, 22, 0.35, '#2a2a30', outline=(0.06, OUTLINE))
    for x in (15, 19.5):
        stove.rect(x - 1.5, 0.35, x + 1.5, 0.6, '#5a1a10').rect(x - 1.3, 0.6, x + 1.3, 0.72, '#ff5a2a')
    a.scenery('stove', stove, 5, 'Arena')
    for x in (15, 19.5):
        a.add(obj(a.uniq('Plaque'), (x, 0.35), [comp('BoxCollider2D', size=[2.6, 0.5], offset=[0, 0.25]), comp('endgame')], layer=10))
    heat = Sprite()
    for x in (15, 19.5):
        for k in range(3):
            heat.stroke([(x - 0.8 + k * 0.8 + 0.2 * math.sin(t), 1.0 + t * 0.4) for t in range(6)], 0.08, alpha('#ff9a6a', 0.5))
    a.scenery('heat', heat, 6, 'Arena')
    # the knife block at the left
    kb = Sprite()
    for k, x in enumerate((-18.2, -17.4, -16.6, -15.8)):
        kb.rect(x - 0.18, 2.4, x + 0.18, 3.6, '#2a2a30', outline=(0.04, OUTLINE))
    kb.poly([(-19, 0), (-15, 0), (-15.3, 2.6), (-18.7, 2.6)], '#8a5a3a', outline=(0.06, OUTLINE))
    a.scenery('knife_block', kb, 5, 'Arena')
    knives = Sprite()
    for k, x in enumerate((-18.2, -17.4, -16.6, -15.8)):
        h = 2.0 + 0.4 * (k % 2)
        knives.poly([(x - 0.2, 0), (x + 0.2, 0), (x + 0.2, h * 0.8), (x, h), (x - 0.2, h * 0.6)], '#e8ecf2', outline=(0.04, OUTLINE))
    a.add(obj('Couteaux', (0, 3.6), [sprite_comp(a.sprite('knives', knives), 'Arena', 6),
                                     comp('BoxCollider2D', size=[3.0, 2.0], offset=[-17.0, 1.1]), comp('endgame')], layer=10))
    # the toaster (springy top) and a jar to stand on
    ts = Sprite().rect(-1.8, 0, 1.8, 2.4, grad=((0, 2.4), (0, 0), '#e8ecf2', '#9aa0a8'), outline=(0.07, OUTLINE))
    ts.rect(-1.2, 2.3, -0.3, 2.45, '#2a2a30').rect(0.3, 2.3, 1.2, 2.45, '#2a2a30').rect(1.8, 1.0, 2.2, 1.3, '#2a2a30')
    a.solid('Grille-pain', [(-1.8, 0), (1.8, 0), (1.8, 2.45), (-1.8, 2.45)], ts, tag='rebond', bounciness=1.0, order=6, pos=(-11.8, 0))
    jar = [(-1.2, 0), (1.2, 0), (1.2, 2.8), (-1.2, 2.8)]
    js = Sprite().poly(jar, alpha('#d8f0ff', 0.6), outline=(0.07, '#5a7a9a')).rect(-1.3, 2.8, 1.3, 3.3, '#c83a3a', outline=(0.05, OUTLINE))
    for x, y in ((-0.5, 0.5), (0.4, 0.8), (-0.2, 1.4), (0.6, 1.9), (-0.6, 2.2)):
        js.circle((x, y), 0.35, '#c88a4a', outline=(0.03, '#6a4a2a'))
    a.solid('Bocal', [(-1.3, 0), (1.3, 0), (1.3, 3.3), (-1.3, 3.3)], js, layer=16, order=6, pos=(11.2, 0))
    # An orange rolls off each end of the counter after a minute of stand-off: whoever it touches is taken.
    og = Sprite().circle((0, 0), 1.15, grad=((0.4, 0.8), (-0.4, -0.8), '#ffb03a', '#e0701a'), outline=(0.07, OUTLINE))
    for dx, dy in ((-0.5, 0.3), (0.2, 0.6), (0.5, -0.2), (-0.2, -0.5), (0.0, 0.05), (-0.7, -0.2)):
        og.circle((dx, dy), 0.06, '#d0601a')
    og.circle((-0.35, 0.45), 0.25, alpha('#ffffff', 0.35))
    og.poly([(0.05, 1.1), (0.6, 1.45), (0.9, 1.3), (0.35, 1.05)], '#4a9a3a', outline=(0.04, OUTLINE))
    sweeper(a, 'Orange Roulante', 1.4, og, comp('CircleCollider2D', radius=1.15), pause=3000, cross=320, spin=7,
            order=4, key='rolling_orange')
    return a

if __name__ == '__main__':
    map30().write()
