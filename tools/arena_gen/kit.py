# Building blocks shared by the arenas: terrain, spikes, hazards, props, scenery.
import math, random
from lib import *

OUTLINE = '#1d1a22'

def surface_of(ps):
    """The top edge of a terrain outline given as (x, y) left to right then down: the points before the
    first bottom corner."""
    return ps

def terrain(a, name, top_line, bottom, body, lip=None, lip_w=0.35, order=5, tag='sol', layer=10, friction=0.7,
            strata=None, outline=True, sprite_key=None, extra_shapes=None, bounciness=0.0, body_grad=None):
    """A ground piece under a surface line (left to right), filled down to `bottom`."""
    ps = [(top_line[0][0], bottom)] + list(top_line) + [(top_line[-1][0], bottom)]
    ys = [y for _, y in top_line]
    s = Sprite()
    top = max(ys)
    c0, c1 = body_grad if body_grad else (shade(body, 0.08), shade(body, -0.35))
    s.vgrad(ps, top, bottom, c0, c1, outline=(0.07, OUTLINE) if outline else None)
    if strata:
        rnd = random.Random(hash(name) & 0xffff)
        for k, (dy, c, w) in enumerate(strata):
            line = [(x, y - dy + 0.25 * math.sin(x * 0.7 + k)) for x, y in densify(top_line, 1.5)]
            line = [(x, max(bottom + 0.3, y)) for x, y in line]
            s.stroke(line, w, c)
    if extra_shapes: extra_shapes(s)
    if lip:
        s.stroke(densify(top_line, 3.0), lip_w, lip, roundcap=True)
    return a.solid(name, ps, s, tag=tag, layer=layer, order=order, friction=friction, bounciness=bounciness,
                   sprite_key=sprite_key)

def densify(line, step):
    out = [line[0]]
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        for i in range(1, n + 1):
            out.append((x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n))
    return out

def block(a, name, x0, y0, x1, y1, fill, edge=None, tag='sol', layer=10, order=6, friction=0.7, bounciness=0.0,
          radius=0.0, deco=None, sprite_key=None):
    """A rectangular platform; its sprite and collider are in its own space, centred on it."""
    cx, cy, hw, hh = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    ps = [(-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)]
    s = Sprite()
    s.vgrad(ps, hh, -hh, shade(fill, 0.1), shade(fill, -0.25), outline=(0.07, OUTLINE))
    if edge: s.rect(-hw, hh - min(0.3, hh), hw, hh, edge)
    if deco: deco(s, hw, hh)
    o = a.solid(name, ps, s, tag=tag, layer=layer, order=order, friction=friction, bounciness=bounciness,
                pos=(cx, cy), sprite_key=sprite_key)
    return o

def spikes(a, name, x0, x1, y, h=1.0, n=None, up=True, metal=('#eef1f6', '#8b93a3'), base=None, order=7,
           sprite_key=None):
    """A strip of deadly spikes standing on a base line; touching it loses the round."""
    n = n or max(2, int(round((x1 - x0) / 0.7)))
    cx = (x0 + x1) / 2
    s = Sprite()
    hw = (x1 - x0) / 2
    w = (x1 - x0) / n
    sign = 1 if up else -1
    for i in range(n):
        bx = -hw + w * i
        tip = (bx + w / 2, sign * h)
        s.poly([(bx, 0), (bx + w / 2, 0), tip][::sign], metal[1], outline=(0.04, OUTLINE))
        s.poly([(bx + w / 2, 0), (bx + w, 0), tip][::-sign], metal[0], outline=(0.04, OUTLINE))
    if base:
        s.rect(-hw - 0.1, -0.25 * sign, hw + 0.1, 0.05 * sign, base, outline=(0.05, OUTLINE))
    ch = h * 0.75
    box = comp('BoxCollider2D', size=[r(x1 - x0), r(ch)], offset=[0, r(sign * ch / 2)])
    return a.add(obj(a.uniq(name), (cx, y), [sprite_comp(a.sprite(sprite_key or 'spikes_%d' % int(round((x1 - x0) * 10)) + ('' if up else '_down'), s), 'Arena', order),
                                            box, comp('endgame')], layer=10))

def pit_floor(a, name, x0, x1, y, depth, fill):
    """The bottom of a pit, so whoever falls in lands on the spikes and not out of the world."""
    return block(a, name, x0, y - depth, x1, y, fill, order=0)

