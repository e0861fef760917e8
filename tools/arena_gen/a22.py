from kit import *

def map22():
    a = Arena(22, 'Golf course: a sunny fairway with a flag on the green, a sand bunker where a robot mower '
                  'trundles back and forth, and a water hazard by the tee. Played with health bars.')
    grass = '#5ac84a'
    far = Sprite()
    fl = ridge(-90, 90, 2.0, 1.2, 221, 4.0)
    fill_below(far, fl, -40, a.haze('#3a9a4a', 0.4))
    for k in range(6):
        band = [(x, y - 0.9 - k * 1.0) for x, y in fl]
        far.stroke(band, 0.35, a.haze('#4ab05a', 0.4))
    for x in range(-80, 81, 9):
        tree_round(far, x + 3 * math.sin(x), y_at(fl, x) - 0.2, 3.2, a.haze('#2a7a3a', 0.4), trunk=a.haze('#5a3a24', 0.4))
    far.rect(26, 2, 34, 5.5, a.haze('#f0e8d8', 0.4)).poly([(25.5, 5.5), (34.5, 5.5), (30, 7.5)], a.haze('#a84a3a', 0.4))
    far_layer(a, far)
    line = [(-60, 0.4), (-23, 0.4), (-19.5, -0.9), (-13.5, -0.9), (-12, 0)] + [(-6, 0), (0, 0.2), (6, 0), (12, 0), (13.2, -0.7)]
    terrain(a, 'Fairway', line, -30, '#6a4a30', lip=grass, lip_w=0.6, strata=[(1.2, '#5a3a24', 0.25)], body_grad=('#6a4a30', '#1a1008'))
    terrain(a, 'Green', [(19.2, -0.7), (20, 0.6), (23, 1.2), (60, 1.2)], -30, '#6a4a30', lip='#7ae05a', lip_w=0.6, body_grad=('#6a4a30', '#1a1008'))
    a.scenery('bunker', Sprite().poly([(-20.5, -1.1), (-12.6, -1.1), (-13.5, -0.85), (-19.5, -0.85)], '#f0d890').rect(-19.5, -0.95, -13.5, -0.7, '#f4e0a0'), 7, 'Arena')
    a.scenery('pond_bed', Sprite().rect(12, -30, 20, -3, '#2a3a2a'), 0, 'Arena')
    lava(a, 'Obstacle Eau', 13, 19.2, -1.3, -4, hot='#4aa0d8', deep='#1a4a7a', wave_color='#b8e8ff', sprite_key='pond')
    # the flag on the green and a golf ball
    fg = Sprite().rect(21.4, 1.2, 21.55, 6.5, '#f4f4f4').poly([(21.55, 6.5), (23.5, 5.9), (21.55, 5.3)], '#e83a3a').poly(arc_pts(21.5, 1.2, 0.35, math.pi, 2 * math.pi, 6), '#2a2a2a')
    fg.circle((-2.2, 0.35), 0.16, '#ffffff', outline=(0.03, '#aaaaaa'))
    a.scenery('flag', fg, 6, 'Arena')
    # the robot mower in the bunker: a housing carrying a blade, driving back and forth
    mow = obj('Tondeuse', (-18.6, -0.05), [sprite_comp(a.sprite('mower', Sprite().rect(-1.1, 0.35, 1.1, 1.1, '#e8e8e8', outline=(0.06, OUTLINE))
                                                                 .rect(-1.1, 0.9, 1.1, 1.1, '#3ab04a').circle((-0.7, 0.3), 0.3, '#2a2a2a').circle((0.7, 0.3), 0.3, '#2a2a2a')
                                                                 .circle((0.5, 0.75), 0.1, '#ff4a4a')), 'Arena', 8)])
    mover(a, mow, (1.6, 0), 125, (-1.6, 0), 125, 60)
    mow['children'] = [carried_saw('Lame', (0, 0.1), 0.7, 14)]
    a.add(mow)
    # a golf cart parked as a perch, and trees
    cart = Sprite().rect(-2.2, 0.6, 2.2, 1.7, '#f4f4f0', outline=(0.06, OUTLINE)).rect(-2.0, 1.7, -1.8, 3.6, '#6a6a6a').rect(1.8, 1.7, 2.0, 3.6, '#6a6a6a')
    cart.circle((-1.4, 0.5), 0.5, '#2a2a2a').circle((1.4, 0.5), 0.5, '#2a2a2a')
    a.scenery('cart', cart, 3, 'Arena', pos=(-12.8, 0))
    block(a, 'Toit Voiturette', -15.4, 3.6, -10.2, 4.0, '#3ab04a', layer=16)
    t = Sprite()
    tree_round(t, 9.8, 0, 6.5, '#3a9a3a')
    tree_round(t, -24, 0.4, 7.5, '#3a8a3a')
    a.scenery('trees', t, 2, 'Arena')
    # Wild geese fly low over the course from both ends after a minute of stand-off in the open fairway:
    # whoever one touches is taken.
    gs = Sprite()
    gs.poly([(-0.2, 0.15), (0.6, 0.2), (0.2, 0.75), (-0.15, 1.3), (-0.45, 1.1), (-0.75, 1.2), (-0.8, 0.8)], '#6a5a4a',
            outline=(0.05, OUTLINE))  # far wing
    gs.poly([(-1.25, 0.1), (-1.6, 0.35), (-1.55, -0.1)], '#2a2a2a', outline=(0.05, OUTLINE))  # tail
    body = [(1.3 * x, 0.5 * y) for x, y in circle_pts(0, 0, 1, 18)]
    gs.poly(body, grad=((0, 0.5), (0, -0.5), '#8a7a66', '#d8d0c0'), outline=(0.06, OUTLINE))
    gs.stroke([(0.95, 0.15), (1.3, 0.65), (1.45, 0.95)], 0.26, '#1a1a1a', roundcap=True)  # neck
    gs.circle((1.55, 1.0), 0.24, '#1a1a1a').poly([(1.42, 0.9), (1.6, 0.84), (1.58, 1.02)], '#f4f4f0')  # head, chin strap
    gs.poly([(1.74, 1.06), (2.05, 0.98), (1.74, 0.92)], '#2a2a2a').circle((1.6, 1.08), 0.05, '#ffffff')  # bill, eye
    gs.poly([(-0.5, 0.1), (0.5, 0.15), (0.1, 0.8), (-0.2, 1.55), (-0.5, 1.3), (-0.85, 1.45), (-1.0, 0.85)], '#7a6a58',
            outline=(0.05, OUTLINE))  # near wing
    sweeper(a, 'Oie Sauvage', 1.8, gs, comp('BoxCollider2D', size=[3.2, 1.6], offset=[0.1, 0.3]), pause=3000, cross=320,
            order=4, key='goose')
    return a

if __name__ == '__main__':
    map22().write()
