from kit import *

def map26():
    a = Arena(26, 'The farm: a muddy yard between the barn and the fields, hay bales to break, the spinning reel '
                  'of a harvester at either end.')
    far = Sprite()
    fl = ridge(-90, 90, 2.2, 1.2, 261, 5.0)
    fill_below(far, fl, -40, a.haze('#7ab04a', 0.3))
    for k in range(1, 8):
        far.stroke([(x, y - k * 0.8) for x, y in fl], 0.3, a.haze('#d8c060' if k % 2 else '#5a9a3a', 0.3))
    far.rect(-40, 1.5, -33, 6, a.haze('#b83a2a', 0.35)).poly([(-40.5, 6), (-32.5, 6), (-36.5, 8.5)], a.haze('#7a2a1a', 0.35))
    far.rect(-31, 1.5, -29, 9, a.haze('#c8c8c8', 0.35)).poly(arc_pts(-30, 9, 1, 0, math.pi, 8), a.haze('#9a9a9a', 0.35))
    far_layer(a, far)
    line = [(-60, 0.3), (-23, 0.3), (-20, 0)] + [(x, 0) for x in (-10, 0, 10)] + [(20, 0), (23, 0.3), (60, 0.3)]
    terrain(a, 'Cour', line, -30, '#7a5a3a', lip='#8ab04a', lip_w=0.45, strata=[(1.2, '#6a4a2a', 0.25)], body_grad=('#7a5a3a', '#1a1008'))
    a.scenery('puddles', Sprite().capsule((-5, -0.05), (-2.5, -0.05), 0.12, '#5a4028').capsule((3, -0.05), (6.2, -0.05), 0.12, '#5a4028'), 7, 'Arena')
    # the barn on the right with a loft and a roof to stand on
    barn = Sprite()
    barn.rect(11.5, 0, 19.5, 7, grad=((0, 7), (0, 0), '#c8402a', '#8a2a1a'), outline=(0.08, OUTLINE))
    barn.rect(13.5, 0, 17.5, 4.5, '#6a1a10', outline=(0.06, OUTLINE))
    barn.stroke([(13.5, 0), (17.5, 4.5)], 0.15, '#f4f0e8').stroke([(17.5, 0), (13.5, 4.5)], 0.15, '#f4f0e8').stroke([(13.5, 4.5), (17.5, 4.5)], 0.15, '#f4f0e8')
    barn.rect(14.6, 5.3, 16.4, 6.5, '#f4f0e8', outline=(0.05, OUTLINE))
    back_layer(a, barn, 'barn')
    roof = [(-4.6, 0), (4.6, 0), (0, 3)]
    a.solid('Toit Grange', roof, Sprite().poly(roof, '#5a4a4a', outline=(0.07, OUTLINE)).stroke([(-4.4, 0.1), (0, 2.9), (4.4, 0.1)], 0.15, '#f4f0e8'),
            layer=16, order=6, pos=(15.5, 7))
    # a harvester at each end of the yard, mirrored, their reels turning: now and then both drive to
    # the middle and back up again, so a long stand-off ends without favouring a side
    hs = Sprite().rect(-24, 0, -19, 3.0, '#3ab04a', outline=(0.07, OUTLINE)).circle((-22.5, 0.2), 1.0, '#2a2a2a').circle((-22.5, 0.2), 0.4, '#e8c23a')
    hs.rect(-21.5, 3, -19.8, 5.2, '#aee0ff', outline=(0.05, OUTLINE)).rect(-19.0, 2.2, -17.6, 2.8, '#2a8a3a', outline=(0.05, OUTLINE))
    hname = a.sprite('harvester', hs)
    bat = Sprite().rect(-0.08, 0.3, 0.08, 2.0, '#8a8a8a').rect(-0.4, 1.85, 0.4, 2.15, '#e8c23a', outline=(0.04, OUTLINE))
    for k in range(5):
        bat.poly([(-0.35 + k * 0.17, 1.85), (-0.3 + k * 0.17, 1.85), (-0.33 + k * 0.17, 1.3)], '#d0d0d0')
    bname = a.sprite('reel_bat', bat)
    hub = a.sprite('reel_hub', Sprite().circle((0, 0), 0.45, '#e8c23a', outline=(0.05, OUTLINE)))
    for sx in (1, -1):
        machine = obj(a.uniq('Moissonneuse'), (0, 0))
        machine['components'] = []
        mover(a, machine, (sx * 4.25, 0), 200, (-sx * 4.25, 0), 200, 3000)
        body = sprite_comp(hname, 'Arena', 3)
        if sx < 0: body['flipX'] = True
        machine['children'] = [obj('Carrosserie', (0, 0), [body, comp('BoxCollider2D', isTrigger=True, size=[5.0, 3.0], offset=[-sx * 21.5, 1.5]),
                                                         comp('endgame')], layer=10)]
        reel = obj('Rabatteur', (-sx * 17.2, 2.6), [sprite_comp(hub, 'Arena', 8)])
        reel['children'] = [obj('Pale %d' % (k + 1), (0, 0), [sprite_comp(bname, 'Arena', 7),
                                                           comp('PolygonCollider2D', points=pts([(-0.4, 1.3), (0.4, 1.3), (0.4, 2.15), (-0.4, 2.15)])),
                                                           comp('endgame')], rot=k * 72, layer=10) for k in range(5)]
        spinner(a, reel, -5 * sx, deadly=False, carried=True)
        machine['children'].append(reel)
        a.add(machine)
    # hay bales and chickens
    for x, y in ((-7, 0.6), (-7, 1.8), (-5.8, 0.6), (6.2, 0.6)):
        prop(a, 'PropCrate', 'Botte', (x, y), overrides={'': {'components': {'SpriteRenderer': {'sprite': 'props/hay'}}}})
    ch = Sprite()
    for x in (-12.5, -11.6, 9.5):
        ch.circle((x, 0.35), 0.3, '#f4f0e8').circle((x + 0.25, 0.65), 0.16, '#f4f0e8').poly([(x + 0.38, 0.66), (x + 0.55, 0.62), (x + 0.38, 0.58)], '#f4a02a').rect(x + 0.2, 0.8, x + 0.3, 0.9, '#e83a3a')
    a.scenery('chickens', ch, 7, 'Arena')
    return a

if __name__ == '__main__':
    map26().write()
