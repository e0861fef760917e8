#!/usr/bin/env python3
"""Per-arena round figures from headless computer-against-computer duels.

Runs `ragclash --headless --ai-vs-ai 7,7 --weapons 1,1 --arena N --health-bars off` and watches, every
few steps, the round counter and which round-end object (endgame) has stopped: that is the hazard that
decided the round. Round length is game time from the scene load to the decisive contact.
"""
import json, os, subprocess, sys, tempfile, statistics

EVERY = 10
MAX_ENDGAMES = 16

def run(exe, arena, rounds, seed, max_steps, content=None):
    tmp = tempfile.mkdtemp(prefix='figures_')
    script = os.path.join(tmp, 's.jsonl')
    dump = os.path.join(tmp, 'd.jsonl')
    paths = ['scene', 'GameManager:GameManager.nombreParty'] + ['#endgame[%d].STOP' % i for i in range(MAX_ENDGAMES)] + ['#endgame[%d].name' % i for i in range(MAX_ENDGAMES)]
    with open(script, 'w') as f:
        for at in range(0, max_steps, EVERY):
            f.write(json.dumps({'at': at, 'dump': paths}) + '\n')
    cmd = [exe, '--headless', '--seed', str(seed), '--ai-vs-ai', '7,7', '--weapons', '1,1', '--arena', str(arena),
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

def main():
    exe = sys.argv[1]
    arenas = [int(a) for a in sys.argv[2].split(',')] if len(sys.argv) > 2 and sys.argv[2] else [i for i in range(32) if i != 21]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    content = sys.argv[4] if len(sys.argv) > 4 else None
    out = {}
    for n in arenas:
        ends, err = run(exe, n, rounds, 1, rounds * 9300, content)
        lengths = [(e - (s or 0)) * 0.02 for s, e, _ in ends]
        hazard = sum(1 for s, e, st in ends if st)
        within = sum(1 for x in lengths if x <= 180)
        from collections import Counter
        names = Counter(st[0] for s, e, st in ends if st)
        out[n] = {'rounds': len(ends), 'lengths': lengths, 'hazard': hazard, 'within3min': within, 'by': dict(names)}
        if lengths:
            print('arena %2d: %2d rounds, hazard-ended %2d, within 3 min %2d, length s: median %.1f  mean %.1f  max %.1f  min %.1f'
                  % (n, len(ends), hazard, within, statistics.median(lengths), statistics.mean(lengths), max(lengths), min(lengths)), flush=True)
            print('          by: ' + ', '.join('%s %d' % kv for kv in names.most_common()), flush=True)
        else:
            print('arena %2d: no round ended; %s' % (n, err.strip()[-300:]), flush=True)
    if len(sys.argv) > 5:
        json.dump(out, open(sys.argv[5], 'w'))

if __name__ == '__main__':
    main()
