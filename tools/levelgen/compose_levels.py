#!/usr/bin/env python3
"""Writes the level sketches assets/levels/level1.txt ... level80.txt.

Each level is put together from pieces (flat runs, pits, stairs, walls,
block rows, enemies between their turning markers, pipes, platforms, a
bonus room, the flag and the castle) chosen by a plan per world and a
random sequence seeded with the level's number, so running it again gives
the same sketches. The sketches are the levels' sources from then on:
levelgen turns each into its map, and they can be edited by hand.

    tools/levelgen/compose_levels.py assets/levels [FIRST LAST]
"""
import random
import sys
from pathlib import Path

H = 15
GROUND_ROW = 13          # top row of the main ground
WORLDS = 4
PER_WORLD = 20

# What each world brings in, in the order it brings it in. A level of a
# world introduces the next thing on its list alone, on safe ground, and
# later levels mix what came before.
WORLD_ENEMIES = {
    1: ["worm", "snail", "turtle", "bee", "spider", "bird"],
    2: ["cactus", "hedgehog", "frog", "saw", "vbird", "fireball"],
    3: ["snowman", "fblock", "chain", "ffish", "crab", "hedgehog"],
    4: ["chain2", "saw", "fireball", "chain", "bird", "frog"],
}
WORLD_OBJECTS = {
    1: ["bonus", "breakable", "hidden", "trampoline", "stand"],
    2: ["platform_horizontal", "stand", "trampoline", "hidden"],
    3: ["platform_vertical", "platform_gravity", "platform_vertical_multiple", "stand"],
    4: ["platform_zigzag", "platform_motor", "platform_motor_big", "trampoline"],
}
# Enemies that walk along the ground between markers.
WALKERS = {"worm", "snail", "turtle", "spider", "hedgehog", "frog", "crab", "cactus", "snowman"}
# Enemies that hang or fly: placed in the air over ground.
FLIERS = {"bee", "bird", "vbird", "ffish"}
WATER_ENEMIES = ["sea_fish", "sea_bomb", "octopus"]

ENEMY_SYMBOLS = {
    "worm": "w", "snail": "s", "turtle": "U", "bee": "e", "spider": "a", "bird": "y",
    "cactus": "C", "hedgehog": "g", "frog": "F", "saw": "W", "vbird": "V", "fireball": "L",
    "snowman": "N", "fblock": "K", "chain": "c", "ffish": "Y", "crab": "R", "chain2": "Q",
    "sea_fish": "5", "sea_bomb": "6", "octopus": "7",
}

LEGEND_COMMON = """\
@ object player
o object coins
| object enemies_obstacles
? object bonus_blocks 1=coin
m object bonus_blocks 1=mush
* object bonus_blocks 1=star
$ object bonus_blocks 1=diamond
0 object destroyable_blocks 1=0 2=
1 object destroyable_blocks 1=1 2=
2 object destroyable_blocks 1=2 2=
D object destroyable_blocks 1=1 2=diamond
3 object destroyable_blocks 1=0 2=coin
h object hidden_blocks 1=coin
j object hidden_blocks 1=diamond
_ object stand_destroy_blocks
T object trampoline
k object checkpoint
p solid common/pipe_top_l
q solid common/pipe_top_r
i solid common/pipe_body_l
l solid common/pipe_body_r
^ tile common/spikes + area trap
E object hidden_bonus_level 1=enter dx=1
Z object hidden_bonus_level 1=spawn dx=1
X object hidden_bonus_level 1=exit dx=1
O object hidden_bonus_level 1=fall
f object finish dx=0.5
t solid castle/wall_t
n solid castle/wall_m
d tile underground/wall_m
/ tile castle/door_tl
\\ tile castle/door_tr
+ tile castle/door_l
- tile castle/door_r
"""


