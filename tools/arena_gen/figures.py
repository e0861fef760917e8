#!/usr/bin/env python3
"""Per-arena round figures from headless computer-against-computer duels.

Runs `ragclash --headless --ai-vs-ai 7,7 (or --levels) --weapons 1,1 --arena N --health-bars off` and watches, every
few steps, the round counter and which round-end object (endgame) has stopped: that is the hazard that
decided the round. Round length is game time from the scene load to the decisive contact.
"""
import json, os, sys, statistics

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from headless_dumps import follow  # noqa: E402

EVERY = 10
MAX_ENDGAMES = 16

def run(exe, arena, rounds, seed, max_steps, content=None, levels='7,7'):
    paths = ['scene', 'GameManager:GameManager.nombreParty'] + ['#endgame[%d].STOP' % i for i in range(MAX_ENDGAMES)] + ['#endgame[%d].name' % i for i in range(MAX_ENDGAMES)]
    cmd = [exe, '--headless', '--seed', str(seed), '--ai-vs-ai', levels, '--weapons', '1,1', '--arena', str(arena),
           '--health-bars', 'off', '--no-ads']
    if content: cmd += ['--content', content]
    ends, state = [], {'count': 0, 'start': 0}

    def on_dump(at, v):
        c = v.get('GameManager:GameManager.nombreParty') or 0
        if c > state['count']:
            stopped = [v.get('#endgame[%d].name' % i) for i in range(MAX_ENDGAMES) if v.get('#endgame[%d].STOP' % i)]
            ends.append((state['start'], at, stopped))
            state['count'], state['start'] = c, None
        if state['start'] is None and not any(v.get('#endgame[%d].STOP' % i) for i in range(MAX_ENDGAMES)):
            state['start'] = at  # the reloaded scene: no round-end object has stopped

    err = follow(cmd, paths, EVERY, max_steps, on_dump, lambda: len(ends) >= rounds)
    return ends, err

def report(n, ends, err):
    from collections import Counter
    lengths = [(e - (s or 0)) * 0.02 for s, e, _ in ends]
    hazard = sum(1 for s, e, st in ends if st)
    within = sum(1 for x in lengths if x <= 180)
    names = Counter(st[0] for s, e, st in ends if st)
    if lengths:
        print('arena %2d: %2d rounds, hazard-ended %2d, within 3 min %2d, length s: median %.1f  mean %.1f  max %.1f  min %.1f'
              % (n, len(ends), hazard, within, statistics.median(lengths), statistics.mean(lengths), max(lengths), min(lengths)), flush=True)
        print('          by: ' + ', '.join('%s %d' % kv for kv in names.most_common()), flush=True)
        slow = ['%.0f' % x for x in lengths if x > 120]
        if slow: print('          over 120 s: ' + ' '.join(slow), flush=True)
    else:
        print('arena %2d: no round ended; %s' % (n, err.strip()[-300:]), flush=True)
    return {'rounds': len(ends), 'lengths': lengths, 'hazard': hazard, 'within3min': within, 'by': dict(names)}

def main():
    # Positional: exe [arenas] [rounds] [content] [json]; options: --seed N, --jobs N (arenas run side by side),
    # --levels L,R (the computer levels, 7,7 unless told; arena 21 is the random draw).
    args, seed, jobs, levels = [], 1, 1, '7,7'
    it = iter(sys.argv[1:])
    for a in it:
        if a == '--seed': seed = int(next(it))
        elif a == '--jobs': jobs = int(next(it))
        elif a == '--levels': levels = next(it)
        else: args.append(a)
    exe = args[0]
    arenas = [int(a) for a in args[1].split(',')] if len(args) > 1 and args[1] else [i for i in range(32) if i != 21]
    rounds = int(args[2]) if len(args) > 2 else 20
    content = args[3] if len(args) > 3 and args[3] else None
    out = {}
    from concurrent.futures import ThreadPoolExecutor
    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = [(n, pool.submit(run, exe, n, rounds, seed, rounds * 9300, content, levels)) for n in arenas]
        for n, f in futures:
            ends, err = f.result()
            out[n] = report(n, ends, err)
    if len(args) > 4:
        json.dump(out, open(args[4], 'w'))

if __name__ == '__main__':
    main()
