# Arena content generator: writes content/templates/MapN.json and content/sprites/arenas/mapNN/*.json.
import json, math, os, random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')

# Sky colours by template number (start at the top, end at the horizon), for tinting the distant scenery.
def c255(r, g, b): return (r / 255, g / 255, b / 255)
SKY = {
    1: (c255(41, 34, 34), c255(200, 150, 150)), 2: (c255(60, 60, 250), c255(150, 150, 160)),
    3: (c255(60, 60, 250), c255(200, 200, 210)), 4: (c255(50, 140, 50), c255(100, 100, 100)),
    5: (c255(60, 60, 250), c255(200, 200, 210)), 16: ((0.7, 0.7, 0.7), (0.4, 0.4, 0.8)),
    7: (c255(60, 60, 250), c255(200, 200, 210)), 8: ((0.0, 0.4, 0.0), (0.8, 0.8, 0.8)),
    9: (c255(17, 50, 210), c255(200, 100, 210)), 10: (c255(60, 60, 250), c255(200, 200, 210)),
    11: (c255(50, 140, 50), c255(100, 100, 100)), 12: (c255(76, 16, 70), c255(255, 80, 100)),
    13: (c255(50, 140, 50), (0.7, 0.2, 0.5)), 17: ((0.8, 0.1, 0.3), c255(50, 190, 50)),
    15: ((0.6, 0.6, 0.6), (0.7, 0.7, 0.7)), 6: ((0.0, 0.0, 0.3), (0.8, 0.9, 1.0)),
    14: ((0.0, 0.4, 0.0), (0.8, 0.8, 0.8)), 18: (c255(60, 30, 50), c255(150, 100, 100)),
    19: (c255(70, 70, 170), c255(200, 150, 190)), 20: (c255(41, 34, 34), c255(200, 150, 150)),
    21: (c255(100, 100, 100), c255(200, 150, 150)), 22: (c255(60, 60, 250), c255(0, 156, 85)),
    23: ((0.3, 0.2, 0.6), (0.0, 0.63, 0.58)), 24: ((0.3, 0.2, 0.8), (0.8, 0.8, 0.8)),
    25: ((0.7, 0.2, 0.9), (0.0, 0.7, 0.8)), 26: ((0.3, 0.4, 1.0), (0.3, 0.7, 0.2)),
    27: (c255(60, 60, 250), c255(200, 200, 210)), 28: ((0.2, 0.4, 0.9), (0.6, 0.7, 0.9)),
    29: (c255(60, 30, 50), c255(150, 100, 100)), 31: (c255(41, 34, 34), c255(200, 150, 150)),
    30: (c255(60, 60, 250), c255(200, 200, 210)),
}
# Arena index (menu order) by template number.
INDEX = {1: 0, 2: 1, 3: 2, 4: 3, 5: 4, 16: 5, 7: 6, 8: 7, 9: 8, 10: 9, 11: 10, 12: 11, 13: 12, 17: 13, 15: 14,
         6: 15, 14: 16, 18: 17, 19: 18, 20: 19, 21: 20, 22: 22, 23: 23, 24: 24, 25: 25, 26: 26, 27: 27, 28: 28,
         29: 29, 31: 30, 30: 31}


# ------------------------------------------------------------------ colours
def hx(s):
    s = s.lstrip('#')
    if len(s) in (3, 4): s = ''.join(ch * 2 for ch in s)
    return tuple(int(s[i:i + 2], 16) / 255 for i in (0, 2, 4)) + ((int(s[6:8], 16) / 255,) if len(s) == 8 else ())

def col(c):
    if isinstance(c, str): c = hx(c)
    c = [max(0.0, min(1.0, float(v))) for v in c]
    if len(c) == 3 or c[3] >= 0.999:
        return '#%02x%02x%02x' % tuple(round(v * 255) for v in c[:3])
    return '#%02x%02x%02x%02x' % tuple(round(v * 255) for v in c[:4])

def rgb(c): return hx(c) if isinstance(c, str) else tuple(c)

def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    n = min(len(a), len(b), 3)
    out = tuple(a[i] + (b[i] - a[i]) * t for i in range(n))
    if len(a) == 4: out += (a[3],)
    return out

def shade(c, k):  # k < 0 darker, k > 0 lighter
    return mix(c, (0, 0, 0), -k) if k < 0 else mix(c, (1, 1, 1), k)

def alpha(c, a): return tuple(rgb(c)[:3]) + (a,)

def r(v): return round(v, 3)

def pts(ps): return [[r(x), r(y)] for x, y in ps]


