#!/usr/bin/env python3
"""Balance report from headless computer duels, run in parallel processes.

    tools/balance.py EXE [--jobs N] [--rounds N] [--levels 1,3,5,7,9] [--arenas 0,8,16,24|all]
                         [--level-weapons 1,1] [--max-round 180] [--out DIR] [--only WHICH] [--sample]

1. The level matrix: every pair of levels, left against right, with --level-weapons, arenas in turn.
2. The weapon matrix: every built weapon against every built weapon at level 9 against 9 on each of
   the arenas. A weapon counts as built when a duel with it holds weapon objects (count:Effacable), so
   the matrix grows with the armoury by itself.

For each pairing: left wins with a 95 % Wilson interval, round lengths, stalemates (a round still
going after --max-round seconds of game time; the run then restarts on the next seed). Pairings whose
left share lies outside 25-75 % are flagged. Both matrices are drawn as PNG heat maps in --out.
--only arenas instead plays each arena at levels 1, 5 and 9 on both sides and flags arenas whose left
share lies outside 40-60 %. --sample is the smoke run of `make test`: two levels, one round a cell.
"""
import argparse, json, math, os, statistics, struct, subprocess, sys, tempfile, zlib
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from headless_dumps import follow  # noqa: E402

STEP = 0.02
EVERY = 10
COUNTERS = ['GameManager:GameManager.GaucheVictory', 'GameManager:GameManager.DroiteVictory']


# ---------------------------------------------------------------- running duels

def built_weapons(exe):
    """Weapon indexes 1..30 whose duel holds weapon objects."""
    built = []
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, 'probe.jsonl')
        with open(script, 'w') as f:
            f.write(json.dumps({'at': 3, 'dump': ['count:Effacable']}) + '\n')
        for k in range(1, 31):
            out = subprocess.run([exe, '--headless', '--ai-vs-ai', '9,9', '--weapons', '%d,%d' % (k, k), '--no-ads',
                                  '--steps', '4', '--script', script], capture_output=True, text=True)
            if out.returncode != 0:
                sys.exit('balance: the probe of weapon %d failed (exit %d): %s' % (k, out.returncode, out.stderr[-300:]))
            if json.loads(out.stdout.splitlines()[-1])['values'].get('count:Effacable'):
                built.append(k)
    return built


HEALTH_BARS = 'off'  # the menu's default


def duel(exe, levels, weapons, arena, seed, rounds, max_round):
    """Plays up to `rounds` rounds in one process. Returns (ends, stalled): ends are (seconds, winner)
    and stalled is True when the run stopped on a round longer than max_round."""
    cmd = [exe, '--headless', '--seed', str(seed), '--weapons', weapons, '--no-ads', '--arena', str(arena),
           '--health-bars', HEALTH_BARS]
    actions = []
    if levels.startswith('idle,'):  # one player who never touches the stick, against the computer
        cmd += ['--scene', 'duel']
        actions = [{'at': 0, 'set': {'path': 'GameManager:GameManager.OnePlayer', 'value': True}},
                   {'at': 0, 'set': {'path': 'GameManager:GameManager.AiLevel', 'value': int(levels[5:])}}]
    else:
        cmd += ['--ai-vs-ai', levels]
    ends, state = [], {'score': (0, 0), 'start': 0, 'stalled': False}

    def on_dump(at, v):
        score = (v.get(COUNTERS[0]) or 0, v.get(COUNTERS[1]) or 0)
        if state['stalled']:
            return  # the stalled round is counted as a stalemate only
        if score != state['score']:
            ends.append(((at - state['start']) * STEP, 'left' if score[0] > state['score'][0] else 'right'))
            state['score'] = score
            state['start'] = at + 200  # the reload: 198 steps after the decisive contact
        elif (at - state['start']) * STEP > max_round:
            state['stalled'] = True

    max_steps = int(rounds * (max_round / STEP + 400))
    err = follow(cmd, COUNTERS, EVERY, max_steps, on_dump, lambda: len(ends) >= rounds or state['stalled'], actions)
    errors = [l for l in err.splitlines() if '[error]' in l]
    return ends[:rounds], state['stalled'] or len(ends) < rounds, errors


class Cell:
    def __init__(self):
        self.lengths, self.left, self.stalemates, self.errors = [], 0, 0, []

    def add(self, ends, stalled, errors):
        self.lengths += [s for s, _ in ends]
        self.left += sum(1 for _, w in ends if w == 'left')
        self.stalemates += 1 if stalled else 0
        self.errors += errors

    @property
    def rounds(self):
        return len(self.lengths)

    def share(self):
        return self.left / self.rounds if self.rounds else float('nan')

    def interval(self):
        """95 % Wilson interval of the left side's share."""
        n, z = self.rounds, 1.96
        if not n:
            return (0.0, 1.0)
        p = self.left / n
        mid = (p + z * z / (2 * n)) / (1 + z * z / n)
        half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
        return (max(0.0, mid - half), min(1.0, mid + half))


