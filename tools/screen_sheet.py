#!/usr/bin/env python3
"""Shoots the game's screens headless at every screen shape and tiles them into one PNG contact sheet:
one row per shape (21:9, 16:9, 16:10, 4:3, portrait), one column per screen (title, customisation, duel,
consent card, rating card, advert card, rewarded video card).

    tools/screen_sheet.py --exe build/release/ragclash --out screens.png [--keep DIR]

Needs only Python's standard library, and xvfb-run for the video card.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contact_sheet import read_png, write_png  # noqa: E402

SHAPES = [('21x9', 1680, 720), ('16x9', 1280, 720), ('16x10', 1280, 800), ('4x3', 800, 600),
          ('portrait', 480, 800)]


def script(*actions):
    return '\n'.join(json.dumps(a) for a in actions) + '\n'


WINDOW = '<window>'
HOUSE_GO = [{'at': 0, 'ads': {'house': True}}, {'at': 2, 'tap': {'tag': 'Player1'}}, {'at': 50, 'tap': 'Go'}]
# (name, extra arguments, script, step of the shot)
SCREENS = [
    ('title', ['--scene', 'Menu'], None, 60),  # past the fade-in
    ('custom', ['--scene', 'Menu'], script({'at': 2, 'tap': {'tag': 'Player1'}}), 60),
    ('duel', ['--ai-vs-ai', '5,5', '--weapons', '1,1', '--arena', '3', '--health-bars', 'on'], None, 150),
    ('consent', ['--scene', 'Menu', '--lang', 'German'], None, 60),
    ('rating', ['--scene', 'Menu'], script({'at': 3, 'tap': 'Rate us'}), 60),
    ('advert', ['--scene', 'Menu'], script(*HOUSE_GO), 51),
    # Headless, a card holds the game at one step and is gone before the next, so the video, which no
    # menu button starts, is shot in a window under a virtual display, 1.5 s after it started.
    ('video', ['--scene', 'Menu', WINDOW],
     script({'at': 3, 'call': {'path': 'AdsManager:AdsManager', 'method': 'ShowRewardedAd'}}), 90),
]


def shrink(width, height, rows, target_h):
    """Nearest-neighbour scale to `target_h` rows, keeping the shape."""
    target_w = max(1, width * target_h // height)
    xs = [x * width // target_w for x in range(target_w)]
    out = []
    for y in range(target_h):
        row = rows[y * height // target_h]
        out.append(bytearray(b''.join(row[x * 3:x * 3 + 3] for x in xs)))
    return target_w, target_h, out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--exe', required=True, help='the ragclash program')
    ap.add_argument('--out', default='screens.png', help='the contact sheet to write')
    ap.add_argument('--cell', type=int, default=240, help='height of each shot on the sheet')
    ap.add_argument('--keep', help='also keep each full-size shot in this folder')
    a = ap.parse_args()
    if not os.path.isfile(a.exe):
        sys.exit('screen_sheet: --exe: no program at %s' % a.exe)

    tmp = tempfile.mkdtemp(prefix='screen_sheet_')
    try:
        grid = []
        for shape, w, h in SHAPES:
            row = []
            for name, extra, text, at in SCREENS:
                shot = os.path.join(tmp, '%s_%s.png' % (shape, name))
                args = [a.exe, '--size', '%dx%d' % (w, h), '--screenshot', shot, '--at', str(at)]
                if WINDOW in extra:
                    cmd = ['xvfb-run', '-a', '-s', '-screen 0 1920x1080x24'] + args + [
                        '--steps', str(at), '--prefs', os.path.join(tmp, 'prefs.json')]
                    extra = [e for e in extra if e != WINDOW]
                else:
                    cmd = args + ['--headless', '--steps', str(at + 1)]
                cmd += extra
                if text:
                    path = os.path.join(tmp, '%s.jsonl' % name)
                    with open(path, 'w') as f:
                        f.write(text)
                    cmd += ['--script', path]
                run = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                     env=dict(os.environ, SDL_AUDIODRIVER='dummy'))
                if run.returncode != 0 or not os.path.isfile(shot):
                    sys.exit('screen_sheet: %s at %s: %s exited with %d\n%s' % (name, shape, a.exe, run.returncode,
                                                                             run.stderr[-2000:]))
                if a.keep:
                    os.makedirs(a.keep, exist_ok=True)
                    shutil.copy(shot, os.path.join(a.keep, os.path.basename(shot)))
                row.append(shrink(*read_png(shot), a.cell))
            grid.append(row)
            print('%s shot' % shape, flush=True)

        gap = 8
        widths = [max(grid[r][c][0] for r in range(len(grid))) for c in range(len(SCREENS))]
        sw = sum(widths) + gap * (len(widths) + 1)
        sh = len(grid) * a.cell + gap * (len(grid) + 1)
        canvas = [bytearray(b'\x18\x18\x1c' * sw) for _ in range(sh)]
        for r, row in enumerate(grid):
            y0 = gap + r * (a.cell + gap)
            x0 = gap
            for c, (tw, th, rows) in enumerate(row):
                for y in range(th):
                    canvas[y0 + y][x0 * 3:(x0 + tw) * 3] = rows[y]
                x0 += widths[c] + gap
        write_png(a.out, sw, sh, canvas)
        print('contact sheet: %s (%d shapes x %d screens)' % (a.out, len(grid), len(SCREENS)))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == '__main__':
    main()
