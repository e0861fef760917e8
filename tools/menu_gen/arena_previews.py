# Menu arena previews drawn from the arenas' own content: the sky of the arena table, the fight scene's
# backdrop and the arena template's sprites, framed as the fight camera sees them at the start of a round.
#
#   python3 tools/menu_gen/arena_previews.py          rewrites content/sprites/menu/arena_00..31.json
#
# The arena table (template and sky per index, extras) is content/arenas.json, as the game reads it, so
# the previews follow it; an index without a table row or template gets menu_sprites.arena()'s drawing.
import copy, json, math, os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
CONTENT = os.path.join(ROOT, 'content')
ARENAS = os.path.join(CONTENT, 'arenas.json')

W, H, CORNER = 4.4, 2.4, 0.12   # the preview inside menu/arena_frame
VIEW_CENTER = (0.0, 2.5)          # where the fight camera settles once the round starts
VIEW_SCALE = W / 44.0             # 44 x 24 world units of playfield fill the preview
MIN_SIZE = 0.02                   # shapes smaller than this (preview units, ~1 px in the menu) are dropped
TOLERANCE = 0.004                 # outline simplification, preview units
BUDGET = 14000                    # bytes per preview file; the menu loads all 32 before its first frame


class ContentError(Exception):
    pass


# ---------------------------------------------------------------- the arena table

_EXTRAS = {'none': 'None', 'cloudsAndSun': 'CloudsAndSun', 'cloudsAndSunShifted': 'CloudsAndSunShifted',
           'cloudsOnly': 'CloudsOnly', 'raiseBoundary2': 'RaiseBoundary2', 'tallBackdrop': 'TallBackdrop',
           'noBoundaries': 'NoBoundaries'}


def _colour(value, where):
    if isinstance(value, dict) and 'rgb255' in value:
        return [int(v) / 255 for v in value['rgb255']] + [1.0]
    if isinstance(value, list) and len(value) == 3:
        return [float(v) for v in value] + [1.0]
    raise ContentError('%s: cannot read the colour %r' % (where, value))


def arena_table(path=ARENAS):
    """Index -> (map number, sky start, sky end, extra) or None, as content/arenas.json lists them."""
    try:
        with open(path) as f:
            table = json.load(f)
    except (OSError, ValueError) as e:
        raise ContentError('%s: cannot read the arena table (%s)' % (path, e))
    arenas = table.get('arenas') if isinstance(table, dict) else None
    if not isinstance(arenas, list) or len(arenas) != 32:
        raise ContentError('%s: /arenas must list 32 arenas' % path)
    rows = []
    for i, r in enumerate(arenas):
        where = '%s: /arenas/%d' % (path, i)
        if r is None:
            rows.append(None)
            continue
        extra = _EXTRAS.get(r.get('extra', 'none'))
        if not isinstance(r.get('map'), int) or extra is None:
            raise ContentError('%s: needs a whole "map" and a known "extra"' % where)
        rows.append((r['map'], _colour(r.get('skyStart'), where + '/skyStart'),
                     _colour(r.get('skyEnd'), where + '/skyEnd'), extra))
    tall = table.get('tallBackdrop')
    backdrop = None
    if tall:
        backdrop = ([float(v) for v in tall['scale']], [float(v) for v in tall['position']])
    return rows, backdrop


# ---------------------------------------------------------------- affine maps, as the renderer's

def mul(m, n):
    a, b, c, d, tx, ty = m
    e, f, g, h, ux, uy = n
    return (a * e + c * f, b * e + d * f, a * g + c * h, b * g + d * h, a * ux + c * uy + tx, b * ux + d * uy + ty)


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


def local(o):
    pos = o.get('position', [0, 0])
    sc = o.get('scale', [1, 1])
    r = math.radians(o.get('rotation', 0))
    cs, sn = math.cos(r), math.sin(r)
    return (cs * sc[0], sn * sc[0], -sn * sc[1], cs * sc[1], pos[0], pos[1])


