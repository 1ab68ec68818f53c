#!/usr/bin/env python3
"""Belvane's running costs side by side with the alarm clocks Debian users install instead.

Builds the map-event stopwatch (app/bench/stopwatch), then runs Belvane and every peer
that is installed (alarm-clock-applet, gnome-clocks, KAlarm), each on a fresh desktop of
one kind, started by app/bench/desktop.sh from the end-to-end tests' pieces: Xvfb
(-noreset), a session bus, the openbox window manager, the trayer tray host, the dunst
notification server and a PulseAudio null sink, in private home and runtime folders.
The programs take turns:

- start-up: time from starting the program to its main window being mapped (median of
  --runs runs, each a fresh start; the programs start in turn on one desktop, so that a
  change of the machine's pace weighs on all alike);
- memory 10 s after start: resident set (Rss) from /proc/PID/smaps_rollup;
- shown, over --idle seconds: CPU time of the program (all its threads, also those that
  end meanwhile, by perf's task-clock) and of the X server (the scheduler's count of its
  run time), and the wake-ups a second of the main thread (its voluntary context switches,
  /proc/PID/task/PID/status) and of all threads (perf's count of the scheduler switching
  a thread of the program out to sleep); preemptions by other work are not wake-ups and
  are left out of both (the main thread's are printed apart);
- hidden, over --idle seconds: the same once the main window is out of sight as its user
  would put it there: Belvane minimised (it hides into the tray), alarm-clock-applet and
  KAlarm closed (they live on in the tray), gnome-clocks minimised (it has no tray icon).
  The window is checked to be unmapped before the span starts.

Rounds (--rounds) repeat the spans, the programs in turn each round; the medians are
printed. With --alarm-build, Belvane's alarm path (app/bench/alarm_bench.sh, on its own
desktop) adds the alarm second to the first sample played; the peers' alarms are not
measured. Ratios are Belvane / peer.

usage: bash app/bench/mainwindow_bench.sh [--runs 11] [--idle 60] [--rounds 3]
       app/bench/mainwindow_bench.py [--belvane PATH] [--alarm-build DIR] [--runs 11]
                                     [--idle 60] [--rounds 3]
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TICK = os.sysconf("SC_CLK_TCK")

# (name, main window title, command, how its window is put out of sight): the peers, where
# installed. "close" is for programs whose closed window lives on as a tray icon.
PEERS = [
    ("alarm-clock-applet", "Alarms", ["alarm-clock-applet"], "close"),
    ("gnome-clocks", "Clocks", ["gnome-clocks"], "minimise"),
    ("kalarm", "KAlarm", ["kalarm"], "close"),
]
# The peer that, like Belvane, lives in the tray.
TRAY_PEER = "alarm-clock-applet"

GOAL_HIDDEN_WAKEUPS = 0.05
GOAL_HIDDEN_CPU_X = 3.0
GOAL_SHOWN_CPU_X = 60.0
GOAL_SHOWN_CPU_X_TRAY_PEER = 0.6
GOAL_SHOWN_WAKEUPS = 2.2
GOAL_STARTUP = 0.5
GOAL_RSS = 0.5
GOAL_ALARM_MS = 30.0


def schedstat_ms(pid):
    """CPU time of the process's live threads so far, in milliseconds, from the scheduler's
    own count (/proc/PID/task/TID/schedstat), or the tick-sampled utime and stime where
    the kernel has no schedstat."""
    if not os.path.exists(f"/proc/{pid}/schedstat"):
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) * 1000.0 / TICK
    total_ns = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total_ns += int(f.read().split()[0])
        except FileNotFoundError:  # the thread ended meanwhile
            pass
    return total_ns / 1e6


def main_thread_switches(pid):
    """(voluntary, involuntary) context switches of the main thread so far: each voluntary
    one is the thread going to sleep, and a wake-up follows; involuntary ones are
    preemptions by other work on the machine, no wake-ups of the program's own."""
    counts = {}
    with open(f"/proc/{pid}/task/{pid}/status") as f:
        for line in f:
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                key, value = line.split()
                counts[key[:-1]] = int(value)
    return counts["voluntary_ctxt_switches"], counts["nonvoluntary_ctxt_switches"]


