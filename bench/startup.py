#!/usr/bin/env python3
"""Start-up of the editor window against a bare Qt window of the same size (bench/bare_window).

Each run is timed as a whole process, from exec to the first painted window (both quit there: keycard with its
measuring aid --exit-after-start), offscreen. keycard opens a real 2,698-line key file through a settings hive
of its own. Two comparisons:

- under a Chinese locale, against the bare window painting the Chinese captions of keycard's first screen in the
  window's face (the floor for that screen: the glyphs themselves cost); target 1.25x;
- under an English locale, against the bare window painting nothing; target 1.5x.

The programs run alternately, so that a change of the machine's load hits all alike; the medians of CPU time
(user + system) and peak memory (maximum resident set) and their ratios are printed.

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

# What keycard's first screen says in Chinese: the menu bar, the sort buttons, the search field, the tree's top
# entries, the switch, the two buttons and the contact line; the status line, which names the key file, follows.
CHINESE_CAPTIONS = ["文件(F)", "编辑(E)", "视图(V)", "工具(T)", "帮助(H)", "按类型排序", "按名称排序", "搜索 (Ctrl+F)",
                    "Neutral (中立建筑)", "Human Build Panel (人类建筑面板)", "Orc Build Panel (兽族建筑面板)",
                    "Night Elf Build Panel (夜精灵建筑面板)", "Undead Build Panel (亡灵建筑面板)",
                    "允许在冰封王座中使用自定义热键", "清除所有自定义内容", "保存修改", "联系作者：keycard 开发组"]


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
        base = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=scratch, XDG_RUNTIME_DIR=scratch)
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            base.pop(variable, None)
        chinese = dict(base, LANG="zh_CN.UTF-8")
        english = dict(base, LANG="en_US.UTF-8")
        keycard_command = [keycard, "--registry", hive, "--exit-after-start"]
        # name: (command, environment)
        status = "热键文件：" + os.path.join(game, "customkeys.txt")
        programs = {
            "keycard zh": (keycard_command, chinese),
            "bare zh": ([bare] + CHINESE_CAPTIONS + [status], chinese),
            "keycard en": (keycard_command, english),
            "bare": ([bare], english),
        }
        samples = {name: [] for name in programs}
        for command, env in programs.values():
            run(command, env)  # warm the file cache
        for _ in range(runs):
            for name, (command, env) in programs.items():
                samples[name].append(run(command, env))

    medians = {name: (statistics.median(s[0] for s in values), statistics.median(s[1] for s in values))
               for name, values in samples.items()}
    print(f"start-up to the first painted window, medians of {runs} alternating runs")
    for name, (cpu, rss) in medians.items():
        print(f"  {name:12} CPU {cpu * 1000:7.1f} ms   peak memory {rss / 1024:6.1f} MiB")
    for program, yardstick, target in (("keycard zh", "bare zh", 1.25), ("keycard en", "bare", 1.5)):
        (cpu, rss), (bare_cpu, bare_rss) = medians[program], medians[yardstick]
        print(f"  {program} / {yardstick:8} CPU {cpu / bare_cpu:5.2f}x   peak memory {rss / bare_rss:5.2f}x"
              f"   (target: {target}x each)")


if __name__ == "__main__":
    main()
