#!/usr/bin/env python3
"""Round figures of headless computer duels: round lengths, win split, error lines.

    tools/round_figures.py EXE [--levels 5,5] [--weapons 1,1] [--rounds 100] [--seeds 1,2,3] [--arena N]

Watches the victory counters every 10 steps; a round runs from the step its scene was loaded (no
round-end object stopped yet) to the step a counter went up.
"""
import argparse, statistics

from headless_dumps import follow

EVERY = 10
MAX_ENDGAMES = 16


def run(exe, levels, weapons, rounds, seed, arena, health):
    paths = ['GameManager:GameManager.GaucheVictory', 'GameManager:GameManager.DroiteVictory'] + \
            ['#endgame[%d].STOP' % i for i in range(MAX_ENDGAMES)]
    cmd = [exe, '--headless', '--seed', str(seed), '--ai-vs-ai', levels, '--weapons', weapons, '--no-ads']
    if arena is not None: cmd += ['--arena', str(arena)]
    if health: cmd += ['--health-bars', health]
    ends, state = [], {'score': (0, 0), 'start': 0}

    def on_dump(at, v):
        score = (v.get(paths[0]) or 0, v.get(paths[1]) or 0)
        if score != state['score']:
            ends.append(((at - (state['start'] or 0)) * 0.02, 'left' if score[0] > state['score'][0] else 'right'))
            state['score'], state['start'] = score, None
        if state['start'] is None and not any(v.get(q) for q in paths[2:]):
            state['start'] = at

    err = follow(cmd, paths, EVERY, rounds * 9300, on_dump, lambda: len(ends) >= rounds)
    return ends[:rounds], [l for l in err.splitlines() if '[error]' in l]


def main():
    a = argparse.ArgumentParser()
    a.add_argument('exe')
    a.add_argument('--levels', default='5,5')
    a.add_argument('--weapons', default='1,1')
    a.add_argument('--rounds', type=int, default=100)
    a.add_argument('--seeds', default='1')
    a.add_argument('--arena', type=int)
    a.add_argument('--health-bars')
    o = a.parse_args()
    for seed in [int(s) for s in o.seeds.split(',')]:
        ends, errors = run(o.exe, o.levels, o.weapons, o.rounds, seed, o.arena, o.health_bars)
        lengths = sorted(l for l, _ in ends)
        left = sum(1 for _, w in ends if w == 'left')
        if not lengths:
            print('seed %d: no round ended' % seed)
            continue
        q = lambda f: lengths[min(len(lengths) - 1, int(f * len(lengths)))]
        print('seed %d: %d rounds, length s: min %.1f  median %.1f  p90 %.1f  max %.1f; over 180 s: %d; '
              'wins left %d right %d; error lines %d' % (seed, len(ends), lengths[0], statistics.median(lengths),
                                                          q(0.9), lengths[-1], sum(1 for x in lengths if x > 180),
                                                          left, len(ends) - left, len(errors)))
        for e in sorted(set(e.split('] ', 3)[-1].strip() for e in errors)):
            print('  error line: ' + e)


if __name__ == '__main__':
    main()
