# Helpers for vector sprite JSON.
import json, math, os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'sprites')
INK = '#1b1e2b'


def r2(v):
    return round(v, 4)


def pt(p):
    return [r2(p[0]), r2(p[1])]


def paint(d, color=None, grad=None):
    if grad:
        d['gradient'] = {'from': pt(grad[0]), 'to': pt(grad[1]), 'colors': [grad[2], grad[3]]}
    else:
        d['color'] = color
    return d


def ol(d, w, c=INK):
    if w:
        d['outline'] = {'width': r2(w), 'color': c}
    return d


def poly(points, color=None, outline=0.0, oc=INK, grad=None):
    return ol(paint({'type': 'polygon', 'points': [pt(p) for p in points]}, color, grad), outline, oc)


def circle(c, r, color=None, outline=0.0, oc=INK, grad=None):
    return ol(paint({'type': 'circle', 'center': pt(c), 'radius': r2(r)}, color, grad), outline, oc)


def capsule(a, b, r, color=None, outline=0.0, oc=INK, grad=None):
    return ol(paint({'type': 'capsule', 'a': pt(a), 'b': pt(b), 'radius': r2(r)}, color, grad), outline, oc)


def stroke(points, w, color, closed=False):
    d = {'type': 'stroke', 'points': [pt(p) for p in points], 'width': r2(w), 'color': color}
    if closed:
        d['closed'] = True
    return d


def rrect_pts(x0, y0, x1, y1, r, seg=5):
    r = min(r, (x1 - x0) / 2 - 1e-3, (y1 - y0) / 2 - 1e-3)
    pts = []
    corners = [(x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180), (x1 - r, y0 + r, 270)]
    for cx, cy, a0 in corners:
        for i in range(seg + 1):
            a = math.radians(a0 + 90 * i / seg)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rrect(x0, y0, x1, y1, r, color=None, outline=0.0, oc=INK, grad=None):
    return poly(rrect_pts(x0, y0, x1, y1, r), color, outline, oc, grad)


def rect(x0, y0, x1, y1, color=None, outline=0.0, oc=INK, grad=None):
    return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], color, outline, oc, grad)


def ellipse_pts(c, rx, ry, n=28, a0=0.0, a1=360.0, rot=0.0):
    pts = []
    full = abs(a1 - a0) >= 360
    count = n if full else n + 1
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for i in range(count):
        a = math.radians(a0 + (a1 - a0) * i / (n if full else n))
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((c[0] + x * cr - y * sr, c[1] + x * sr + y * cr))
    return pts


def ellipse(c, rx, ry, color=None, outline=0.0, oc=INK, rot=0.0, grad=None):
    return poly(ellipse_pts(c, rx, ry, 28, rot=rot), color, outline, oc, grad)


def arc_pts(c, r, a0, a1, n=16):
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def band(c, r0, r1, a0, a1, color, outline=0.0, n=16):
    """A ring sector between radii r0 < r1."""
    outer = arc_pts(c, r1, a0, a1, n)
    inner = arc_pts(c, r0, a1, a0, n)
    return poly(outer + inner, color, outline)


def star_pts(c, r_out, r_in, points=5, rot=90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / points)
        pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return pts


def transform(points, dx=0.0, dy=0.0, s=1.0, rot=0.0, flipx=False):
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for x, y in points:
        if flipx:
            x = -x
        x, y = x * s, y * s
        out.append((x * cr - y * sr + dx, x * sr + y * cr + dy))
    return out


def save(rel, shapes):
    path = os.path.join(OUT, rel + '.json')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write('{"shapes": [\n')
        f.write(',\n'.join('  ' + json.dumps(s, separators=(', ', ': ')) for s in shapes))
        f.write('\n]}\n')
