#!/usr/bin/env python3
"""Renders every duel arena headless and tiles the screenshots into one PNG contact sheet.

    tools/contact_sheet.py --exe build/lead/ragclash --out arenas.png
    tools/contact_sheet.py --exe build/lead/ragclash --out arenas.png --preview
    tools/contact_sheet.py --exe build/release/ragclash --out powers.png --weapons 14:200,1:240

--weapons K:STEP,... shoots weapon powers instead: for each weapon index K both computer fighters (level 9)
hold K on arena --arena-for-weapons, and the shot is taken at STEP (pick a step during the power: dump the
weapon's Cooldown with --script to find one). Each tile is labelled with K.

By default each arena is shot from a real computer-against-computer duel (--ai-vs-ai 7,7 --arena N).
--preview shows the arena templates without fighters: the fight scene is swapped, in a temporary copy of
the content folder, for one holding only a camera, the sky backdrop, a sun, clouds and GameBegin, so the
sky colours and extras still come from the game's own arena table. Needs only Python's standard library.
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ARENAS = [i for i in range(32) if i != 21]  # 21 is the random choice, not an arena


# ------------------------------------------------------------------ PNG in and out
def read_png(path):
    """(width, height, rows of RGB bytes) for 8-bit RGB or RGBA, non-interlaced PNGs."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('%s: not a PNG file' % path)
    pos, idat, width = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError('%s: only 8-bit RGB/RGBA non-interlaced PNGs are read' % path)
            bpp = 3 if ctype == 2 else 4
        elif kind == b'IDAT':
            idat.append(body)
        elif kind == b'IEND':
            break
    if width is None:
        raise ValueError('%s: no IHDR chunk' % path)
    raw = zlib.decompress(b''.join(idat))
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        ftype, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if ftype == 1:
            for x in range(bpp, stride):
                line[x] = (line[x] + line[x - bpp]) & 255
        elif ftype == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif ftype == 3:
            for x in range(stride):
                left = line[x - bpp] if x >= bpp else 0
                line[x] = (line[x] + ((left + prev[x]) >> 1)) & 255
        elif ftype == 4:
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b = prev[x]
                c = prev[x - bpp] if x >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        elif ftype != 0:
            raise ValueError('%s: bad filter type %d' % (path, ftype))
        prev = line
        rows.append(bytes(line) if bpp == 3 else bytes(b for k, b in enumerate(line) if k % 4 != 3))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    raw = b''.join(b'\x00' + bytes(row) for row in rows)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 6)))
        f.write(chunk(b'IEND', b''))


# ------------------------------------------------------------------ labels: a 3x5 pixel font
FONT = {
    '0': '111101101101111', '1': '010110010010111', '2': '111001111100111', '3': '111001111001111',
    '4': '101101111001001', '5': '111100111001111', '6': '111100111101111', '7': '111001010010010',
    '8': '111101111101111', '9': '111101111001111',
}


def label(canvas, x0, y0, text, scale=3):
    width = (len(text) * 4 + 1) * scale
    for y in range(7 * scale):
        row = canvas[y0 + y]
        row[x0 * 3:(x0 + width) * 3] = bytes(3 * width)  # black plate behind the text
    for k, ch in enumerate(text):
        bits = FONT[ch]
        for gy in range(5):
            for gx in range(3):
                if bits[gy * 3 + gx] == '1':
                    for sy in range(scale):
                        row = canvas[y0 + (gy + 1) * scale + sy]
                        px = x0 + (1 + k * 4 + gx) * scale
                        row[px * 3:(px + scale) * 3] = b'\xff' * (3 * scale)


# ------------------------------------------------------------------ the preview scene
PREVIEW_SPRITES = {
    'sun': '{"shapes": [{"type": "circle", "center": [0, 0], "radius": 2.6, "color": "#ffe9a6"},'
           ' {"type": "circle", "center": [0, 0], "radius": 2.1, "color": "#fff6d2"}]}',
    'cloud': '{"shapes": [{"type": "capsule", "a": [-2.2, 0], "b": [2.2, 0], "radius": 0.9, "color": "#ffffffd0"},'
             ' {"type": "circle", "center": [-0.6, 0.7], "radius": 1.2, "color": "#ffffffd0"},'
             ' {"type": "circle", "center": [0.9, 0.5], "radius": 0.9, "color": "#ffffffd0"}]}',
}