def play(exe, pairings, rounds, jobs, max_round, per_run):
    """pairings: {key: (levels, weapons, arenas)}; each runs `rounds` rounds spread over its arenas and
    over runs of `per_run` rounds. Returns {key: Cell}."""
    tasks = []
    for key, (levels, weapons, arenas) in pairings.items():
        for i, arena in enumerate(arenas):
            share = rounds // len(arenas) + (1 if i < rounds % len(arenas) else 0)
            seed = 1
            while share > 0:
                n = min(per_run, share)
                tasks.append((key, levels, weapons, arena, seed, n))
                share -= n
                seed += 1
    cells = {key: Cell() for key in pairings}

    def task(t):
        key, levels, weapons, arena, seed, n = t
        got, attempt = 0, 0
        while got < n:  # a stalled run goes on with a fresh process on another seed
            ends, stalled, errors = duel(exe, levels, weapons, arena, seed * 1000 + attempt, n - got, max_round)
            cells[key].add(ends, stalled, errors)
            got += len(ends) + (1 if stalled else 0)
            attempt += 1
        return key

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(task, tasks))
    return cells


# ---------------------------------------------------------------- the report

def describe(name, cell, band=(0.25, 0.75)):
    lo, hi = cell.interval()
    lengths = sorted(cell.lengths) or [0]
    flag = ''
    if cell.rounds and not band[0] <= cell.share() <= band[1]:
        flag = '  OUTSIDE %d-%d %%' % (100 * band[0], 100 * band[1])
    return ('%-14s left %5.1f %% [%5.1f, %5.1f] of %4d rounds; length s median %6.1f max %6.1f; stalemates %d%s'
            % (name, 100 * cell.share() if cell.rounds else float('nan'), 100 * lo, 100 * hi, cell.rounds,
               statistics.median(lengths), lengths[-1], cell.stalemates, flag))


