#!/usr/bin/env python3
"""Belvane's running costs side by side with the alarm clocks Debian users install instead.

Builds the map-event stopwatch (app/bench/reference), then runs Belvane and every peer
that is installed (alarm-clock-applet, gnome-clocks, KAlarm), each on a fresh desktop of
one kind: Xvfb, the openbox window manager, the trayer tray host, a D-Bus session, the
dunst notification server and a PulseAudio null sink, in a private runtime and home
folder. The programs take turns:

- start-up: time from starting the program to its main window being mapped (median of
  --runs runs, each a fresh start; the programs start in turn on one desktop, so that a
  change of the machine's pace weighs on all alike);
- memory 10 s after start: resident set (Rss) from /proc/PID/smaps_rollup;
- shown, over --idle seconds: CPU time of the program (all its threads, also those that
  end meanwhile, by perf's task-clock) and of the X server, the main thread's wake-ups a
  second (voluntary and involuntary context switches of /proc/PID/task/PID) and those of
  all threads (perf's context-switches);
- hidden in the tray, over --idle seconds: the same after the main window was minimised
  (Belvane hides into the tray; the peers' windows are minimised as a user would).

Rounds (--rounds) repeat the spans, the programs in turn each round; the medians are
printed. Ratios are Belvane / peer.

usage: bash app/bench/mainwindow_bench.sh [--runs 11] [--idle 60] [--rounds 1]
       app/bench/mainwindow_bench.py [--belvane PATH] [--runs 11] [--idle 60] [--rounds 1]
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

# (name, window title, command): the peers, where installed.
PEERS = [
    ("alarm-clock-applet", "Alarms", ["alarm-clock-applet"]),
    ("gnome-clocks", "Clocks", ["gnome-clocks"]),
    ("kalarm", "KAlarm", ["kalarm"]),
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
    """Context switches of the main thread so far: each voluntary one is the thread going
    to sleep, and a wake-up follows; involuntary ones are preemptions by other work."""
    total = 0
    with open(f"/proc/{pid}/task/{pid}/status") as f:
        for line in f:
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                total += int(line.split()[1])
    return total


def rss_kb(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Rss:"):
                return int(line.split()[1])
    return 0


class Desktop:
    """Xvfb, a D-Bus session, openbox, trayer, dunst and a PulseAudio null sink in a
    private runtime and home folder; stopped by PID."""

    def __init__(self):
        self.tmp = tempfile.mkdtemp(prefix="belvane-bench-")
        self.procs = []
        xdg = os.path.join(self.tmp, "xdg")
        os.mkdir(xdg, 0o700)
        for d in ("config", "home", "data", "cache"):
            os.mkdir(os.path.join(self.tmp, d))
        self.env = dict(os.environ,
                        HOME=os.path.join(self.tmp, "home"),
                        XDG_RUNTIME_DIR=xdg,
                        XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        XDG_DATA_HOME=os.path.join(self.tmp, "data"),
                        XDG_CACHE_HOME=os.path.join(self.tmp, "cache"),
                        DBUS_SESSION_BUS_ADDRESS=f"unix:path={xdg}/bus",
                        PULSE_SERVER=f"unix:{xdg}/pulse/native",
                        QT_QPA_PLATFORM="xcb",
                        LC_ALL="C.UTF-8")
        read, write = os.pipe()
        self.xvfb = self._start(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                 "1280x800x24", "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as r:
            display = r.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display
        self._start(["dbus-daemon", "--session", "--nofork",
                     "--address=" + self.env["DBUS_SESSION_BUS_ADDRESS"]])
        self._start(["openbox"])
        self._start(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                     "--width", "200", "--height", "24"])
        dunstrc = os.path.join(self.tmp, "dunstrc")
        with open(dunstrc, "w") as f:
            f.write("[global]\n")
        self._start(["dunst", "-config", dunstrc])
        self._start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                     "-L", "module-null-sink", "-L", "module-native-protocol-unix"])
        deadline = time.monotonic() + 10
        while subprocess.run(["pactl", "info"], env=self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if time.monotonic() > deadline:
                raise RuntimeError("pulseaudio did not answer")
            time.sleep(0.2)
        time.sleep(1.0)  # let the tray host and the window manager settle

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
    """{name: [ms, ...]}: the programs started in turn, runs times each, on one desktop."""
    desktop = Desktop()
    try:
        times = {name: [] for name, _, _ in programs}
        for _ in range(runs):
            for name, title, argv in programs:
                out = subprocess.run([mapwatch, title] + argv, env=desktop.env, check=True,
                                     capture_output=True, text=True, timeout=60)
                times[name].append(float(out.stdout.strip()))
                time.sleep(0.5)
        return times
    finally:
        desktop.stop()


def span(pid, xvfb_pid, seconds):
    """CPU and wake-ups of the program and the X server over `seconds`."""
    x0, m0, t0 = schedstat_ms(xvfb_pid), main_thread_switches(pid), time.monotonic()
    perf = subprocess.run(["perf", "stat", "-x,", "-e", "context-switches,task-clock", "-p", str(pid),
                           "--", "sleep", str(seconds)], capture_output=True, text=True)
    x1, m1, t1 = schedstat_ms(xvfb_pid), main_thread_switches(pid), time.monotonic()
    counts = {}
    for line in perf.stderr.splitlines():
        fields = line.split(",")
        if len(fields) >= 3 and fields[2] in ("context-switches", "task-clock"):
            counts[fields[2]] = 0.0 if fields[0].startswith("<") else float(fields[0])
    if len(counts) != 2:
        raise RuntimeError("perf stat gave no counts: " + perf.stderr.strip())
    length = t1 - t0
    return {
        "cpu_x_ms_per_min": (counts["task-clock"] + x1 - x0) * 60.0 / length,
        "cpu_ms_per_min": counts["task-clock"] * 60.0 / length,
        "x_ms_per_min": (x1 - x0) * 60.0 / length,
        "main_wakeups_per_s": (m1 - m0) / length,
        "all_wakeups_per_s": counts["context-switches"] / length,
        "load": os.getloadavg()[0],
    }


def measure(name, title, argv, idle):
    desktop = Desktop()
    try:
        app = subprocess.Popen(argv, env=desktop.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        try:
            time.sleep(10.0)
            if app.poll() is not None:
                raise RuntimeError(f"{name} ended early with {app.returncode}")
            result = {"rss_kb": rss_kb(app.pid), "shown": span(app.pid, desktop.xvfb.pid, idle)}
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$",
                            "windowminimize"], env=desktop.env, check=True, timeout=20,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(2.0)
            result["hidden"] = span(app.pid, desktop.xvfb.pid, idle)
            return result
        finally:
            app.terminate()
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                app.kill()
                app.wait()
    finally:
        desktop.stop()


def build_mapwatch(build_dir):
    subprocess.run(["cmake", "-S", os.path.join(HERE, "reference"), "-B", build_dir, "-G", "Ninja",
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
    root = os.path.dirname(os.path.dirname(HERE))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--belvane", default=os.path.join(root, "build", "bench-mainwindow", "app", "belvane"))
    ap.add_argument("--reference-build", default=os.path.join(root, "build", "bench-mainwindow-reference"))
    ap.add_argument("--runs", type=int, default=11)
    ap.add_argument("--idle", type=float, default=60.0)
    ap.add_argument("--rounds", type=int, default=1)
    args = ap.parse_args()
    if args.runs < 1 or args.idle <= 0 or args.rounds < 1:
        ap.error("--runs and --rounds must be at least 1 and --idle positive")
    if not os.access(args.belvane, os.X_OK):
        ap.error(f"no program at {args.belvane}: build it first (see README)")

    programs = [("belvane", "Belvane", [args.belvane])]
    programs += [p for p in PEERS if shutil.which(p[2][0])]
    names = [p[0] for p in programs]
    peers = names[1:]
    mapwatch = build_mapwatch(args.reference_build)
    started = time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime())
    load_before = os.getloadavg()

    starts = start_ups(programs, mapwatch, args.runs)
    results = {n: [] for n in names}
    for _ in range(args.rounds):
        for name, title, argv in programs:
            results[name].append(measure(name, title, argv, args.idle))

    def row(label, values, fmt, ratio=True, goal=""):
        b = values[0]
        cells = [format(b, fmt)]
        for v in values[1:]:
            cell = format(v, fmt)
            if ratio:
                cell += f" ({b / v:.2f}x)" if v else " (-)"
            cells.append(cell)
        print(f"| {label} | " + " | ".join(cells) + f" | {goal} |")

    print(f"benchmark started {started}; load average before: "
          + ", ".join(f"{x:.2f}" for x in load_before))
    print(f"{args.runs} start-ups each, {args.rounds} round(s) of {args.idle:g} s shown and {args.idle:g} s hidden")
    print()
    print("| | " + " | ".join(names) + " | goal |")
    print("|---|" + "---:|" * len(names) + "---|")
    startup = [statistics.median(starts[n]) for n in names]
    row("start-up to mapped window (ms, median)", startup, ".0f",
        goal=f"<= {GOAL_STARTUP}x the fastest peer")
    rss = [median_of(results, n, "rss_kb") / 1024.0 for n in names]
    row("RSS at 10 s (MB)", rss, ".1f", goal=f"<= {GOAL_RSS}x the lightest peer")
    for state, label in (("shown", "shown"), ("hidden", "hidden in the tray")):
        cpu_x = [median_of(results, n, state, "cpu_x_ms_per_min") for n in names]
        goal = (f"<= {GOAL_SHOWN_CPU_X:g}, <= {GOAL_SHOWN_CPU_X_TRAY_PEER}x {TRAY_PEER}" if state == "shown"
                else f"<= {GOAL_HIDDEN_CPU_X:g}")
        row(f"{label}: program + X server CPU (ms/min)", cpu_x, ".1f", goal=goal)
        row(f"{label}: of it the program's", [median_of(results, n, state, "cpu_ms_per_min") for n in names],
            ".1f", ratio=False)
        main_w = [median_of(results, n, state, "main_wakeups_per_s") for n in names]
        all_w = [median_of(results, n, state, "all_wakeups_per_s") for n in names]
        wake_goal = f"<= {GOAL_SHOWN_WAKEUPS:g}" if state == "shown" else f"<= {GOAL_HIDDEN_WAKEUPS:g}"
        row(f"{label}: main-thread wake-ups (/s)", main_w, ".2f", ratio=False, goal=wake_goal)
        row(f"{label}: all-thread wake-ups (/s)", all_w, ".2f", ratio=False,
            goal=wake_goal if state == "hidden" else "")
    loads = [r[s]["load"] for n in names for r in results[n] for s in ("shown", "hidden")]
    print()
    print(f"load average (1 min) during the spans: {min(loads):.2f} to {max(loads):.2f}; after: "
          + ", ".join(f"{x:.2f}" for x in os.getloadavg()))
    for n in names:
        print(f"start-ups ms {n}: " + ", ".join(f"{x:.0f}" for x in starts[n]))

    shown_b = median_of(results, "belvane", "shown", "cpu_x_ms_per_min")
    met = [
        median_of(results, "belvane", "hidden", "main_wakeups_per_s") <= GOAL_HIDDEN_WAKEUPS,
        median_of(results, "belvane", "hidden", "all_wakeups_per_s") <= GOAL_HIDDEN_WAKEUPS,
        median_of(results, "belvane", "hidden", "cpu_x_ms_per_min") <= GOAL_HIDDEN_CPU_X,
        shown_b <= GOAL_SHOWN_CPU_X,
        median_of(results, "belvane", "shown", "main_wakeups_per_s") <= GOAL_SHOWN_WAKEUPS,
    ]
    if TRAY_PEER in peers:
        met.append(shown_b <= GOAL_SHOWN_CPU_X_TRAY_PEER * median_of(results, TRAY_PEER, "shown", "cpu_x_ms_per_min"))
    if peers:
        met.append(startup[0] <= GOAL_STARTUP * min(startup[1:]))
        met.append(rss[0] <= GOAL_RSS * min(rss[1:]))
    print("goals met" if all(met) else "goals NOT met")
    return 0 if all(met) else 1


if __name__ == "__main__":
    sys.exit(main())
