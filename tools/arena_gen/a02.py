import math
from kit import *

def map2():
    a = Arena(2, 'Windmill meadow: rolling grass under a blue sky; the great sails of the windmill sweep low over '
                 'the middle of the field once they start turning, thistles grow on the rises and a hay loft gives a perch.')
    grass, soil = '#5fae4a', '#7a5a3a'
    far = Sprite()
    fill_below(far, ridge(-90, 90, 2.0, 1.6, 21, 3.0), -40, a.haze('#5e6f9a', 0.55))
    for x in (-40, -27, 31, 46):  # a distant village
        far.rect(x, 1.5, x + 2.2, 3.6, a.haze('#8a7f8f', 0.5)).poly([(x - 0.2, 3.6), (x + 2.4, 3.6), (x + 1.1, 4.7)], a.haze('#7a5f6a', 0.5))
    far_layer(a, far)
    mid = Sprite()
    mline = ridge(-90, 90, -0.5, 1.4, 4, 2.5)
    for x in range(-60, 61, 7):
        y = y_at(mline, x) - 0.2
        mid.capsule((x, y + 0.6), (x, y + 2.6), 0.45, a.haze('#3e7a3c', 0.3))
    fill_below(mid, mline, -40, a.haze('#4f8c4a', 0.3))
    mid_layer(a, mid)
    # the windmill tower behind the field
    tower = Sprite()
    tower.poly([(-2.6, -1), (2.6, -1), (1.5, 14.2), (-1.5, 14.2)], grad=((0, 11), (0, 0), '#f1e6d2', '#cdbb9c'),
               outline=(0.08, OUTLINE))
    tower.poly([(-2.0, 13.9), (2.0, 13.9), (0, 16.7)], '#9c4b3b', outline=(0.08, OUTLINE))
    tower.rect(-0.7, -1, 0.7, 1.8, '#6a4a32', outline=(0.06, OUTLINE))
    tower.circle((0, 7), 0.6, '#6da4d8', outline=(0.06, OUTLINE))
    tower.rect(-2.7, 4.2, 2.7, 4.6, '#8a6a4a')
    back_layer(a, tower, 'tower')
    # ground: flat round the starts, rising a little at both ends
    line = [(-60, 3), (-24, 2.6), (-18, 1.2), (-14, 0.3), (-11, 0)] + [(x, 0) for x in (-6, 0, 6)] + \
           [(11, 0), (14, 0.4), (18, 1.3), (24, 2.8), (60, 3.2)]
    terrain(a, 'Prairie', line, -30, soil, lip=grass, lip_w=0.7,
            strata=[(1.5, shade(soil, -0.1), 0.2), (3.5, shade(soil, -0.18), 0.3)],
            body_grad=(shade(soil, 0.05), shade(soil, -0.4)))
    # the sails: four deadly blades on a hub that starts turning after three seconds
    hub = obj('Moulin', (0, 15.2), [sprite_comp(a.sprite('hub', Sprite().circle((0, 0), 1.1, '#6a4a32', outline=(0.08, OUTLINE))
                                                          .circle((0, 0), 0.4, '#caa97a')), 'Arena', 9)])
    blade = Sprite()
    blade.rect(-0.18, 1.0, 0.18, 9.6, '#7a5a3a', outline=(0.05, OUTLINE))
    blade.rect(0.18, 2.4, 1.6, 9.4, '#f3ead8', outline=(0.06, OUTLINE))
    for y in (3.9, 5.3, 6.7, 8.1):
        blade.stroke([(0.18, y), (1.6, y)], 0.08, '#b09a78')
    blade_name = a.sprite('sail', blade)
    kids = []
    for k in range(4):
        kids.append(obj('Aile %d' % (k + 1), (0, 0), [sprite_comp(blade_name, 'Arena', 8),
                                                  comp('PolygonCollider2D', points=pts([(-0.2, 1.0), (1.6, 2.4), (1.6, 9.4), (-0.2, 9.6)])),
                                                  comp('endgame')], rot=90 * k + 45, layer=10))
    hub['children'] = kids
    spinner(a, hub, 1.0, deadly=False)
    a.add(hub)
    # a hay loft on stilts at the left and hay bales that can be cut apart
    loft = block(a, 'Grenier', -21, 5.5, -15, 6.2, '#a0703e', edge='#c79a5a', layer=16)
    a.scenery('stilts', Sprite().rect(-20.6, 0, -20.2, 5.6, '#6a4a32').rect(-15.8, 0, -15.4, 5.6, '#6a4a32'), 2, 'Arena')
    for k, (x, y) in enumerate(((-19.6, 6.85), (-18.3, 6.85), (-19.0, 8.1), (18.2, 0.6), (19.5, 1.0))):
        prop(a, 'PropCrate', 'Botte', (x, y), overrides={'': {'components': {'SpriteRenderer': {'sprite': 'props/hay'}}}})
    # thistle patches on the rises at both ends
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 13.2, sx * 16.4))
        th = Sprite()
        for k in range(6):
            x = -1.4 + k * 0.56
            th.stroke([(x, 0), (x + 0.1, 0.9)], 0.07, '#4a7a3a').circle((x + 0.1, 1.0), 0.22, '#9a5ab8', outline=(0.04, OUTLINE))
            for j in range(5):
                ang = math.pi * (0.1 + 0.2 * j)
                th.stroke([(x + 0.1, 1.0), (x + 0.1 + 0.35 * math.cos(ang), 1.0 + 0.35 * math.sin(ang))], 0.04, '#c89ae0')
        cx = (x0 + x1) / 2
        a.add(obj(a.uniq('Chardons'), (cx, y_at(line, cx) - 0.1), [sprite_comp(a.sprite('thistles', th), 'Arena', 7),
                                                                   comp('BoxCollider2D', size=[3.2, 1.0], offset=[0, 0.6]),
                                                                   comp('endgame')], layer=10, rot=math.degrees(math.atan2(y_at(line, x1) - y_at(line, x0), x1 - x0))))
    # flowers
    fl = Sprite()
    rnd = random.Random(2)
    for _ in range(40):
        x = rnd.uniform(-23, 23)
        if abs(x) < 1.5: continue
        c = rnd.choice(['#ffe15a', '#ffffff', '#ff7ab0', '#b48cff'])
        fl.stroke([(x, 0), (x, 0.35)], 0.05, '#3d7a30').circle((x, 0.4), 0.1, c)
    a.scenery('flowers', fl, 7, 'Arena')
    # Runaway hay wheels roll in from both ends after a minute of stand-off: whoever one touches is
    # taken.
    hw = Sprite().circle((0, 0), 1.25, '#e8c46a', outline=(0.07, OUTLINE)).circle((0, 0), 0.85, '#d4ac4a')
    for k in range(4):
        ang = math.pi * k / 4
        hw.stroke([(1.15 * math.cos(ang), 1.15 * math.sin(ang)), (-1.15 * math.cos(ang), -1.15 * math.sin(ang))], 0.08, '#b08a3a')
    sweeper(a, 'Roue de Foin', 1.4, hw, comp('CircleCollider2D', radius=1.2), pause=3000, cross=320, spin=7, order=4,
            key='hay_wheel')
    return a

if __name__ == '__main__':
    map2().write()