# ------------------------------------------------------------------ sprites
class Sprite:
    def __init__(self): self.shapes = []

    def _paint(self, d, color=None, grad=None, outline=None):
        if grad:
            (f, t, c0, c1) = grad
            d['gradient'] = {'from': [r(f[0]), r(f[1])], 'to': [r(t[0]), r(t[1])], 'colors': [col(c0), col(c1)]}
        else:
            d['color'] = col(color if color is not None else (1, 1, 1))
        if outline: d['outline'] = {'width': outline[0], 'color': col(outline[1])}
        return d

    def poly(self, ps, color=None, grad=None, outline=None):
        self.shapes.append(self._paint({'type': 'polygon', 'points': pts(ps)}, color, grad, outline)); return self

    def circle(self, c, rad, color=None, grad=None, outline=None):
        self.shapes.append(self._paint({'type': 'circle', 'center': [r(c[0]), r(c[1])], 'radius': r(rad)},
                                       color, grad, outline)); return self

    def capsule(self, a, b, rad, color=None, grad=None, outline=None):
        self.shapes.append(self._paint({'type': 'capsule', 'a': [r(a[0]), r(a[1])], 'b': [r(b[0]), r(b[1])],
                                        'radius': r(rad)}, color, grad, outline)); return self

    def stroke(self, ps, width, color, closed=False, roundcap=False):
        d = {'type': 'stroke', 'points': pts(ps), 'width': r(width), 'color': col(color)}
        if closed: d['closed'] = True
        if roundcap: d['cap'] = 'round'
        self.shapes.append(d); return self

    def rect(self, x0, y0, x1, y1, color=None, grad=None, outline=None):
        return self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], color, grad, outline)

    def vgrad(self, ps, top, bottom, c_top, c_bottom, outline=None):
        return self.poly(ps, grad=((0, top), (0, bottom), c_top, c_bottom), outline=outline)

    def extend(self, other, dx=0, dy=0):
        for s in other.shapes:
            s = json.loads(json.dumps(s))
            for k in ('points',):
                if k in s: s[k] = [[r(x + dx), r(y + dy)] for x, y in s[k]]
            for k in ('center', 'a', 'b'):
                if k in s: s[k] = [r(s[k][0] + dx), r(s[k][1] + dy)]
            if 'gradient' in s:
                g = s['gradient']
                g['from'] = [r(g['from'][0] + dx), r(g['from'][1] + dy)]
                g['to'] = [r(g['to'][0] + dx), r(g['to'][1] + dy)]
            self.shapes.append(s)
        return self

    def json(self): return {'shapes': self.shapes}


# ------------------------------------------------------------------ shape helpers
def circle_pts(cx, cy, rad, n=20, a0=0.0):
    return [(cx + rad * math.cos(a0 + 2 * math.pi * i / n), cy + rad * math.sin(a0 + 2 * math.pi * i / n)) for i in range(n)]

def arc_pts(cx, cy, rad, a0, a1, n=12):
    return [(cx + rad * math.cos(a0 + (a1 - a0) * i / n), cy + rad * math.sin(a0 + (a1 - a0) * i / n)) for i in range(n + 1)]

def ridge(x0, x1, base, amp, seed, step=2.0, smooth=2):
    """A hill line from x0 to x1 around `base`: a list of (x, y)."""
    rnd = random.Random(seed)
    n = max(2, int((x1 - x0) / step))
    ys = [rnd.uniform(-1, 1) for _ in range(n + 1)]
    for _ in range(smooth):
        ys = [(ys[max(i - 1, 0)] + 2 * ys[i] + ys[min(i + 1, n)]) / 4 for i in range(n + 1)]
    m = max(abs(v) for v in ys) or 1
    return [(x0 + (x1 - x0) * i / n, base + amp * ys[i] / m) for i in range(n + 1)]

def hills(line, bottom):
    """A filled silhouette under a ridge line."""
    return [(line[0][0], bottom)] + line + [(line[-1][0], bottom)]

def spikes_pts(x0, x1, y, h, n, up=True):
    """One polygon of n teeth along a base line."""
    w = (x1 - x0) / n
    s = 1 if up else -1
    ps = [(x0, y)]
    for i in range(n):
        ps.append((x0 + w * (i + 0.5), y + s * h))
        ps.append((x0 + w * (i + 1), y))
    if not up: ps.reverse()
    return ps

def gear_pts(rad, teeth, depth, a0=0.0):
    ps = []
    for i in range(teeth * 2):
        a = a0 + math.pi * i / teeth
        rr = rad if i % 2 == 0 else rad - depth
        ps.append((rr * math.cos(a), rr * math.sin(a)))
    return ps

