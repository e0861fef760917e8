from kit import *

def map15():
    a = Arena(15, 'Foggy graveyard: tombstones on a grey hill, a mausoleum in the middle to climb on, and '
                  'spear-topped iron railings at both ends that no one should be thrown onto.')
    earth = '#5a5a52'
    far = Sprite()
    fill_below(far, ridge(-90, 90, 2.2, 1.0, 151, 4.0), -40, a.haze('#5a5a60', 0.45))
    ch = a.haze('#4a4a52', 0.4)
    far.rect(18, 1, 26, 7, ch).poly([(17.5, 7), (26.5, 7), (22, 10)], ch).rect(13.5, 1, 17, 12, ch)
    far.poly([(13.2, 12), (17.3, 12), (15.25, 17)], ch).stroke([(15.25, 17), (15.25, 18.5)], 0.12, ch).stroke([(14.6, 18), (15.9, 18)], 0.12, ch)
    far.poly([(20.8, 3), (20.8, 5)] + arc_pts(22, 5, 1.2, math.pi, 0, 8)[1:] + [(23.2, 3)], a.haze('#e8d08a', 0.5))
    rnd = random.Random(15)
    for x in (-40, -30, -21, 34):
        y = 2.2
        far.stroke([(x, y), (x + 0.3, y + 6)], 0.35, ch)
        for j in range(4):
            yy = y + 3 + j
            far.stroke([(x + 0.2, yy), (x + rnd.choice((-1, 1)) * rnd.uniform(1, 2.5), yy + 1)], 0.12, ch)
    far_layer(a, far)
    fog = Sprite()
    for k in range(5):
        fog.capsule((-80 + k * 9, 1.0 + 0.4 * (k % 2)), (-60 + k * 9 + 40, 1.0 + 0.4 * (k % 2)), 1.2, alpha('#e0e4ea', 0.18))
    mid_layer(a, fog, speed=-10)
    line = [(-60, 0.8), (-22, 0.8), (-18, 0)] + [(-11, 0), (0, 0), (11, 0)] + [(18, 0), (22, 0.8), (60, 0.8)]
    terrain(a, 'Colline', line, -30, earth, lip='#6a7a5a', lip_w=0.35, strata=[(1.5, '#4a4a42', 0.2)],
            body_grad=('#5a5a52', '#1a1a1a'))
    # the mausoleum
    mau = Sprite()
    mau.rect(-3.2, 0, 3.2, 4.4, grad=((0, 4.4), (0, 0), '#9a9890', '#6a6860'), outline=(0.07, OUTLINE))
    for x in (-2.6, -1.3, 1.3, 2.6):
        mau.rect(x - 0.25, 0, x + 0.25, 4.0, '#b0aea6', outline=(0.04, OUTLINE))
    mau.poly([(-0.8, 0)] + arc_pts(0, 2.2, 0.8, math.pi, 0, 8) + [(0.8, 0)], '#2a2a30')
    mau.poly([(-3.8, 4.4), (3.8, 4.4), (0, 6.2)], '#8a8880', outline=(0.07, OUTLINE))
    mau.stroke([(0, 6.2), (0, 7.4)], 0.14, '#6a6860').stroke([(-0.5, 7.0), (0.5, 7.0)], 0.14, '#6a6860')
    a.scenery('mausoleum', mau, 3, 'Arena')
    a.solid('Toit Mausolee', [(-3.8, 0), (3.8, 0), (0, 1.8)], Sprite().poly([(-3.8, 0), (3.8, 0), (0, 1.8)], '#8a8880', outline=(0.07, OUTLINE)),
            layer=16, order=4, pos=(0, 4.4))
    # tombstones
    ts = Sprite()
    for x, h, kind in ((-14, 1.3, 0), (-5.5, 1.1, 1), (5.0, 1.4, 0), (13.5, 1.2, 2), (-11.5, 0.9, 2), (11.0, 1.0, 1)):
        if kind == 0:
            ts.poly([(x - 0.45, 0), (x + 0.45, 0)] + arc_pts(x, h - 0.45, 0.45, 0, math.pi, 8)[:], '#9a9a94', outline=(0.05, OUTLINE))
        elif kind == 1:
            ts.rect(x - 0.1, 0, x + 0.1, h, '#8a8a84', outline=(0.04, OUTLINE)).rect(x - 0.45, h * 0.6, x + 0.45, h * 0.6 + 0.2, '#8a8a84', outline=(0.04, OUTLINE))
        else:
            ts.poly([(x - 0.5, 0), (x + 0.5, 0), (x + 0.4, h), (x - 0.4, h)], '#7a7a74', outline=(0.05, OUTLINE))
        ts.stroke([(x - 0.2, h * 0.45), (x + 0.2, h * 0.45)], 0.05, '#5a5a54')
    a.scenery('tombs', ts, 6, 'Arena')
    # spear-topped railings
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 14.5, sx * 18.5))
        fence = Sprite()
        n = 8
        for k in range(n + 1):
            x = -2 + 4 * k / n
            fence.rect(x - 0.06, 0, x + 0.06, 1.8, '#2a2a30')
        fence.rect(-2.1, 0.3, 2.1, 0.42, '#2a2a30').rect(-2.1, 1.4, 2.1, 1.52, '#2a2a30')
        a.scenery('fence', fence, 6, 'Arena', pos=((x0 + x1) / 2, y_at(line, (x0 + x1) / 2)))
        spikes(a, 'Grille', x0, x1, y_at(line, (x0 + x1) / 2) + 1.8, 0.6, n=8, metal=('#4a4a52', '#2a2a30'))
    # crows and a lantern
    cr = Sprite()
    for x, y in ((-7, 12), (-5.5, 13), (8, 11.5)):
        cr.poly([(x - 0.6, y + 0.2), (x, y), (x + 0.6, y + 0.2), (x, y - 0.1)], '#1a1a1e')
    cr.stroke([(-9.5, 0), (-9.5, 2.6)], 0.1, '#2a2a30').rect(-9.8, 2.6, -9.2, 3.2, '#f0d080', outline=(0.05, '#2a2a30'))
    a.scenery('crows', cr, 4, 'Arena')
    # A wandering ghost drifts across the whole graveyard after a minute of stand-off, straight
    # through the mausoleum: whoever it touches is taken.
    gh = Sprite()
    body = [(-1.1, -1.2), (-1.1, 0.2)] + [(1.1 * math.cos(math.pi - math.pi * k / 10), 0.2 + 1.1 * math.sin(math.pi - math.pi * k / 10)) for k in range(11)] + \
           [(1.1, -1.2), (0.73, -0.85), (0.37, -1.2), (0, -0.85), (-0.37, -1.2), (-0.73, -0.85)]
    gh.poly(body, alpha('#e8eef8', 0.78), outline=(0.05, alpha('#9aa4b8', 0.9)))
    gh.circle((-0.38, 0.35), 0.17, '#2a2e3a').circle((0.38, 0.35), 0.17, '#2a2e3a')
    gh.circle((0, -0.15), 0.16, alpha('#2a2e3a', 0.8))
    sweeper(a, 'Spectre', 1.5, gh, comp('CircleCollider2D', radius=1.1), pause=3000, cross=320, key='ghost')
    return a

if __name__ == '__main__':
    map15().write()
