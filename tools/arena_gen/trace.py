#!/usr/bin/env python3
"""Where the fighters spend the long rounds of one arena: a map of torso positions per round.

    trace.py EXE ARENA [--seed N] [--rounds N] [--over SECONDS] [--content DIR]

Every long round (over --over seconds) gets a histogram of both torsos' x in 2 m bins, their mean height,
and the steps at which it started and ended, so a screenshot can be taken inside it with --at.
"""
import json, os, subprocess, sys, tempfile, shutil
from collections import Counter

EVERY = 25

def main():
    args, opt = [], {'--seed': '1', '--rounds': '20', '--over': '90', '--content': None}
    it = iter(sys.argv[1:])
    for a in it:
        if a in opt: opt[a] = next(it)
        else: args.append(a)
    exe, arena = args[0], int(args[1])
    rounds, over = int(opt['--rounds']), float(opt['--over'])
    steps = rounds * 9300
    tmp = tempfile.mkdtemp(prefix='trace_')
    script, dump = os.path.join(tmp, 's.jsonl'), os.path.join(tmp, 'd.jsonl')
    paths = ['GameManager:GameManager.nombreParty', 'Corps.position', 'Corps d.position']
    with open(script, 'w') as f:
        for at in range(0, steps, EVERY):
            f.write(json.dumps({'at': at, 'dump': paths}) + '\n')
    cmd = [exe, '--headless', '--seed', opt['--seed'], '--ai-vs-ai', '7,7', '--weapons', '1,1', '--arena', str(arena),
           '--health-bars', 'off', '--no-ads', '--steps', str(steps), '--script', script, '--dump', dump]
    if opt['--content']: cmd += ['--content', opt['--content']]
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cur, start, last = [], 0, 0
    n = 0
    with open(dump) as f:
        for line in f:
            d = json.loads(line)
            v = d['values']
            c = v.get('GameManager:GameManager.nombreParty') or 0
            if c > last:
                length = (d['at'] - start) * 0.02
                if length > over: show(n, start, d['at'], length, cur)
                n += 1
                last, cur, start = c, [], d['at'] + 200  # the next round starts after the reset
                if n >= rounds: break
                continue
            if d['at'] < start: continue
            for k in ('Corps.position', 'Corps d.position'):
                p = v.get(k)
                if p: cur.append((k, p[0], p[1]))
    shutil.rmtree(tmp, ignore_errors=True)

def show(n, s, e, length, samples):
    print('round %d: %.0f s (steps %d-%d)' % (n, length, s, e))
    for k, side in (('Corps.position', 'left '), ('Corps d.position', 'right')):
        xs = [x for kk, x, y in samples if kk == k]
        ys = [y for kk, x, y in samples if kk == k]
        if not xs: continue
        h = Counter(int((x + 100) // 2) * 2 - 100 for x in xs)
        top = ', '.join('%+d..%+d:%d%%' % (b, b + 2, 100 * c // len(xs)) for b, c in sorted(h.items()) if 100 * c // len(xs) >= 4)
        print('  %s x %s | y mean %.1f, max %.1f' % (side, top, sum(ys) / len(ys), max(ys)))

if __name__ == '__main__':
    main()