def det(m):
    return m[0] * m[3] - m[1] * m[2]


def conformal(m):
    return abs(m[0] - m[3]) < 1e-9 and abs(m[1] + m[2]) < 1e-9 or abs(m[0] + m[3]) < 1e-9 and abs(m[1] - m[2]) < 1e-9


# ---------------------------------------------------------------- scene: templates expanded, renderers listed

_json_cache = {}


def load_json(rel):
    if rel not in _json_cache:
        path = os.path.join(CONTENT, rel)
        try:
            with open(path) as f:
                _json_cache[rel] = json.load(f)
        except (OSError, ValueError) as e:
            raise ContentError('%s: %s' % (rel, e))
    return _json_cache[rel]


def find_child(o, path):
    for part in path.split('/') if path else []:
        o = next((c for c in o.get('children', []) if c.get('name') == part), None)
        if o is None:
            return None
    return o


def apply_override(o, change, where):
    for key in ('name', 'tag', 'layer', 'active', 'position', 'rotation', 'scale'):
        if key in change:
            o[key] = change[key]
    for key, fields in change.get('components', {}).items():
        m = re.fullmatch(r'(\w+)(?:\[(\d+)\])?', key)
        same = [c for c in o.get('components', []) if m and c.get('type') == m.group(1)]
        k = int(m.group(2) or 0) if m else 0
        if k >= len(same):
            raise ContentError('%s/components/%s: no such component' % (where, key))
        same[k].update(fields)
    o.setdefault('components', []).extend(copy.deepcopy(change.get('addComponents', [])))
    o.setdefault('children', []).extend(copy.deepcopy(change.get('addChildren', [])))


def expand(o, where, depth=0):
    """The object with every template instance inside it replaced by the template's objects."""
    if depth > 16:
        raise ContentError('%s: templates nest too deep' % where)
    if 'template' in o:
        name = o['template']
        root = copy.deepcopy(load_json('templates/%s.json' % name).get('root'))
        if not isinstance(root, dict):
            raise ContentError('templates/%s.json: a template needs a "root" object' % name)
        root = expand(root, 'templates/%s.json/root' % name, depth + 1)
        apply_override(root, {k: v for k, v in o.items() if k not in ('template', 'overrides')}, where)
        for path, change in o.get('overrides', {}).items():
            target = find_child(root, path)
            if target is None:
                raise ContentError('%s/overrides/%s: template %s has no such child' % (where, path, name))
            apply_override(target, change, '%s/overrides/%s' % (where, path))
            target['children'] = [expand(c, where, depth + 1) for c in target.get('children', [])]
        return root
    o = dict(o)
    o['children'] = [expand(c, '%s/children/%d' % (where, i), depth + 1) for i, c in enumerate(o.get('children', []))]
    return o


def renderers(o, parent, out, tint_of=None):
    """(affine, SpriteRenderer fields, tint) for every enabled renderer of an active object, in scene order."""
    if not o.get('active', True):
        return
    m = mul(parent, local(o))
    for c in o.get('components', []):
        if c.get('type') == 'SpriteRenderer' and c.get('enabled', True) and c.get('sprite'):
            tint = c.get('color', [1, 1, 1, 1])
            if tint_of:
                tint = tint_of(o, tint)
            out.append((m, c, tint))
    for ch in o.get('children', []):
        renderers(ch, m, out, tint_of)


# ---------------------------------------------------------------- colours

def parse_colour(c, where):
    if isinstance(c, str) and c.startswith('#') and len(c) in (4, 7, 9):
        h = c[1:]
        if len(h) == 3:
            h = ''.join(ch * 2 for ch in h)
        try:
            v = [int(h[i:i + 2], 16) / 255 for i in range(0, len(h), 2)]
        except ValueError:
            raise ContentError('%s: bad colour %r' % (where, c))
        return v + [1.0] * (4 - len(v))
    if isinstance(c, list) and len(c) in (3, 4):
        return [float(x) for x in c] + [1.0] * (4 - len(c))
    raise ContentError('%s: bad colour %r' % (where, c))