STAMPS = {
    # name: (symbol, rows top to bottom; '.' keeps the cell, ',' empties it)
    "pipe2": ("P", ["pq", "il"]),
    "pipe3": ("I", ["pq", "il", "il"]),
    "pipe_in": ("<", ["E.", "pq", "il"]),
    "pipe_out": (">", ["Z.", "pq", "il"]),
    "castle": ("A", ["t.t.t.t.t.", "nnnnnnnnnn", "nnnnnnnnnn", "nnnnnnnnnn", "nnnn/\\nnnn", "nnnn+-nnnn",
                     "nnnn+-nnnn"]),
    # The finish: a plaza one row lower with the flag, and the castle whose
    # doorway (an arch over two rows of dark hall) the walk from the flag
    # ends at (14.6 tiles on).
    "flag": ("%", [
        "..............t.t.t.t.t...........",
        "..............nnnnnnnnnn..........",
        "..............nnnnnnnnnn..........",
        "..............nnnnnnnnnn..........",
        "..............nnnn/\\nnnn..........",
        "..............nnnn+-nnnn..........",
        ",,,,f,,,,,,,,,nnnn+-nnnn,,,,,,,,,,",
        "..................................",
    ]),
}
FLAG_WIDTH = 34


def common_legend():
    lines = ["# The legend every level includes (through its world's legend): objects,",
             "# enemies, platforms, hints, the pipes, the castle and the flag.",
             "# Written by tools/levelgen/compose_levels.py.", "legend"]
    lines += LEGEND_COMMON.rstrip("\n").split("\n")
    for word, sym in ENEMY_SYMBOLS.items():
        lines.append(f"{sym} object enemies 1={word}")
    for kind, sym in PLATFORM_SYMBOLS.items():
        extra = " 1=6" if kind == "platform_horizontal" else ""
        lines.append(f"{sym} object {kind}{extra}")
    lines += ["J object JumpTutorial h=2", "B object JumpBlockTutorial h=2", "M object JumpMonsterTutorial h=2",
              "S object SitTutorial w=2 h=2",
              "u ground underground", "~ ground water", "& ground clouds",
              "8 object bonus_blocks 1=baloon",
              "9 object hidden_bonus_level 1=clouds_finish",
              "; object hidden_bonus_level 1=clouds_enter",
              ": area hidden_bonus_level 1=clouds_exit"]
    for name, (sym, _) in STAMPS.items():
        lines.append(f"{sym} stamp {name}")
    for name, (_, rows) in STAMPS.items():
        lines.append(f"stamp {name}")
        lines += rows
        lines.append("end")
    return "\n".join(lines) + "\n"


def world_legend(area, world):
    deco = {1: "deco_flowers", 2: "deco_cactus", 3: "deco_pine", 4: "deco_crystal"}[world]
    look = area if area != "castle" else "castle"
    lines = [f"# The look of {'the castle levels' if area == 'castle' else 'world ' + str(world)}.",
             "# Written by tools/levelgen/compose_levels.py.",
             "include common.legend", "legend", f"G ground {look}"]
    if area == "castle":
        lines += ["b tile castle/deco_torch", "x tile castle/deco_banner", "z tile castle/deco_torch",
                  "r tile castle/deco_rock"]
    else:
        lines += [f"b tile {area}/deco_bush_l", f"x tile {area}/{deco}", f"z tile {area}/deco_tuft",
                  f"r tile {area}/deco_rock"]
    return "\n".join(lines) + "\n"


class Level:
    """A grid of characters, 15 rows tall, grown to the right."""

    def __init__(self):
        self.cols = []

    @property
    def width(self):
        return len(self.cols)

    def add(self, n=1, ground="G", ground_row=GROUND_ROW):
        for _ in range(n):
            col = ["."] * H
            if ground:
                for r in range(ground_row, H):
                    col[r] = ground
            self.cols.append(col)

    def put(self, x, row, ch):
        while x >= self.width:
            self.add(1)
        self.cols[x][row] = ch

    def get(self, x, row):
        return self.cols[x][row]

    def rows(self):
        return ["".join(c[r] for c in self.cols) for r in range(H)]


