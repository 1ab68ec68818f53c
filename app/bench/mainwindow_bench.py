#!/usr/bin/env python3
"""Belvane's running costs, side by side with a minimal Qt 6 reference clock.

Builds the reference program and a map-event stopwatch (app/bench/reference), then, for
Belvane and for the reference in turn, each on a fresh Xvfb with a D-Bus session and the
trayer tray host:

- start-up: time from starting the program to its main window being mapped (median of
  --runs runs, each a fresh start). The two programs start in turn on one desktop, so
  that a change of the machine's pace during the runs weighs on both alike;
- memory 10 s after start: resident set (Rss) and anonymous proportional set (Pss_Anon)
  from /proc/PID/smaps_rollup;
- idle cost over --idle seconds: CPU time of the program and of the X server, and the
  main thread's wake-ups per second (voluntary + involuntary context switches of
  /proc/PID/task/PID).

usage: bash app/bench/mainwindow_bench.sh [--runs 11] [--idle 60]   (builds, then runs this)
       app/bench/mainwindow_bench.py [--belvane PATH] [--runs 11] [--idle 60]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TICK = os.sysconf("SC_CLK_TCK")

# Goals, as ratios to the reference clock measured in the same run, except the wake-ups:
# a clock that ticks twice a second cannot wake less than twice a second.
GOAL_STARTUP = 1.0
GOAL_RSS = 1.0
GOAL_PSS_ANON = 1.0
GOAL_CPU_X = 0.7
GOAL_WAKEUPS = 2.2


def cpu_ms(pid):
    """CPU time of all the process's threads so far, in milliseconds: the scheduler's own
    count of the time each ran (/proc/PID/task/TID/schedstat, in nanoseconds). The
    utime and stime of /proc/PID/stat are sampled at the timer tick, which a program
    that runs a fraction of a millisecond twice a second mostly slips between: over a
    minute they come out ten milliseconds at a time and off by several of those."""
    if not os.path.exists(f"/proc/{pid}/schedstat"):
        # A kernel built without schedstat: the tick-sampled count. utime and stime are
        # fields 14 and 15; after the comm field they are at 11 and 12.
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


def switches(pid):
    """(voluntary, involuntary) context switches of the main thread so far. A voluntary
    one is the thread going to sleep (a wake-up follows); an involuntary one is the thread
    preempted by other work on the machine, which an idle machine keeps near zero."""
    counts = {}
    with open(f"/proc/{pid}/task/{pid}/status") as f:
        for line in f:
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                key, value = line.split()
                counts[key[:-1]] = int(value)
    return counts.get("voluntary_ctxt_switches", 0), counts.get("nonvoluntary_ctxt_switches", 0)


def memory_kb(pid):
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2 and parts[0].endswith(":"):
                values[parts[0][:-1]] = int(parts[1])
    return values.get("Rss", 0), values.get("Pss_Anon", 0)


class Desktop:
    """Xvfb, a D-Bus session and trayer in a private runtime folder; stopped by PID."""

    def __init__(self):
        self.tmp = tempfile.mkdtemp(prefix="belvane-bench-")
        self.procs = []
        xdg = os.path.join(self.tmp, "xdg")
        os.mkdir(xdg, 0o700)
        os.mkdir(os.path.join(self.tmp, "config"))
        self.env = dict(os.environ,
                        XDG_RUNTIME_DIR=xdg,
                        XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        DBUS_SESSION_BUS_ADDRESS=f"unix:path={xdg}/bus",
                        QT_QPA_PLATFORM="xcb",
                        LC_ALL="C.UTF-8")
        read, write = os.pipe()
        self.xvfb = self._start(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                 "1280x800x24", "-nolisten", "tcp", "-noreset"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as r:
            display = r.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display
        self._start(["dbus-daemon", "--session", "--nofork",
                     "--address=" + self.env["DBUS_SESSION_BUS_ADDRESS"]])
        self._start(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                     "--width", "200", "--height", "24"])
        time.sleep(1.0)  # let the tray host take the selection before a client looks for it

    def _start(self, argv, **kw):
        p = subprocess.Popen(argv, env=getattr(self, "env", None), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, **kw)
        self.procs.append(p)
        return p

    def stop(self):
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)


def start_ups(programs, mapwatch, runs):
    """{name: [ms, ...]}: the programs ((name, title, argv), ...) started in turn, runs
    times each, on one desktop."""
    desktop = Desktop()
    try:
        times = {name: [] for name, _, _ in programs}
        for _ in range(runs):
            for name, title, argv in programs:
                out = subprocess.run([mapwatch, title] + argv, env=desktop.env, check=True,
                                     capture_output=True, text=True, timeout=60)
                times[name].append(float(out.stdout.strip()))
                time.sleep(0.3)
        return times
    finally:
        desktop.stop()


def measure(name, argv, starts, idle):
    desktop = Desktop()
    try:
        app = subprocess.Popen(argv, env=desktop.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        try:
            time.sleep(10.0)
            if app.poll() is not None:
                raise RuntimeError(f"{name} ended early with {app.returncode}")
            rss, pss_anon = memory_kb(app.pid)
            cpu0, x0, sw0, t0 = cpu_ms(app.pid), cpu_ms(desktop.xvfb.pid), switches(app.pid), time.monotonic()
            time.sleep(idle)
            cpu1, x1, sw1, t1 = cpu_ms(app.pid), cpu_ms(desktop.xvfb.pid), switches(app.pid), time.monotonic()
        finally:
            app.terminate()
            app.wait(10)
        span = t1 - t0
        return {
            "name": name,
            "startup_ms": statistics.median(starts),
            "startups": starts,
            "rss_kb": rss,
            "pss_anon_kb": pss_anon,
            "cpu_ms_per_min": (cpu1 - cpu0) * 60.0 / span,
            "x_cpu_ms_per_min": (x1 - x0) * 60.0 / span,
            "wakeups_per_s": (sw1[0] + sw1[1] - sw0[0] - sw0[1]) / span,
            "voluntary_per_s": (sw1[0] - sw0[0]) / span,
            "involuntary_per_s": (sw1[1] - sw0[1]) / span,
            "load": os.getloadavg()[0],
        }
    finally:
        desktop.stop()


def build_reference(build_dir):
    subprocess.run(["cmake", "-S", os.path.join(HERE, "reference"), "-B", build_dir, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "-j2"], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, "referenceclock"), os.path.join(build_dir, "mapwatch")


def main():
    root = os.path.dirname(os.path.dirname(HERE))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--belvane", default=os.path.join(root, "build", "bench-mainwindow", "app", "belvane"))
    ap.add_argument("--reference-build", default=os.path.join(root, "build", "bench-mainwindow-reference"))
    ap.add_argument("--runs", type=int, default=11)
    ap.add_argument("--idle", type=float, default=60.0)
    args = ap.parse_args()
    if args.runs < 1 or args.idle <= 0:
        ap.error("--runs must be at least 1 and --idle positive")
    if not os.access(args.belvane, os.X_OK):
        ap.error(f"no program at {args.belvane}: build it first (see README)")

    reference, mapwatch = build_reference(args.reference_build)
    starts = start_ups((("belvane", "Belvane", [args.belvane]),
                        ("reference", "Reference Clock", [reference])), mapwatch, args.runs)
    rows = [measure("belvane", [args.belvane], starts["belvane"], args.idle),
            measure("reference", [reference], starts["reference"], args.idle)]

    print(f"{'':22}{'belvane':>12}{'reference':>12}{'ratio':>8}  goal")
    b, r = rows

    def line(label, key, fmt, goal):
        ratio = b[key] / r[key] if r[key] else float("inf")
        print(f"{label:22}{format(b[key], fmt):>12}{format(r[key], fmt):>12}{ratio:>8.2f}  {goal}")

    line("start-up ms (median)", "startup_ms", ".1f", f"<= {GOAL_STARTUP}x")
    line("RSS kB at 10 s", "rss_kb", "d", f"<= {GOAL_RSS}x")
    line("Pss_Anon kB at 10 s", "pss_anon_kb", "d", f"<= {GOAL_PSS_ANON}x")
    line("CPU ms/min", "cpu_ms_per_min", ".0f", "")
    line("X server CPU ms/min", "x_cpu_ms_per_min", ".0f", "")
    both_b = b["cpu_ms_per_min"] + b["x_cpu_ms_per_min"]
    both_r = r["cpu_ms_per_min"] + r["x_cpu_ms_per_min"]
    print(f"{'CPU + X ms/min':22}{both_b:>12.0f}{both_r:>12.0f}{both_b / both_r if both_r else 0:>8.2f}  <= {GOAL_CPU_X}x")
    line("main-thread wake-ups/s", "wakeups_per_s", ".2f", f"belvane <= {GOAL_WAKEUPS:g}")
    line("  of them voluntary", "voluntary_per_s", ".2f", "")
    line("  of them preempted", "involuntary_per_s", ".2f", "")
    print(f"load average during the idle spans: belvane {b['load']:.2f}, reference {r['load']:.2f}")
    print("start-ups ms: belvane " + ", ".join(f"{x:.1f}" for x in b["startups"])
          + "; reference " + ", ".join(f"{x:.1f}" for x in r["startups"]))

    met = (b["startup_ms"] <= GOAL_STARTUP * r["startup_ms"]
           and b["rss_kb"] <= GOAL_RSS * r["rss_kb"]
           and b["pss_anon_kb"] <= GOAL_PSS_ANON * r["pss_anon_kb"]
           and both_b <= GOAL_CPU_X * both_r
           and b["wakeups_per_s"] <= GOAL_WAKEUPS)
    print("goals met" if met else "goals NOT met")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
