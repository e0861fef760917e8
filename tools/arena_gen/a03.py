from kit import *

def map3():
    a = Arena(3, 'Palm beach: a sand bar between two stretches of open sea; whoever is knocked into the surf '
                 'loses, and so does whoever lands on the sea urchins at the water line. A lifeguard tower, a '
                 'springy parasol and floating bubbles.')
    sand, wet = '#ecd08e', '#c9a866'
    far = Sprite()
    far.rect(-90, -40, 90, 1.6, grad=((0, 1.6), (0, -6), a.haze('#3f8fd0', 0.35), '#2a6fb0'))
    far.rect(-90, 1.45, 90, 1.6, alpha('#ffffff', 0.5))
    fill_below(far, [(-48, 1.5), (-44, 3.2), (-40, 4.1), (-36, 3.0), (-33, 1.5)], 1.5, a.haze('#4d7a5a', 0.5))
    far.poly([(30, 1.7), (33, 1.7), (32.4, 1.3), (30.5, 1.3)], '#f4f4f4').poly([(31.5, 1.8), (31.5, 4.2), (33, 1.9)], '#ffffff')
    far_layer(a, far)
    mid = Sprite()
    for k in range(6):
        y = -0.5 - k * 0.9
        mid.stroke([(x, y + 0.12 * math.sin(x * 0.9 + k)) for x in range(-80, 81, 2)], 0.12, alpha('#e9f6ff', 0.45))
    mid_layer(a, mid)
    # the sand bar: flat round the starts, sloping into the sea at both ends
    line = [(-20.5, -3.5), (-17.5, -1.6), (-15.5, -0.35), (-13, 0)] + [(-6, 0), (0, 0.15), (6, 0)] + \
           [(13, 0), (15.5, -0.35), (17.5, -1.6), (20.5, -3.5)]
    terrain(a, 'Plage', line, -12, sand, lip='#f7e2ad', lip_w=0.3,
            strata=[(0.9, shade(sand, -0.06), 0.15), (2.2, shade(sand, -0.1), 0.2)],
            body_grad=(sand, shade(wet, -0.2)))
    a.scenery('sea_bed', Sprite().rect(-60, -12, 60, -5, shade(wet, -0.3)), 0, 'Arena')
    for sx, nm in ((-1, 'Mer Gauche'), (1, 'Mer Droite')):
        x0, x1 = (17, 60) if sx > 0 else (-60, -17)
        lava(a, nm, x0, x1, -1.2, -8, hot='#4fb3e8', deep='#14508f', wave_color='#bfe9ff', sprite_key='sea')
    # sea urchins at the water line
    urchin = Sprite()
    for k in range(14):
        ang = 2 * math.pi * k / 14
        urchin.poly([(0.25 * math.cos(ang - 0.25), 0.25 * math.sin(ang - 0.25)), (0.75 * math.cos(ang), 0.75 * math.sin(ang)),
                     (0.25 * math.cos(ang + 0.25), 0.25 * math.sin(ang + 0.25))], '#3a2456')
    urchin.circle((0, 0), 0.42, '#5a3a86', outline=(0.05, OUTLINE))
    uname = a.sprite('urchin', urchin)
    for x in (-15.2, 15.2):
        a.add(obj(a.uniq('Oursin'), (x, 0.1), [sprite_comp(uname, 'Arena', 7), comp('CircleCollider2D', radius=0.6), comp('endgame')],
                  layer=10))
    # lifeguard tower (the grapnel holds on its roof) and a springy parasol
    tw = Sprite()
    for x in (-1.3, 1.3):
        tw.stroke([(x, 0), (x * 0.7, 5.2)], 0.22, '#f4f4f4')
    tw.stroke([(-1.2, 1.6), (1.0, 3.4)], 0.12, '#e0e0e0').stroke([(1.2, 1.6), (-1.0, 3.4)], 0.12, '#e0e0e0')
    a.scenery('tower_legs', tw, 2, 'Arena', pos=(-11.5, 0))
    block(a, 'Poste Secours', -13.2, 5.2, -9.8, 5.8, '#e0473c', edge='#f4f4f4', layer=16)
    roof = Sprite().poly([(-1.9, 0), (1.9, 0), (0, 1.3)], '#f4f4f4', outline=(0.06, OUTLINE)).rect(-1.7, -0.1, 1.7, 0.12, '#e0473c')
    a.scenery('tower_roof', roof, 4, 'Arena', pos=(-11.5, 8.0))
    a.scenery('tower_posts', Sprite().rect(-13.0, 5.8, -12.8, 8.0, '#f4f4f4').rect(-10.2, 5.8, -10.0, 8.0, '#f4f4f4'), 3, 'Arena')
    umb = Sprite()
    for k in range(6):
        a0, a1 = math.pi * k / 6, math.pi * (k + 1) / 6
        umb.poly([(0, 0), (2.4 * math.cos(a0), 0.9 * math.sin(a0)), (2.4 * math.cos(a1), 0.9 * math.sin(a1))],
                 '#ff6b5a' if k % 2 else '#fff4e0', outline=(0.05, OUTLINE))
    umbrella = a.solid('Parasol', [(2.4 * math.cos(math.pi * k / 8), 0.9 * math.sin(math.pi * k / 8)) for k in range(9)], umb, tag='rebond', order=6, bounciness=0.8,
                       pos=(11.5, 4.6))
    a.scenery('umbrella_pole', Sprite().rect(11.42, 0, 11.58, 4.6, '#8a6a42'), 2, 'Arena')
    # palms and beach things
    p = Sprite()
    palm(p, -18.5, -1.2, 8, 0.8)
    palm(p, 19.0, -1.5, 7.2, -0.9)
    palm(p, 4.5, 0.05, 6.5, 0.4)
    a.scenery('palms', p, 1, 'Arena')
    deco = Sprite()
    deco.circle((-5, 0.35), 0.35, '#ff5a5a').poly(arc_pts(-5, 0.35, 0.35, -0.6, 0.9, 6) + [(-5, 0.35)], '#ffffff')
    for x, c in ((-2.5, '#ff44aa'), (7.5, '#ffcc44')):
        deco.poly([(x - 0.3, 0.05), (x + 0.3, 0.05), (x, 0.35)], c)
    a.scenery('beach_deco', deco, 7, 'Arena')
    for x, y in ((-4, 7.5), (3.5, 9.0)):
        bubble(a, (x, y))
    # a rogue wave washes over the sand bar now and then, so nobody camps on it for long
    wv = Sprite()
    body = [(-2.6, -1.0), (2.4, -1.0), (2.2, 1.2), (1.6, 2.6), (0.6, 3.5), (-0.6, 3.8), (-1.5, 3.5), (-1.2, 3.0),
            (-0.5, 2.9), (0.0, 2.3), (-0.6, 1.2), (-1.8, 0.4)]
    wv.poly(body, grad=((0, 3.8), (0, -1.0), '#6fc8f2', '#1f6fb8'), outline=(0.06, '#14508f'))
    wv.stroke([(-1.5, 3.5), (-0.6, 3.8), (0.6, 3.5), (1.6, 2.6), (2.2, 1.2)], 0.3, '#e9f8ff', roundcap=True)
    for x, yy, rr in ((-1.3, 3.1, 0.25), (-0.9, 3.0, 0.18), (1.9, 0.2, 0.3), (2.3, -0.4, 0.25), (-2.2, -0.6, 0.3)):
        wv.circle((x, yy), rr, '#f4fbff')
    sweeper(a, 'Vague', -1.0, wv, comp('PolygonCollider2D', points=pts(body)), pause=3000, cross=320, order=4,
            key='rogue_wave')
    return a

if __name__ == '__main__':
    map3().write()
