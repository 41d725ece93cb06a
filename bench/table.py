#!/usr/bin/python3
"""Runs the built benchmarks of one build folder and prints the table of bench/run.

Every figure is a ratio of two measurements taken side by side in the same run: the benchmarks' own
floors (one pass over the bytes a search looks at, memcpy, memcmp, a bare pass) and, for start-up, a
minimal Qt 6 dialog started the same way under the same Xvfb server. Times are CPU times (medians of interleaved repetitions) so that the
other work of a busy machine moves both sides alike.

usage: table.py <build folder> [repetitions]
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
bench = os.path.join(build, "bench")


def run_benchmark(name):
    """Answers {benchmark name: (cpu time in ns)} from one benchmark program, medians over repetitions."""
    program = os.path.join(bench, name)
    if not os.path.exists(program):
        print(f"bench/run: {program} is missing", file=sys.stderr)
        return {}
    print(f"running {name} ...", file=sys.stderr, flush=True)
    out = subprocess.run([program, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
                          "--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if out.returncode != 0:
        print(f"bench/run: {name} failed:\n{out.stderr[-2000:]}", file=sys.stderr)
    try:
        report = json.loads(out.stdout)
    except json.JSONDecodeError:
        return {}
    units = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    times = {}
    for entry in report.get("benchmarks", []):
        if entry.get("error_occurred"):
            continue
        if entry.get("run_type") == "aggregate" and entry.get("aggregate_name") != "median":
            continue
        name_ = entry.get("run_name", entry["name"])
        times[name_] = entry["cpu_time"] * units[entry.get("time_unit", "ns")]
        if "per_entry" in entry:
            # A counter of time per entry, in seconds.
            times[name_ + ":per_entry"] = entry["per_entry"] * 1e9
    return times


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    display = b""
    while not display.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        display += chunk
    os.close(read)
    return server, ":" + display.decode().strip()


def time_start(program, env):
    """Wall time from just before the start of the program to its first painted frame (s), and its max RSS (kB)."""
    with tempfile.NamedTemporaryFile("r") as rss:
        begin = time.time_ns()
        out = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", rss.name, program], env=env, capture_output=True,
                             text=True, timeout=120)
        painted = None
        for line in out.stderr.splitlines():
            if line.startswith("kosha: first paint at "):
                painted = int(line.split()[-1])
        if painted is None:
            raise RuntimeError(f"{program} did not report its first paint:\n{out.stderr[-1500:]}")
        return (painted - begin) / 1e9, int(rss.read().split()[-1])


def start_up(runs=15):
    program = os.path.join(build, "app", "kosha")
    minimal = os.path.join(bench, "bench_minimal_dialog")
    home = tempfile.mkdtemp(prefix="kosha-bench-home-")
    server = None
    try:
        def fresh_server():
            # A new server when there is none yet or the last one ended (on a shared machine another program
            # may end it); the pair of starts under way is then run again.
            nonlocal server
            if server is not None:
                server.terminate()
                server.wait()
            server, display = start_xvfb()
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", KOSHA_FIRST_PAINT_EXIT="1", HOME=home,
                       XDG_CONFIG_HOME=os.path.join(home, ".config"))
            env.pop("WAYLAND_DISPLAY", None)
            return env

        def pair(env):
            for attempt in range(3):
                try:
                    return env, time_start(program, env), time_start(minimal, env)
                except RuntimeError:
                    if server.poll() is None or attempt == 2:
                        raise
                    print("bench/run: the X server ended; starting another", file=sys.stderr, flush=True)
                    env = fresh_server()

        env = fresh_server()
        # One unmeasured start of each, so that both meet warm file caches.
        env, _, _ = pair(env)
        real, floor = [], []
        for _ in range(runs):
            env, a, b = pair(env)
            real.append(a)
            floor.append(b)
        return real, floor
    finally:
        if server is not None:
            server.terminate()
            server.wait()
        shutil.rmtree(home, ignore_errors=True)


def ratio(times, a, b):
    if a in times and b in times and times[b] > 0:
        return times[a] / times[b]
    return None


def cell(value, digits=2):
    return "n/a" if value is None else f"{value:.{digits}f}×"


def verdict(value, limit):
    if value is None:
        return "not measured"
    return "met" if value <= limit else "MISSED"


times = {}
for program in ("bench_search", "bench_entry_load", "bench_listgrid", "bench_topics", "bench_roman_hindi"):
    times.update(run_benchmark(program))
print("running the start-up comparison under Xvfb ...", file=sys.stderr, flush=True)
real, floor = start_up()
real_start = statistics.median(t for t, _ in real)
floor_start = statistics.median(t for t, _ in floor)
real_rss = statistics.median(r for _, r in real) / 1024
floor_rss = statistics.median(r for _, r in floor) / 1024

rows = []
sizes = (("real entry table", 0), ("1,000,000 generated entries", 1))
for name, what, columns in (("Script", "script search", "the two key columns"),
                            ("Latin", "Latin search", "the folded-key column")):
    for size, arg in sizes:
        r = ratio(times, f"{name}Search/{arg}", f"{name}OnePass/{arg}")
        # Beside the same floor: a memmem call per cell, and the search cell by cell through the table.
        per_cell = ratio(times, f"{name}Memmem/{arg}", f"{name}OnePass/{arg}")
        cell_by_cell = ratio(times, f"{name}CellByCell/{arg}", f"{name}OnePass/{arg}")
        rows.append((f"{what} as the panel runs it (over its columns laid out for scanning), {size}",
                     f"one pass over the bytes of {columns} (memchr)",
                     cell(r, 1) + f" (a memmem per cell: {cell(per_cell, 0)}; the search cell by cell: "
                     f"{cell(cell_by_cell, 0)})", "≤ 3×", verdict(r, 3)))
# The layout that the first search makes, once, of the three key columns.
for size, arg in sizes:
    r = ratio(times, f"ScanLayout/{arg}", f"ScanLayoutCopy/{arg}")
    took = times.get(f"ScanLayout/{arg}")
    rows.append((f"laying out the three key columns for scanning (once, at the first search), {size}",
                 "memcpy of the same bytes into new memory",
                 cell(r, 0) + ("" if took is None else f" ({took / 1e6:.1f} ms)"), "reported", "—"))
for arg, query in enumerate(("pani", "kam", "sambandhi", "a")):
    r = ratio(times, f"RomanFind/{arg}", "RomanOnePass")
    per_memmem = ratio(times, f"RomanFind/{arg}", f"RomanMemmem/{arg}")
    rows.append((f"romanised Hindi search '{query}', every meaning", "one pass over its sound keys (memchr)",
                 cell(r, 1) + f" ({cell(per_memmem)} of a memmem pass)", "reported", "—"))
for size, arg in (("real blocks", 0), ("127,999 synthetic entries (the most a block can count), no article block", 1)):
    r = ratio(times, f"BM_LoadEntries/{arg}", f"BM_CopyBytes/{arg}")
    per_entry = times.get(f"BM_LoadEntries/{arg}:per_entry")
    rows.append((f"LoadEntries (checks + fill), {size}",
                 "memcpy of the bytes the rows are made from" + (" (entry block, headword table)" if arg == 0 else ""),
                 cell(r, 1) + (f" ({per_entry:.0f} ns per entry)" if per_entry else ""), "≤ 8×", verdict(r, 8)))
r = ratio(times, "BM_CheckArticles", "BM_LoadEntries/0")
rows.append(("of which the article block's check, real blocks", "the whole LoadEntries",
             "n/a" if r is None else f"{r * 100:.0f}%", "reported", "—"))
r = ratio(times, "BM_FindRow/1000000", "BM_MemcmpKey/1000000")
per_key = times.get("BM_FindRow/1000000")
rows.append(("type-ahead FindRow, 1,000,000 rows", "one memcmp of the key",
             cell(r, 0) + (f" ({per_key:.0f} ns per key)" if per_key else ""), "reported", "—"))
r = ratio(times, "BM_Redraw/1000000", "BM_Redraw/1000")
rows.append(("Redraw of a page, 1,000,000 rows", "the same at 1,000 rows", cell(r), "≈ 1×",
             "n/a" if r is None else ("met" if 0.8 <= r <= 1.25 else "MISSED")))
for what, name in (("topic unscramble", "BM_UnscrambleTopicBlock"), ("topic tree build", "BM_BuildTopicTables"),
                   ("topic FindEntry over all entries (not found)", "BM_FindEntryNotFound")):
    rows.append((what, "memmem pass over the same bytes", cell(ratio(times, name, "BM_BarePass"), 1), "reported",
                 "—"))
r = real_start / floor_start if floor_start > 0 else None
rows.append(("start to first painted frame, Xvfb", "minimal Qt 6 dialog, same way",
             f"{cell(r)} ({real_start * 1000:.0f} ms vs {floor_start * 1000:.0f} ms)", "≤ 1.3×", verdict(r, 1.3)))
diff = real_rss - floor_rss
rows.append(("peak memory (max RSS) after start", "minimal Qt 6 dialog",
             f"+{diff:.1f} MB ({real_rss:.1f} MB vs {floor_rss:.1f} MB)", "≤ 30 MB above",
             "met" if diff <= 30 else "MISSED"))

header = ("what", "compared with", "measured", "goal", "")
print("| " + " | ".join(header) + " |")
print("|" + "---|" * len(header))
for row in rows:
    print("| " + " | ".join(row) + " |")
print()
print(f"Benchmark times are CPU-time medians of {repetitions} interleaved repetitions; start-up and memory are "
      f"medians of {len(real)} alternating starts. The million-entry searches run over 1,000,000 generated rows; "
      "the entry block's header counts at most 127,999 entries, so LoadEntries runs on the largest block it can "
      "count. A search's floor reads once, with memchr for a byte that none of them holds, exactly the bytes the "
      "search looks at, laid end to end; the searches run over their columns laid out that way beforehand, as the "
      "panels' searches do after the first one has laid them out.")