def preview_scene(index, template_names):
    import json
    maps = {('Map%d' % n): {'template': 'Map%d' % n} for n in range(1, 32) if 'Map%d' % n in template_names}
    clouds = [{'name': 'Cloud %d' % k, 'position': [x, y, 0],
               'components': [{'type': 'SpriteRenderer', 'sprite': 'preview/cloud', 'sortingLayerName': 'Background',
                               'sortingOrder': 2}]}
              for k, (x, y) in enumerate([(-14, 12), (3, 15), (17, 11)])]
    objects = [
        {'name': 'Main Camera', 'position': [0, 4, -10],
         'components': [{'type': 'Camera', 'orthographicSize': 11.5}]},
        {'name': 'Backdrop', 'position': [0, 5, 30], 'scale': [5, 70, 1],
         'components': [{'type': 'LineRenderer', 'positions': [[0, 0.5, 0], [0, -0.5, 0]], 'useWorldSpace': False,
                         'startWidth': 30, 'endWidth': 30, 'sortingLayerName': 'Background', 'sortingOrder': -100}]},
        {'name': 'Nuages', 'active': False, 'children': clouds},
        {'name': 'Soleil', 'active': False, 'position': [12, 13, 0],
         'components': [{'type': 'SpriteRenderer', 'sprite': 'preview/sun', 'sortingLayerName': 'Background',
                         'sortingOrder': 1}]},
        {'name': 'Setup', 'components': [dict({'type': 'GameBegin', 'MapSelection': index,
                                               'SwordCharge': {'ref': 'Backdrop:LineRenderer'},
                                               'NuageSystem': {'ref': 'Nuages'}, 'Soleil': {'ref': 'Soleil'}},
                                              **maps)]},
    ]
    return json.dumps({'objects': objects})


def make_preview_content(real, tmp, index):
    """A content folder that is the real one except for the fight scene and two preview sprites."""
    root = os.path.join(tmp, 'content-%d' % index)
    os.makedirs(os.path.join(root, 'scenes'))
    os.makedirs(os.path.join(root, 'sprites', 'preview'))
    for entry in os.listdir(real):
        if entry not in ('scenes', 'sprites'):
            os.symlink(os.path.join(real, entry), os.path.join(root, entry))
    for entry in os.listdir(os.path.join(real, 'sprites')):
        os.symlink(os.path.join(real, 'sprites', entry), os.path.join(root, 'sprites', entry))
    for name, text in PREVIEW_SPRITES.items():
        with open(os.path.join(root, 'sprites', 'preview', name + '.json'), 'w') as f:
            f.write(text)
    for entry in os.listdir(os.path.join(real, 'scenes')):
        if entry != 'duel.json':
            os.symlink(os.path.join(real, 'scenes', entry), os.path.join(root, 'scenes', entry))
    names = {f[:-5] for f in os.listdir(os.path.join(real, 'templates')) if f.endswith('.json')}
    with open(os.path.join(root, 'scenes', 'duel.json'), 'w') as f:
        f.write(preview_scene(index, names))
    return root


