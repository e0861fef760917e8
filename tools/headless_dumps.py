"""Runs the game headless with a script of periodic dumps and hands each dump line to a callback as it
is written, so a caller can stop the run as soon as it has seen enough.

    follow(cmd_without_script, paths, every, max_steps, on_dump, enough) -> stderr text
"""
import json, os, shutil, subprocess, tempfile, time


def follow(cmd, paths, every, max_steps, on_dump, enough, actions=()):
    """`cmd` is the ragclash command line without --steps/--script/--dump. `on_dump(at, values)` is
    called for each dump in order; the run is stopped once `enough()` is true. `actions` are further
    script lines (dicts), written before the dumps."""
    tmp = tempfile.mkdtemp(prefix='ragclash_dumps_')
    script, dump, err_path = (os.path.join(tmp, n) for n in ('s.jsonl', 'd.jsonl', 'err.txt'))
    try:
        with open(script, 'w') as f:
            for action in actions:
                f.write(json.dumps(action) + '\n')
            for at in range(0, max_steps, every):
                f.write(json.dumps({'at': at, 'dump': paths}) + '\n')
        with open(err_path, 'w') as errf:
            p = subprocess.Popen(cmd + ['--steps', str(max_steps), '--script', script, '--dump', dump],
                                 stdout=subprocess.DEVNULL, stderr=errf)
            pos = 0
            while True:
                time.sleep(0.5)
                done = p.poll() is not None
                if os.path.exists(dump):
                    with open(dump) as f:
                        f.seek(pos)
                        chunk = f.read()
                    lines = chunk.split('\n')
                    if not done:  # the last line may still be being written
                        lines, rest = lines[:-1], lines[-1]
                        pos += len(chunk) - len(rest)
                    else:
                        pos += len(chunk)
                    for line in lines:
                        if line.strip():
                            d = json.loads(line)
                            on_dump(d['at'], d['values'])
                if done:
                    break
                if enough():
                    p.kill()
                    p.wait()
                    break
        with open(err_path) as f:
            return f.read()
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