def lava(a, name, x0, x1, top, bottom, hot='#ffb02e', deep='#c2261a', glow=True, order=1, wave_color=None,
         sprite_key='lava'):
    """A deadly pool (lava, acid, water): a trigger over the pool, a body sprite and a breathing surface wave."""
    cx = (x0 + x1) / 2
    hw = (x1 - x0) / 2
    s = Sprite()
    s.vgrad([(-hw, bottom - top), (hw, bottom - top), (hw, 0), (-hw, 0)], 0, bottom - top, hot, deep)
    pool = a.add(obj(a.uniq(name), (cx, top), [
        sprite_comp(a.sprite(sprite_key, s), 'Arena', order),
        comp('BoxCollider2D', isTrigger=True, size=[r(2 * hw), r(top - bottom - 0.3)], offset=[0, r((bottom - top - 0.3) / 2)]),
        comp('endgame')], layer=10))
    wave(a, name + ' Wave', cx, top, wave_color or shade(hot, 0.25), hw, order + 1, key=sprite_key + '_wave')
    return pool

def wave(a, name, cx, y, color, hw, order, key='wave'):
    """A wavy band whose horizontal scale drifts (waveModulation): 0.04 is the rest scale."""
    period, amp = 45.0, 0.22
    n = int(2 * (50 * hw + 50) / period * 6) + 8
    x_local = 50 * hw + 50
    top = [(-x_local + 2 * x_local * i / n, amp * math.sin(2 * math.pi * (2 * x_local * i / n) / period)) for i in range(n + 1)]
    ps = top + [(x_local, -0.35), (-x_local, -0.35)]
    s = Sprite().poly(ps, color)
    return a.add(obj(a.uniq(name), (cx, y), [sprite_comp(a.sprite(key, s), 'Arena', order), comp('waveModulation')],
                     scale=(0.04, 1, 1)))

def prop(a, template, name, pos, rot=None, scale=None, overrides=None):
    d = {'template': template, 'name': a.uniq(name), 'position': [r(pos[0]), r(pos[1])]}
    if rot: d['rotation'] = rot
    if scale: d['scale'] = list(scale)
    if overrides: d['overrides'] = overrides
    return a.add(d)

def saw(a, pos, size=1.0, speed=9, name='Saw'):
    ov = {'': {'components': {'roundGo': {'turnSpeed': speed}}}}
    return prop(a, 'PropSaw', name, pos, scale=(size, size, 1), overrides=ov)

def carried_saw(name, pos, size=1.0, speed=9):
    """A saw for a mover to carry: its collider rides the carrier's body and only the picture turns (a
    PropSaw has a body of its own, which would stay where it started)."""
    blade = obj('Tournant', (0, 0), [sprite_comp('props/saw', 'Arena', 6), comp('roundGo', turnSpeed=speed)],
                scale=(size, size, 1))
    return obj(name, pos, [comp('CircleCollider2D', radius=r(0.92 * size)), comp('endgame')], [blade], layer=10)

def trap(a, pos, name='Trap'):
    return prop(a, 'PropTrap', name, pos)

def crate(a, pos, name='Crate', size=1.0):
    return prop(a, 'PropCrate', name, pos, scale=(size, size, 1) if size != 1 else None)

def bumper(a, pos, rot=0, name='Bumper'):
    return prop(a, 'PropBumper', name, pos, rot=rot)

def bubble(a, pos, violet=False, name='Bubble'):
    return prop(a, 'PropBubbleViolet' if violet else 'PropBubble', name, pos)

def mover(a, obj_dict, m1, t1, m2, t2, pause):
    """Makes an object a kinematic MovibleObject (pause, leg 1, leg 2, again)."""
    obj_dict['components'].insert(1, comp('Rigidbody2D', bodyType='Kinematic'))
    obj_dict['components'].append(comp('MovibleObject', Moove1=[r(m1[0]), r(m1[1])], time1Max=t1,
                                       Moove2=[r(m2[0]), r(m2[1])], time2Max=t2, timePauseMax=pause))
    return obj_dict