def hexc(v):
    q = [max(0, min(255, round(x * 255))) for x in v]
    return '#%02x%02x%02x' % tuple(q[:3]) + ('' if q[3] >= 255 else '%02x' % q[3])


def tinted(c, tint):
    return [a * b for a, b in zip(c, tint)]


def lerp(a, b, t):
    t = max(0.0, min(1.0, t))
    return [x + (y - x) * t for x, y in zip(a, b)]


def paint_of(s, where):
    if 'gradient' in s:
        g = s['gradient']
        return ('grad', tuple(g['from']), tuple(g['to']), parse_colour(g['colors'][0], where + '/gradient/colors/0'),
                parse_colour(g['colors'][1], where + '/gradient/colors/1'))
    return ('flat', parse_colour(s.get('color', [1, 1, 1, 1]), where + '/color'))


def move_paint(p, m, tint):
    """The paint seen through the map m and tinted: a linear gradient stays linear under any affine map."""
    if p[0] == 'flat':
        return ('flat', tinted(p[1], tint))
    _, f, t, c0, c1 = p
    ax, ay = t[0] - f[0], t[1] - f[1]
    l2 = ax * ax + ay * ay
    if l2 < 1e-12:
        return ('flat', tinted(c0, tint))
    ux, uy = ax / l2, ay / l2
    k = -(ux * f[0] + uy * f[1])
    a, b, c, d, tx, ty = m
    dt = det(m)
    vx, vy = (d * ux - b * uy) / dt, (-c * ux + a * uy) / dt
    k2 = k - (vx * tx + vy * ty)
    v2 = vx * vx + vy * vy
    f2 = (-k2 * vx / v2, -k2 * vy / v2)
    return ('grad', f2, (f2[0] + vx / v2, f2[1] + vy / v2), tinted(c0, tint), tinted(c1, tint))


def invisible(p):
    return p[1][3] <= 0.004 if p[0] == 'flat' else p[3][3] <= 0.004 and p[4][3] <= 0.004


# ---------------------------------------------------------------- the clip region and clipping

def rounded_rect(w, h, r, seg=4):
    pts = []
    for cx, cy, a0 in [(w / 2 - r, h / 2 - r, 0), (-w / 2 + r, h / 2 - r, 90), (-w / 2 + r, -h / 2 + r, 180),
                       (w / 2 - r, -h / 2 + r, 270)]:
        for i in range(seg + 1):
            a = math.radians(a0 + 90 * i / seg)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


CLIP = rounded_rect(W, H, CORNER)  # convex, counter-clockwise
# Each edge as an inward unit normal and offset: inside when n.p - k >= 0.
CLIP_EDGES = []
for _i in range(len(CLIP)):
    (_x0, _y0), (_x1, _y1) = CLIP[_i], CLIP[(_i + 1) % len(CLIP)]
    _n = (-(_y1 - _y0), _x1 - _x0)
    _l = math.hypot(*_n)
    CLIP_EDGES.append(((_n[0] / _l, _n[1] / _l), (_n[0] * _x0 + _n[1] * _y0) / _l))


def inside(points, margin=0.0):
    return all(n[0] * p[0] + n[1] * p[1] - k >= margin for p in points for n, k in CLIP_EDGES)


def bbox(points, pad=0.0):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def off_frame(box):
    return box[2] < -W / 2 or box[0] > W / 2 or box[3] < -H / 2 or box[1] > H / 2


def clip_polygon(points):
    """Sutherland-Hodgman against the convex frame."""
    out = list(points)
    for n, k in CLIP_EDGES:
        if not out:
            break
        src, out = out, []
        for i, q in enumerate(src):
            p = src[i - 1]
            dp, dq = n[0] * p[0] + n[1] * p[1] - k, n[0] * q[0] + n[1] * q[1] - k
            if dq >= 0:
                if dp < 0:
                    out.append(_cut(p, q, dp, dq))
                out.append(q)
            elif dp >= 0:
                out.append(_cut(p, q, dp, dq))
    return out


