from kit import *

def map18():
    a = Arena(18, 'Under the big top: a sawdust ring with a spinning wheel of knives over the middle, trampolines '
                  'by the stands, a tightrope platform high up and the spotlights crossing.')
    far = Sprite()
    for k in range(24):
        x0 = -90 + k * 7.5
        far.poly([(x0, -5), (x0 + 7.5, -5), (0.05 * (x0 + 7.5), 40), (0.05 * x0, 40)], '#a8283a' if k % 2 else '#e8d8c8')
    far.rect(-90, -40, 90, 3.5, grad=((0, 3.5), (0, -5), '#3a1a2a', '#1a0a14'))
    for k in range(60):
        x = -88 + k * 3
        for j in range(3):
            far.circle((x + 1.5 * (j % 2), 1.0 + j * 1.0), 0.45, a.haze(['#c86a5a', '#5a7ac8', '#d8c05a', '#7ac86a'][(k + j) % 4], 0.6))
    far_layer(a, far, speed=-25)
    lights = Sprite()
    for x0, x1 in ((-20, -4), (20, 5)):
        lights.poly([(x0 - 0.6, 24), (x0 + 0.6, 24), (x1 + 2.2, 0), (x1 - 2.2, 0)], alpha('#fff6d0', 0.12))
    a.scenery('spotlights', lights, -5, 'Background')
    # the ring: sawdust floor with a painted kerb
    def kerb(s):
        s.rect(-60, -0.6, 60, 0, '#e8d8a0')
        for x in range(-60, 60, 2):
            s.rect(x, -1.3, x + 1, -0.6, '#c83a3a')
            s.rect(x + 1, -1.3, x + 2, -0.6, '#f4f0e0')
    terrain(a, 'Piste', [(-60, 0), (60, 0)], -30, '#c8a060', extra_shapes=kerb, body_grad=('#7a3a3a', '#2a1014'))
    # the wheel of knives, turning after three seconds
    wheel = obj('Roue', (0, 9.0), [sprite_comp(a.sprite('wheel', Sprite().circle((0, 0), 2.6, '#f4e8d0', outline=(0.08, OUTLINE))
                                                          .circle((0, 0), 1.9, '#c83a3a').circle((0, 0), 1.2, '#f4e8d0').circle((0, 0), 0.5, '#c83a3a')
                                                          .circle((0, 0), 0.25, '#2a2a2a')), 'Arena', 7)])
    knife = Sprite().poly([(-0.12, 2.5), (0.12, 2.5), (0.16, 3.2), (0.02, 4.4), (-0.16, 3.2)], '#e8ecf2', outline=(0.04, OUTLINE)).rect(-0.16, 2.1, 0.16, 2.55, '#4a2a1a')
    kname = a.sprite('knife', knife)
    wheel['children'] = [obj('Couteau %d' % (k + 1), (0, 0), [sprite_comp(kname, 'Arena', 6),
                                                           comp('PolygonCollider2D', points=pts([(-0.16, 2.6), (0.16, 2.6), (0.02, 4.4)])),
                                                           comp('endgame')], rot=k * 45, layer=10) for k in range(8)]
    spinner(a, wheel, 2.2, deadly=False)
    a.add(wheel)
    a.scenery('wheel_stand', Sprite().poly([(-0.4, 0), (0.4, 0), (0.2, 9.0), (-0.2, 9.0)], '#6a4a3a', outline=(0.05, OUTLINE)), 2, 'Arena')
    # trampolines by the stands
    for sx in (-1, 1):
        tr = Sprite().rect(-2, 0, 2, 0.35, '#2a5ac8', outline=(0.06, OUTLINE)).rect(-2.1, 0.35, 2.1, 0.55, '#f4d23a', outline=(0.05, OUTLINE))
        tr.stroke([(-1.8, 0), (-2.1, -0.8)], 0.12, '#3a3a3a').stroke([(1.8, 0), (2.1, -0.8)], 0.12, '#3a3a3a')
        a.solid('Trampoline', [(-2.1, 0), (2.1, 0), (2.1, 0.55), (-2.1, 0.55)], tr, tag='rebond', order=6, bounciness=1.2, pos=(sx * 16, 0.8))
    # the tightrope platform between two poles
    poles = Sprite().rect(-12.2, 0, -11.8, 14, '#8a6a4a', outline=(0.05, OUTLINE)).rect(11.8, 0, 12.2, 14, '#8a6a4a', outline=(0.05, OUTLINE))
    poles.stroke([(-12, 13), (12, 13)], 0.07, '#e8e0d0')
    a.scenery('poles', poles, 3, 'Arena')
    for x in (-12, 12):
        block(a, 'Nacelle Funambule', x - 1.4, 13.0, x + 1.4, 13.4, '#c83a3a', edge='#f4d23a', layer=16)
    # bunting
    bt = Sprite()
    for k in range(24):
        x = -23 + k * 2
        bt.poly([(x, 20.5), (x + 1.6, 20.5), (x + 0.8, 19.3)], ['#f4d23a', '#c83a3a', '#2a5ac8', '#3ac86a'][k % 4])
    bt.stroke([(-24, 20.5), (24, 20.5)], 0.06, '#2a2a2a')
    a.scenery('bunting', bt, 2, 'Arena')
    for x, y in ((-6.5, 0.6), (6.5, 0.6)):
        prop(a, 'PropCrate', 'Caisse', (x, y))
    # the knife-thrower's boards stand against both ends of the ring: nobody gets pinned there for long
    for sx in (-1, 1):
        kb = Sprite()
        kb.rect(-0.7, 0, 0.7, 6.2, grad=((0, 6.2), (0, 0), '#f4e8d0', '#d8c8a8'), outline=(0.07, OUTLINE))
        for rr, c in ((0.65, '#c83a3a'), (0.45, '#f4e8d0'), (0.25, '#c83a3a')):
            kb.circle((0, 4.6), rr, c)
        kb.rect(-0.75, 0, 0.75, 0.35, '#6a4a3a', outline=(0.05, OUTLINE))
        for y in (1.0, 1.9, 2.8, 3.7, 5.5):
            kb.rect(-sx * 0.7, y - 0.08, -sx * 0.95, y + 0.08, '#4a2a1a')
            kb.poly([(-sx * 0.95, y - 0.1), (-sx * 0.95, y + 0.1), (-sx * 1.9, y)], '#e8ecf2', outline=(0.03, OUTLINE))
        a.add(obj(a.uniq('Cible Couteaux'), (sx * 23.0, 0), [sprite_comp(a.sprite('knife_board_%s' % ('l' if sx < 0 else 'r'), kb), 'Arena', 6),
                                                             comp('BoxCollider2D', size=[2.6, 6.2], offset=[-sx * 0.3, 3.1]), comp('endgame')],
                  layer=10))
    # Clown cars race in from both sides of the ring after a minute of stand-off: whoever one touches
    # is taken.
    car = Sprite().rect(-1.3, -0.5, 1.3, 0.4, '#e84a3a', outline=(0.06, OUTLINE)).rect(-0.7, 0.4, 0.6, 1.0, '#f4d23a', outline=(0.05, OUTLINE))
    car.circle((-0.8, -0.6), 0.35, '#2a2a30').circle((0.8, -0.6), 0.35, '#2a2a30').circle((1.3, 0.1), 0.18, '#f4f0e0')
    sweeper(a, 'Voiture Clown', 1.0, car, comp('BoxCollider2D', size=[2.6, 1.9], offset=[0, 0.05]), pause=3000, cross=320, order=4,
            key='clown_car')
    return a

if __name__ == '__main__':
    map18().write()