def png(path, labels, matrix, title_rows):
    """Heat map of left shares: blue where the left side wins, red where the right side wins, grey when
    no round was played; each cell carries its share in per cent."""
    n, cell, margin = len(labels), 44, 40
    w = h = margin + n * cell
    px = [[(255, 255, 255)] * w for _ in range(h)]

    def rect(x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(h, y1)):
            row = px[y]
            for x in range(max(0, x0), min(w, x1)):
                row[x] = c

    def text(x, y, s, c=(0, 0, 0), scale=2):
        for ch in s:
            glyph = FONT.get(ch)
            if glyph:
                for gy, bits in enumerate(glyph):
                    for gx in range(3):
                        if bits >> (2 - gx) & 1:
                            rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, c)
            x += 4 * scale

    for i, lab in enumerate(labels):
        text(margin + i * cell + 10, 12, str(lab))   # right side's choice across
        text(8, margin + i * cell + 16, str(lab))    # left side's choice down
    for r in range(n):
        for c in range(n):
            v = matrix[r][c]
            if v is None or math.isnan(v):
                colour = (200, 200, 200)
            else:
                t = max(0.0, min(1.0, v))
                colour = (int(255 * (1 - t) + 40 * t), int(80 + 120 * (1 - abs(2 * t - 1))), int(255 * t + 40 * (1 - t)))
            x0, y0 = margin + c * cell, margin + r * cell
            rect(x0 + 1, y0 + 1, x0 + cell - 1, y0 + cell - 1, colour)
            if v is not None and not math.isnan(v):
                text(x0 + 8, y0 + 16, '%d' % round(100 * v), (255, 255, 255))
    raw = b''.join(b'\0' + bytes(sum(row, ())) for row in px)
    chunk = lambda kind, data: (struct.pack('>I', len(data)) + kind + data +
                                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


# 3x5 digits for the heat-map labels.
FONT = {'0': [7, 5, 5, 5, 7], '1': [2, 6, 2, 2, 7], '2': [7, 1, 7, 4, 7], '3': [7, 1, 7, 1, 7],
        '4': [5, 5, 7, 1, 1], '5': [7, 4, 7, 1, 7], '6': [7, 4, 7, 5, 7], '7': [7, 1, 1, 1, 1],
        '8': [7, 5, 7, 5, 7], '9': [7, 5, 7, 1, 7]}


def matrix_report(title, labels, cells, key, out, name):
    print('== %s (left choice down, right choice across; blue: left wins)' % title)
    grid, flagged = [], 0
    for a in labels:
        row = []
        for b in labels:
            c = cells[key(a, b)]
            print('  ' + describe('%s vs %s' % (a, b), c))
            flagged += 1 if c.rounds and not 0.25 <= c.share() <= 0.75 else 0
            row.append(c.share() if c.rounds else None)
        grid.append(row)
    path = os.path.join(out, name)
    png(path, labels, grid, title)
    errors = sorted(set(e for k in cells for e in cells[k].errors))
    print('  flagged outside 25-75 %%: %d of %d; stalemates %d; error lines %d; heat map %s'
          % (flagged, len(labels) ** 2, sum(c.stalemates for c in cells.values()), len(errors), path))
    for e in errors[:10]:
        print('  error line: ' + e.split('] ', 3)[-1].strip())
    return flagged


def arena_table(o, arenas):
    """Is any arena unfair to a side, or slow to end? Each arena at equal levels on both sides."""
    same = (1, 5, 9)
    pairings = {(n, l): ('%d,%d' % (l, l), o.level_weapons, [n]) for n in arenas for l in same}
    print('balance: arenas %s at levels %s, weapons %s, %d rounds each, %d processes at a time'
          % (o.arenas, same, o.level_weapons, o.rounds, o.jobs), flush=True)
    cells = play(o.exe, pairings, o.rounds, o.jobs, o.max_round, o.per_run)
    unfair = 0
    for n in arenas:
        for l in same:
            c = cells[(n, l)]
            unfair += 1 if c.rounds and not 0.40 <= c.share() <= 0.60 else 0
            print('  ' + describe('arena %d, %d-%d' % (n, l, l), c, (0.40, 0.60)), flush=True)
    print('balance: %d arena-level pairs outside 40-60 %%, %d stalemates, longest round %.1f s'
          % (unfair, sum(c.stalemates for c in cells.values()), max([0.0] + [x for c in cells.values() for x in c.lengths])))


def idle_table(o, levels, arenas):
    """How often the computer loses to a fighter nobody steers (the left one)."""
    pairings = {l: ('idle,%d' % l, o.level_weapons, arenas) for l in levels}
    cells = play(o.exe, pairings, o.rounds, o.jobs, o.max_round, o.per_run)
    print('== an idle left player against the computer, weapons %s' % o.level_weapons)
    for l in levels:
        print('  ' + describe('idle vs %d' % l, cells[l], (0.0, 0.05)))


def main():
    a = argparse.ArgumentParser(description='Win rates of computer duels by level and by weapon.')
    a.add_argument('exe')
    a.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    a.add_argument('--rounds', type=int, default=100, help='rounds per pairing')
    a.add_argument('--levels', default='1,3,5,7,9')
    a.add_argument('--arenas', default='0,8,16,24', help='"all": every arena index but 21, the random draw')
    a.add_argument('--level-weapons', default='1,1')
    a.add_argument('--max-round', type=float, default=180, help='seconds of game time before a stalemate')
    a.add_argument('--per-run', type=int, default=10, help='rounds per process before it restarts')
    a.add_argument('--out', default='build/balance')
    a.add_argument('--only', choices=['levels', 'weapons', 'arenas', 'idle'],
                   help='one report: a matrix, the arena table (each arena at levels 1, 5 and 9 on both sides) '
                        'or the idle table (a player who never touches the stick against each level)')
    a.add_argument('--health-bars', choices=['on', 'off'], default='off', help='the menu option; off by default')
    a.add_argument('--sample', action='store_true', help='a tiny run that only shows the report works')
    o = a.parse_args()
    global HEALTH_BARS
    HEALTH_BARS = o.health_bars
    if o.sample:
        o.levels, o.arenas, o.rounds, o.max_round, o.per_run = '1,9', '0', 1, 30, 1
    try:
        levels = [int(x) for x in o.levels.split(',')]
        arenas = [n for n in range(32) if n != 21] if o.arenas == 'all' else [int(x) for x in o.arenas.split(',')]
    except ValueError:
        sys.exit('balance: --levels and --arenas take whole numbers separated by commas')
    if not os.access(o.exe, os.X_OK):
        sys.exit('balance: %s is not an executable' % o.exe)
    os.makedirs(o.out, exist_ok=True)

    if o.only == 'arenas':
        return arena_table(o, arenas)
    if o.only == 'idle':
        return idle_table(o, levels, arenas)
    if o.only == 'weapons':
        levels = []
    pairings = {('L', a, b): ('%d,%d' % (a, b), o.level_weapons, arenas) for a in levels for b in levels}
    weapons = [] if o.only == 'levels' else built_weapons(o.exe)
    if o.sample:
        weapons = weapons[:2]
    pairings.update({('W', a, b): ('9,9', '%d,%d' % (a, b), arenas) for a in weapons for b in weapons})
    print('balance: %d pairings, %d rounds each, arenas %s, %d processes at a time; built weapons %s'
          % (len(pairings), o.rounds, o.arenas, o.jobs, weapons), flush=True)
    cells = play(o.exe, pairings, o.rounds, o.jobs, o.max_round, o.per_run)

    flagged = 0
    if levels:
        flagged += matrix_report('level matrix, weapons %s' % o.level_weapons, levels, cells,
                                 lambda x, y: ('L', x, y), o.out, 'levels.png')
    if weapons:
        flagged += matrix_report('weapon matrix, level 9 against 9', weapons, cells,
                                 lambda x, y: ('W', x, y), o.out, 'weapons.png')
    played = sum(c.rounds for c in cells.values())
    if played == 0:
        sys.exit('balance: no round ended')
    print('balance: %d rounds, %d pairings flagged' % (played, flagged))


if __name__ == '__main__':
    main()