def _cut(p, q, dp, dq):
    t = dp / (dp - dq)
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def clip_polyline(points, closed):
    """Cyrus-Beck on each segment; the pieces left inside, joined where they meet."""
    pts = list(points) + ([points[0]] if closed else [])
    pieces, cur = [], []
    for p, q in zip(pts, pts[1:]):
        t0, t1 = 0.0, 1.0
        for n, k in CLIP_EDGES:
            dp = n[0] * p[0] + n[1] * p[1] - k
            dd = n[0] * (q[0] - p[0]) + n[1] * (q[1] - p[1])
            if abs(dd) < 1e-12:
                if dp < 0:
                    t0, t1 = 1.0, 0.0
                continue
            t = -dp / dd
            if dd > 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
        if t0 >= t1:
            if cur:
                pieces.append(cur)
            cur = []
            continue
        a = (p[0] + (q[0] - p[0]) * t0, p[1] + (q[1] - p[1]) * t0)
        b = (p[0] + (q[0] - p[0]) * t1, p[1] + (q[1] - p[1]) * t1)
        if cur and t0 == 0.0:
            cur.append(b)
        else:
            if cur:
                pieces.append(cur)
            cur = [a, b]
        if t1 < 1.0:
            pieces.append(cur)
            cur = []
    if cur:
        pieces.append(cur)
    return pieces


# ---------------------------------------------------------------- outlines as the loader accepts them

def area2(poly):
    n = len(poly)
    return sum(poly[i][0] * poly[(i + 1) % n][1] - poly[(i + 1) % n][0] * poly[i][1] for i in range(n))


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _segments_cross(a, b, c, d):
    d1, d2, d3, d4 = _cross(c, d, a), _cross(c, d, b), _cross(a, b, c), _cross(a, b, d)
    return ((d1 > 0 > d2) or (d1 < 0 < d2)) and ((d3 > 0 > d4) or (d3 < 0 < d4))


def triangulates(poly):
    """Mirrors the sprite loader's ear clipping: False where it would reject the outline."""
    n = len(poly)
    if n < 3:
        return False
    area = area2(poly)
    if abs(area) <= 1e-9:
        return False
    for i in range(n):
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            if _segments_cross(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n]):
                return False
    ring = list(range(n)) if area > 0 else list(range(n - 1, -1, -1))
    guard = 0
    while len(ring) > 3 and guard < 4 * n * n:
        guard += 1
        m, clipped = len(ring), False
        for k in range(m):
            ia, ib, ic = ring[k - 1], ring[k], ring[(k + 1) % m]
            a, b, c = poly[ia], poly[ib], poly[ic]
            turn = _cross(a, b, c)
            if turn < 0:
                continue
            if turn == 0:
                del ring[k]
                clipped = True
                break
            if any(q not in (ia, ib, ic) and _cross(a, b, poly[q]) >= 0 and _cross(b, c, poly[q]) >= 0
                   and _cross(c, a, poly[q]) >= 0 for q in ring):
                continue
            del ring[k]
            clipped = True
            break
        if not clipped:
            return False
    return True


def rounded(points, digits=3):
    out = []
    for p in points:
        q = (round(p[0], digits), round(p[1], digits))
        if not out or q != out[-1]:
            out.append(q)
    while len(out) > 1 and out[0] == out[-1]:
        out.pop()
    return out


def _dp(points, tol):
    if len(points) < 3:
        return list(points)
    (x0, y0), (x1, y1) = points[0], points[-1]
    dx, dy = x1 - x0, y1 - y0
    l = math.hypot(dx, dy)
    best, idx = -1.0, 0
    for i in range(1, len(points) - 1):
        px, py = points[i]
        dist = abs(dy * (px - x0) - dx * (py - y0)) / l if l > 1e-12 else math.hypot(px - x0, py - y0)
        if dist > best:
            best, idx = dist, i
    if best <= tol:
        return [points[0], points[-1]]
    return _dp(points[:idx + 1], tol)[:-1] + _dp(points[idx:], tol)


