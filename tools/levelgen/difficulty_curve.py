#!/usr/bin/env python3
"""Measures how hard each level is and draws the curve as an SVG.

For every map in data/levels it plays one clean autoplayer run (finishing
time, enemies and gaps got past) and RUNS noisy runs, each with its own
seed, in which the autoplayer hesitates and jumps early or late like a
hurried player; a noisy run that dies once counts as a death. Writes
docs/pictures/difficulty.svg and docs/pictures/difficulty.csv.

    tools/levelgen/difficulty_curve.py [GAME_BINARY] [JOBS] [RUNS]
"""
import concurrent.futures as futures
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LINE = re.compile(r"autoplay level (\d+) (\w+) time ([\d.]+) score (\d+) stars (\d+) deaths (\d+) "
                  r"enemies (\d+) gaps (\d+)")


def play(game, level, noise, store_dir):
    store = Path(store_dir) / f"s{level}-{noise}.db"
    args = [game, "--headless", "--level", str(level), "--store", str(store)]
    args += ["--autoplay-noise", str(noise)] if noise else ["--autoplay"]
    out = subprocess.run(args, capture_output=True, text=True).stdout
    m = LINE.search(out)
    if not m:
        return {"finished": False, "time": 0, "enemies": 0, "gaps": 0}
    return {"finished": m.group(2) == "finished", "time": float(m.group(3)), "enemies": int(m.group(7)),
            "gaps": int(m.group(8))}


def measure(game, jobs, runs):
    levels = sorted(int(p.stem[5:]) for p in (ROOT / "data/levels").glob("level*.tmx"))
    rows = {n: {"level": n, "deaths": 0} for n in levels}
    with tempfile.TemporaryDirectory() as tmp, futures.ThreadPoolExecutor(jobs) as pool:
        clean = {pool.submit(play, game, n, 0, tmp): n for n in levels}
        noisy = {pool.submit(play, game, n, seed, tmp): n for n in levels for seed in range(1, runs + 1)}
        for f in futures.as_completed(clean):
            rows[clean[f]].update(f.result())
        for f in futures.as_completed(noisy):
            if not f.result()["finished"]:
                rows[noisy[f]]["deaths"] += 1
    return [rows[n] for n in levels]


def svg(rows, runs):
    w, h, left, right, top, bottom = 960, 420, 56, 20, 40, 50
    pw, ph = w - left - right, h - top - bottom
    n = len(rows)

    def x(i):
        return left + pw * (i + 0.5) / n

    def y(v, vmax):
        return top + ph - ph * v / vmax

    series = [
        ("finishing time (s)", "time", "#3a7bd5", max(r["time"] for r in rows) or 1),
        ("enemies passed", "enemies", "#d5683a", max(r["enemies"] for r in rows) or 1),
        ("gaps passed", "gaps", "#3aa65a", max(r["gaps"] for r in rows) or 1),
    ]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" font-family="sans-serif" font-size="12">',
           f'<rect width="{w}" height="{h}" fill="#fdfcf8"/>',
           f'<text x="{left}" y="22" font-size="13">Difficulty per level: noisy autoplayer runs that died (bars, of {runs}) '
           f'and the clean run (lines, each scaled to its maximum)</text>']
    for world in range(0, n, 20):
        x0 = left + pw * world / n
        out.append(f'<line x1="{x0:.1f}" y1="{top}" x2="{x0:.1f}" y2="{top + ph}" stroke="#bbb" stroke-dasharray="4 3"/>')
        out.append(f'<text x="{x0 + 4:.1f}" y="{top + 14}" fill="#777">world {world // 20 + 1}</text>')
    bar = pw / n * 0.7
    for i, r in enumerate(rows):
        hgt = ph * r["deaths"] / runs
        out.append(f'<rect x="{x(i) - bar / 2:.1f}" y="{top + ph - hgt:.1f}" width="{bar:.1f}" height="{hgt:.1f}" '
                   f'fill="#c9302c" opacity="0.55"><title>level {r["level"]}: {r["deaths"]} of {runs} died</title></rect>')
    # Each world's trend of deaths, a least-squares line over its levels.
    for w0 in range(0, n, 20):
        part = [(i, rows[i]["deaths"]) for i in range(w0, min(n, w0 + 20))]
        if len(part) < 2:
            continue
        mx = sum(i for i, _ in part) / len(part)
        my = sum(d for _, d in part) / len(part)
        sxx = sum((i - mx) ** 2 for i, _ in part)
        slope = sum((i - mx) * (d - my) for i, d in part) / sxx if sxx else 0
        (i0, _), (i1, _) = part[0], part[-1]
        d0, d1 = my + slope * (i0 - mx), my + slope * (i1 - mx)
        out.append(f'<line x1="{x(i0):.1f}" y1="{y(max(0, d0), runs):.1f}" x2="{x(i1):.1f}" y2="{y(max(0, d1), runs):.1f}" '
                   f'stroke="#8b1a17" stroke-width="2.5"/>')
    for label, key, colour, vmax in series:
        pts = " ".join(f"{x(i):.1f},{y(r[key], vmax):.1f}" for i, r in enumerate(rows))
        out.append(f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="1.6"/>')
    out.append(f'<line x1="{left}" y1="{top + ph}" x2="{left + pw}" y2="{top + ph}" stroke="#333"/>')
    out.append(f'<line x1="{left}" y1="{top}" x2="{left}" y2="{top + ph}" stroke="#333"/>')
    for t in range(0, runs + 1, max(1, runs // 4)):
        yy = top + ph - ph * t / runs
        out.append(f'<text x="{left - 6}" y="{yy + 4:.1f}" text-anchor="end">{t}</text>')
    for i in range(0, n, 10):
        out.append(f'<text x="{x(i):.1f}" y="{top + ph + 16}" text-anchor="middle">{rows[i]["level"]}</text>')
    out.append(f'<text x="{left + pw}" y="{top + ph + 16}" text-anchor="end">level</text>')
    lx = left + 60
    legend = [("deaths of " + str(runs) + ", trend per world", "#c9302c")] + [(s[0] + f" (max {s[3]:g})", s[2]) for s in series]
    for k, (label, colour) in enumerate(legend):
        out.append(f'<rect x="{lx + k * 200}" y="{h - 26}" width="10" height="10" fill="{colour}"/>')
        out.append(f'<text x="{lx + k * 200 + 14}" y="{h - 17}" font-size="11">{label}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build/release/wobbleton")
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    rows = measure(game, jobs, runs)
    pictures = ROOT / "docs/pictures"
    pictures.mkdir(parents=True, exist_ok=True)
    (pictures / "difficulty.svg").write_text(svg(rows, runs))
    with open(pictures / "difficulty.csv", "w") as f:
        f.write("level,finished,time,enemies,gaps,deaths_of_%d\n" % runs)
        for r in rows:
            f.write(f'{r["level"]},{int(r.get("finished", False))},{r["time"]},{r["enemies"]},{r["gaps"]},{r["deaths"]}\n')
    for r in rows:
        print(f'{r["level"]:3d} time {r["time"]:5.1f} enemies {r["enemies"]:2d} gaps {r["gaps"]:2d} '
              f'deaths {r["deaths"]:2d}/{runs}')


if __name__ == "__main__":
    main()
