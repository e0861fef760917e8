from kit import *

def map28():
    a = Arena(28, 'The tower: a tall glass-and-steel shaft climbing into the sky with floors staggered up both '
                  'sides, two lifts in the middle, springboards and two mirrored sweeping saws at the bottom and a ring of saws at the top; the '
                  'arena has its own walls and roof, the scene\'s boundaries are switched off here.')
    steel, glass = '#5a6478', '#9ac8e8'
    far = Sprite()
    x = -90
    rnd = random.Random(28)
    while x < 90:
        w, h = rnd.uniform(4, 8), rnd.uniform(6, 30)
        building(far, x, -20, w, h + 20, a.haze('#5a78b0', 0.5), window=a.haze('#e0f0ff', 0.4), lit=0.4, seed=int(x * 5) & 0xff, win=(0.6, 0.9))
        x += w + rnd.uniform(1, 4)
    far_layer(a, far, speed=-45)
    # the shaft walls and roof
    for sx in (-1, 1):
        ps = [(sx * 14, -4), (sx * 16, -4), (sx * 16, 64), (sx * 14, 64)]
        if sx < 0: ps = ps[::-1]
        s = Sprite().poly(ps, grad=((0, 64), (0, -4), shade(steel, 0.1), shade(steel, -0.3)), outline=(0.07, OUTLINE))
        for y in range(0, 64, 6):
            s.rect(min(sx * 14, sx * 16), y - 0.2, max(sx * 14, sx * 16), y + 0.2, shade(steel, -0.4))
        a.solid('Paroi', ps, s, tag='mur', order=5)
    a.solid('Toit', [(-16, 62), (16, 62), (16, 64), (-16, 64)], Sprite().rect(-16, 62, 16, 64, steel, outline=(0.07, OUTLINE)), tag='mur', order=5)
    a.scenery('glass', Sprite().rect(-14, -4, 14, 62, alpha(glass, 0.18)), -4, 'Background')
    frame = Sprite()
    for xx in (-7, 0, 7):
        frame.rect(xx - 0.1, -4, xx + 0.1, 62, alpha('#3a4458', 0.5))
    a.scenery('mullions', frame, -3, 'Background')
    terrain(a, 'Hall', [(-14, 0), (14, 0)], -30, '#8a8e98', lip='#c0c4cc', lip_w=0.2, body_grad=('#7a7e88', '#2a2e38'))
    # staggered floors up both sides
    def floor_deco(s, hw, hh):
        s.rect(-hw, hh - 0.12, hw, hh, '#e8c23a')
    ys = [7, 13, 19, 25, 31, 37, 43, 49]
    for k, y in enumerate(ys):
        sx = -1 if k % 2 == 0 else 1
        x0, x1 = sorted((sx * 14, sx * 6.5))
        block(a, 'Etage', x0, y - 0.5, x1, y, steel, deco=floor_deco, layer=16 if k % 3 == 0 else 10)
    # lifts in the middle, moving together: one rising before the other pushed the fights to one side
    for x, phase in ((-2.6, 0), (2.6, 0)):
        lift = block(a, 'Ascenseur', -1.4, -0.2, 1.4, 0.2, '#e8c23a', edge='#f4da6a')
        lift['position'] = [x, 1.0]
        mover(a, lift, (0, 3.0), 400, (0, -3.0), 400, 60 + phase)
    # springboards at the bottom
    for x in (-11.6, 11.6):
        sp = Sprite().rect(-1.6, 0, 1.6, 0.35, '#3a8ae8', outline=(0.06, OUTLINE)).rect(-1.2, -0.35, 1.2, 0, '#2a2a30')
        a.solid('Tremplin', [(-1.6, 0), (1.6, 0), (1.6, 0.35), (-1.6, 0.35)], sp, tag='rebond', bounciness=1.3, order=6, pos=(x, 0))
    # two saws on a rail sweeping the hall at head height, mirrored: each sweeps its own half, from the
    # wall to the middle and back, so neither spawn meets a saw first; they wait 15 s between sweeps, so
    # the fighters have moved from their spawns before a sweep decides a round
    rail = Sprite().rect(-14, 3.4, 14, 3.6, '#3a3e48')
    a.scenery('saw_rail', rail, 4, 'Arena')
    for sx in (-1, 1):
        sweeper = obj(a.uniq('Balayeuse'), (sx * 12.8, 3.0), [sprite_comp(a.sprite('sweeper', Sprite().rect(-0.5, 0.2, 0.5, 0.7, '#e8c23a', outline=(0.05, OUTLINE))), 'Arena', 7)])
        mover(a, sweeper, (-sx * 5, 0), 128, (sx * 5, 0), 128, 750)
        sweeper['children'] = [carried_saw('Scie Balayeuse', (0, 0), 0.9, 12 * sx)]
        a.add(sweeper)
    # saws along the walls, higher up, and a ring of them at the top
    for x, y, s in ((-13.4, 16, 1.3), (13.4, 28, 1.3), (-13.4, 40, 1.3), (13.4, 46, 1.3)):
        saw(a, (x, y), size=s, speed=8)
    for x in (-10, -5, 0, 5, 10):
        saw(a, (x, 60.5), size=1.5, speed=-10)
    return a

if __name__ == '__main__':
    map28().write()