def simplify_ring(points, tol):
    if len(points) <= 4 or tol <= 0:
        return list(points)
    far = max(range(len(points)), key=lambda i: (points[i][0] - points[0][0]) ** 2 + (points[i][1] - points[0][1]) ** 2)
    a = _dp(points[:far + 1], tol)
    b = _dp(points[far:] + [points[0]], tol)
    return a[:-1] + b[:-1]


def simplify_line(points, tol):
    return _dp(list(points), tol) if tol > 0 else list(points)


# ---------------------------------------------------------------- sprite shapes into preview shapes

def circle_pts(c, r, m=None, n=None):
    n = n or max(12, min(64, int(2 * math.pi * r * (math.sqrt(abs(det(m))) if m else 1) / 0.02)))
    pts = [(c[0] + r * math.cos(2 * math.pi * i / n), c[1] + r * math.sin(2 * math.pi * i / n)) for i in range(n)]
    return [apply(m, p) for p in pts] if m else pts


def capsule_pts(a, b, r, m):
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    n = max(6, min(32, int(math.pi * r * math.sqrt(abs(det(m))) / 0.02)))
    pts = []
    for centre, start in ((b, ang - math.pi / 2), (a, ang + math.pi / 2)):
        pts += [(centre[0] + r * math.cos(start + math.pi * i / n), centre[1] + r * math.sin(start + math.pi * i / n))
                for i in range(n + 1)]
    return [apply(m, p) for p in pts]


def quads(points, width):
    h = width / 2
    out = []
    for p, q in zip(points, points[1:]):
        dx, dy = q[0] - p[0], q[1] - p[1]
        l = math.hypot(dx, dy)
        if l < 1e-9:
            continue
        nx, ny = -dy / l * h, dx / l * h
        out.append([(p[0] + nx, p[1] + ny), (p[0] - nx, p[1] - ny), (q[0] - nx, q[1] - ny), (q[0] + nx, q[1] + ny)])
    return out


