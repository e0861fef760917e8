from kit import *

def map25():
    a = Arena(25, 'Candy land: a great cake and two outer islands in a river of hot chocolate, gumdrops to bounce on, '
                  'candy-cane spikes, lollipop trees and gumball bubbles floating in the pastel sky.')
    cake, icing = '#d8a070', '#fff0f8'
    far = Sprite()
    fl = ridge(-90, 90, 2.0, 1.2, 251, 5.0)
    fill_below(far, fl, -40, a.haze('#f0a0d8', 0.4))
    for x in range(-84, 85, 8):
        y = y_at(fl, x) - 0.3
        far.rect(x - 0.12, y, x + 0.12, y + 3, a.haze('#ffffff', 0.3))
        far.circle((x, y + 3.6), 1.1, a.haze(['#ff6ab0', '#6ad8ff', '#ffd86a', '#a0ff8a'][(x // 8) % 4], 0.35))
    far.rect(24, 2, 32, 9, a.haze('#ffc8e8', 0.4))
    for x in (24, 27, 30):
        far.rect(x, 9, x + 2, 12, a.haze('#ffb0d8', 0.4)).poly([(x - 0.3, 12), (x + 2.3, 12), (x + 1, 14.5)], a.haze('#c86ab0', 0.4))
    far_layer(a, far)
    # the chocolate river along the bottom
    lava(a, 'Chocolat', -60, 60, -1.6, -12, hot='#8a4a2a', deep='#3a1a0a', wave_color='#a86a3a', sprite_key='chocolate')
    # cake islands: a sponge body with icing drips on top
    def island(name, x0, x1, top=0.0):
        hw = (x1 - x0) / 2
        ps = [(-hw, -5), (hw, -5), (hw, 0), (-hw, 0)]
        s = Sprite().vgrad(ps, 0, -5, cake, shade(cake, -0.35), outline=(0.07, OUTLINE))
        s.rect(-hw, -2.6, hw, -2.2, '#ff6ab0').rect(-hw, -1.3, hw, -1.0, '#fff0f8')
        drips = [(-hw, 0.2), (hw, 0.2)]
        k = hw - 0.2
        poly = [(-hw - 0.05, 0.25), (hw + 0.05, 0.25)]
        x = hw
        while x > -hw:
            poly.append((x, -0.35 - 0.3 * (abs(math.sin(x * 1.7)))))
            x -= 0.45
        poly.append((-hw - 0.05, -0.3))
        s.poly(poly, icing, outline=(0.04, '#e8c8d8'))
        for j in range(int(hw * 2 / 0.9)):
            xx = -hw + 0.4 + j * 0.9
            s.rect(xx - 0.08, 0.05, xx + 0.08, 0.17, ['#ff4a8a', '#4ad8ff', '#ffd84a'][j % 3])
        a.solid(name, [(-hw, -5), (hw, -5), (hw, 0.25), (-hw, 0.25)], s, order=6, pos=((x0 + x1) / 2, top - 0.25))
    island('Gateau', -11, 11)
    island('Ile Ouest', -24, -15)
    island('Ile Est', 15, 24)
    # gumdrops (springy) between the islands
    for x, c in ((-13, '#ff5a8a'), (0, '#6ad84a'), (13, '#ffb83a')):
        gd = [(-1.3, 0)] + arc_pts(0, 0, 1.3, math.pi, 0, 10)[1:-1] + [(1.3, 0)]
        gs = Sprite().poly(gd, grad=((0, 1.3), (0, 0), shade(c, 0.25), shade(c, -0.15)), outline=(0.06, OUTLINE))
        rnd = random.Random(int(x * 10))
        for _ in range(8):
            px, py = rnd.uniform(-0.9, 0.9), rnd.uniform(0.15, 0.9)
            if px * px + py * py < 1.0:
                gs.circle((px, py), 0.06, alpha('#ffffff', 0.8))
        a.solid('Boule Gomme', gd, gs, tag='rebond', order=6, bounciness=0.9, pos=(x, -0.9 if x else 0.0))
    # candy-cane spikes on the outer islands
    for sx in (-1, 1):
        cc = Sprite()
        for k in range(5):
            x = -1.6 + k * 0.8
            cc.poly([(x - 0.3, 0), (x + 0.3, 0), (x, 1.5)], '#ffffff', outline=(0.04, OUTLINE))
            cc.poly([(x - 0.2, 0.3), (x + 0.15, 0.55), (x + 0.08, 0.8), (x - 0.12, 0.55)], '#e83a5a')
            cc.poly([(x - 0.08, 0.95), (x + 0.1, 1.1), (x + 0.03, 1.3), (x - 0.05, 1.2)], '#e83a5a')
        a.add(obj(a.uniq('Sucres Orge'), (sx * 17.4, 0), [sprite_comp(a.sprite('cane_spikes', cc), 'Arena', 7),
                                                           comp('BoxCollider2D', size=[3.6, 1.1], offset=[0, 0.55]), comp('endgame')], layer=10))
    lol = Sprite()
    for x, c in ((-10.0, '#ff6ab0'), (10.2, '#6ad8ff'), (-21.5, '#ffd86a'), (21.5, '#a0ff8a')):
        lol.rect(x - 0.1, 0, x + 0.1, 4.2, '#ffffff').circle((x, 5.0), 1.0, c, outline=(0.05, OUTLINE))
        lol.stroke([(x + 0.8 * math.cos(t / 2.0) * t / 8, 5.0 + 0.8 * math.sin(t / 2.0) * t / 8) for t in range(9)], 0.12, '#ffffff')
    a.scenery('lollipops', lol, 3, 'Arena')
    for x, y in ((-6.5, 7.0), (6.0, 8.0), (0.0, 11.0)):
        bubble(a, (x, y))
    # a spinning peppermint with sugar spikes whirls low across the cakes now and then
    pm = Sprite()
    for k in range(10):
        ang = 2 * math.pi * k / 10
        pm.poly([(1.0 * math.cos(ang - 0.22), 1.0 * math.sin(ang - 0.22)), (1.55 * math.cos(ang), 1.55 * math.sin(ang)),
                 (1.0 * math.cos(ang + 0.22), 1.0 * math.sin(ang + 0.22))], '#fff0f8', outline=(0.04, '#c8a8b8'))
    pm.circle((0, 0), 1.1, '#ffffff', outline=(0.06, OUTLINE))
    for k in range(6):
        a0 = 2 * math.pi * k / 6
        pm.poly([(0, 0)] + [(1.02 * math.cos(a0 + t * 0.5 / 6), 1.02 * math.sin(a0 + t * 0.5 / 6)) for t in range(7)], '#e83a5a')
    pm.circle((0, 0), 0.25, '#ffffff')
    sweeper(a, 'Menthe Tournante', 1.5, pm, comp('CircleCollider2D', radius=1.35), pause=3000, cross=320, spin=9,
            key='peppermint')
    return a

if __name__ == '__main__':
    map25().write()
