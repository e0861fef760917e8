from kit import *

def map8():
    a = Arena(8, 'Jungle temple: a stepped shrine in a clearing, its steps set with pressure mines and a stone '
                 'blade swinging round above it, and stake pits hidden in the undergrowth; lianas hang from the canopy.')
    moss, stone = '#4f8a3a', '#8a8a70'
    far = Sprite()
    fill_below(far, ridge(-90, 90, 4, 2.5, 81, 4.0), -40, a.haze('#2f6a3a', 0.5))
    rnd = random.Random(8)
    for k in range(40):
        x = -88 + k * 4.5 + rnd.uniform(-1, 1)
        far.circle((x, 3.5 + rnd.uniform(0, 3)), rnd.uniform(1.8, 3.2), a.haze('#2a5f30', 0.45))
    far_layer(a, far)
    mid = Sprite()
    for k in range(30):
        x = -85 + k * 6 + rnd.uniform(-1, 1)
        h = rnd.uniform(8, 13)
        mid.rect(x - 0.35, -2, x + 0.35, h - 2, a.haze('#3a2a1a', 0.3))
        for j in range(3):
            mid.circle((x + rnd.uniform(-2, 2), h - 2 + rnd.uniform(-1, 1.5)), rnd.uniform(1.8, 2.8), a.haze('#24542a', 0.25))
    mid_layer(a, mid)
    # jungle floor with stake pits at both ends
    soil = '#5a4028'
    for sx in (-1, 1):
        outer = sorted([sx * 60, sx * 14.5])
        terrain(a, 'Sol ' + ('Ouest' if sx < 0 else 'Est'), [(outer[0], 0), (outer[1], 0)], -30, soil, lip=moss, lip_w=0.5,
                sprite_key='floor_outer_%s' % ('w' if sx < 0 else 'e'))
        x0, x1 = sorted((sx * 11.0, sx * 14.5))
        a.scenery('pit', Sprite().rect(x0, -5, x1, 0, grad=((0, 0), (0, -5), '#3a2818', '#1a1008')), 4, 'Arena')
        block(a, 'Fond Fosse', x0 - 0.2, -30, x1 + 0.2, -4.5, '#3a2818', order=4)
        spikes(a, 'Pieux', x0 + 0.2, x1 - 0.2, -4.5, 1.4, n=5, metal=('#e0c08a', '#8a6a3a'))
    terrain(a, 'Clairiere', [(-11.0, 0), (11.0, 0)], -30, soil, lip=moss, lip_w=0.5, sprite_key='floor_centre')
    # the stepped shrine
    def carve(s, hw, hh):
        for x in [-hw + 0.8 + k * 1.6 for k in range(int(hw * 2 / 1.6))]:
            s.stroke([(x, -hh), (x, hh)], 0.06, shade(stone, -0.3))
        s.rect(-hw, hh - 0.18, hw, hh, shade(moss, 0.05))
    block(a, 'Marche 1', -5.2, 0, 5.2, 1.1, stone, deco=carve)
    block(a, 'Marche 2', -3.6, 1.1, 3.6, 2.2, stone, deco=carve)
    block(a, 'Marche 3', -2.0, 2.2, 2.0, 3.3, stone, deco=carve)
    shrine = Sprite()
    shrine.rect(-1.6, 0, -1.1, 3.2, shade(stone, -0.1), outline=(0.06, OUTLINE)).rect(1.1, 0, 1.6, 3.2, shade(stone, -0.1), outline=(0.06, OUTLINE))
    shrine.poly([(-2.2, 3.2), (2.2, 3.2), (1.4, 4.4), (-1.4, 4.4)], shade(stone, -0.05), outline=(0.06, OUTLINE))
    shrine.circle((0, 1.4), 0.55, '#3ad0a0', outline=(0.05, OUTLINE)).circle((0, 1.4), 0.25, '#b8ffe8')
    a.scenery('shrine', shrine, 3, 'Arena', pos=(0, 3.3))
    a.solid('Toit Autel', [(-2.2, 3.2), (2.2, 3.2), (1.4, 4.4), (-1.4, 4.4)], Sprite().poly([(-2.2, 3.2), (2.2, 3.2), (1.4, 4.4), (-1.4, 4.4)], shade(stone, -0.05), outline=(0.06, OUTLINE)),
            layer=16, order=6, pos=(0, 3.3))
    for x in (-4.4, 4.4):
        trap(a, (x, 1.1))
    # the temple's guardian: a stone blade swinging round over the shrine, its lowest sweep skimming the
    # roof, so it threatens a fighter who jumps or climbs but not one who walks across the steps
    hub = obj('Gardien', (0, 14.5), [sprite_comp(a.sprite('guardian_hub', Sprite().circle((0, 0), 0.7, '#8a8a70', outline=(0.06, OUTLINE))
                                                           .circle((0, 0), 0.3, '#3ad0a0')), 'Arena', 8)])
    rod = Sprite().rect(-0.12, -5.6, 0.12, 0, '#5a4a3a')
    blade = Sprite().poly([(-1.6, -5.4), (-0.8, -6.6), (0, -7.3), (0.8, -6.6), (1.6, -5.4), (0.8, -5.9), (0, -6.1), (-0.8, -5.9)],
                          grad=((0, -5.4), (0, -7.3), '#d8d8c8', '#8a8a78'), outline=(0.05, OUTLINE))
    hub['children'] = [obj('Tige', (0, 0), [sprite_comp(a.sprite('guardian_rod', rod), 'Arena', 7)]),
                       obj('Lame', (0, 0), [sprite_comp(a.sprite('guardian_blade', blade), 'Arena', 8),
                                            comp('PolygonCollider2D', points=pts([(-1.6, -5.4), (0, -7.3), (1.6, -5.4), (0, -6.1)])),
                                            comp('endgame')], layer=10)]
    spinner(a, hub, 1.8, deadly=False)
    a.add(hub)
    # lianas and ferns
    li = Sprite()
    for x, l in ((-11, 9), (-6.5, 6), (7, 7.5), (12, 10), (-19, 8), (20, 9)):
        path = [(x + 0.4 * math.sin(t * 0.8), 22 - t) for t in range(0, int(l) + 1)]
        li.stroke(path, 0.12, '#2f6a2a')
        for (px, py) in path[2::2]:
            li.poly([(px, py), (px + 0.5, py + 0.25), (px + 0.15, py - 0.2)], '#4fa040')
    a.scenery('lianas', li, 2, 'Arena')
    fern = Sprite()
    for x in (-21, -9.8, 9.8, 21, -0.0):
        if abs(x) < 1: continue
        for k in range(5):
            ang = math.pi * (0.2 + 0.6 * k / 4)
            fern.stroke([(x, 0), (x + 1.2 * math.cos(ang), 0.9 * math.sin(ang))], 0.16, '#3f8a30', roundcap=True)
    a.scenery('ferns', fern, 7, 'Arena')
    # After a minute of stand-off, wasp swarms stirred up in the canopy sweep in from both ends, low
    # enough to take whoever walks the clearing and tall enough to reach the shrine's top step.
    sw = Sprite()
    rs = random.Random(88)
    for k in range(26):
        x, y = rs.uniform(-1.3, 1.3), rs.uniform(-1.8, 1.8)
        sw.circle((x, y), 0.16, '#e8c030', outline=(0.04, OUTLINE)).stroke([(x - 0.1, y), (x + 0.1, y)], 0.05, '#2a2a20')
        sw.circle((x - 0.06, y + 0.16), 0.09, alpha('#e8f4ff', 0.7))
    sweeper(a, 'Essaim', 2.6, sw, comp('BoxCollider2D', size=[2.8, 4.0]), pause=3000, cross=320, order=8, key='wasp_swarm')
    return a

if __name__ == '__main__':
    map8().write()