class Composer:
    def __init__(self, n):
        self.n = n
        self.world = (n - 1) // PER_WORLD + 1
        self.index = (n - 1) % PER_WORLD + 1       # 1..20 within the world
        self.castle = n % 10 == 0
        self.rng = random.Random(n * 7919 + 104729 * SEED_SALT.get(n, 0))
        self.lv = Level()
        self.symbols_used = set()
        self.extra_legend = []
        self.notes = []
        # Difficulty rises through a world and falls back at the start of the next.
        self.hard = min(1.0, 0.08 + 0.80 * (self.index - 1) / 19 + 0.06 * (self.world - 1))
        self.area = "castle" if self.castle else f"world{self.world}"

    # -------------------------------------------------------------- pieces
    def flat(self, n, deco=True):
        x0 = self.lv.width
        self.lv.add(n)
        if deco and n >= 4 and not self.castle:
            for x in range(x0 + 1, x0 + n - 1, 5):
                self.lv.put(x, GROUND_ROW - 1, self.rng.choice("bxzr"))
        return x0

    def pit(self, w):
        # Some ground to take off from, whatever came before.
        self.flat(2, deco=False)
        x0 = self.lv.width
        self.lv.add(w, ground=None)
        # A row of coins arching over the pit rewards a full jump.
        if self.rng.random() < 0.5:
            for i in range(w):
                self.lv.put(x0 + i, GROUND_ROW - 5, "o")
        self.gaps += 1
        return x0

    def lava_pit(self, w):
        x0 = self.pit(w)
        if self.world >= 2 and "fireball" in self.known and self.rng.random() < 0.6:
            self.enemy(x0 + w // 2, H - 1, "fireball")
        return x0

    def stairs(self, up):
        x0 = self.lv.width
        steps = 2 + int(self.hard * 2)
        for i in range(steps):
            self.lv.add(1)
            for r in range(GROUND_ROW - 1 - i, GROUND_ROW):
                self.lv.put(x0 + i, r, "G")
        self.lv.add(2)
        for x in range(x0 + steps, x0 + steps + 2):
            for r in range(GROUND_ROW - steps, GROUND_ROW):
                self.lv.put(x, r, "G")
        if not up:
            return x0
        x1 = self.lv.width
        for i in range(steps):
            self.lv.add(1)
            for r in range(GROUND_ROW - steps + i + 1, GROUND_ROW):
                self.lv.put(x1 + i, r, "G")
        self.flat(2, deco=False)
        return x0

    def wall(self, h):
        x0 = self.lv.width
        self.lv.add(2)
        for x in (x0, x0 + 1):
            for r in range(GROUND_ROW - h, GROUND_ROW):
                self.lv.put(x, r, "G")
        self.lv.put(x0, GROUND_ROW - h - 2, "o")
        self.lv.put(x0 + 1, GROUND_ROW - h - 2, "o")
        return x0

    def blocks(self):
        x0 = self.flat(8)
        row = GROUND_ROW - 4
        kinds = ["?", "0", "?", "0", "?"]
        if "breakable" in self.known_objects or self.world > 1:
            kinds[1] = self.rng.choice(["0", "1", "2", "3"])
        if self.rng.random() < 0.4:
            kinds[2] = self.rng.choice(["m", "*", "$"])
        for i, k in enumerate(kinds):
            self.lv.put(x0 + 1 + i, row, k)
        if "hidden" in self.known_objects and self.rng.random() < 0.6:
            self.lv.put(x0 + 6, row, self.rng.choice("hj"))
        for i in range(3):
            self.lv.put(x0 + 2 + i, row - 4, "o")
        return x0

    def pipe(self, h=2, enter=False, spawn=False):
        x0 = self.flat(1, deco=False)
        self.lv.add(2)
        sym = "<" if enter else ">" if spawn else "P" if h == 2 else "I"
        self.lv.put(x0 + 1, GROUND_ROW - 1, sym)
        self.lv.add(1)
        return x0

    def spikes(self):
        x0 = self.flat(2, deco=False)
        n = 2 if self.hard < 0.6 else 3
        for i in range(n):
            self.lv.add(1)
            self.lv.put(x0 + 2 + i, GROUND_ROW - 1, "^")
        self.flat(2, deco=False)
        return x0

    def enemy(self, x, row, word):
        sym = ENEMY_SYMBOLS[word]
        self.symbols_used.add(word)
        self.lv.put(x, row, sym)
        self.enemies += 1

    def enemy_run(self, word, length=None):
        """A stretch of flat ground with one enemy on it."""
        length = length or (9 if word in WALKERS else 7)
        x0 = self.flat(length, deco=False)
        if word in WALKERS:
            self.lv.put(x0, GROUND_ROW - 1, "|")
            self.lv.put(x0 + length - 1, GROUND_ROW - 1, "|")
            self.enemy(x0 + length // 2 + 1, GROUND_ROW - 1, word)
        elif word in FLIERS:
            self.enemy(x0 + length // 2, GROUND_ROW - 4, word)
        elif word in ("chain", "chain2"):
            self.enemy(x0 + length // 2, GROUND_ROW - 7, word)
        elif word == "fblock":
            self.enemy(x0 + length // 2, GROUND_ROW - 8, word)
        elif word == "fireball":
            # Fireballs leap out of a pit of their own.
            self.lv.cols = self.lv.cols[:x0]
            self.flat(3, deco=False)
            self.lava_pit(2)
            self.flat(3, deco=False)
            return x0
        elif word == "saw":
            self.enemy(x0 + length // 2, GROUND_ROW - 1, word)
        else:
            self.enemy(x0 + length // 2, GROUND_ROW - 1, word)
        return x0

    def platform(self, kind):
        x0 = self.flat(10)
        self.extra_legend.append(kind)
        sym = PLATFORM_SYMBOLS[kind]
        self.lv.put(x0 + 3, GROUND_ROW - 6, sym)
        for i in range(3):
            self.lv.put(x0 + 3 + i, GROUND_ROW - 8, "o")
        return x0

    def trampoline(self):
        x0 = self.flat(6, deco=False)
        self.lv.put(x0 + 2, GROUND_ROW - 1, "T")
        for i in range(4):
            self.lv.put(x0 + 1 + i, 2, "o")
        return x0

    def stand_blocks(self):
        x0 = self.flat(8, deco=False)
        for i in range(4):
            self.lv.put(x0 + 2 + i, GROUND_ROW - 4, "_")
        self.lv.put(x0 + 3, GROUND_ROW - 6, "o")
        self.lv.put(x0 + 4, GROUND_ROW - 6, "o")
        return x0

    def coins_arc(self):
        x0 = self.flat(7)
        for i, r in enumerate([9, 8, 7, 7, 8, 9]):
            self.lv.put(x0 + i, r, "o")
        return x0

    def object_piece(self, kind):
        if kind == "bonus":
            return self.blocks()
        if kind == "breakable":
            return self.blocks()
        if kind == "hidden":
            x0 = self.flat(6)
            self.lv.put(x0 + 3, GROUND_ROW - 4, "h")
            return x0
        if kind == "trampoline":
            return self.trampoline()
        if kind == "stand":
            return self.stand_blocks()
        return self.platform(kind)

    # ---------------------------------------------------------------- level
    def compose(self):
        self.gaps = 0
        self.enemies = 0
        enemies = WORLD_ENEMIES[self.world]
        objects = WORLD_OBJECTS[self.world]
        # The index-th level brings in thing number (index-1)//2 of the lists.
        intro_enemy = (self.index - 1) // 2 % len(enemies) if self.index <= 12 else None
        self.known = enemies[: (intro_enemy + 1 if intro_enemy is not None else len(enemies))]
        if self.world > 1:
            self.known = self.known + ["worm", "snail", "turtle"]
        intro_obj = (self.index - 1) // 3 if self.index <= 3 * len(objects) else None
        self.known_objects = objects[: (intro_obj + 1 if intro_obj is not None else len(objects))]

        self.lv.add(3)
        self.lv.put(2, GROUND_ROW - 2, "@")
        self.flat(8)
        if self.n == 1:
            return self.compose_first()

        # Introductions first, alone on safe ground.
        if intro_enemy is not None and self.index % 2 == 1:
            self.flat(4)
            self.enemy_run(enemies[intro_enemy], 13)
            self.notes.append(f"brings in the {enemies[intro_enemy]}")
        if intro_obj is not None and self.index % 3 == 1:
            self.object_piece(objects[intro_obj])
            self.notes.append(f"brings in {objects[intro_obj].replace('_', ' ')}")

        length = 130 + int(self.hard * 90) if not self.castle else 120
        bonus_at = None
        has_bonus = not self.castle and self.n % 3 != 0
        self.bonus_kind = self.room_kind()
        pieces = 0
        checkpoint_done = False
        while self.lv.width < length:
            if has_bonus and bonus_at is None and self.lv.width > length * 0.4:
                if self.bonus_kind == "cloud":
                    # A balloon from a block lifts the player to the clouds;
                    # it comes back down a little further on.
                    bonus_at = self.flat(14)
                    for i, k in enumerate("?8?"):
                        self.lv.put(bonus_at + 3 + i, GROUND_ROW - 4, k)
                    self.lv.put(bonus_at + 12, GROUND_ROW - 2, "9")
                else:
                    bonus_at = self.pipe(2, enter=True)
                continue
            if not checkpoint_done and self.lv.width > length * 0.55:
                x = self.flat(4, deco=False)
                self.lv.put(x + 1, GROUND_ROW - 2, "k")
                checkpoint_done = True
                continue
            pieces += 1
            piece = self.pick_piece()
            if piece == "pit":
                wide = (self.rng.random() < self.hard * 0.8) + (self.rng.random() < self.hard * 0.4)
                self.pit(2 + wide)
                self.flat(3 + self.rng.randint(0, 3))
            elif piece == "enemy":
                self.enemy_run(self.rng.choice(self.known))
                if self.rng.random() < self.hard * 0.7:
                    self.enemy_run(self.rng.choice(self.known))
            elif piece == "blocks":
                self.blocks()
            elif piece == "stairs":
                self.stairs(up=self.rng.random() < 0.5)
            elif piece == "wall":
                self.wall(2 + int(self.hard * 2))
                self.flat(3)
            elif piece == "spikes":
                self.spikes()
                self.flat(3)
            elif piece == "object":
                self.object_piece(self.rng.choice(self.known_objects))
            elif piece == "pipe":
                self.pipe(2 + self.rng.randint(0, 1))
            else:
                self.coins_arc()
            # Easy levels leave room to breathe between their pieces.
            self.flat(max(0, int(4 - 4 * self.hard)) + self.rng.randint(0, 1))
        if has_bonus and self.bonus_kind != "cloud":
            self.flat(4)
            self.pipe(2, spawn=True)
        if self.castle:
            self.boss_arena()
        if not self.castle:
            self.finish()
        if has_bonus:
            self.bonus_room()
        return self

    def compose_first(self):
        """The first level: one new thing at a time, the hints far apart,
        each standing on the ground where its action is first needed. The
        first obstacle is a low wall, so a player who only walks is stopped,
        not lost, before learning to jump."""
        lv = self.lv
        self.flat(6)
        x = self.flat(12)
        self.hint(x, "B")
        for i, k in enumerate("?0m0?"):
            lv.put(x + 5 + i, GROUND_ROW - 4, k)
        self.flat(10)
        x = self.flat(6, deco=False)
        self.hint(x + 2, "J")
        self.wall(2)
        self.flat(12)
        self.pit(2)
        self.flat(14)
        x = self.flat(4, deco=False)
        self.hint(x, "M")
        self.enemy_run("worm", 13)
        self.flat(10)
        self.stairs(up=True)
        self.flat(8)
        self.pit(2)
        self.flat(10)
        x = self.flat(4, deco=False)
        lv.put(x + 1, GROUND_ROW - 2, "k")
        self.coins_arc()
        x = self.flat(3, deco=False)
        self.hint(x, "S")
        self.pipe(2, enter=True)
        self.flat(8)
        self.enemy_run("worm", 11)
        self.blocks()
        self.pit(3)
        self.flat(8)
        self.wall(2)
        self.flat(6)
        self.pipe(2, spawn=True)
        self.flat(6)
        self.finish()
        self.bonus_room()
        self.notes.append("the first steps: blocks, a jump, a worm, a pipe, each with its hint")
        return self

    def pick_piece(self):
        """The next piece, hazards growing more likely as the level gets harder."""
        h = self.hard
        weights = [("pit", 0.10 + 0.22 * h), ("enemy", 0.12 + 0.22 * h),
                   ("spikes", 0.0 if h < 0.3 else 0.04 + 0.10 * h), ("blocks", 0.14), ("stairs", 0.08),
                   ("wall", 0.07), ("object", 0.10), ("pipe", 0.06), ("coins", 0.08 - 0.04 * h)]
        r = self.rng.random() * sum(w for _, w in weights)
        for name, w in weights:
            r -= w
            if r < 0:
                return name
        return weights[-1][0]

    def hint(self, x, kind):
        self.lv.put(x, GROUND_ROW - 2, kind)

    def boss_arena(self):
        """The castle's last hall: a low wall the player jumps but a boss
        cannot, the boss, and a wall to the top of the map behind it. No
        flag lies beyond, so beating the boss is the way to finish."""
        self.flat(4, deco=False)
        self.wall(3)
        x0 = self.flat(28, deco=False)
        boss = self.n // 10
        self.extra_legend.append(f"boss{boss}")
        if boss == SWOOPING_BOSS:
            # The swooping boss waits high in the hall against its far wall,
            # in full view; its swoop, 22 tiles to the left and down to just
            # over the floor (a player jumps it or onto it), ends short of the
            # low wall, so the whole fight stays in the hall and no corner is
            # out of its reach.
            self.lv.put(x0 + 26, 1, "!")
        else:
            self.lv.put(x0 + 14, GROUND_ROW - 2, "!")
        self.notes.append(f"ends in a castle hall with boss {boss}" + (", the last one" if boss == 8 else ""))
        x = self.lv.width
        self.lv.add(3)
        for c in range(x, x + 3):
            for r in range(GROUND_ROW):
                self.lv.put(c, r, "n")
        self.notes.append("closes behind the boss: beating it finishes the level")
        self.map_end = self.lv.width

    def finish(self):
        """The flag in its plaza, one row lower, and the castle 15 tiles on."""
        lv = self.lv
        self.flat(3, deco=False)
        x0 = lv.width
        lv.add(FLAG_WIDTH)
        lv.put(x0, H - 1, "%")
        self.map_end = lv.width

    def room_kind(self):
        """Underground rooms in the first world, then water and clouds too."""
        if self.world == 1:
            return "under"
        cycle = {2: ["water", "under"], 3: ["under", "cloud", "water"], 4: ["water", "cloud", "under"]}[self.world]
        return cycle[self.n % len(cycle)]

    def bonus_room(self):
        lv = self.lv
        kind = getattr(self, "bonus_kind", "under")
        ground = {"under": "u", "water": "~", "cloud": "&"}[kind]
        x0 = lv.width
        lv.add(2, ground="u")
        for x in (x0, x0 + 1):
            for r in range(H):
                lv.put(x, r, ground)
        lv.put(x0 - 1, 0, "H")
        self.bonus_kind = kind
        room = 22
        x1 = lv.width
        lv.add(room, ground=ground, ground_row=GROUND_ROW)
        if kind != "cloud":
            for x in range(x1, x1 + room):
                lv.put(x, 0, ground)
                lv.put(x, 1, ground)
        lv.put(x1 + 2, 3, ";" if kind == "cloud" else "O")
        for x in range(x1 + 4, x1 + 16):
            for r in (9, 10):
                lv.put(x, r, "o")
        if kind == "water" and self.world >= 2:
            w = self.rng.choice(WATER_ENEMIES if self.world >= 3 else WATER_ENEMIES[:1])
            self.enemy(x1 + 10, 6, w)
        if kind == "cloud":
            # Walking off the room's right end takes the player back down.
            for r in range(GROUND_ROW - 4, GROUND_ROW):
                lv.put(x1 + room - 2, r, ":")
                lv.put(x1 + room - 1, r, ":")
            x2 = lv.width
            lv.add(2, ground=ground)
            for x in (x2, x2 + 1):
                for r in range(H):
                    lv.put(x, r, ground)
            return
        # The exit pipe near the room's right wall.
        lv.put(x1 + 17, GROUND_ROW - 2, "p")
        lv.put(x1 + 18, GROUND_ROW - 2, "q")
        lv.put(x1 + 17, GROUND_ROW - 1, "i")
        lv.put(x1 + 18, GROUND_ROW - 1, "l")
        lv.put(x1 + 17, GROUND_ROW - 3, "X")
        x2 = lv.width
        lv.add(2, ground=ground)
        for x in (x2, x2 + 1):
            for r in range(H):
                lv.put(x, r, ground)

    # --------------------------------------------------------------- output
    def legend(self):
        kind = getattr(self, "bonus_kind", "under")
        lines = [f"H object hidden_bonus_level 1=isHiddenBonus 2={kind} dx=1"]
        if self.castle:
            lines.append(f"! object enemies 1=skeleton 2={self.n // 10}")
        return "\n".join(lines)

    def text(self):
        rows = self.lv.rows()
        width = len(rows[0])
        what = "castle level" if self.castle else "level"
        head = [f"# Level {self.n}: world {self.world}, {what} {self.index} of 20."]
        for note in self.notes:
            head.append(f"# It {note}.")
        include = "castle.legend" if self.castle else f"world{self.world}.legend"
        out = head + ["height 15", "encoding csv", f"include {include}", "", "legend", self.legend(), ""]
        for x in range(0, width, 40):
            out.append(f"# x {x}-{min(width, x + 40) - 1}")
            out.append("grid")
            for r in rows:
                out.append(r[x:x + 40])
            out.append("")
        return "\n".join(out)


# The boss that flies a swoop instead of walking the floor.
SWOOPING_BOSS = 6

# Levels whose first draw the autoplayer could not finish were drawn again;
# these are the draws kept.
SEED_SALT = {74: 1}

PLATFORM_SYMBOLS = {
    "platform_horizontal": "=",
    "platform_vertical": "}",
    "platform_gravity": "{",
    "platform_vertical_multiple": "]",
    "platform_zigzag": "[",
    "platform_motor": "(",
    "platform_motor_big": ")",
}


def main():
    out = Path(sys.argv[1])
    first, last = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) > 3 else (1, 80)
    (out / "common.legend").write_text(common_legend())
    for w in range(1, WORLDS + 1):
        (out / f"world{w}.legend").write_text(world_legend(f"world{w}", w))
    (out / "castle.legend").write_text(world_legend("castle", 1))
    for n in range(first, last + 1):
        c = Composer(n).compose()
        (out / f"level{n}.txt").write_text(c.text() + "\n")


if __name__ == "__main__":
    main()
