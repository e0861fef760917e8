#!/usr/bin/env python3
"""Per-arena round figures from headless computer-against-computer duels.

Runs `ragclash --headless --ai-vs-ai 7,7 (or --levels) --weapons 1,1 --arena N --health-bars off` and watches, every
few steps, the round counter and which round-end object (endgame) has stopped: that is the hazard that
decided the round. Round length is game time from the scene load to the decisive contact.
"""
import json, os, subprocess, sys, tempfile, statistics

EVERY = 10
MAX_ENDGAMES = 16

def run(exe, arena, rounds, seed, max_steps, content=None, levels='7,7'):
    tmp = tempfile.mkdtemp(prefix='figures_')
    script = os.path.join(tmp, 's.jsonl')
    dump = os.path.join(tmp, 'd.jsonl')
    paths = ['scene', 'GameManager:GameManager.nombreParty'] + ['#endgame[%d].STOP' % i for i in range(MAX_ENDGAMES)] + ['#endgame[%d].name' % i for i in range(MAX_ENDGAMES)]
    with open(script, 'w') as f:
        for at in range(0, max_steps, EVERY):
            f.write(json.dumps({'at': at, 'dump': paths}) + '\n')
    cmd = [exe, '--headless', '--seed', str(seed), '--ai-vs-ai', levels, '--weapons', '1,1', '--arena', str(arena),
           '--health-bars', 'off', '--no-ads', '--steps', str(max_steps), '--script', script, '--dump', dump]
    if content: cmd += ['--content', content]
    errf = open(os.path.join(tmp, 'err.txt'), 'w')
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=errf, text=True)
    # Stop as soon as enough rounds have ended.
    ends, last_count, round_start, names_at_end = [], 0, 0, []
    pos = 0
    import time
    while True:
        time.sleep(0.5)
        done = p.poll() is not None
        if os.path.exists(dump):
            with open(dump) as f:
                f.seek(pos)
                chunk = f.read()
            lines = chunk.split('\n')
            if not done:
                lines, rest = lines[:-1], lines[-1]
                pos += len(chunk) - len(rest)
            else:
                pos += len(chunk)
            for line in lines:
                if not line.strip(): continue
                d = json.loads(line)
                v, at = d['values'], d['at']
                c = v.get('GameManager:GameManager.nombreParty') or 0
                if c > last_count:
                    stopped = [v.get('#endgame[%d].name' % i) for i in range(MAX_ENDGAMES) if v.get('#endgame[%d].STOP' % i)]
                    ends.append((round_start, at, stopped))
                    last_count = c
                    round_start = None
                if round_start is None and not any(v.get('#endgame[%d].STOP' % i) for i in range(MAX_ENDGAMES)):
                    round_start = at  # the reloaded scene: no round-end object has stopped
        if len(ends) >= rounds and not done:
            p.kill()
            p.wait()
            break
        if done:
            break
    errf.close()
    err = open(os.path.join(tmp, 'err.txt')).read()
    import shutil
    shutil.rmtree(tmp, ignore_errors=True)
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
