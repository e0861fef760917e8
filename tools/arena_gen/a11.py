from kit import *

def map11():
    a = Arena(11, 'Misty swamp: two muddy banks round a bubbling toxic bog; a log raft drifts across it between '
                  'two old stumps, marsh gas bubbles rise and dead trees lean over the water.')
    mud, bog = '#5a4a30', '#7ccf3a'
    far = Sprite()
    rnd = random.Random(11)
    fill_below(far, ridge(-90, 90, 2.0, 0.8, 111, 3.0), -40, a.haze('#3f5a3a', 0.6))
    for k in range(26):
        x = -88 + k * 7 + rnd.uniform(-2, 2)
        h = rnd.uniform(5, 10)
        c = a.haze('#3a3a2a', 0.6)
        far.stroke([(x, 1.5), (x + rnd.uniform(-0.6, 0.6), 1.5 + h)], 0.35, c)
        for j in range(3):
            y = 1.5 + h * rnd.uniform(0.5, 0.95)
            far.stroke([(x, y), (x + rnd.choice((-1, 1)) * rnd.uniform(1, 2.5), y + rnd.uniform(0.5, 1.5))], 0.15, c)
    for k in range(4):
        far.rect(-90, 2 + k * 1.6, 90, 3 + k * 1.6, alpha('#c8d8c0', 0.1))
    far_layer(a, far)
    mid = Sprite()
    for k in range(16):
        x = -80 + k * 10 + rnd.uniform(-3, 3)
        mid.capsule((x - 3, -0.5), (x + 3, -0.5), 1.2, a.haze('#3a4a2a', 0.35))
    mid_layer(a, mid)
    # the banks: lumpy mud, flat round the starts
    left = [(-60, 0.4), (-23, 0.5), (-19, 1.4), (-16, 1.2), (-13, 0.3), (-11, 0), (-5.5, 0), (-4.6, -0.6)]
    right = [(4.6, -0.6), (5.5, 0), (11, 0), (13, 0.4), (16.5, 1.5), (19.5, 1.1), (23, 0.5), (60, 0.4)]
    for nm, line in (('Berge Gauche', left), ('Berge Droite', right)):
        terrain(a, nm, line, -30, mud, lip='#6a8a3a', lip_w=0.45, strata=[(1.4, shade(mud, -0.12), 0.2)],
                body_grad=(shade(mud, 0.05), shade(mud, -0.5)))
    a.scenery('bog_bed', Sprite().rect(-6, -30, 6, -5, '#2a2418'), 0, 'Arena')
    lava(a, 'Marais', -5.5, 5.5, -1.4, -6, hot='#8ee04a', deep='#2a5a1a', wave_color='#c8ff7a', sprite_key='bog')
    # two stumps in the bog and a raft drifting between them
    for x in (-3.6, 3.6):
        st = Sprite().poly([(-0.7, -5), (0.7, -5), (0.6, 0), (-0.6, 0)], grad=((0, 0), (0, -5), '#7a5a3a', '#3a2a1a'), outline=(0.06, OUTLINE))
        st.circle((0, 0), 0.0001, '#000') if False else None
        st.poly([(-0.6, -0.05), (0.6, -0.05), (0.5, 0.12), (-0.5, 0.12)], '#b08a5a')
        a.solid('Souche', [(-0.7, -5), (0.7, -5), (0.6, 0.1), (-0.6, 0.1)], st, order=6, pos=(x, -0.7))
    raft = Sprite()
    for k in range(4):
        raft.capsule((-1.3, -0.3 + k * 0.01), (1.3, -0.3 + k * 0.01), 0.001, '#000') if False else None
    for k, y in enumerate((-0.1, 0.1)):
        pass
    for k in range(5):
        x = -1.2 + k * 0.6
        raft.capsule((x, -0.3), (x, 0.15), 0.27, '#8a6a3a', outline=(0.04, OUTLINE))
    raft.rect(-1.5, -0.05, 1.5, 0.05, '#5a3a20')
    r_obj = a.solid('Radeau', [(-1.5, -0.5), (1.5, -0.5), (1.5, 0.35), (-1.5, 0.35)], raft, order=6, pos=(-1.1, -1.2))
    mover(a, r_obj, (1.1, 0), 100, (-1.1, 0), 100, 30)
    # leaning dead trees, reeds and rising marsh gas
    dt = Sprite()
    for x, lean, h in ((-8.5, 0.45, 9), (9.5, -0.5, 10), (-20, 0.2, 8)):
        base_y = 0 if abs(x) < 12 else 1.0
        top = (x + lean * h, base_y + h)
        dt.stroke([(x, base_y), ((x + top[0]) / 2 + 0.3, base_y + h / 2), top], 0.45, '#3a2f26', roundcap=True)
        for j in range(3):
            y = base_y + h * (0.5 + 0.15 * j)
            bx = x + lean * h * (0.5 + 0.15 * j)
            dt.stroke([(bx, y), (bx + (1.5 if j % 2 else -1.6), y + 1.2)], 0.16, '#3a2f26', roundcap=True)
            dt.stroke([(bx + (1.5 if j % 2 else -1.6), y + 1.2), (bx + (1.5 if j % 2 else -1.6), y + 0.2)], 0.06, '#5a7a4a')
    a.scenery('dead_trees', dt, 2, 'Arena')
    reeds = Sprite()
    for x in (-6, -5.2, 5.3, 6.1, -12, 12.5, 21):
        base_y = y_at(left if x < 0 else right, x) if abs(x) > 5 else -0.6
        for k in range(3):
            reeds.stroke([(x + k * 0.15, base_y), (x + k * 0.15 + 0.2 * (k - 1), base_y + 1.6 + 0.3 * k)], 0.06, '#4a6a2a')
        reeds.capsule((x + 0.15, base_y + 1.3), (x + 0.15, base_y + 1.8), 0.08, '#6a4a2a')
    a.scenery('reeds', reeds, 7, 'Arena')
    for x, y in ((-1.5, 4.5), (2.0, 7.5), (0.0, 11.0)):
        bubble(a, (x, y), violet=True)
    # a will-o'-the-wisp of burning marsh gas drifts low over both banks now and then
    wisp = Sprite()
    wisp.circle((0, 0), 1.5, alpha('#c8ff7a', 0.25)).circle((0, 0), 1.1, alpha('#c8ff7a', 0.5))
    wisp.poly([(-0.8, -0.3), (-0.5, 0.7), (-0.2, 0.2), (0.1, 1.1), (0.4, 0.3), (0.7, 0.8), (0.85, -0.3), (0, -0.85)], '#8ee04a')
    wisp.circle((0, -0.1), 0.5, '#f4ffd8')
    sweeper(a, 'Feu Follet', 1.5, wisp, comp('CircleCollider2D', radius=1.3), pause=3000, cross=320, key='wisp')
    return a

if __name__ == '__main__':
    map11().write()