class Preview:
    """Shapes in preview units, clipped to the frame, small ones dropped."""

    def __init__(self, min_size=MIN_SIZE):
        self.shapes = []
        self.min_size = min_size
        self.where = ''

    def add(self, **shape):
        shape['where'] = self.where
        self.shapes.append(shape)

    def polygon(self, pts, paint, outline=None):
        if invisible(paint) and not outline:
            return
        box = bbox(pts, outline[0] / 2 if outline else 0)
        if off_frame(box) or max(box[2] - box[0], box[3] - box[1]) < self.min_size:
            return
        if inside(pts, outline[0] / 2 if outline else 0):
            self.add(kind='polygon', points=pts, paint=paint, outline=outline)
            return
        if not invisible(paint):
            cut = clip_polygon(pts)
            if abs(area2(cut)) > 1e-6:  # a shape grazing the frame leaves a sliver of no area
                self.add(kind='polygon', points=cut, paint=paint, outline=None)
        if outline:
            self.stroke(pts, outline[0], ('flat', outline[1]), closed=True)

    def stroke(self, pts, width, paint, closed=False, cap=None):
        if invisible(paint):
            return
        box = bbox(pts, width / 2)
        if off_frame(box) or max(box[2] - box[0], box[3] - box[1]) < self.min_size:
            return
        if inside(pts, width / 2):
            self.add(kind='stroke', points=pts, paint=paint, width=width, closed=closed, cap=cap)
        elif width / 2 <= 0.02:
            for piece in clip_polyline(pts, closed):
                self.add(kind='stroke', points=piece, paint=paint, width=width, closed=False, cap=None)
        else:
            for q in quads(list(pts) + ([pts[0]] if closed else []), width):
                cut = clip_polygon(q)
                if abs(area2(cut)) > 1e-6:
                    self.add(kind='polygon', points=cut, paint=paint, outline=None)

    def sprite(self, sprite, m, tint, where):
        scale = math.sqrt(abs(det(m)))
        if scale < 1e-9:
            return
        shapes = sprite.get('shapes') if isinstance(sprite, dict) else None
        if not isinstance(shapes, list):
            raise ContentError('%s: expected {"shapes": [...]}' % where)
        for i, s in enumerate(shapes):
            at = self.where = '%s/shapes/%d' % (where, i)
            try:
                self.shape(s, m, tint, scale, at)
            except (KeyError, TypeError, IndexError, ValueError, ZeroDivisionError) as e:
                raise ContentError('%s: cannot read this shape (%s: %s)' % (at, type(e).__name__, e))

    def shape(self, s, m, tint, scale, at):
        kind = s.get('type')
        paint = move_paint(paint_of(s, at), m, tint)
        outline = None
        if 'outline' in s:
            o = s['outline']
            outline = (o['width'] * scale, tinted(parse_colour(o.get('color', [0, 0, 0, 1]), at + '/outline'), tint))
        if kind == 'polygon':
            self.polygon([apply(m, p) for p in s['points']], paint, outline)
        elif kind == 'circle':
            c, r = apply(m, s.get('center', [0, 0])), s['radius'] * scale
            pad = r / math.cos(math.pi / 16) + (outline[0] / 2 if outline else 0)
            if conformal(m) and inside(circle_pts(c, pad, n=16)) and 2 * r >= self.min_size:
                self.add(kind='circle', center=c, radius=r, paint=paint, outline=outline)
            else:
                self.polygon(circle_pts(s.get('center', [0, 0]), s['radius'], m), paint, outline)
        elif kind == 'capsule':
            a, b, r = apply(m, s['a']), apply(m, s['b']), s['radius'] * scale
            pad = r / math.cos(math.pi / 16) + (outline[0] / 2 if outline else 0)
            if conformal(m) and inside(circle_pts(a, pad, n=16) + circle_pts(b, pad, n=16)):
                box = bbox([a, b], r)
                if max(box[2] - box[0], box[3] - box[1]) >= self.min_size:
                    self.add(kind='capsule', a=a, b=b, radius=r, paint=paint, outline=outline)
            else:
                self.polygon(capsule_pts(s['a'], s['b'], s['radius'], m), paint, outline)
        elif kind == 'stroke':
            pts = [apply(m, p) for p in s['points']]
            self.stroke(pts, s['width'] * scale, paint, s.get('closed', False), s.get('cap'))
        else:
            raise ContentError('%s/type: unknown shape type %r' % (at, kind))


# ---------------------------------------------------------------- writing

def _num(v):
    v = round(v, 3)
    return 0.0 if v == 0 else v


def _pt(p):
    return [_num(p[0]), _num(p[1])]


def _paint_json(d, paint):
    if paint[0] == 'flat':
        d['color'] = hexc(paint[1])
    else:
        d['gradient'] = {'from': _pt(paint[1]), 'to': _pt(paint[2]), 'colors': [hexc(paint[3]), hexc(paint[4])]}
    return d


def shape_json(s, tol):
    """One preview shape as sprite JSON, or None when simplifying leaves nothing the loader takes."""
    kind = s['kind']
    if kind == 'polygon':
        full = rounded(s['points'])
        pts = rounded(simplify_ring(full, tol))
        if not triangulates(pts):
            pts = full
            if not triangulates(pts):
                return None
        d = {'type': 'polygon', 'points': [_pt(p) for p in pts]}
    elif kind == 'circle':
        d = {'type': 'circle', 'center': _pt(s['center']), 'radius': _num(max(s['radius'], 0.001))}
    elif kind == 'capsule':
        d = {'type': 'capsule', 'a': _pt(s['a']), 'b': _pt(s['b']), 'radius': _num(max(s['radius'], 0.001))}
    else:
        pts = rounded(simplify_line(s['points'], tol))
        if len(pts) < 2:
            return None
        d = {'type': 'stroke', 'points': [_pt(p) for p in pts], 'width': _num(max(s['width'], 0.001))}
        if s['closed'] and len(pts) > 2:
            d['closed'] = True
        if s['cap']:
            d['cap'] = s['cap']
    _paint_json(d, s['paint'])
    if s.get('outline'):
        d['outline'] = {'width': _num(max(s['outline'][0], 0.001)), 'color': hexc(s['outline'][1])}
    return d


