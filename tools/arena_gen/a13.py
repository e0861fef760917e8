from kit import *

def map13():
    a = Arena(13, 'Toxic factory: a steel floor with two vats of bubbling acid sunk into it, a hydraulic press '
                  'with a spiked plate stamping down over the middle, and a crane trolley running along the gantry.')
    steel = '#6a7078'
    far = Sprite()
    x = -90
    rnd = random.Random(13)
    while x < 90:
        w = rnd.uniform(5, 12)
        h = rnd.uniform(3, 7)
        far.rect(x, -5, x + w, h, a.haze('#3a3a48', 0.45))
        far.poly([(x, h), (x + w / 3, h + 1.2), (x + w / 3, h), (x + 2 * w / 3, h + 1.2), (x + 2 * w / 3, h), (x + w, h + 1.2), (x + w, h)], a.haze('#3a3a48', 0.45))
        if rnd.random() < 0.6:
            cx = x + rnd.uniform(1, w - 1)
            far.rect(cx - 0.45, h, cx + 0.45, h + rnd.uniform(4, 9), a.haze('#4a4050', 0.45))
            for k in range(4):
                far.circle((cx + k * 0.9, h + 9.5 + k * 1.2), 1.0 + 0.4 * k, alpha('#c070a0', 0.25))
        x += w + rnd.uniform(0.5, 3)
    far_layer(a, far)
    def plates_in(x0, x1):
        def plates(s):
            for xx in range(int(x0), int(x1) + 1, 4):
                s.stroke([(xx, 0), (xx, -1.5)], 0.06, shade(steel, -0.35))
            s.rect(x0, -0.3, x1, 0, '#e8c23a')
            for xx in range(int(x0), int(x1) - 1):
                s.poly([(xx, -0.3), (xx + 0.5, -0.3), (xx + 0.8, 0), (xx + 0.3, 0)], '#2a2a2a')
        return plates
    for sx in (-1, 1):
        pass
    terrain(a, 'Sol Usine', [(-15, 0), (15, 0)], -30, steel, extra_shapes=plates_in(-15, 15), body_grad=('#7a8088', '#2a2e34'),
            sprite_key='floor_centre')
    terrain(a, 'Sol Ouest', [(-60, 0), (-21, 0)], -30, steel, extra_shapes=plates_in(-60, -21), body_grad=('#7a8088', '#2a2e34'),
            sprite_key='floor_west')
    terrain(a, 'Sol Est', [(21, 0), (60, 0)], -30, steel, extra_shapes=plates_in(21, 60), body_grad=('#7a8088', '#2a2e34'),
            sprite_key='floor_east')
    for sx in (-1, 1):
        x0, x1 = sorted((sx * 15, sx * 21))
        a.scenery('vat', Sprite().rect(x0, -30, x1, 0, grad=((0, 0), (0, -8), '#3a3e46', '#15171b')), 0, 'Arena')
        lava(a, 'Cuve Acide', x0, x1, -0.9, -7, hot='#b8ff3a', deep='#3a8a1a', wave_color='#eaffa0', sprite_key='acid')
        a.scenery('vat_rim', Sprite().rect(x0 - 0.3, -0.2, x0 + 0.15, 0.35, '#e8c23a').rect(x1 - 0.15, -0.2, x1 + 0.3, 0.35, '#e8c23a'), 8, 'Arena')
    # the press: a column in the back and a spiked plate that stamps down and lifts again
    col = Sprite().rect(-3.6, 5, -2.9, 17, '#4a4e56', outline=(0.06, OUTLINE)).rect(2.9, 5, 3.6, 17, '#4a4e56', outline=(0.06, OUTLINE))
    col.rect(-4.2, 16, 4.2, 17.5, '#5a5e66', outline=(0.06, OUTLINE)).rect(-0.5, 11, 0.5, 16, '#9aa0a8', outline=(0.05, OUTLINE))
    for y in (6, 8, 10, 12, 14):
        col.rect(-3.6, y, -2.9, y + 0.6, '#e8c23a').rect(2.9, y, 3.6, y + 0.6, '#e8c23a')
    back_layer(a, col, 'press_frame')
    plate = Sprite().rect(-2.7, 0, 2.7, 1.4, grad=((0, 1.4), (0, 0), '#8a9098', '#4a4e56'), outline=(0.07, OUTLINE))
    plate.rect(-0.5, 1.4, 0.5, 6.5, '#b0b6be', outline=(0.05, OUTLINE))
    for k in range(7):
        x0 = -2.6 + k * 0.743
        plate.poly([(x0, 0), (x0 + 0.743, 0), (x0 + 0.37, -0.9)], '#d8dce2', outline=(0.04, OUTLINE))
    press = obj('Presse', (0, 10.5), [sprite_comp(a.sprite('press', plate), 'Arena', 7),
                                      comp('BoxCollider2D', size=[5.4, 2.0], offset=[0, 0.45]),
                                      comp('endgame')], layer=10)
    mover(a, press, (0, -15), 20, (0, 3.75), 80, 230)
    a.add(press)
    # a gantry with a crane trolley
    gantry = Sprite().rect(-24, 12.6, 24, 13.2, '#4a4e56', outline=(0.06, OUTLINE))
    for xx in range(-24, 24, 2):
        gantry.stroke([(xx, 12.6), (xx + 1, 13.2)], 0.06, '#2a2e34')
    back_layer(a, gantry, 'gantry')
    trolley = block(a, 'Chariot', -1.6, -0.25, 1.6, 0.25, '#e8c23a', edge='#f4da6a', layer=16)
    trolley['position'] = [-12, 7.5]
    mover(a, trolley, (3, 0), 160, (-3, 0), 160, 50)
    # pipes and hazard lights
    pipes = Sprite()
    for y, c in ((3.5, '#5a8a5a'), (4.3, '#8a5a8a')):
        pipes.stroke([(-24, y), (-20, y), (-19, y + 1.5), (-14, y + 1.5)], 0.4, c)
        pipes.stroke([(24, y), (20, y), (19, y + 1.5), (14, y + 1.5)], 0.4, c)
    for x in (-22, 22):
        pipes.circle((x, 9), 0.4, '#ff8a2a').circle((x, 9), 0.7, alpha('#ff8a2a', 0.3))
    a.scenery('pipes', pipes, 2, 'Arena')
    for x, y in ((-11.5, 0.6), (11.5, 0.6), (11.5, 1.8)):
        crate(a, (x, y))
    # A drum of toxic waste rolls in from each end after a minute of stand-off on the open floor:
    # whoever it touches is taken.
    dr = Sprite().circle((0, 0), 1.15, grad=((0.4, 0.9), (-0.4, -0.9), '#f0d03a', '#a8881a'), outline=(0.07, OUTLINE))
    dr.circle((0, 0), 0.85, '#2a2a2a').circle((0, 0), 0.72, '#e8c82a')
    for k in range(3):
        ang = math.pi / 2 + 2 * math.pi * k / 3
        dr.poly([(0, 0)] + arc_pts(0, 0, 0.62, ang - 0.5, ang + 0.5, 6)[0:7], '#2a2a2a')
    dr.circle((0, 0), 0.16, '#e8c82a').circle((0, 0), 0.1, '#2a2a2a')
    sweeper(a, 'Fut Toxique', 1.4, dr, comp('CircleCollider2D', radius=1.15), pause=3000, cross=320, spin=7, order=4,
            key='toxic_drum')
    return a

if __name__ == '__main__':
    map13().write()
