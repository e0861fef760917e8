from kit import *

def map21():
    a = Arena(21, 'Construction site: a dirt lot between two foundation pits bristling with rebar, steel girders to '
                  'climb, and a crane swinging its wrecking ball round and round over the middle.')
    dirt = '#8a6a4a'
    far = Sprite()
    x = -90
    rnd = random.Random(21)
    while x < 90:
        w, h = rnd.uniform(3, 7), rnd.uniform(3, 12)
        c = a.haze('#5a5058', 0.45)
        far.rect(x, -3, x + w, h, c)
        if rnd.random() < 0.4:
            for yy in range(int(h) - 3, int(h) + 1):
                far.stroke([(x, yy), (x + w, yy)], 0.08, a.haze('#8a7a7a', 0.45))
        x += w + rnd.uniform(0.3, 2)
    for cx in (-35, 28):
        c = a.haze('#6a5a50', 0.4)
        far.rect(cx - 0.3, 0, cx + 0.3, 18, c).rect(cx - 6, 17.6, cx + 9, 18.2, c).stroke([(cx, 19.5), (cx - 6, 18.2)], 0.08, c).stroke([(cx, 19.5), (cx + 9, 18.2)], 0.08, c)
    far_layer(a, far)
    rebar = Sprite()
    for k in range(5):
        x = -1.6 + k * 0.8
        rebar.rect(x - 0.07, 0, x + 0.07, 1.6 - 0.3 * (k % 2), '#8a4a2a')
        rebar.poly([(x - 0.12, 1.6 - 0.3 * (k % 2)), (x + 0.12, 1.6 - 0.3 * (k % 2)), (x, 1.9 - 0.3 * (k % 2))], '#b0b0b0')
    rebar.rect(-1.8, 0.5, 1.8, 0.6, '#8a4a2a')
    rname = a.sprite('rebar', rebar)
    terrain(a, 'Terrain Ouest', [(-60, 0), (-14.4, 0), (-13.8, -0.8)], -30, dirt, lip='#a08060', lip_w=0.3, strata=[(1.5, shade(dirt, -0.12), 0.25)], body_grad=(dirt, '#2a1a10'))
    terrain(a, 'Terrain Centre', [(-11.4, -0.8), (-10.8, 0), (10.8, 0), (11.4, -0.8)], -30, dirt, lip='#a08060', lip_w=0.3, strata=[(1.5, shade(dirt, -0.12), 0.25)], body_grad=(dirt, '#2a1a10'))
    terrain(a, 'Terrain Est', [(13.8, -0.8), (14.4, 0), (60, 0)], -30, dirt, lip='#a08060', lip_w=0.3, strata=[(1.5, shade(dirt, -0.12), 0.25)], body_grad=(dirt, '#2a1a10'))
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 10.9, sx * 14.3))
        a.scenery('pit_back', Sprite().rect(x0, -6, x1, 0, grad=((0, 0), (0, -6), '#5a4030', '#2a1a10')).rect(x0, -6, x1, -5.5, '#8a8a8a'), 4, 'Arena')
        block(a, 'Fond Fondation', x0 - 0.2, -30, x1 + 0.2, -5.5, '#8a8a8e', order=4)
        a.add(obj(a.uniq('Ferraille'), ((x0 + x1) / 2, -5.5), [sprite_comp(rname, 'Arena', 7), comp('BoxCollider2D', size=[3.4, 1.4], offset=[0, 0.7]), comp('endgame')], layer=10))
    # girders
    def girder(s, hw, hh):
        s.rect(-hw, hh - 0.12, hw, hh, '#f4a02a').rect(-hw, -hh, hw, -hh + 0.12, '#f4a02a')
        n = int(hw * 2 / 0.8)
        for k in range(n):
            x0 = -hw + k * 0.8
            s.stroke([(x0, -hh + 0.1), (x0 + 0.4, hh - 0.1), (x0 + 0.8, -hh + 0.1)], 0.07, '#b86a1a')
    for x0, x1, y in ((-15.4, -8.5, 5.5), (8.5, 15.4, 5.5), (-3.5, 3.5, 8.5), (-22, -17, 10), (17, 22, 10)):
        block(a, 'Poutre', x0, y - 0.45, x1, y, '#e88a2a', deco=girder, layer=16)
    posts = Sprite()
    for x in (-15.0, -9, 9, 15.0, -21.5, 21.5):
        posts.rect(x - 0.15, 0, x + 0.15, 5.1 if abs(x) < 20 else 9.6, '#b86a1a')
    a.scenery('posts', posts, 2, 'Arena')
    # the crane and its wrecking ball on a turning arm
    crane = Sprite()
    for y in range(0, 21, 2):
        crane.stroke([(17.5, y), (18.9, y + 2)], 0.08, '#c8a020').stroke([(18.9, y), (17.5, y + 2)], 0.08, '#c8a020')
    crane.rect(17.4, 0, 17.6, 22, '#e8b830').rect(18.8, 0, 19.0, 22, '#e8b830')
    crane.rect(-4, 21.6, 26, 22.4, '#e8b830', outline=(0.05, OUTLINE)).rect(15.5, 22.4, 21, 24, '#d8a020', outline=(0.05, OUTLINE))
    back_layer(a, crane, 'crane')
    arm = obj('Bras Grue', (0, 12.6), [sprite_comp(a.sprite('arm_hub', Sprite().circle((0, 0), 0.6, '#3a3a3a', outline=(0.05, OUTLINE))), 'Arena', 8)])
    chain = Sprite().stroke([(0, 0), (0, -5.4)], 0.14, '#3a3a3a')
    ball_s = Sprite().circle((0, -6.4), 1.1, grad=((-0.4, -5.8), (0.5, -7.2), '#6a6a72', '#2a2a30'), outline=(0.07, OUTLINE)).circle((-0.35, -6.0), 0.2, alpha('#ffffff', 0.4))
    ball_s.rect(-0.25, -5.45, 0.25, -5.2, '#3a3a3a')
    arm['children'] = [obj('Chaine', (0, 0), [sprite_comp(a.sprite('chain', chain), 'Arena', 7)]),
                       obj('Boulet', (0, 0), [sprite_comp(a.sprite('wrecking_ball', ball_s), 'Arena', 8),
                                              comp('CircleCollider2D', radius=1.05, offset=[0, -6.4]), comp('endgame')], layer=10)]
    spinner(a, arm, 1.6, deadly=False)
    a.add(arm)
    # clutter
    cl = Sprite()
    for x in (-6.2, 6.0, 15.2):
        cl.poly([(x - 0.35, 0), (x + 0.35, 0), (x, 1.0)], '#ff7a2a').rect(x - 0.2, 0.4, x + 0.2, 0.55, '#ffffff')
    cl.rect(-19, 0, -16.5, 0.9, '#d8d0c0', outline=(0.05, OUTLINE)).rect(-18.6, 0.9, -16.9, 1.6, '#d8d0c0', outline=(0.05, OUTLINE))
    a.scenery('clutter', cl, 7, 'Arena')
    for x, y in ((-11.5, 0.6), (11.5, 0.6)):
        crate(a, (x, y))
    # the overhead crane carries a pallet of bricks across the lot now and then, low enough to knock anyone down
    pl = Sprite()
    for dx in (-0.9, 0.9):
        pl.stroke([(dx, 1.1), (0, 2.4)], 0.07, '#3a3a3a')
    pl.stroke([(0, 2.4), (0, 24)], 0.1, '#3a3a3a')
    pl.poly([(-0.25, 2.3), (0.25, 2.3), (0.1, 2.7), (-0.1, 2.7)], '#e8b830', outline=(0.04, OUTLINE))
    pl.rect(-1.25, -1.1, 1.25, -0.8, '#a07a4a', outline=(0.05, OUTLINE))
    for row in range(4):
        for k in range(3):
            bx = -1.2 + k * 0.8 + (0.4 if row % 2 else 0)
            pl.rect(max(-1.2, bx), -0.8 + row * 0.48, min(1.2, bx + 0.8), -0.32 + row * 0.48, '#c8583a', outline=(0.04, '#6a2a1a'))
    sweeper(a, 'Palette Briques', 1.4, pl, comp('BoxCollider2D', size=[2.5, 2.2]), pause=3000, cross=320, key='brick_pallet')
    return a

if __name__ == '__main__':
    map21().write()
