from kit import *

def map10():
    a = Arena(10, 'Pirate ship on the open sea: fight across the deck, the quarterdeck and the crow\'s nest; '
                  'anyone knocked overboard is lost to the waves, and the kraken reaches over the rail now and then.')
    wood, hull = '#a8743e', '#6a3f22'
    far = Sprite()
    far.rect(-90, -40, 90, 1.2, grad=((0, 1.2), (0, -8), a.haze('#2f7fc0', 0.3), '#1a4f8a'))
    far.rect(-90, 1.05, 90, 1.2, alpha('#ffffff', 0.45))
    fill_below(far, [(35, 1.2), (38, 3.8), (41, 5.0), (44, 3.6), (48, 1.2)], 1.2, a.haze('#3a6a4a', 0.5))
    ship = Sprite().poly([(-42, 1.3), (-36, 1.3), (-35, 2.2), (-43, 2.2)], a.haze('#4a3a3a', 0.5))
    ship.rect(-39.2, 2.2, -39, 6, a.haze('#4a3a3a', 0.5)).poly([(-39, 2.8), (-39, 5.6), (-37, 3)], a.haze('#e8e0d0', 0.4))
    far.extend(ship)
    far_layer(a, far)
    # the sea all round, deadly
    lava(a, 'Mer', -60, 60, -2.0, -12, hot='#3a9ad8', deep='#0c3a70', wave_color='#cfeeff', sprite_key='sea')
    # the hull and decks
    hull_pts = [(-14.6, 1.6), (-13.2, 1.6), (-12.8, 0), (11.6, 0), (12.3, 1.2), (15.0, 1.6), (13.5, -2.0), (10.5, -4.5), (-10.5, -4.5), (-13.5, -2.0)]
    hs = Sprite()
    hs.poly(hull_pts, grad=((0, 2.6), (0, -4.5), shade(hull, 0.1), shade(hull, -0.35)), outline=(0.08, OUTLINE))
    for y in (-0.8, -1.9, -3.0):
        hs.stroke([(-13.6, y + 0.4), (13.6, y + 0.3)], 0.07, shade(hull, -0.4))
    hs.rect(-12.8, -0.35, 11.6, 0, wood)
    for x in (-8, -3, 2, 7):
        hs.circle((x, -1.4), 0.45, '#2a1a10', outline=(0.06, '#c8a040'))
    a.solid('Coque', hull_pts, hs, order=5)
    # quarterdeck at the stern (left) and the forecastle at the bow (right) are raised
    block(a, 'Dunette', -12.8, 0, -10.8, 1.6, wood, edge='#c8955a')
    block(a, 'Gaillard', 10.6, 0, 12.3, 1.2, wood, edge='#c8955a')
    rail = Sprite()
    for x0, x1, y in ((-14.6, -10.8, 1.6), (-10.8, 10.6, 0.0), (10.6, 15.0, 1.6)):
        rail.stroke([(x0, y + 0.6), (x1, y + 0.6)], 0.12, '#5a3a20')
        for k in range(int((x1 - x0) / 1.2) + 1):
            rail.stroke([(x0 + k * 1.2, y), (x0 + k * 1.2, y + 0.6)], 0.08, '#5a3a20')
    a.scenery('rails', rail, 7, 'Arena')
    # masts, sails and the crow's nest
    masts = Sprite()
    masts.rect(-3.25, 0, -2.75, 16, '#6a4a2a', outline=(0.05, OUTLINE))
    masts.poly([(-8, 13.5), (2.5, 13.5), (2.0, 6.5), (-7.5, 6.5)], grad=((0, 13.5), (0, 6.5), '#f6efe0', '#d8ccb0'), outline=(0.06, OUTLINE))
    masts.rect(-8.3, 13.4, 2.8, 13.7, '#6a4a2a')
    masts.circle((-3, 10), 1.2, '#222').poly([(-3.6, 9.5), (-2.4, 9.5), (-2.8, 9.0)], '#f4f4f4').circle((-3.35, 10.2), 0.22, '#f4f4f4').circle((-2.65, 10.2), 0.22, '#f4f4f4')
    masts.rect(9.8, 0, 10.2, 11, '#6a4a2a', outline=(0.05, OUTLINE))
    masts.poly([(6.5, 10.5), (13.5, 10.5), (13, 5.5), (7, 5.5)], grad=((0, 10.5), (0, 5.5), '#f6efe0', '#d8ccb0'), outline=(0.06, OUTLINE))
    masts.stroke([(-3, 16), (-3, 17.5)], 0.1, '#333').poly([(-3, 17.5), (-1.2, 17.1), (-3, 16.7)], '#1a1a1a')
    for xs in ((-12.5, -3), (-3, 14), (10, 14.5)):
        masts.stroke([(xs[0], 1.6), (xs[1] if xs[1] != 14 else 10, 15.8 if xs[1] == -3 else 10.8)], 0.05, '#4a3a2a')
    back_layer(a, masts, 'masts')
    block(a, 'Nid de Pie', -4.4, 16, -1.6, 16.5, '#7a5030', edge='#a87040', layer=16)
    # barrels to break and a cannon
    for x, y in ((-5.2, 0.6), (-5.2, 1.8), (4.6, 0.6)):
        prop(a, 'PropCrate', 'Tonneau', (x, y), overrides={'': {'components': {'SpriteRenderer': {'sprite': 'props/barrel'}}}})
    # the kraken: a tentacle rises over each end of the deck now and then
    ten = Sprite()
    spine = [(0.35 * math.sin(t * 0.5), t * 0.75) for t in range(12)]
    ten.stroke(spine, 0.9, '#8a3a8a', roundcap=True)
    ten.stroke(spine[:-2], 0.6, '#a85aa8', roundcap=True)
    for x, y in spine[1:-1:2]:
        ten.circle((x + 0.25, y), 0.13, '#f0c8e8')
    tname = a.sprite('tentacle', ten)
    for sx, phase in ((-1, 180), (1, 300)):
        t = obj(a.uniq('Tentacule'), (sx * 11.3, -9.5), [sprite_comp(tname, 'Arena', 0),
                                                          comp('CapsuleCollider2D', size=[0.9, 8.6], offset=[0, 4.1]),
                                                          comp('endgame')], layer=10)
        mover(a, t, (0, 10), 30, (0, -2.0), 150, phase)
        a.add(t)
    # powder kegs: touch one and it blows, sweeping whoever is near towards the rail
    for x in (-2.2, 2.6):
        trap(a, (x, 0))
    can = Sprite().poly([(-0.2, 0.9), (1.8, 1.2), (1.8, 0.6), (-0.2, 0.4)], '#2e2e34', outline=(0.05, OUTLINE))
    can.circle((0, 0.35), 0.35, '#6a4a2a', outline=(0.05, OUTLINE)).circle((1.0, 0.35), 0.35, '#6a4a2a', outline=(0.05, OUTLINE))
    a.scenery('cannon', can, 6, 'Arena', pos=(-0.5, 0))
    # now and then a cannon on a passing ship fires a red-hot ball across the deck
    cb = Sprite()
    cb.circle((0, 0), 1.05, alpha('#ffb02e', 0.45)).circle((0, 0), 0.85, alpha('#ffe9a0', 0.6))
    cb.circle((0, 0), 0.7, grad=((-0.3, 0.4), (0.4, -0.5), '#5a5a62', '#18181c'), outline=(0.06, OUTLINE))
    cb.circle((-0.22, 0.25), 0.14, alpha('#ffffff', 0.45))
    sweeper(a, 'Boulet Canon', 1.3, cb, comp('CircleCollider2D', radius=0.8), pause=3000, cross=240, key='cannonball')
    return a

if __name__ == '__main__':
    map10().write()
