#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the program as whole processes: beside the floor program, and on large catalogues.

Usage: startup.py BUILD_DIR [--runs N] [--large-runs N] [--sizes N,N,...] [--no-largest]

Each command's CPU time (user + system) and peak memory (largest resident set) are the
system's accounting of the finished process (wait4, as /usr/bin/time -v reports them). Every figure is the median of the runs; the program and the floor run in
turn, so that a change of the machine's speed during the runs touches both alike.

1. `hrd --plot --render x.png` beside `floor render f.png` (Qt's offscreen platform).
2. The window from start to its first painted diagram (HRD_EXIT_AFTER_FIRST_PAINT=1 ends it
   there) beside `floor window` (ends after its first painting), on a private X display (Xvfb)
   when it is installed, else on the offscreen platform.
3. Generated catalogues (bench/gencatalogue) of the given sizes and the largest that the
   catalogue check accepts: `hrd --catalogue FILE --list` and the window on the same file.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GOAL = 1.25
MEMORY_GOAL = 3.0


def measure(command, env, stdout=subprocess.DEVNULL):
    """One run: (cpu seconds, wall seconds, peak MiB), as the system accounts for the finished
    process (what /usr/bin/time -v shows, to the microsecond)."""
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=stdout, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    errors = process.stderr.read().decode(errors='replace')
    process.stderr.close()
    if process.returncode != 0:
        sys.exit(f'failed ({process.returncode}): {" ".join(command)}\n{errors[-2000:]}')
    return usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss / 1024


def medians(runs):
    return tuple(statistics.median(run[k] for run in runs) for k in range(3))


def side_by_side(name, program, floor, env, runs, floor_env=None):
    """The program and the floor in turn, and their ratios; the floor may need other
    surroundings than the program (floor_env)."""
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(measure(program, env))
        theirs.append(measure(floor, floor_env or env))
    (cpu, wall, peak), (fcpu, fwall, fpeak) = medians(ours), medians(theirs)
    verdict = 'met' if cpu / fcpu <= GOAL else 'NOT met'
    print(f'{name}')
    print(f'  hrd    CPU {cpu * 1000:6.0f} ms   wall {wall * 1000:6.0f} ms   peak {peak:6.1f} MiB')
    print(f'  floor  CPU {fcpu * 1000:6.0f} ms   wall {fwall * 1000:6.0f} ms   peak {fpeak:6.1f} MiB')
    print(f'  ratio  CPU {cpu / fcpu:6.2f}      wall {wall / fwall:6.2f}      peak {peak / fpeak:6.2f}'
          f'       (goal: CPU within {GOAL}x: {verdict})')


def start_display():
    """A private X display under Xvfb, or None when Xvfb is not installed."""
    if shutil.which('Xvfb') is None:
        return None, None
    for number in range(90, 140):
        if os.path.exists(f'/tmp/.X{number}-lock'):
            continue
        server = subprocess.Popen(['Xvfb', f':{number}', '-screen', '0', '1280x1024x24',
                                   '-nolisten', 'tcp'], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(f'/tmp/.X11-unix/X{number}'):
                return server, f':{number}'
            if server.poll() is not None:
                break
            time.sleep(0.1)
        server.kill()
    return None, None


def largest_accepted(source_dir):
    header = open(os.path.join(source_dir, 'src/model/cataloguecheck.h'), encoding='utf-8').read()
    match = re.search(r'MaxCatalogueBytes = ([\d\s*]+);', header)
    limit = 1
    for factor in match.group(1).split('*'):
        limit *= int(factor)
    return limit


def generate(gencatalogue, records, path):
    with open(path, 'wb') as out:
        subprocess.run([gencatalogue, str(records)], stdout=out, check=True)
    return os.path.getsize(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('build')
    parser.add_argument('--runs', type=int, default=9)
    parser.add_argument('--large-runs', type=int, default=3)
    parser.add_argument('--sizes', default='100000,500000')
    parser.add_argument('--no-largest', action='store_true')
    args = parser.parse_args()
    source_dir = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    hrd = os.path.join(args.build, 'hrd')
    floor = os.path.join(args.build, 'bench', 'floor')
    gencatalogue = os.path.join(args.build, 'bench', 'gencatalogue')
    work = tempfile.mkdtemp(prefix='hrd-startup-')
    runtime = os.path.join(work, 'runtime')
    os.mkdir(runtime, 0o700)
    base = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    base.pop('HRD_EXIT_AFTER_FIRST_PAINT', None)
    offscreen = dict(base, QT_QPA_PLATFORM='offscreen')
    server, display = start_display()
    try:
        if display:
            screen = dict(base, DISPLAY=display)
            screen.pop('QT_QPA_PLATFORM', None)
            where = f'Xvfb {display}'
        else:
            screen = offscreen
            where = 'offscreen platform (Xvfb not installed)'
        first_paint = dict(screen, HRD_EXIT_AFTER_FIRST_PAINT='1')
        print(f'{os.cpu_count()} cores; medians of {args.runs} runs each, in turn')
        print()
        side_by_side('hrd --plot --render, beside floor render',
                     [hrd, '--plot', '--render', os.path.join(work, 'x.png')],
                     [floor, 'render', os.path.join(work, 'f.png')], offscreen, args.runs)
        print()
        # The floor ends after its first painting; so does hrd with HRD_EXIT_AFTER_FIRST_PAINT.
        side_by_side(f'window to its first painted diagram, beside floor window ({where})',
                     [hrd], [floor, 'window'], first_paint, args.runs, floor_env=screen)

        sizes = [int(size) for size in args.sizes.split(',') if size]
        if not args.no_largest:
            limit = largest_accepted(source_dir)
            # Records of the generator take about the same bytes each: scale, then step down.
            sample = os.path.join(work, 'sample.txt')
            per_record = generate(gencatalogue, 10000, sample) / 10000
            sizes.append(int(limit / per_record * 0.995))
        print()
        print(f'Generated catalogues (medians of {args.large_runs}; memory goal: peak within '
              f'{MEMORY_GOAL}x the file)')
        print('| stars | file | --list CPU | --list peak | peak / file | window CPU | '
              'window peak | peak / file |')
        print('|---|---|---|---|---|---|---|---|')
        for records in sizes:
            path = os.path.join(work, f'catalogue-{records}.txt')
            size = generate(gencatalogue, records, path)
            if not args.no_largest and records == sizes[-1]:
                while size > largest_accepted(source_dir):
                    records = int(records * 0.99)
                    size = generate(gencatalogue, records, path)
            mib = size / 2 ** 20
            listed = medians([measure([hrd, '--catalogue', path, '--list'], offscreen)
                              for _ in range(args.large_runs)])
            shown = medians([measure([hrd, '--catalogue', path], first_paint)
                             for _ in range(args.large_runs)])
            print(f'| {records:,} | {size / 1e6:.1f} MB | {listed[0]:.2f} s | {listed[2]:.0f} MiB | '
                  f'{listed[2] / mib:.2f} | {shown[0]:.2f} s | {shown[2]:.0f} MiB | '
                  f'{shown[2] / mib:.2f} |')
            os.remove(path)
    finally:
        if server:
            server.kill()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
