from kit import *

def map4():
    a = Arena(4, 'The sawmill in the pine woods: a plank floor with two circular saws that rise through slots '
                 'in the floor now and then, two more hanging from the roof beams, and crates to hide behind and cut apart.')
    wood, dark = '#b07a46', '#5b3a22'
    far = Sprite()
    rnd = random.Random(4)
    fill_below(far, ridge(-90, 90, 2.5, 1.5, 44, 3.0), -40, a.haze('#2f5a3a', 0.6))
    for k in range(70):
        x = -85 + k * 2.5 + rnd.uniform(-0.6, 0.6)
        tree_pine(far, x, 1.8 + rnd.uniform(-0.5, 0.8), rnd.uniform(3, 5), a.haze('#2a5a36', 0.55), trunk=a.haze('#3a3a2a', 0.55))
    far_layer(a, far)
    mid = Sprite()
    for k in range(30):
        x = -80 + k * 5.5 + rnd.uniform(-1, 1)
        tree_pine(mid, x, -1.5, rnd.uniform(5, 8), a.haze('#214a2c', 0.3), trunk=a.haze('#3a2a1a', 0.3))
    mid_layer(a, mid)
    # the mill shed: posts and a roof beam across the top
    shed = Sprite()
    for x in (-22, -11, 11, 22):
        shed.rect(x - 0.35, 0, x + 0.35, 12, shade(dark, 0.1), outline=(0.06, OUTLINE))
    shed.poly([(-26, 12), (26, 12), (26, 13), (0, 16.5), (-26, 13)], grad=((0, 16), (0, 12), '#7a4a2a', '#4a2a18'), outline=(0.08, OUTLINE))
    back_layer(a, shed, 'shed')
    # the plank floor, with a slot for the floor saw
    def planks_in(x0, x1):
        def planks(s):
            for x in range(int(x0), int(x1) + 1, 3):
                s.stroke([(x, 0), (x, -1.1)], 0.06, shade(wood, -0.3))
            s.rect(x0, -1.2, x1, -1.0, shade(wood, -0.35))
        return planks
    terrain(a, 'Plancher', [(-60, 0), (60, 0)], -1.2, wood, extra_shapes=planks_in(-60, 60), sprite_key='floor')
    terrain(a, 'Terre', [(-60, -1.2), (60, -1.2)], -30, '#5a4030', sprite_key='earth', outline=False)
    a.scenery('slot', Sprite().rect(-6.0, -0.16, -3.0, 0.02, '#2a1a10').rect(3.0, -0.16, 6.0, 0.02, '#2a1a10'), 7, 'Arena')
    # the floor saws rise out of their slots now and then and sink back, both at once: the one that
    # rose first decided most rounds against its side
    for x, pause in ((-4.5, 300), (4.5, 300)):
        lift = obj(a.uniq('Monte-Scie'), (x, -1.75))
        lift['components'] = []
        mover(a, lift, (0, 4.5), 20, (0, -1.125), 80, pause)
        lift['children'] = [carried_saw('Scie Sol', (0, 0), 1.5, 10)]
        a.add(lift)
    # hanging saws under the beam, on arms
    arm = Sprite().rect(-0.15, 0, 0.15, 4.2, '#6f737c', outline=(0.05, OUTLINE))
    for x in (-15, 15):
        a.scenery('saw_arm', arm, 5, 'Arena', pos=(x, 7.8))
        saw(a, (x, 7.8), size=1.4, speed=-8, name='Scie Haute')
    # log piles as walls at both ends and crates
    for sx in (-1, 1):
        logs = Sprite()
        for row in range(5):
            for k in range(2):
                cx = sx * (21.0 + 1.5 * k + 0.75 * (row % 2))
                cy = 0.75 + row * 1.35
                logs.circle((cx, cy), 0.72, '#a06a3a', outline=(0.06, OUTLINE)).circle((cx, cy), 0.45, '#d9a86a').circle((cx, cy), 0.15, '#a06a3a')
        a.scenery('logs', logs, 4, 'Arena')
    for x, y in ((-1.1, 0.6), (1.1, 0.6), (-13.5, 0.6), (-13.5, 1.8), (13.5, 0.6), (13.5, 1.8)):
        crate(a, (x, y))
    # A log rolls in from each end after a minute of stand-off on the open floor: whoever it touches is taken.
    lg = Sprite().circle((0, 0), 1.15, '#8a5a32', outline=(0.07, OUTLINE))
    for rad, c in ((0.95, '#d8a86a'), (0.72, '#c8945a'), (0.5, '#d8a86a'), (0.28, '#c8945a')):
        lg.circle((0, 0), rad, c)
    lg.stroke([(0.1, 0.05), (0.85, 0.3)], 0.05, '#7a4a28')
    sweeper(a, 'Rondin Roulant', 1.4, lg, comp('CircleCollider2D', radius=1.15), pause=3000, cross=320, spin=7, order=4,
            key='rolling_log')
    return a

if __name__ == '__main__':
    map4().write()
