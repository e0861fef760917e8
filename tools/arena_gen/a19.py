from kit import *

def map19():
    a = Arena(19, 'Japanese garden at dusk: a red arched bridge over a koi pond beneath the snowy mountain, stone '
                  'lanterns, cherry trees shedding blossom and a pagoda roof to perch on. The pond is deep.')
    far = Sprite()
    fill_below(far, [(-90, 2), (-30, 2.5), (-8, 7.4), (-4, 8.8), (-1.5, 9.3), (1.5, 9.3), (4, 8.8), (8, 7.4), (30, 2.5), (90, 2)], -40,
               a.haze('#6a5a9a', 0.45))
    far.poly([(-2.9, 8.6), (-4, 8.8), (-1.5, 9.3), (1.5, 9.3), (4, 8.8), (2.9, 8.6), (1.6, 7.6), (0.5, 8.1), (-0.6, 7.4), (-1.7, 8.0)], alpha('#f8f0ff', 0.9))
    far.circle((15, 12), 1.8, alpha('#ffe0e8', 0.9))
    far_layer(a, far)
    mid = Sprite()
    for x in (-30, 26):
        for k in range(4):
            w = 3.2 - 0.6 * k
            y = 0.5 + k * 2.2
            mid.rect(x - w * 0.6, y, x + w * 0.6, y + 1.6, a.haze('#3a2a4a', 0.35))
            mid.poly([(x - w - 0.6, y + 1.6), (x + w + 0.6, y + 1.6), (x + w * 0.4, y + 2.3), (x - w * 0.4, y + 2.3)], a.haze('#2a1a3a', 0.35))
    fill_below(mid, ridge(-90, 90, -0.5, 0.8, 191, 3.0), -40, a.haze('#3a4a5a', 0.35))
    mid_layer(a, mid)
    bank = '#6a6a4a'
    for nm, line in (('Rive Gauche', [(-60, 0), (-6.2, 0), (-5.6, -0.8)]), ('Rive Droite', [(5.6, -0.8), (6.2, 0), (60, 0)])):
        terrain(a, nm, line, -30, '#5a4a3a', lip='#6a9a4a', lip_w=0.45, body_grad=('#5a4a3a', '#1a1410'))
    a.scenery('pond_bed', Sprite().rect(-6, -30, 6, -4, '#1a2030'), 0, 'Arena')
    lava(a, 'Etang', -6, 6, -1.2, -5, hot='#4a8ac0', deep='#1a2a5a', wave_color='#a8d8f0', sprite_key='pond')
    kois = Sprite()
    for x, y, c in ((-3, -2.6, '#ff8a3a'), (1.5, -3.4, '#ffffff'), (3.5, -2.2, '#ff5a3a')):
        kois.poly([(x - 0.5, y), (x, y + 0.2), (x + 0.5, y), (x, y - 0.2)], c).poly([(x + 0.5, y), (x + 0.8, y + 0.2), (x + 0.8, y - 0.2)], c)
    a.scenery('koi', kois, 2, 'Arena')
    # the arched bridge, its feet standing in the pond
    arch = [(-4.6, 0.0)] + [(x, 0.25 + 1.9 * math.cos(x / 4.6 * math.pi / 2)) for x in [-4.6 + 9.2 * i / 12 for i in range(13)]][1:-1] + [(4.6, 0.0)]
    deck = arch + [(x, y - 0.45) for x, y in reversed(arch)]
    bs = Sprite().poly(deck, '#c8322a', outline=(0.07, OUTLINE))
    rail = [(x, y + 1.0) for x, y in arch]
    bs.stroke(rail, 0.14, '#c8322a')
    for x, y in arch[1:-1:2]:
        bs.stroke([(x, y), (x, y + 1.0)], 0.1, '#c8322a')
    bs.rect(-4.4, -2.2, -3.9, 0, '#8a1a1a').rect(3.9, -2.2, 4.4, 0, '#8a1a1a')
    a.solid('Pont', deck, bs, order=6, pos=(0, -0.6))
    # stone lanterns and a pagoda roof to perch on
    la = Sprite()
    for x in (-9.5, 9.5):
        la.rect(x - 0.2, 0, x + 0.2, 1.2, '#9a9a90', outline=(0.04, OUTLINE)).rect(x - 0.55, 1.2, x + 0.55, 1.9, '#a8a89e', outline=(0.04, OUTLINE))
        la.rect(x - 0.25, 1.35, x + 0.25, 1.75, '#ffe08a').poly([(x - 0.9, 1.9), (x + 0.9, 1.9), (x, 2.6)], '#8a8a80', outline=(0.04, OUTLINE))
    a.scenery('lanterns', la, 6, 'Arena')
    for sx in (-1, 1):
        x = sx * 18.5
        post = Sprite().rect(-2.6, 0, -2.2, 6, '#5a2a1a').rect(2.2, 0, 2.6, 6, '#5a2a1a').rect(-2.3, 0, 2.3, 5.2, alpha('#f4e8d0', 0.9), outline=(0.05, OUTLINE))
        for k in range(3):
            post.stroke([(-2.3 + k * 1.53 + 0.77, 0), (-2.3 + k * 1.53 + 0.77, 5.2)], 0.06, '#5a2a1a')
        a.scenery('pavilion', post, 3, 'Arena', pos=(x, 0))
        roof = [(-3.8, 0), (3.8, 0), (3.2, 0.35), (1.8, 0.9), (0, 1.4), (-1.8, 0.9), (-3.2, 0.35)]
        a.solid('Toit Pagode', roof, Sprite().poly(roof, '#3a2a3a', outline=(0.07, OUTLINE)).rect(-3.6, -0.15, 3.6, 0.05, '#c8322a'),
                layer=16, order=6, pos=(x, 6))
    # cherry trees and petals
    ct = Sprite()
    for x, h in ((-13.5, 7), (13, 6.5)):
        ct.stroke([(x, 0), (x + 0.5, h * 0.5), (x - 0.3, h * 0.75)], 0.4, '#4a2a2a', roundcap=True)
        ct.stroke([(x + 0.5, h * 0.5), (x + 2.2, h * 0.8)], 0.25, '#4a2a2a', roundcap=True)
        for dx, dy, rr in ((-1.4, 0.8, 1.5), (0.4, 1.0, 1.8), (2.1, 0.85, 1.4), (-0.2, 0.6, 1.3), (1.2, 0.55, 1.2)):
            ct.circle((x + dx, h * dy), rr, '#ffb8d0' if rr > 1.4 else '#ff9ac0')
    rnd = random.Random(19)
    for _ in range(30):
        ct.circle((rnd.uniform(-22, 22), rnd.uniform(0.5, 12)), 0.08, '#ffc8dc')
    a.scenery('cherries', ct, 2, 'Arena')
    # sharpened bamboo fences close both ends of the garden, so the far corners are no place to hide
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 21.0, sx * 24.2))
        spikes(a, 'Bambous', x0, x1, 0, 1.4, n=4, metal=('#d8e0a0', '#7a9a4a'), base='#5a3a2a', sprite_key='bamboo_stakes')
    # Sky lanterns drift in low from both ends after a minute of stand-off in the garden: whoever one
    # touches is taken.
    ln = Sprite().circle((0, 0.1), 1.3, alpha('#ffd080', 0.18))
    ln.poly([(-0.6, -0.8), (0.6, -0.8), (0.8, 0.7), (0.55, 1.0), (-0.55, 1.0), (-0.8, 0.7)],
            grad=((0, 1.0), (0, -0.8), '#f8c060', '#e86a2a'), outline=(0.06, OUTLINE))
    for x in (-0.3, 0.3):
        ln.stroke([(x * 1.4, -0.75), (x * 1.8, 0.95)], 0.05, alpha('#a83a1a', 0.6))
    ln.rect(-0.45, -0.95, 0.45, -0.8, '#5a3a2a').circle((0, -1.1), 0.14, '#fff0a0')
    sweeper(a, 'Lanterne Celeste', 1.7, ln, comp('BoxCollider2D', size=[1.7, 2.2], offset=[0, 0.05]), pause=3000,
            cross=320, order=4, key='sky_lantern')
    return a

if __name__ == '__main__':
    map19().write()