def dumps(shapes):
    return '{"shapes": [\n' + ',\n'.join(json.dumps(s, separators=(',', ':')) for s in shapes) + '\n]}\n'


# ---------------------------------------------------------------- one arena

def _duel_object(duel, name):
    return next((o for o in duel.get('objects', []) if o.get('name') == name), None)


def _template_name(duel, number):
    gb = _duel_object(duel, 'GameBegin')
    for c in (gb or {}).get('components', []):
        ref = c.get('Map%d' % number) if c.get('type') == 'GameBegin' else None
        if isinstance(ref, dict) and isinstance(ref.get('template'), str):
            return ref['template']
    return 'Map%d' % number


def _sky(duel, start, end, backdrop, view):
    """The fight scene's backdrop line, coloured for this arena, as a gradient quad."""
    fond = _duel_object(duel, 'Fond')
    line = next((c for c in (fond or {}).get('components', []) if c.get('type') == 'LineRenderer'), None)
    if not line or len(line.get('positions', [])) < 2:
        raise ContentError('scenes/duel.json: no "Fond" object with a LineRenderer of two points (the sky)')
    o = dict(fond)
    if backdrop:
        o['scale'], o['position'] = backdrop
    m = mul(view, local(o))
    p0, p1 = line['positions'][0][:2], line['positions'][-1][:2]
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    l = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / l, dx / l
    w0, w1 = line.get('startWidth', 1) / 2, line.get('endWidth', 1) / 2
    quad = [(p0[0] + nx * w0, p0[1] + ny * w0), (p1[0] + nx * w1, p1[1] + ny * w1),
            (p1[0] - nx * w1, p1[1] - ny * w1), (p0[0] - nx * w0, p0[1] - ny * w0)]
    paint = move_paint(('grad', tuple(p0), tuple(p1), start, end), m, [1, 1, 1, 1])
    return [apply(m, p) for p in quad], paint, line


def layer_order():
    return load_json('project.json').get('sortingLayers', [])


