from kit import *

def map6():
    a = Arena(6, 'Glacier at night: a snowfield under the aurora, slick blue ice in the middle, an ice cave roof '
                 'dripping deadly icicles, and crevasses with ice spikes at both ends.')
    snow, ice = '#eef4fb', '#9fd3f0'
    far = Sprite()
    stars(far, 6, 120, -90, 90, 6, 30)
    peaks = [(-90, 2)]
    rnd = random.Random(61)
    x = -90
    while x < 90:
        x += rnd.uniform(5, 11)
        peaks.append((x, rnd.uniform(5, 12)))
        x += rnd.uniform(4, 8)
        peaks.append((x, rnd.uniform(2, 4)))
    fill_below(far, peaks, -40, a.haze('#3a4a7a', 0.35))
    for (xa, ya), (xp, yp), (xb, yb) in zip(peaks, peaks[1:], peaks[2:]):
        if yp > ya and yp > yb:  # snow caps on the peaks
            far.poly([(xp + (xa - xp) * 0.3, yp + (ya - yp) * 0.3), (xp, yp), (xp + (xb - xp) * 0.3, yp + (yb - yp) * 0.3)],
                     alpha('#f4f8ff', 0.85))
    far_layer(a, far)
    aur = Sprite()
    for k, c in enumerate(('#5cf2b0', '#7ad8ff', '#b98cff')):
        band = [(-1200 + 10 * i, 2.2 * math.sin(i * 0.05 + k) + 0.8 * math.sin(i * 0.13 + 2 * k)) for i in range(241)]
        aur.stroke(band, 1.4 - 0.35 * k, alpha(c, 0.3))
    a.add(obj('Aurore', (0, 16), [sprite_comp(a.sprite('aurora', aur), 'Background', -13), comp('waveModulation')],
              scale=(0.04, 1, 1)))
    # the snowfield, with crevasses near both ends
    line_l = [(-60, 0.5), (-23, 0.5), (-18.5, 0)]
    for sx in (-1, 1):
        outer = [(sx * 60, 0.6), (sx * 22, 0.6), (sx * 18.6, 0.0)]
        inner = [(sx * 15.2, 0.0), (sx * 6.5, 0.0)]
        line = outer + [(sx * 18.6, -0.01)] if False else None
    terrain(a, 'Neige Gauche', [(-60, 0.6), (-22, 0.6), (-18.6, 0)], -30, snow, lip='#ffffff', lip_w=0.3,
            body_grad=('#e6eef8', '#7f94b8'), sprite_key='snow_outer_left')
    terrain(a, 'Neige Droite', [(18.6, 0), (22, 0.6), (60, 0.6)], -30, snow, lip='#ffffff', lip_w=0.3,
            body_grad=('#e6eef8', '#7f94b8'), sprite_key='snow_outer_right')
    terrain(a, 'Neige Centre', [(-15.2, 0), (-6.5, 0), (6.5, 0), (15.2, 0)], -30, snow, lip='#ffffff', lip_w=0.3,
            body_grad=('#e6eef8', '#7f94b8'), sprite_key='snow_centre')
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 15.2, sx * 18.6))
        a.scenery('crevasse', Sprite().rect(x0, -6, x1, 0, grad=((0, 0), (0, -6), '#5a78a8', '#1c2848')), 4, 'Arena')
        block(a, 'Fond Crevasse', x0 - 0.2, -30, x1 + 0.2, -5.5, '#4a6090', order=4)
        spikes(a, 'Pics Glace', x0 + 0.2, x1 - 0.2, -5.5, 1.1, n=5, metal=('#e8f8ff', '#7ab8e0'))
    # slick ice in the middle
    ice_s = Sprite().rect(-6.5, -0.6, 6.5, 0.05, grad=((0, 0.05), (0, -0.6), '#d8f2ff', '#8ccbec'), outline=(0.05, '#5a8ab0'))
    for x in (-4, -1, 2.5, 5):
        ice_s.stroke([(x, 0), (x + 0.6, -0.45)], 0.05, alpha('#ffffff', 0.8))
    a.solid('Glace', [(-6.5, -0.6), (6.5, -0.6), (6.5, 0.05), (-6.5, 0.05)], ice_s, order=6, friction=0.02)
    # the ice cave roof over the middle, with icicles
    roof = [(-9, 0.0), (9, 0.0), (7.5, 1.2), (4, 1.9), (0, 2.3), (-4.5, 1.8), (-7.8, 1.1)]
    rs = Sprite().poly(roof, grad=((0, 2.3), (0, 0), '#f4fbff', '#a8d4ef'), outline=(0.07, '#4a6a90'))
    a.solid('Voute', roof, rs, layer=16, order=6, pos=(0, 8.8))
    spikes(a, 'Stalactites', -5.5, 5.5, 8.8, 1.6, n=8, up=False, metal=('#f0fbff', '#86c4e8'))
    # snow-laden pines and a snowman
    p = Sprite()
    for x, h in ((-21, 6), (-13, 4.5), (12.5, 5), (20.5, 6.5)):
        tree_pine(p, x, 0 if abs(x) < 18 else 0.6, h, '#2a5a5a', snow='#f4f8ff')
    p.circle((11, 0.7), 0.75, '#ffffff', outline=(0.05, '#8aa0c0')).circle((11, 1.85), 0.52, '#ffffff', outline=(0.05, '#8aa0c0'))
    p.poly([(11.1, 1.9), (11.7, 1.8), (11.1, 1.75)], '#ff8a2a').circle((10.95, 2.0), 0.06, '#222').circle((11.2, 2.02), 0.06, '#222')
    a.scenery('pines', p, 2, 'Arena')
    # After a minute of stand-off a spiked snowball rolls across the whole cave and back.
    sb = Sprite().circle((0, 0), 1.15, grad=((0.4, 0.8), (-0.4, -0.8), '#ffffff', '#b8d4ea'), outline=(0.06, OUTLINE))
    for k in range(8):
        ang = 2 * math.pi * k / 8
        sb.poly([(1.0 * math.cos(ang - 0.22), 1.0 * math.sin(ang - 0.22)), (1.6 * math.cos(ang), 1.6 * math.sin(ang)),
                 (1.0 * math.cos(ang + 0.22), 1.0 * math.sin(ang + 0.22))], '#d8ecfa', outline=(0.04, OUTLINE))
    sweeper(a, 'Boule de Neige', 1.4, sb, comp('CircleCollider2D', radius=1.3), pause=3000, cross=320, spin=7, order=4,
            key='snowball')
    return a

if __name__ == '__main__':
    map6().write()