# ------------------------------------------------------------------ main
def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--exe', required=True, help='the ragclash program')
    ap.add_argument('--content', default=os.path.join(here, '..', 'content'), help='content folder')
    ap.add_argument('--out', default='arenas.png', help='the contact sheet to write')
    ap.add_argument('--size', default='640x360', help='size of each shot, WxH')
    ap.add_argument('--at', type=int, default=250, help='physics step of each shot')
    ap.add_argument('--columns', type=int, default=5)
    ap.add_argument('--arenas', default='', help='comma-separated arena indexes (default: all 31)')
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--preview', action='store_true', help='the arenas alone, without the fight scene')
    ap.add_argument('--keep', help='also keep each shot in this folder')
    ap.add_argument('--weapons', default='', help='weapon powers: K:STEP,... (weapon index and step of the shot)')
    ap.add_argument('--arena-for-weapons', type=int, default=1, help='the arena of the weapon shots')
    a = ap.parse_args()

    try:
        arenas = [int(v) for v in a.arenas.split(',')] if a.arenas else ARENAS
        w, h = (int(v) for v in a.size.lower().split('x'))
        weapons = [tuple(int(x) for x in v.split(':')) for v in a.weapons.split(',')] if a.weapons else []
    except ValueError:
        sys.exit('contact_sheet: --arenas wants numbers like 0,5,12, --weapons pairs like 14:200,1:240 '
                 'and --size WxH such as 640x360')
    bad = [i for i in arenas if i not in ARENAS]
    if bad:
        sys.exit('contact_sheet: --arenas: %s is not an arena (0-31 without 21)' % bad)
    if any(len(p) != 2 or not 1 <= p[0] <= 30 or p[1] < 0 for p in weapons):
        sys.exit('contact_sheet: --weapons: each entry is K:STEP with K in 1..30 and STEP >= 0')
    if not os.path.isfile(a.exe):
        sys.exit('contact_sheet: --exe: no program at %s' % a.exe)
    content = os.path.abspath(a.content)

    tmp = tempfile.mkdtemp(prefix='contact_sheet_')
    shots = []
    try:
        # (label, shot step, extra arguments): arenas, or weapon powers when --weapons is given
        jobs = [(i, a.at, None) for i in arenas]
        if weapons:
            jobs = [(k, at, ['--content', content, '--ai-vs-ai', '9,9', '--weapons', '%d,%d' % (k, k),
                             '--arena', str(a.arena_for_weapons), '--health-bars', 'off']) for k, at in weapons]
        kind = 'weapon' if weapons else 'arena'
        for n, (i, at, extra) in enumerate(jobs):
            # One file per job: the same weapon may be shot at several steps.
            shot = os.path.join(tmp, '%s_%02d_%02d.png' % (kind, i, n))
            cmd = [a.exe, '--headless', '--seed', str(a.seed), '--size', '%dx%d' % (w, h), '--no-ads',
                   '--screenshot', shot, '--at', str(at), '--steps', str(at + 1)]
            if extra:
                cmd += extra
            elif a.preview:
                cmd += ['--content', make_preview_content(content, tmp, i), '--scene', 'duel']
            else:
                cmd += ['--content', content, '--ai-vs-ai', '7,7', '--weapons', '1,1', '--arena', str(i),
                        '--health-bars', 'off']
            run = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if run.returncode != 0 or not os.path.isfile(shot):
                sys.exit('contact_sheet: %s %d: %s exited with %d\n%s' % (kind, i, a.exe, run.returncode,
                                                                        run.stderr[-2000:]))
            shots.append((i, shot))
            if a.keep:
                os.makedirs(a.keep, exist_ok=True)
                shutil.copy(shot, os.path.join(a.keep, os.path.basename(shot)))
            print('%s %2d shot' % (kind, i), flush=True)

        gap = 6
        cols = max(1, min(a.columns, len(shots)))
        rows_n = (len(shots) + cols - 1) // cols
        sw, sh = cols * w + (cols + 1) * gap, rows_n * h + (rows_n + 1) * gap
        canvas = [bytearray(b'\x18\x18\x1c' * sw) for _ in range(sh)]
        for k, (i, shot) in enumerate(shots):
            tw, th, rows = read_png(shot)
            if (tw, th) != (w, h):
                sys.exit('contact_sheet: %s is %dx%d, expected %dx%d' % (shot, tw, th, w, h))
            x0 = gap + (k % cols) * (w + gap)
            y0 = gap + (k // cols) * (h + gap)
            for y in range(h):
                canvas[y0 + y][x0 * 3:(x0 + w) * 3] = rows[y]
            label(canvas, x0 + 4, y0 + 4, '%d' % i)
        write_png(a.out, sw, sh, canvas)
        print('contact sheet: %s (%d %ss)' % (a.out, len(shots), kind))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == '__main__':
    main()