def preview(index, table=None, min_size=MIN_SIZE):
    """The preview of arena index as a Preview, or None when the index has no arena or no template."""
    rows, backdrop = table or arena_table()
    row = rows[index]
    if row is None:
        return None
    number, start, end, extra = row
    duel = load_json('scenes/duel.json')
    name = _template_name(duel, number)
    if not os.path.isfile(os.path.join(CONTENT, 'templates', name + '.json')):
        return None
    view = (VIEW_SCALE, 0, 0, VIEW_SCALE, -VIEW_CENTER[0] * VIEW_SCALE, -VIEW_CENTER[1] * VIEW_SCALE)
    layers = layer_order()

    def layer_of(r):
        n = r.get('sortingLayerName', 'Default')
        return layers.index(n) if n in layers else (layers.index('Default') if 'Default' in layers else 0)

    out = Preview(min_size)
    camera = next((c for c in (_duel_object(duel, 'Main Camera') or {}).get('components', [])
                   if c.get('type') == 'Camera'), {})
    sky_pts, sky_paint, sky_line = _sky(duel, start, end, backdrop if extra == 'TallBackdrop' else None, view)
    if not all(_point_in(sky_pts, p) for p in CLIP):
        out.polygon(list(CLIP), ('flat', parse_colour(camera.get('backgroundColor', [0, 0, 0, 1]), 'duel camera')))

    items = [(layer_of(sky_line), sky_line.get('sortingOrder', 0), 0, ('sky',))]
    on = {'CloudsAndSun': {'Nuages', 'Soleil'}, 'CloudsAndSunShifted': {'Nuages', 'Soleil'},
          'CloudsOnly': {'Nuages'}}.get(extra, set())

    def adapt(o, tint):
        # Parralax.Colorisation: the hills take the sky's start colour.
        for c in o.get('components', []):
            if c.get('type') == 'Parralax' and c.get('AdaptColor') and c.get('Background'):
                return start
        return tint

    found = []
    for o in duel.get('objects', []):
        if 'template' in o:
            continue  # fighters and the HUD: not part of the arena's look
        o = dict(o)
        if o.get('name') in on:
            o['active'] = True
        renderers(expand(o, 'scenes/duel.json'), view, found, adapt)
    found = [f for f in found if f[1].get('sortingLayerName') == 'Background']
    arena = expand({'template': name}, 'scenes/duel.json/GameBegin/Map%d' % number)
    renderers(arena, view, found, adapt)
    for seq, (m, r, tint) in enumerate(found, 1):
        items.append((layer_of(r), r.get('sortingOrder', 0), seq, ('sprite', m, r, tint)))
    items.sort(key=lambda it: it[:3])

    for _, _, _, what in items:
        if what[0] == 'sky':
            out.where = 'scenes/duel.json: Fond'
            out.polygon(sky_pts, sky_paint)
            continue
        _, m, r, tint = what
        m = mul(m, (-1 if r.get('flipX') else 1, 0, 0, -1 if r.get('flipY') else 1, 0, 0))
        rel = 'sprites/%s.json' % r['sprite']
        out.sprite(load_json(rel), m, parse_colour(tint, rel + ' tint'), rel)
    return out


def _point_in(poly, p):
    inside_ = False
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i - 1], poly[i]
        if (y0 > p[1]) != (y1 > p[1]) and p[0] < x0 + (p[1] - y0) * (x1 - x0) / (y1 - y0):
            inside_ = not inside_
    return inside_


FRAME_EDGE = {'type': 'polygon', 'points': [_pt(p) for p in rounded_rect(W, H, CORNER, 5)], 'color': '#00000000',
              'outline': {'width': 0.06, 'color': '#ffffff'}}

# Coarser settings tried in turn while a preview is over budget.
LEVELS = [(MIN_SIZE, TOLERANCE), (0.03, 0.006), (0.045, 0.01), (0.06, 0.015), (0.08, 0.02), (0.1, 0.03)]


def preview_json(index, table=None):
    """The sprite file text for arena index, or None when it has no arena of its own."""
    text = None
    for min_size, tol in LEVELS:
        p = preview(index, table, min_size)
        if p is None:
            return None
        shapes = []
        for s in p.shapes:
            j = shape_json(s, tol)
            if j:
                shapes.append(j)
            else:
                print('arena_previews: arena %d: a %s from %s is left out: once clipped and rounded the sprite '
                      'loader would reject it' % (index, s['kind'], s['where']), file=sys.stderr)
        shapes.append(FRAME_EDGE)
        text = dumps(shapes)
        if len(text) <= BUDGET:
            break
    return text


def write(index, text):
    path = os.path.join(CONTENT, 'sprites', 'menu', 'arena_%02d.json' % index)
    with open(path, 'w') as f:
        f.write(text)
    return path


def build(fallback):
    """Writes arena_00..31; fallback(index) gives the shapes of an index without an arena."""
    from shapes import save
    table = arena_table()
    for i in range(32):
        text = preview_json(i, table)
        if text is None:
            save('menu/arena_%02d' % i, fallback(i))
        else:
            write(i, text)


if __name__ == '__main__':
    sys.path.insert(0, HERE)
    try:
        from menu_sprites import arena
        build(arena)
    except ContentError as e:
        sys.exit('arena_previews: %s' % e)
