from kit import *

def map5():
    a = Arena(5, 'Castle courtyard: flagstones between two ramparts, a gatehouse whose spiked portcullis slams '
                 'down over the middle now and then, and pressure mines hidden in the paving.')
    stone, mortar = '#a7a2a0', '#77716e'
    far = Sprite()
    fill_below(far, ridge(-90, 90, 2.2, 1.8, 51, 3.5), -40, a.haze('#4e6aa8', 0.55))
    for x, h in ((-38, 7), (-33, 9), (-29, 6), (34, 8), (39, 6.5)):
        far.rect(x, 1, x + 2.4, h, a.haze('#7a7fa0', 0.5)).poly([(x - 0.4, h), (x + 2.8, h), (x + 1.2, h + 2.5)], a.haze('#5a5f8a', 0.5))
    far_layer(a, far)
    # the gatehouse in the back
    gate = Sprite()
    gate.poly([(-7, -1), (7, -1), (7, 13), (-7, 13)], grad=((0, 13), (0, 0), shade(stone, -0.05), shade(stone, -0.3)), outline=(0.08, OUTLINE))
    for k in range(7):
        gate.rect(-7 + k * 2, 13, -7 + k * 2 + 1.1, 14.2, shade(stone, -0.05), outline=(0.06, OUTLINE))
    gate.poly([(-3.6, -1)] + arc_pts(0, 6.2, 3.6, math.pi, 0, 16) + [(3.6, -1)], '#2b2730')
    for y in range(0, 13, 2):
        gate.stroke([(-7, y), (7, y)], 0.05, shade(mortar, -0.2))
    gate.circle((-4.8, 10), 0.6, '#2b2730').circle((4.8, 10), 0.6, '#2b2730')
    back_layer(a, gate, 'gatehouse')
    # the portcullis: a grid with deadly points, hanging over the middle
    grid = Sprite()
    for x in (-2.8, -1.4, 0, 1.4, 2.8):
        grid.rect(x - 0.12, 0, x + 0.12, 3.2, '#4a4650')
    for y in (0.9, 2.1):
        grid.rect(-3.0, y - 0.1, 3.0, y + 0.1, '#4a4650')
    gate = spikes(a, 'Herse', -3.4, 3.4, 8.25, 1.1, n=6, up=False, metal=('#cfd3da', '#6d7380'))
    gate['children'] = [obj('Grille', (0, -0.05), [sprite_comp(a.sprite('portcullis', grid), 'Arena', 6)])]
    # it slams down to head height now and then, and winches back up slowly
    mover(a, gate, (0, -12.5), 14, (0, 1.75), 100, 110)
    # flagstones, and ramparts at both ends
    def flags(s):
        rnd = random.Random(5)
        for row in range(4):
            y = -0.7 - row * 0.9
            x = -60 + rnd.uniform(0, 1.5)
            while x < 60:
                s.stroke([(x, y + 0.45), (x, y - 0.45)], 0.07, mortar)
                x += rnd.uniform(1.4, 2.6)
            s.stroke([(-60, y - 0.45), (60, y - 0.45)], 0.07, mortar)
    terrain(a, 'Cour', [(-60, 0), (60, 0)], -30, stone, lip=shade(stone, 0.15), lip_w=0.2, extra_shapes=flags,
            body_grad=(shade(stone, 0.05), shade(stone, -0.5)))
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 16.5, sx * 60))
        def bricks(s, hw, hh):
            for y in (-1.0, 0.0, 1.0):
                s.stroke([(-hw, y), (hw, y)], 0.06, mortar)
        block(a, 'Rempart', x0, 0, x1, 3.4, stone, edge=shade(stone, 0.12), deco=bricks)
        for k in (0, 3):  # the brazier stands between
            bx = sx * (17.5 + k * 2.2)
            block(a, 'Merlon', bx - 0.55, 3.4, bx + 0.55, 4.6, stone, tag='mur')
    # torches and banners
    dec = Sprite()
    for x in (-9, 9):
        dec.rect(x - 0.6, 6.5, x + 0.6, 10.5, '#2f58b8' if x < 0 else '#c83a3a', outline=(0.05, OUTLINE))
        dec.poly([(x - 0.6, 6.5), (x + 0.6, 6.5), (x, 5.8)], '#2f58b8' if x < 0 else '#c83a3a')
        dec.circle((x, 8.7), 0.35, '#f2d24a')
    for x in (-14, 14):
        dec.rect(x - 0.1, 2.2, x + 0.1, 3.2, '#4a3020').circle((x, 3.5), 0.3, '#ffb02e').circle((x, 3.6), 0.15, '#fff2a8')
    a.scenery('banners', dec, 3, 'Arena')
    for x in (-4.2, 4.2):
        trap(a, (x, 0))
    # braziers of burning pitch on the ramparts and stakes at their feet: neither the wall walk nor the
    # foot of the wall is a place to sit out the round
    for sx in (-1, 1):
        br = Sprite()
        br.poly([(-1.3, 0.9), (1.3, 0.9), (0.8, 0), (-0.8, 0)], '#4a4650', outline=(0.06, OUTLINE))
        br.rect(-1.4, 0.8, 1.4, 1.0, '#6d7380')
        br.poly([(-1.1, 0.95), (-0.7, 2.2), (-0.3, 1.4), (0.1, 2.7), (0.5, 1.5), (0.85, 2.1), (1.1, 0.95)], '#ff7a1a')
        br.poly([(-0.7, 0.95), (-0.35, 1.7), (0.05, 1.1), (0.3, 2.0), (0.7, 0.95)], '#ffd23a')
        a.add(obj(a.uniq('Brasero'), (sx * 20.8, 3.4), [sprite_comp(a.sprite('brazier', br), 'Arena', 7),
                                                        comp('BoxCollider2D', size=[2.6, 2.2], offset=[0, 1.1]), comp('endgame')], layer=10))
        x0, x1 = sorted((sx * 14.6, sx * 16.45))
        spikes(a, 'Pieux', x0, x1, 0, 0.9, n=3, metal=('#b88a52', '#6b4a2a'), sprite_key='stakes')
    # A runaway cart wheel rolls in from each end after a minute of stand-off in the courtyard: whoever it
    # touches is taken.
    wh = Sprite().circle((0, 0), 1.2, '#5a3a22', outline=(0.07, OUTLINE)).circle((0, 0), 1.0, '#00000000', outline=(0.12, '#8a5a32'))
    for k in range(8):
        ang = math.pi * k / 4
        wh.stroke([(0, 0), (0.95 * math.cos(ang), 0.95 * math.sin(ang))], 0.13, '#8a5a32')
    wh.circle((0, 0), 0.25, '#6f737c', outline=(0.05, OUTLINE))
    sweeper(a, 'Roue de Charrette', 1.4, wh, comp('CircleCollider2D', radius=1.2), pause=3000, cross=320, spin=7, order=4,
            key='cart_wheel')
    return a

if __name__ == '__main__':
    map5().write()
