from kit import *

def map20():
    a = Arena(20, 'Train station at dusk: two platforms over a sunken track where trains thunder through, and an '
                  'elevated line high above with its own trains; the signal lights turn red when one is coming.')
    conc = '#8a8a8e'
    far = Sprite()
    x = -90
    rnd = random.Random(20)
    while x < 90:
        w, h = rnd.uniform(3, 6), rnd.uniform(2, 8)
        building(far, x, -3, w, h + 3, a.haze('#4a3a3a', 0.45), window=a.haze('#ffd890', 0.2), lit=0.5, seed=int(x * 3) & 0xff)
        x += w + rnd.uniform(0.3, 1.5)
    far_layer(a, far)
    # the sunken track bed, then the two platforms and the outer ones
    def rails(s):
        s.rect(-60, -0.35, 60, 0, '#5a4a40')
        for xx in range(-60, 61):
            s.rect(xx - 0.15, -0.35, xx + 0.15, -0.1, '#3a2a20')
        s.rect(-60, 0, 60, 0.12, '#b0b0b8')
        return s
    terrain(a, 'Voie', [(-60, -3.8), (60, -3.8)], -30, '#4a4448', extra_shapes=None, body_grad=('#4a4448', '#15121a'))
    a.scenery('rails', rails(Sprite()), 6, 'Arena', pos=(0, -3.8))
    a.scenery('pit_wall', Sprite().rect(-60, -3.8, 60, 0, grad=((0, 0), (0, -3.8), '#3a3438', '#1a1418')), -2, 'Arena')
    def edge(s, hw, hh):
        s.rect(-hw, hh - 0.3, hw, hh, '#f4d23a')
        s.rect(-hw, -hh, hw, -hh + 0.4, shade(conc, -0.4))
    for x0, x1 in ((-13.5, -4.2), (4.2, 13.5), (-60, -20.5), (20.5, 60)):
        block(a, 'Quai', x0, -3.8, x1, 0, conc, deco=edge)
    # the lower trains run in the trench, behind the platforms: one from each end at once, so the one
    # that first meets a fighter who fell in comes from that fighter's own side
    for sx in (1, -1):
        prop(a, 'PropTrainBlue', 'Train Bas', (sx * 130, -3.7), overrides={'': {'components': {
            'SpriteRenderer': {'sortingOrder': 4, 'flipX': sx < 0},
            'MovibleObject': {'Moove1': [-sx * 34, 0], 'time1Max': 520, 'Moove2': [sx * 34, 0], 'time2Max': 520, 'timePauseMax': 260}}}})
    # the viaduct and its trains
    vi = Sprite().rect(-60, -1.2, 60, 0, '#6a5a5a', outline=(0.07, OUTLINE))
    vi.rect(-60, 0, 60, 0.12, '#b0b0b8')
    piers = Sprite()
    for xx in range(-52, 53, 13):
        piers.rect(xx - 0.8, -3.8, xx + 0.8, 10.8, grad=((0, 10.8), (0, -3.8), '#5a4a4a', '#2a2226'))
        piers.poly([(xx - 0.8, 10.8), (xx + 0.8, 10.8), (xx + 2.0, 11.6), (xx - 2.0, 11.6)], '#5a4a4a')
    a.scenery('viaduct_piers', piers, -3, 'Arena')
    a.solid('Viaduc', [(-60, -1.2), (60, -1.2), (60, 0), (-60, 0)], vi, layer=16, order=3, pos=(0, 12))
    high = prop(a, 'PropTrainRed', 'Train Haut', (-140, 12.1), overrides={'': {'components': {
        'MovibleObject': {'Moove1': [30, 0], 'time1Max': 600, 'Moove2': [-30, 0], 'time2Max': 600, 'timePauseMax': 200}}}})
    # the station roof posts, clock and signal lights
    st = Sprite()
    for x in (-12, -5.5, 5.5, 12):
        st.rect(x - 0.18, 0, x + 0.18, 7.5, '#3a3a40')
    st.poly([(-14.5, 7.5), (14.5, 7.5), (13, 8.6), (-13, 8.6)], '#4a4a52', outline=(0.06, OUTLINE))
    st.circle((0, 6.6), 0.8, '#f4f0e0', outline=(0.08, '#2a2a30')).stroke([(0, 6.6), (0, 7.1)], 0.07, '#2a2a30').stroke([(0, 6.6), (0.35, 6.6)], 0.07, '#2a2a30')
    st.stroke([(0, 7.5), (0, 7.4)], 0.1, '#2a2a30')
    a.scenery('canopy', st, 2, 'Arena')
    a.scenery('signal_post', Sprite().rect(-0.12, -6, 0.12, 0, '#3a3d46'), 5, 'Arena', pos=(-16.5, 6))
    lamp_h = obj('Alarme Haut', (-16.5, 6.8), [sprite_comp('props/lamp', 'Arena', 6, (0, 0.2, 0, 0.3))])
    lamp_b = obj('Alarme Bas', (-16.5, 5.4), [sprite_comp('props/lamp', 'Arena', 6, (0, 0.2, 0, 0.3))])
    a.add(obj('Signal', (-16.5, 6.1), [sprite_comp('props/lamp_post', 'Arena', 5)]))
    a.add(lamp_h)
    a.add(lamp_b)
    a.add(obj('Gare', (0, 0), [comp('GareManager', Train1={'ref': 'Train Haut'}, Train2={'ref': 'Train Bas'},
                                    AlarmeHaut={'ref': 'Alarme Haut'}, AlarmeBas={'ref': 'Alarme Bas'})]))
    bench = Sprite().rect(-1.2, 0.45, 1.2, 0.6, '#8a5a3a').rect(-1.2, 0.9, 1.2, 1.05, '#8a5a3a').rect(-1.0, 0, -0.85, 0.5, '#2a2a30').rect(0.85, 0, 1.0, 0.5, '#2a2a30')
    a.scenery('bench', bench, 7, 'Arena', pos=(-11, 0))
    a.scenery('bench', bench, 7, 'Arena', pos=(11.5, 0))
    return a

if __name__ == '__main__':
    map20().write()