def rss_kb(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Rss:"):
                return int(line.split()[1])
    return 0


class Desktop:
    """A desktop of app/bench/desktop.sh: `env` is what a program needs to run in it,
    `xvfb` the X server's PID. Stopped by ending the script's standard input, on which
    it stops every piece by PID."""

    def __init__(self):
        self.proc = subprocess.Popen(["bash", os.path.join(HERE, "desktop.sh")], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        self.env = dict(os.environ)
        self.xvfb = None
        for line in self.proc.stdout:
            line = line.rstrip("\n")
            if line == "ready":
                break
            name, _, value = line.partition("=")
            if name == "XVFB_PID":
                self.xvfb = int(value)
            else:
                self.env[name] = value
        if self.xvfb is None:
            self.proc.wait()
            raise RuntimeError(f"the desktop did not start (app/bench/desktop.sh ended with {self.proc.returncode})")

    def x(self, *argv, check=True):
        """Runs an X tool on this desktop; its standard output."""
        return subprocess.run(argv, env=self.env, check=check, capture_output=True, text=True,
                              timeout=30).stdout

    def stop(self):
        self.proc.stdin.close()
        self.proc.wait(30)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def start_ups(programs, mapwatch, runs):
    """{name: [ms, ...]}: the programs started in turn, runs times each, on one desktop."""
    with Desktop() as desktop:
        times = {p[0]: [] for p in programs}
        for _ in range(runs):
            for name, title, argv, _ in programs:
                out = subprocess.run([mapwatch, title] + argv, env=desktop.env, check=True,
                                     capture_output=True, text=True, timeout=60)
                times[name].append(float(out.stdout.strip()))
                time.sleep(0.5)
        return times


def span(pid, xvfb_pid, seconds):
    """CPU and wake-ups of the program and the X server over `seconds`. The threads' going
    to sleep are counted by the scheduler's switch event with the thread leaving in a
    sleeping state (interruptible or not: the low two bits of prev_state); a preempted
    thread leaves running and is not counted. Tracepoints need root (or
    kernel.perf_event_paranoid at -1)."""
    x0, m0, t0 = schedstat_ms(xvfb_pid), main_thread_switches(pid), time.monotonic()
    perf = subprocess.run(["perf", "stat", "-x,", "-e", "task-clock", "-e", "sched:sched_switch",
                           "--filter", "prev_state & 3", "-p", str(pid), "--", "sleep", str(seconds)],
                          capture_output=True, text=True)
    x1, m1, t1 = schedstat_ms(xvfb_pid), main_thread_switches(pid), time.monotonic()
    counts = {}
    for line in perf.stderr.splitlines():
        fields = line.split(",")
        if len(fields) >= 3 and fields[2] in ("task-clock", "sched:sched_switch"):
            # "<not counted>": no thread of the program ran during the whole span.
            if fields[0] == "<not counted>":
                counts[fields[2]] = 0.0
            elif not fields[0].startswith("<"):  # not "<not supported>"
                counts[fields[2]] = float(fields[0])
    if perf.returncode != 0 or len(counts) != 2:
        raise RuntimeError("perf stat gave no counts: " + perf.stderr.strip())
    length = t1 - t0
    return {
        "cpu_x_ms_per_min": (counts["task-clock"] + x1 - x0) * 60.0 / length,
        "cpu_ms_per_min": counts["task-clock"] * 60.0 / length,
        "main_wakeups_per_s": (m1[0] - m0[0]) / length,
        "main_preempted_per_s": (m1[1] - m0[1]) / length,
        "all_wakeups_per_s": counts["sched:sched_switch"] / length,
        "load": os.getloadavg()[0],
    }


def main_window(desktop, title):
    """The viewable window titled exactly `title` (the search ignores case, and a tray
    icon's window may bear the program's name in lower case), or None."""
    for w in desktop.x("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", check=False).split():
        if desktop.x("xdotool", "getwindowname", w, check=False).rstrip("\n") == title:
            return w
    return None


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError(what)
        time.sleep(0.1)


def hide(desktop, window, how):
    if how == "minimise":
        desktop.x("xdotool", "windowminimize", window)
    else:
        # Through the window manager's close (openbox binds Alt+F4), as a user closes it.
        desktop.x("xdotool", "windowactivate", "--sync", window, "key", "alt+F4")
    wait_for(lambda: "IsViewable" not in desktop.x("xwininfo", "-id", window, check=False), 10,
             f"window {window} still shown after '{how}'")


def measure(name, title, argv, how, idle):
    with Desktop() as desktop:
        app = subprocess.Popen(argv, env=desktop.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        try:
            time.sleep(10.0)
            if app.poll() is not None:
                raise RuntimeError(f"{name} ended early with {app.returncode}")
            window = main_window(desktop, title)
            if window is None:
                raise RuntimeError(f"{name} shows no window titled {title!r}")
            result = {"rss_kb": rss_kb(app.pid), "shown": span(app.pid, desktop.xvfb, idle)}
            hide(desktop, window, how)
            time.sleep(2.0)  # let the hiding's own work end
            if app.poll() is not None:
                raise RuntimeError(f"{name} ended when its window was put out of sight")
            result["hidden"] = span(app.pid, desktop.xvfb, idle)
            return result
        finally:
            app.terminate()
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                app.kill()
                app.wait()


def alarm_path_ms(build, runs):
    """Belvane's median from the alarm second to the first sample played, by
    app/bench/alarm_bench.sh on its own desktop."""
    out = subprocess.run(["bash", os.path.join(HERE, "alarm_bench.sh"), "--runs", str(runs)],
                         env=dict(os.environ, ALARM_BENCH_BUILD=build), check=True,
                         capture_output=True, text=True).stdout
    found = re.search(r"^alarm second to the first sample played\s+(-?[0-9.]+) ms", out, re.M)
    if not found:
        raise RuntimeError("alarm_bench.sh printed no alarm path: " + out)
    return float(found.group(1))


def build_mapwatch(build_dir):
    subprocess.run(["cmake", "-S", os.path.join(HERE, "stopwatch"), "-B", build_dir, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "-j2", "--target", "mapwatch"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, "mapwatch")


def median_of(results, name, *keys):
    values = []
    for r in results[name]:
        v = r
        for k in keys:
            v = v[k]
        values.append(v)
    return statistics.median(values)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--belvane", default=os.path.join(ROOT, "build", "bench-mainwindow", "app", "belvane"))
    ap.add_argument("--alarm-build", help="a build folder with belvane_alarmlatency, for the alarm path")
    ap.add_argument("--stopwatch-build", default=os.path.join(ROOT, "build", "bench-mainwindow-stopwatch"))
    ap.add_argument("--runs", type=int, default=11)
    ap.add_argument("--idle", type=float, default=60.0)
    ap.add_argument("--rounds", type=int, default=3)
    args = ap.parse_args()
    if args.runs < 1 or args.idle <= 0 or args.rounds < 1:
        ap.error("--runs and --rounds must be at least 1 and --idle positive")
    if not os.access(args.belvane, os.X_OK):
        ap.error(f"no program at {args.belvane}: build it first (see README)")

    programs = [("belvane", "Belvane", [args.belvane], "minimise")]
    programs += [p for p in PEERS if shutil.which(p[2][0])]
    names = [p[0] for p in programs]
    peers = names[1:]
    mapwatch = build_mapwatch(args.stopwatch_build)
    started = time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime())
    load_before = os.getloadavg()

    starts = start_ups(programs, mapwatch, args.runs)
    results = {n: [] for n in names}
    for _ in range(args.rounds):
        for name, title, argv, how in programs:
            results[name].append(measure(name, title, argv, how, args.idle))
    alarm = alarm_path_ms(args.alarm_build, 5) if args.alarm_build else None

    def row(label, values, fmt, goal=""):
        b = values[0]
        cells = [format(b, fmt)]
        for v in values[1:]:
            if v is None:
                cells.append("not measured")
            elif v:
                cells.append(f"{format(v, fmt)} ({b / v:.2f}x)")
            else:
                cells.append(f"{format(v, fmt)} (-)")
        print(f"| {label} | " + " | ".join(cells) + f" | {goal} |")

    print(f"benchmark started {started}; load average before: "
          + ", ".join(f"{x:.2f}" for x in load_before))
    print(f"{args.runs} start-ups each; {args.rounds} round(s) of {args.idle:g} s shown and "
          f"{args.idle:g} s hidden, the programs in turn; medians")
    print()
    print("| | " + " | ".join(names) + " | goal |")
    print("|---|" + "---:|" * len(names) + "---|")
    startup = [statistics.median(starts[n]) for n in names]
    row("start-up to mapped window (ms)", startup, ".0f", f"<= {GOAL_STARTUP}x the fastest peer")
    rss = [median_of(results, n, "rss_kb") / 1024.0 for n in names]
    row("RSS at 10 s (MB)", rss, ".1f", f"<= {GOAL_RSS}x the lightest peer")
    if alarm is not None:
        row("alarm second to first sample (ms)", [alarm] + [None] * len(peers), ".1f",
            f"<= {GOAL_ALARM_MS:g}")
    for state in ("shown", "hidden"):
        cpu_x = [median_of(results, n, state, "cpu_x_ms_per_min") for n in names]
        goal = (f"<= {GOAL_SHOWN_CPU_X:g}, <= {GOAL_SHOWN_CPU_X_TRAY_PEER}x {TRAY_PEER}" if state == "shown"
                else f"<= {GOAL_HIDDEN_CPU_X:g}")
        row(f"{state}: program + X server CPU (ms/min)", cpu_x, ".1f", goal)
        row(f"{state}: of it the program's (ms/min)",
            [median_of(results, n, state, "cpu_ms_per_min") for n in names], ".1f")
        wake_goal = f"<= {GOAL_SHOWN_WAKEUPS:g}" if state == "shown" else f"<= {GOAL_HIDDEN_WAKEUPS:g}"
        row(f"{state}: main-thread wake-ups (/s)",
            [median_of(results, n, state, "main_wakeups_per_s") for n in names], ".2f", wake_goal)
        row(f"{state}: all-thread wake-ups (/s)",
            [median_of(results, n, state, "all_wakeups_per_s") for n in names], ".2f",
            wake_goal if state == "hidden" else "")
    loads = [r[s]["load"] for n in names for r in results[n] for s in ("shown", "hidden")]
    print()
    print(f"load average (1 min) at the spans' ends: {min(loads):.2f} to {max(loads):.2f}; after: "
          + ", ".join(f"{x:.2f}" for x in os.getloadavg()))
    for n in names:
        print(f"start-ups ms {n}: " + ", ".join(f"{x:.0f}" for x in starts[n]))
    for n in names:
        for state in ("shown", "hidden"):
            print(f"{state} {n}, each round: program + X ms/min "
                  + ", ".join(f"{r[state]['cpu_x_ms_per_min']:.1f}" for r in results[n])
                  + "; main-thread wake-ups / preemptions per s "
                  + ", ".join(f"{r[state]['main_wakeups_per_s']:.2f} / {r[state]['main_preempted_per_s']:.2f}"
                              for r in results[n]))

    shown_b = median_of(results, "belvane", "shown", "cpu_x_ms_per_min")
    met = [
        median_of(results, "belvane", "hidden", "main_wakeups_per_s") <= GOAL_HIDDEN_WAKEUPS,
        median_of(results, "belvane", "hidden", "all_wakeups_per_s") <= GOAL_HIDDEN_WAKEUPS,
        median_of(results, "belvane", "hidden", "cpu_x_ms_per_min") <= GOAL_HIDDEN_CPU_X,
        shown_b <= GOAL_SHOWN_CPU_X,
        median_of(results, "belvane", "shown", "main_wakeups_per_s") <= GOAL_SHOWN_WAKEUPS,
    ]
    if alarm is not None:
        met.append(alarm <= GOAL_ALARM_MS)
    if TRAY_PEER in peers:
        met.append(shown_b <= GOAL_SHOWN_CPU_X_TRAY_PEER * median_of(results, TRAY_PEER, "shown", "cpu_x_ms_per_min"))
    if peers:
        met.append(startup[0] <= GOAL_STARTUP * min(startup[1:]))
        met.append(rss[0] <= GOAL_RSS * min(rss[1:]))
    print("goals met" if all(met) else "goals NOT met")
    return 0 if all(met) else 1


if __name__ == "__main__":
    sys.exit(main())