def spinner(a, obj_dict, speed, deadly=True, carried=False):
    """A piece that waits 150 steps and then turns by `speed` degrees a step (roundGo). A piece a mover
    carries (`carried`) takes no body of its own: its colliders ride the carrier's, since a body of its
    own would stay where it started while the carrier drives off."""
    if not carried:
        obj_dict['components'].insert(1, comp('Rigidbody2D', bodyType='Kinematic'))
    obj_dict['components'].append(comp('roundGo', turnSpeed=speed))
    if deadly: obj_dict['components'].append(comp('endgame'))
    return obj_dict

# ------------------------------------------------------------------ scenery
def silhouette(a, key, line, bottom, color, order, layer='Background', grad_to=None, outline=None):
    s = Sprite()
    ps = [(line[0][0], bottom)] + line + [(line[-1][0], bottom)]
    if grad_to is not None:
        s.vgrad(ps, max(y for _, y in line), bottom, color, grad_to, outline=outline)
    else:
        s.poly(ps, color, outline=outline)
    return a.scenery(key, s, order, layer)

def mesa_line(x0, x1, base, seed, tops=(3, 9), widths=(4, 12)):
    rnd = random.Random(seed)
    x = x0
    line = [(x0, base)]
    while x < x1:
        gap = rnd.uniform(1, 6)
        w = rnd.uniform(*widths)
        h = rnd.uniform(*tops)
        slope = rnd.uniform(0.6, 1.6)
        line += [(x + gap, base + rnd.uniform(-0.3, 0.6)), (x + gap + slope, base + h), (x + gap + w - slope, base + h),
                 (x + gap + w, base + rnd.uniform(-0.3, 0.6))]
        x += gap + w
    line.append((max(x, x1), base))
    return line

# ------------------------------------------------------------------ layered scenery that follows the camera
def far_layer(a, spr, key='far', order=-10, speed=-35):
    """Distant scenery drifting with the camera like the scene's own hills, drawn in front of them."""
    return a.add(obj(a.uniq('Lointain'), (0, 0), [sprite_comp(a.sprite(key, spr), 'Background', order),
                                                   comp('Parralax', Speed=speed, AdaptColor=False)]))

def mid_layer(a, spr, key='mid', order=-8, speed=-18):
    return a.add(obj(a.uniq('Plan Moyen'), (0, 0), [sprite_comp(a.sprite(key, spr), 'Background', order),
                                                     comp('Parralax', Speed=speed, AdaptColor=False)]))

def back_layer(a, spr, key='back', order=-6):
    """Scenery fixed in the world just behind the arena pieces."""
    return a.scenery(key, spr, order, 'Background')

def fill_below(s, line, bottom, color, grad_to=None):
    ps = [(line[0][0], bottom)] + list(line) + [(line[-1][0], bottom)]
    if grad_to is None:
        s.poly(ps, color)
    else:
        s.vgrad(ps, max(y for _, y in line), bottom, color, grad_to)
    return s

def ridge_stroke(s, line, color, width=0.2):
    s.stroke(line, width, color)
    return s

def tree_pine(s, x, y, h, color, trunk='#4a3222', snow=None):
    s.rect(x - h * 0.05, y, x + h * 0.05, y + h * 0.25, trunk)
    for k in range(3):
        w = h * (0.42 - 0.1 * k)
        y0 = y + h * (0.18 + 0.24 * k)
        s.poly([(x - w, y0), (x + w, y0), (x, y0 + h * 0.42)], shade(color, 0.06 * k))
        if snow:
            s.poly([(x - w * 0.35, y0 + h * 0.27), (x + w * 0.35, y0 + h * 0.27), (x, y0 + h * 0.42)], snow)
    return s

def tree_round(s, x, y, h, color, trunk='#5a3a24'):
    s.rect(x - h * 0.06, y, x + h * 0.06, y + h * 0.55, trunk)
    s.circle((x, y + h * 0.7), h * 0.32, color)
    s.circle((x - h * 0.2, y + h * 0.55), h * 0.22, shade(color, -0.08))
    s.circle((x + h * 0.22, y + h * 0.58), h * 0.24, shade(color, 0.06))
    return s

