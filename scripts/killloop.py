#!/usr/bin/env python3
"""Kill loop: finishes level 4 and kills the game with SIGKILL at random
moments, many times, and counts committed values that were lost.

Each round starts from a store holding an older result of level 4, runs the
game headless with a script that finishes the level, and kills it after a
random delay: before, during or after the finish. A value is committed once
the game has logged "level 4 finished ...; saved". After the kill the store
must open, pass SQLite's integrity check, and hold either the whole old
result or the whole new one; after a committed finish, the new one.

  scripts/killloop.py [rounds] [--build DIR]     (default: 300, build/release)
Not part of the test run: it takes a few minutes.
"""
import argparse
import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

RUN = "150 press Right\n230 press Space\n262 release Space\n290 press Space\n330 release Space\n" \
      "365 press Space\n420 release Space\n"
OLD = {"COINS": 7, "MAX_UNLOCKED_LVL": 4, "PLAYER_STATE": "2;3", "POINTS4": 100, "STARS4": 1}
FINISH_KEYS = ["COINS", "MAX_UNLOCKED_LVL", "PLAYER_STATE", "POINTS4", "STARS4", "UNLOCKED_LEVELS5"]
APPLICATION_ID = 0x576F6231
# The player's size level after the finish (it starts big from the old
# result) and the level it was reached in.
NEW_STATE = re.compile(r"^[123];4$")


def write_old_store(path):
    db = sqlite3.connect(path)
    db.executescript(
        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL,"
        " value NOT NULL CHECK (typeof(value) IN ('integer', 'real', 'text'))) WITHOUT ROWID;"
        f"PRAGMA application_id = {APPLICATION_ID}; PRAGMA user_version = 1; PRAGMA journal_mode = WAL;")
    db.executemany("INSERT INTO settings VALUES(?, ?)", OLD.items())
    db.commit()
    db.close()


def read_store(path):
    db = sqlite3.connect(path)
    try:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            return None
        return dict(db.execute("SELECT key, value FROM settings"))
    finally:
        db.close()


FINISHED = re.compile(r"level 4 finished: score (\d+), (\d) stars, coins (\d+); saved")


def start_round(game, folder):
    store, log, script = (os.path.join(folder, n) for n in ("settings.db", "log.txt", "run.txt"))
    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(store + suffix):
            os.remove(store + suffix)
    if os.path.exists(log):
        os.remove(log)
    write_old_store(store)
    with open(script, "w") as f:
        f.write(RUN)
    env = dict(os.environ, WOB_LOG_QUIET="1", SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    child = subprocess.Popen([game, "--level", "4", "--headless", "--frames", "100000000", "--store", store,
                              "--input", script, "--log", log], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return child, store, log


def log_text(log):
    return open(log).read() if os.path.exists(log) else ""


def time_to_finish(game, folder):
    """Seconds from the start until the finish is logged, or None."""
    child, _, log = start_round(game, folder)
    start = time.monotonic()
    try:
        while time.monotonic() - start < 60:
            if FINISHED.search(log_text(log)):
                return time.monotonic() - start
            time.sleep(0.002)
        return None
    finally:
        child.send_signal(signal.SIGKILL)
        child.wait()


def one_round(game, folder, delay):
    child, store, log = start_round(game, folder)
    time.sleep(delay)
    child.send_signal(signal.SIGKILL)
    child.wait()
    return FINISHED.search(log_text(log)), read_store(store)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("rounds", nargs="?", type=int, default=300)
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--seed", type=int, default=None)
    a = parser.parse_args()
    game = os.path.join(a.build, "wobbleton")
    if not os.access(game, os.X_OK):
        sys.exit(f"killloop: {game} is missing; build it first")
    rng = random.Random(a.seed)

    with tempfile.TemporaryDirectory(prefix="wob-killloop-") as folder:
        # How long the run takes to the finish here, to spread the kills
        # evenly before and after it.
        time_to_finish(game, folder)  # warms the file cache
        times = [t for t in (time_to_finish(game, folder) for _ in range(3)) if t is not None]
        if not times:
            sys.exit("killloop: the scripted run never finished the level")
        finish = sorted(times)[len(times) // 2]
        spread = finish * 2

        lost = mixed = damaged = finished = 0
        for i in range(a.rounds):
            delay = rng.uniform(0, spread)
            committed, values = one_round(game, folder, delay)
            if values is None:
                damaged += 1
                continue
            got = {k: values.get(k) for k in FINISH_KEYS}
            old = {k: OLD.get(k) for k in FINISH_KEYS}
            if committed:
                finished += 1
                score, stars, coins = (int(g) for g in committed.groups())
                new = {"COINS": coins, "MAX_UNLOCKED_LVL": 5, "PLAYER_STATE": got["PLAYER_STATE"],
                       "POINTS4": score if score > 100 else 100,
                       "STARS4": stars if score > 100 else 1, "UNLOCKED_LEVELS5": 1}
                lost += sum(1 for k in FINISH_KEYS if got[k] != new[k])
                lost += 0 if NEW_STATE.match(str(got["PLAYER_STATE"])) else 1
            elif got != old:
                # Killed before the finish was logged: the old result whole, or
                # the new one whole (saved, killed before the log line).
                whole_new = got["UNLOCKED_LEVELS5"] == 1 and got["MAX_UNLOCKED_LVL"] == 5 and \
                    NEW_STATE.match(str(got["PLAYER_STATE"])) is not None and got["POINTS4"] > 100
                if not whole_new:
                    mixed += 1
        print(f"killloop: {a.rounds} rounds, finish after {finish:.2f} s, kills spread over {spread:.2f} s")
        print(f"killloop: {finished} kills after a committed finish, {a.rounds - finished} before it")
        print(f"killloop: lost committed values: {lost}; rounds with old and new values mixed: {mixed}; "
              f"damaged stores: {damaged}")
        sys.exit(0 if lost == 0 and mixed == 0 and damaged == 0 else 1)


if __name__ == "__main__":
    main()
