#!/usr/bin/env python3
"""Start-up of the editor window against a bare Qt window of the same size (bench/bare_window).

Each run is timed as a whole process, from exec to the first painted window (both quit there: keycard with its
measuring aid --exit-after-start), offscreen. keycard opens a real 2,698-line key file through a settings hive
of its own. The two programs run alternately, so that a change of the machine's load hits both alike; the medians
of CPU time (user + system) and peak memory (maximum resident set) and their ratios are printed.

usage: startup.py BUILD_DIR [RUNS]
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEY_FILE = os.path.join(ROOT, "tests", "fixtures", "real", "zh-cn-gbk.txt")


def hive_text(install_dir):
    escaped = install_dir.replace("\\", "\\\\").replace('"', '\\"')
    return ("WINE REGISTRY Version 2\n\n"
            "[Software\\\\Blizzard Entertainment\\\\Warcraft III] 1700000000\n"
            f'"InstallPathX"="{escaped}"\n\n'
            "[Software\\\\Blizzard Entertainment\\\\Warcraft III\\\\GamePlay] 1700000000\n"
            '"customkeys"=dword:00000001\n')


def run(command, env):
    """CPU seconds and peak resident kilobytes of one run."""
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"startup: {' '.join(command)} failed ({status})")
    if time.monotonic() - started > 30:
        sys.exit(f"startup: {' '.join(command)} did not quit on its own")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    keycard = os.path.join(build, "app", "keycard")
    bare = os.path.join(build, "bench", "bare_window")
    with tempfile.TemporaryDirectory(prefix="keycard-startup-") as scratch:
        game = os.path.join(scratch, "game")
        os.mkdir(game)
        shutil.copyfile(KEY_FILE, os.path.join(game, "customkeys.txt"))
        hive = os.path.join(scratch, "user.reg")
        with open(hive, "w", encoding="ascii") as out:
            out.write(hive_text(game))
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=scratch, XDG_RUNTIME_DIR=scratch)
        commands = {"keycard": [keycard, "--registry", hive, "--exit-after-start"], "bare window": [bare]}
        samples = {name: [] for name in commands}
        for name, command in commands.items():
            run(command, env)  # warm the file cache
        for _ in range(runs):
            for name, command in commands.items():
                samples[name].append(run(command, env))

    medians = {name: (statistics.median(s[0] for s in values), statistics.median(s[1] for s in values))
               for name, values in samples.items()}
    print(f"start-up to the first painted window, medians of {runs} alternating runs")
    for name, (cpu, rss) in medians.items():
        print(f"  {name:12} CPU {cpu * 1000:7.1f} ms   peak memory {rss / 1024:6.1f} MiB")
    (cpu, rss), (bare_cpu, bare_rss) = medians["keycard"], medians["bare window"]
    print(f"  ratio        CPU {cpu / bare_cpu:5.2f}x       peak memory {rss / bare_rss:5.2f}x   (target: 1.5x each)")


if __name__ == "__main__":
    main()