def palm(s, x, y, h, lean, leaf='#3f8f3a', trunk='#8a6a42'):
    pts_ = [(x + lean * (t ** 1.6) * h * 0.3, y + t * h) for t in [i / 8 for i in range(9)]]
    s.stroke(pts_, h * 0.07, trunk, roundcap=True)
    tx, ty = pts_[-1]
    for k in range(6):
        ang = math.pi * (0.1 + 0.8 * k / 5)
        tip = (tx + h * 0.45 * math.cos(ang) * (1 if k % 2 else 1.1), ty + h * 0.18 * math.sin(ang) - h * 0.12)
        mid = (tx + h * 0.25 * math.cos(ang), ty + h * 0.15)
        s.poly([(tx, ty), mid, tip, (mid[0], mid[1] - h * 0.06)], shade(leaf, 0.05 * (k % 3)))
    s.circle((tx, ty - h * 0.02), h * 0.05, '#6b4a2a')
    return s

def cloud_shape(s, x, y, w, color):
    s.capsule((x - w * 0.5, y), (x + w * 0.5, y), w * 0.22, color)
    s.circle((x - w * 0.15, y + w * 0.18), w * 0.27, color)
    s.circle((x + w * 0.2, y + w * 0.12), w * 0.2, color)
    return s

def stars(s, seed, n, x0, x1, y0, y1, color='#ffffff', rmax=0.09):
    rnd = random.Random(seed)
    for _ in range(n):
        s.circle((rnd.uniform(x0, x1), rnd.uniform(y0, y1)), rnd.uniform(0.03, rmax), alpha(color, rnd.uniform(0.4, 0.95)))
    return s

def building(s, x, y, w, h, color, window='#ffe9a0', lit=0.4, seed=0, roof=None, win=(0.5, 0.7), gap=(0.5, 0.6)):
    s.rect(x, y, x + w, y + h, color)
    if roof: s.rect(x - 0.1, y + h, x + w + 0.1, y + h + 0.3, roof)
    rnd = random.Random(seed)
    ww, wh = win
    cols = max(1, int((w - 0.4) / (ww + gap[0])))
    rows = max(1, int((h - 0.8) / (wh + gap[1])))
    x_off = x + (w - cols * (ww + gap[0]) + gap[0]) / 2
    for i in range(cols):
        for j in range(rows):
            if rnd.random() < lit:
                wx = x_off + i * (ww + gap[0])
                wy = y + 0.6 + j * (wh + gap[1])
                s.rect(wx, wy, wx + ww, wy + wh, window)
    return s

def y_at(line, x):
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / ((x1 - x0) or 1)
    return line[0][1] if x < line[0][0] else line[-1][1]

# ------------------------------------------------------------------ sweepers
STEP = 0.02

def sweeper(a, name, y, spr, collider, pause=2500, cross=300, span=(-40, 40), spin=None, order=8, key=None,
            sprite_pos=(0, 0)):
    """Two deadly pieces that wait out of sight beyond the end walls, one at each end, cross to the middle
    and go back, then wait again: a long stand-off in the open still ends, and neither side is met
    first. `cross` is the steps a piece would take for the whole span; `collider` is a trigger component
    (its isTrigger is set here); with `spin` their pictures turn (roundGo), mirrored, while they travel."""
    v = (span[1] - span[0]) / (cross * STEP)
    collider = dict(collider, isTrigger=True)
    sprite = sprite_comp(a.sprite(key or name.lower().replace(' ', '_'), spr), 'Arena', order)
    for side, start in ((1, span[0]), (-1, span[1])):
        carrier = obj(a.uniq(name), (start, y))
        carrier['components'] = []
        mover(a, carrier, (side * v, 0), cross // 2, (-side * v, 0), cross // 2, pause)
        shape = dict(collider)
        comps = [dict(sprite)]
        if side < 0:  # the mirror image of the left piece
            comps[0]['flipX'] = True
            if 'points' in shape:
                shape['points'] = [[-x, y] for x, y in reversed(shape['points'])]
            if 'offset' in shape:
                shape['offset'] = [-shape['offset'][0], shape['offset'][1]]
        piece = obj(name, (side * sprite_pos[0], sprite_pos[1]), [shape, comp('endgame')], layer=10)
        if spin is not None:  # only the picture turns: the collider rides the carrier's body
            piece['children'] = [obj('Tournant', (0, 0), comps + [comp('roundGo', turnSpeed=side * spin)])]
        else:
            piece['components'] = comps + piece['components']
        carrier['children'] = [piece]
        a.add(carrier)
    return a