def saw_pts(rad, teeth, depth):
    ps = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        b = 2 * math.pi * (i + 0.7) / teeth
        ps.append(((rad - depth) * math.cos(a), (rad - depth) * math.sin(a)))
        ps.append((rad * math.cos(b), rad * math.sin(b)))
    return ps

def offset_pts(ps, dx, dy): return [(x + dx, y + dy) for x, y in ps]


# ------------------------------------------------------------------ objects
def comp(kind, **fields):
    d = {'type': kind}
    d.update(fields)
    return d

def obj(name, pos=(0, 0), components=(), children=(), tag=None, layer=None, rot=None, scale=None, active=None):
    d = {'name': name}
    if tag: d['tag'] = tag
    if layer is not None: d['layer'] = layer
    if active is not None: d['active'] = active
    d['position'] = [r(pos[0]), r(pos[1])] + ([r(pos[2])] if len(pos) > 2 else [])
    if rot: d['rotation'] = r(rot)
    if scale: d['scale'] = [r(s) for s in scale]
    if components: d['components'] = list(components)
    if children: d['children'] = list(children)
    return d

def sprite_comp(name, layer='Arena', order=0, color=None):
    d = comp('SpriteRenderer', sprite=name, sortingLayerName=layer, sortingOrder=order)
    if color: d['color'] = [r(v) for v in color]
    return d


class Arena:
    """Collects the objects and sprites of one arena template."""

    def __init__(self, n, comment):
        self.n = n
        self.comment = comment
        self.children = []
        self.sprites = {}
        self.sky_top, self.sky_bottom = SKY[n]
        self.count = {}

    def uniq(self, base):
        k = self.count.get(base, 0)
        self.count[base] = k + 1
        return base if k == 0 else '%s %d' % (base, k + 1)

    def sprite(self, key, spr):
        base = 'arenas/map%02d/%s' % (self.n, key)
        name, k = base, 1
        while name in self.sprites and self.sprites[name].json() != spr.json():
            k += 1
            name = '%s_%d' % (base, k)
        self.sprites[name] = spr
        return name

    def haze(self, c, t):
        """A colour pushed towards the horizon colour, for distance."""
        return mix(c, self.sky_bottom, t)

    def add(self, o, parent=None):
        (parent if parent is not None else self.children).append(o)
        return o

    # --- pieces without physics
    def scenery(self, key, spr, order=0, layer='Background', pos=(0, 0), name=None):
        return self.add(obj(self.uniq(name or key.replace('_', ' ').title()), pos,
                            [sprite_comp(self.sprite(key, spr), layer, order)]))

    # --- solid pieces: the sprite and the collider share the outline
    def solid(self, name, ps, spr, tag='sol', layer=10, order=0, friction=0.6, bounciness=0.0, pos=(0, 0),
              extra=(), body=None, sprite_key=None):
        comps = [sprite_comp(self.sprite(sprite_key or name.lower().replace(' ', '_'), spr), 'Arena', order)]
        if body: comps.append(comp('Rigidbody2D', bodyType=body))
        c = comp('PolygonCollider2D', points=pts(ps), friction=friction)
        if bounciness: c['bounciness'] = bounciness
        comps.append(c)
        comps.extend(extra)
        return self.add(obj(self.uniq(name), pos, comps, tag=tag, layer=layer))

    def write(self):
        root = {'name': 'Map%d' % self.n, 'position': [0, 0], 'children': self.children}
        path = '%s/templates/Map%d.json' % (ROOT, self.n)
        with open(path, 'w') as f:
            f.write(dump_template(root, self.comment))
        d = '%s/sprites/arenas/map%02d' % (ROOT, self.n)
        os.makedirs(d, exist_ok=True)
        for old in os.listdir(d):
            os.remove(os.path.join(d, old))
        for name, spr in self.sprites.items():
            with open('%s/sprites/%s.json' % (ROOT, name), 'w') as f:
                f.write(dump_sprite(spr.json()))


def dump_sprite(j):
    lines = ['{"shapes": [']
    for i, s in enumerate(j['shapes']):
        lines.append('  ' + json.dumps(s, separators=(', ', ': ')) + (',' if i + 1 < len(j['shapes']) else ''))
    lines.append(']}')
    return '\n'.join(lines) + '\n'

def dump_template(root, comment):
    kids = root['children']
    head = {k: v for k, v in root.items() if k != 'children'}
    out = ['{"comment": %s,' % json.dumps(comment), ' "root": ' + json.dumps(head)[:-1] + ', "children": [']
    for i, c in enumerate(kids):
        out.append('  ' + json.dumps(c, separators=(', ', ': ')) + (',' if i + 1 < len(kids) else ''))
    out.append(' ]}}')
    return '\n'.join(out) + '\n'
