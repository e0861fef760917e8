from kit import *

def map7():
    a = Arena(7, 'City rooftops by day: two roofs and a water-tower perch, split by alleys whose live '
                 'power cables wait below; now and then a window cleaner\'s cradle rides up the right alley, and '
                 'big extractor fans spin on both roofs.')
    brick, tar = '#b0644a', '#4a4a52'
    far = Sprite()
    rnd = random.Random(7)
    x = -90
    while x < 90:
        w, h = rnd.uniform(3, 7), rnd.uniform(3, 14)
        building(far, x, -5, w, h + 5, a.haze('#6a78a0', 0.5), window=a.haze('#dfe8ff', 0.4), lit=0.5, seed=int(x * 10) & 0xff)
        x += w + rnd.uniform(0.2, 1.2)
    far_layer(a, far)
    mid = Sprite()
    x = -90
    while x < 90:
        w, h = rnd.uniform(4, 8), rnd.uniform(0, 6)
        building(mid, x, -20, w, h + 18, a.haze('#5a6680', 0.25), window=a.haze('#cfe0ff', 0.3), lit=0.35, seed=int(x * 7) & 0xff)
        x += w + rnd.uniform(0.5, 2)
    mid_layer(a, mid)
    def facade(color, x0, x1, top, seed):
        s = Sprite()
        s.rect(x0, -30, x1, top, grad=((0, top), (0, -30), shade(color, 0.05), shade(color, -0.45)), outline=(0.07, OUTLINE))
        rr = random.Random(seed)
        for y in range(-3, -30, -3):
            for xx in [x0 + 1 + k * 2.2 for k in range(int((x1 - x0 - 1) / 2.2))]:
                if xx + 1.2 < x1:
                    s.rect(xx, y, xx + 1.2, y + 1.6, '#ffe59a' if rr.random() < 0.25 else '#2e3a50', outline=(0.05, OUTLINE))
        s.rect(x0 - 0.3, top - 0.4, x1 + 0.3, top, shade(color, -0.3))
        return s
    for nm, x0, x1, col_ in (('Toit Gauche', -60, -5.0, brick), ('Toit Droit', 5.0, 60, '#8a8f9a')):
        sp = facade(col_, x0, x1, 0, int(x0))
        a.solid(nm, [(x0, -30), (x1, -30), (x1, 0), (x0, 0)], sp, order=5, sprite_key=nm.lower().replace(' ', '_'))
    # the middle building is a tower: its roof is higher, the water tower on top
    mid_b = facade('#c9a46a', -2.0, 2.0, 2.2, 3)
    a.solid('Tour', [(-2.0, -30), (2.0, -30), (2.0, 2.2), (-2.0, 2.2)], mid_b, order=5)
    wt = Sprite()
    for x in (-1.4, 1.4):
        wt.stroke([(x, 0), (x * 0.8, 3.5)], 0.18, '#5a3a2a')
    wt.rect(-1.9, 3.5, 1.9, 6.8, '#8a5a3a', outline=(0.07, OUTLINE))
    for y in (4.3, 5.3, 6.2):
        wt.stroke([(-1.9, y), (1.9, y)], 0.08, '#4a3020')
    wt.poly([(-2.1, 6.8), (2.1, 6.8), (0, 8.2)], '#5a3a2a', outline=(0.07, OUTLINE))
    a.scenery('water_tower', wt, 3, 'Arena', pos=(0, 2.2))
    block(a, 'Reservoir', -1.9, 5.7, 1.9, 6.1, '#8a5a3a', layer=16, order=4)
    # the alleys: live cables across them, low down
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 2.0, sx * 5.0))
        a.scenery('alley', Sprite().rect(x0, -30, x1, 0, grad=((0, 0), (0, -14), '#3a3f4e', '#101218')), 4, 'Arena')
        cab = Sprite()
        for k, y in enumerate((0.0, -0.5)):
            cab.stroke([(-1.5 + 3.0 * i / 8, y - 0.25 * math.sin(math.pi * i / 8)) for i in range(9)], 0.1, '#1a1a1a')
        for i in range(4):
            cab.stroke([(-1.2 + i * 0.75, -0.3), (-1.0 + i * 0.75, 0.1), (-0.8 + i * 0.75, -0.4)], 0.06, '#bff4ff')
        a.add(obj(a.uniq('Cables'), ((x0 + x1) / 2, -3.5), [sprite_comp(a.sprite('cables', cab), 'Arena', 7),
                                                           comp('BoxCollider2D', size=[3.0, 1.0], offset=[0, -0.3]),
                                                           comp('endgame')], layer=10))
    # the window cleaners' cradles, one in each alley, in step: with only the right one, a fighter
    # who fell into the left alley had nothing to climb out on
    for sx in (-1, 1):
        cradle = block(a, 'Nacelle', -0.7, -0.18, 0.7, 0.18, '#e0b43a', edge='#f4d46a')
        cradle['position'] = [sx * 3.5, -2.6]
        mover(a, cradle, (0, 2.0), 80, (0, -2.0), 80, 220)
    # big extractor fans on both roofs: their blades are not to be touched
    for x in (-14.5, 14.5):
        housing = Sprite().rect(-1.9, 0, 1.9, 3.6, '#8a9098', outline=(0.06, OUTLINE)).circle((0, 1.8), 1.65, '#2a2e36')
        a.scenery('fan_housing', housing, 3, 'Arena', pos=(x, 0))
        fan = obj(a.uniq('Ventilateur'), (x, 1.8), [sprite_comp(a.sprite('fan_hub', Sprite().circle((0, 0), 0.3, '#c0c4cc', outline=(0.04, OUTLINE))), 'Arena', 6)])
        blade = Sprite().poly([(-0.22, 0.25), (0.22, 0.25), (0.42, 1.5), (-0.3, 1.55)], '#d8dce2', outline=(0.04, OUTLINE))
        bname = a.sprite('fan_blade', blade)
        fan['children'] = [obj('Pale %d' % (k + 1), (0, 0), [sprite_comp(bname, 'Arena', 5),
                                                          comp('PolygonCollider2D', points=pts([(-0.22, 0.25), (0.22, 0.25), (0.42, 1.5), (-0.3, 1.55)])),
                                                          comp('endgame')], rot=k * 120, layer=10) for k in range(3)]
        spinner(a, fan, 14 if x < 0 else -14, deadly=False)
        a.add(fan)
    # roof clutter: vents, an antenna, crates as air-conditioning boxes
    rc = Sprite()
    rc.rect(-19.5, 0, -17.9, 1.3, '#9aa0a8', outline=(0.05, OUTLINE)).circle((-18.7, 0.65), 0.45, '#5a6068')
    rc.stroke([(18, 0), (18, 6)], 0.12, '#3a3a3a').stroke([(17.2, 4.5), (18.8, 4.5)], 0.08, '#3a3a3a').stroke([(17.5, 5.3), (18.5, 5.3)], 0.08, '#3a3a3a')
    rc.rect(-11.6, 0, -10.8, 2.2, '#7a4a3a', outline=(0.05, OUTLINE))
    a.scenery('roof_clutter', rc, 3, 'Arena')
    for x, y in ((-6.5, 0.6), (6.5, 0.6)):
        crate(a, (x, y))
    # Delivery drones fly in over the roofs from both ends after a minute of stand-off, straight through
    # the water tower: whoever one touches is taken.
    dr = Sprite().rect(-1.2, -0.25, 1.2, 0.25, '#3a3f4e', outline=(0.06, OUTLINE)).circle((0, -0.45), 0.35, '#e84a3a', outline=(0.05, OUTLINE))
    for x in (-1.1, 1.1):
        dr.stroke([(x, 0.25), (x, 0.6)], 0.08, '#2a2a30').rect(x - 0.7, 0.6, x + 0.7, 0.72, alpha('#c0c4cc', 0.8))
    sweeper(a, 'Drone', 1.6, dr, comp('BoxCollider2D', size=[2.6, 1.2], offset=[0, 0.1]), pause=3000, cross=320, order=4, key='drone')
    return a

if __name__ == '__main__':
    map7().write()
