#!/usr/bin/env python3
"""Generates the fixed season schedules of the game: the nineteen 32-team templates
(season/schedule_templates_tables.cpp) and the schedules of the other league sizes
(season/fixed_schedules_tables.cpp).

Each schedule is built in two stages. First the games: who meets whom and who is at
home, from the pairing rules of the league shape. Then the weeks: a tabu search places
every game and every week off so that no slot plays twice in a week, each slot has its
week off where the shape allows it, and the class-1 template keeps the two weeks the
kickoff calendar is written around. The search is seeded, so running the script again
writes the same files.

    scripts/make_schedule_tables.py            # rewrite both files
    scripts/make_schedule_tables.py --check    # only verify the files are up to date
"""
import itertools
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NO_GAME = -128

# Kinds of game, stored as the template's fifth field.
DIVISION, PAIRED, OTHER_CONFERENCE, PLACE, CROSS_PLACE, OTHER = 0, 1, 2, 3, 4, 5

# --------------------------------------------------------------------------- search


def place_weeks(n, weeks, games, allowed, bye_count, bye_allowed, fixed_games, fixed_byes, seed,
                max_steps=4_000_000):
    """Assigns each game (away, home, kind) a week. Slots with fewer games than weeks get
    weeks off: bye_count[w] slots are off in week w. Returns (week of each game, week off of
    each slot or -1), or None when the search gives up."""
    rng = random.Random(seed)
    degree = [0] * n
    for a, h, _ in games:
        degree[a] += 1
        degree[h] += 1
    bye_slots = [v for v in range(n) if degree[v] < weeks]
    for v in range(n):
        assert weeks - degree[v] in (0, 1), (v, degree[v])
    assert sum(bye_count) == len(bye_slots), (sum(bye_count), len(bye_slots))

    # Items: games first, then one week off per slot that has one.
    items = [(a, h) for a, h, _ in games] + [(v, -1) for v in bye_slots]
    n_games = len(games)
    week_of = [-1] * len(items)
    fixed = [False] * len(items)
    occ = [[0] * weeks for _ in range(n)]
    at = [[set() for _ in range(weeks)] for _ in range(n)]

    def put(i, w):
        week_of[i] = w
        for v in items[i]:
            if v >= 0:
                occ[v][w] += 1
                at[v][w].add(i)

    def take(i):
        w = week_of[i]
        for v in items[i]:
            if v >= 0:
                occ[v][w] -= 1
                at[v][w].discard(i)

    # Weeks off: fixed ones, then the rest drawn to fill each week's count.
    left = list(bye_count)
    bye_item = {v: n_games + k for k, v in enumerate(bye_slots)}
    for v, w in fixed_byes.items():
        put(bye_item[v], w)
        fixed[bye_item[v]] = True
        left[w] -= 1
    free_byes = [v for v in bye_slots if v not in fixed_byes]
    rng.shuffle(free_byes)
    pool = [w for w in range(weeks) for _ in range(left[w])]
    rng.shuffle(pool)
    # Honour each slot's allowed weeks off where the draw allows.
    for v in free_byes:
        choice = next((k for k, w in enumerate(pool) if w in bye_allowed(v)), 0)
        put(bye_item[v], pool.pop(choice))
    for i, w in fixed_games.items():
        put(i, w)
        fixed[i] = True
    for i in range(n_games):
        if fixed[i]:
            continue
        a, h = items[i]
        best = min(allowed[i], key=lambda w: (occ[a][w] + occ[h][w], rng.random()))
        put(i, best)

    def conflicts():
        return sum(max(0, occ[v][w] - 1) for v in range(n) for w in range(weeks))

    cost = conflicts()
    tabu = {}
    step = 0
    best_cost = cost
    while cost > 0 and step < max_steps:
        step += 1
        hot = [(v, w) for v in range(n) for w in range(weeks) if occ[v][w] > 1]
        v, w = rng.choice(hot)
        moves = []
        for i in at[v][w]:
            if fixed[i]:
                continue
            a, h = items[i]
            if h >= 0:
                for w2 in allowed[i]:
                    if w2 == w:
                        continue
                    d = (occ[a][w2] >= 1) + (occ[h][w2] >= 1) - (occ[a][w] >= 2) - (occ[h][w] >= 2)
                    moves.append((d, i, w2, None))
            else:
                # A week off moves by trading weeks with another slot's week off.
                for u in bye_slots:
                    j = bye_item[u]
                    w2 = week_of[j]
                    if u == a or fixed[j] or w2 == w or w2 not in bye_allowed(a) or w not in bye_allowed(u):
                        continue
                    d = (occ[a][w2] >= 1) - (occ[a][w] >= 2) + (occ[u][w] >= 1) - (occ[u][w2] >= 2)
                    moves.append((d, i, w2, j))
        if not moves:
            continue
        rng.shuffle(moves)
        chosen = None
        for d, i, w2, j in sorted(moves, key=lambda m: m[0]):
            if tabu.get((i, w2), 0) > step and cost + d >= best_cost:
                continue
            chosen = (d, i, w2, j)
            break
        if chosen is None:
            chosen = moves[0]
        d, i, w2, j = chosen
        old = week_of[i]
        take(i)
        put(i, w2)
        tabu[(i, old)] = step + 7 + rng.randrange(10)
        if j is not None:
            take(j)
            put(j, old)
            tabu[(j, w2)] = step + 7 + rng.randrange(10)
        cost += d
        best_cost = min(best_cost, cost)
    if cost:
        return None
    byes = [-1] * n
    for v in bye_slots:
        byes[v] = week_of[bye_item[v]]
    return week_of[:n_games], byes


def rows_by_week(games, week_of, weeks, rows, rng, first_rows=None):
    """Orders each week's games into rows; first_rows[w] gives a week's rows as they must
    stand."""
    table = []
    for w in range(weeks):
        these = [g for g, gw in zip(games, week_of) if gw == w]
        if first_rows and w in first_rows:
            wanted = first_rows[w]
            ordered = []
            for a, h in wanted:
                match = next(g for g in these if g[0] == a and g[1] == h and g not in ordered)
                ordered.append(match)
            these = ordered
        else:
            rng.shuffle(these)
        assert len(these) <= rows
        table.append(these + [(NO_GAME, NO_GAME, 0)] * (rows - len(these)))
    return table


# ----------------------------------------------------------------- 32-team templates

PAIRS_BY_MOD3 = {0: ((0, 2), (1, 3)), 1: ((0, 3), (1, 2)), 2: ((0, 1), (2, 3))}
OTHER_CONFERENCE_BY_MOD4 = {0: (7, 6, 4, 5), 1: (5, 7, 6, 4), 2: (6, 4, 5, 7), 3: (4, 5, 7, 6)}

# Every 4 x 4 home pattern in which each side is at home twice.
BALANCED_BLOCKS = [m for m in itertools.product((0, 1), repeat=16)
                   if all(sum(m[4 * i:4 * i + 4]) == 2 for i in range(4))
                   and all(sum(m[j::4]) == 2 for j in range(4))]

CLASS1_WEEK0 = [(12, 0), (3, 2), (20, 27), (9, 10), (8, 11), (29, 25), (7, 4), (21, 1), (13, 5), (19, 18),
                (6, 30), (28, 24), (23, 31), (17, 16), (22, 26), (15, 14)]
CLASS1_WEEK4 = [(0, 21), (2, 10), (3, 11), (23, 25), (31, 6), (5, 1), (15, 17), (29, 19), (7, 8), (28, 30),
                (9, 13), (24, 16), (12, 4), (26, 27)]
# Games per week of the kickoff calendar (class 1).
CLASS1_GAMES_PER_WEEK = [16, 16, 16, 16, 14, 14, 15, 13, 13, 14, 13, 16, 16, 16, 16, 16, 16]

# Templates in table order: classes 0..11, then the own templates of 2002..2008, each with
# a year of its class (which fixes the pairings) and whether its last week is all
# division games.
TEMPLATES = [("class %d" % c, 2016 + c, c != 5) for c in range(12)]
TEMPLATES += [("%d" % y, y, False) for y in range(2002, 2009)]
CROSS_PLACE_TEMPLATES = {"2003", "2004", "class 7"}


def template_games(year, rng, cross_place, telling):
    """The 256 games of a template for the pairings of its year; telling: (away, home)
    pairs that must be among them."""
    pairs = PAIRS_BY_MOD3[year % 3]
    other = OTHER_CONFERENCE_BY_MOD4[year % 4]
    wanted = set(telling)
    games = []

    def block(da, db, kind):
        choices = [m for m in BALANCED_BLOCKS
                   if all(((4 * da + i, 4 * db + j) not in wanted or m[4 * i + j] == 0)
                          and ((4 * db + j, 4 * da + i) not in wanted or m[4 * i + j] == 1)
                          for i in range(4) for j in range(4))]
        m = rng.choice(choices)
        for i in range(4):
            for j in range(4):
                a, b = 4 * da + i, 4 * db + j
                games.append((b, a, kind) if m[4 * i + j] else (a, b, kind))

    for d in range(8):
        for i, j in itertools.combinations(range(4), 2):
            a, b = 4 * d + i, 4 * d + j
            games += [(a, b, DIVISION), (b, a, DIVISION)]
    for c in range(2):
        for da, db in pairs:
            block(da + 4 * c, db + 4 * c, PAIRED)
    for d in range(4):
        block(d, other[d], OTHER_CONFERENCE)
    for c in range(2):
        # The unpaired divisions of a conference form a cycle; going round it, each
        # division hosts the next, so every slot has one place game at home and one away.
        (p, q), (r, s) = pairs
        cycle = [p + 4 * c, r + 4 * c, q + 4 * c, s + 4 * c]
        ways = []
        for direction in (1, -1):
            ring = cycle if direction == 1 else cycle[::-1]
            ok = all(not ((4 * ring[k] + pl, 4 * ring[(k + 1) % 4] + pl) in wanted)
                     for k in range(4) for pl in range(4))
            if ok:
                ways.append(ring)
        ring = rng.choice(ways)
        swapped_edge = 1 if cross_place and c == 0 else -1
        for k in range(4):
            host, guest = ring[k], ring[(k + 1) % 4]
            for pl in range(4):
                gp, kind = pl, PLACE
                if k == swapped_edge and pl < 2:
                    gp, kind = 1 - pl, CROSS_PLACE
                games.append((4 * guest + gp, 4 * host + pl, kind))
    assert len(games) == 256
    for g in wanted:
        assert any(x[0] == g[0] and x[1] == g[1] for x in games), g
    return games


def bye_counts_for(rng):
    """Weeks off in weeks 2..12, an even number of slots a week, at most six."""
    while True:
        counts = [0] * 17
        left = 32
        weeks = list(range(2, 13))
        rng.shuffle(weeks)
        for w in weeks:
            take = min(left, rng.choice((2, 4, 4, 4, 6)))
            counts[w] = take
            left -= take
        if left == 0:
            return counts


def make_template(name, year, last_week_division, seed):
    rng = random.Random(seed)
    class1 = name == "class 1"
    telling = CLASS1_WEEK0 + CLASS1_WEEK4 if class1 else []
    games = template_games(year, rng, name in CROSS_PLACE_TEMPLATES, telling)
    if class1:
        counts = [32 - 2 * g for g in CLASS1_GAMES_PER_WEEK]
    else:
        counts = bye_counts_for(rng)
    allowed = []
    for a, h, kind in games:
        weeks = range(17)
        if last_week_division and kind != DIVISION:
            weeks = range(16)
        allowed.append(list(weeks))
    fixed_games = {}
    fixed_byes = {}
    if class1:
        for week, rows in ((0, CLASS1_WEEK0), (4, CLASS1_WEEK4)):
            for a, h in rows:
                i = next(k for k, g in enumerate(games) if g[0] == a and g[1] == h and k not in fixed_games)
                fixed_games[i] = week
        for v in (14, 18, 20, 22):
            fixed_byes[v] = 4
        # The rest of weeks 0 and 4 are taken.
        for i in range(len(games)):
            if i not in fixed_games:
                allowed[i] = [w for w in allowed[i] if w not in (0, 4)]
    bye_weeks = [w for w in range(17) if counts[w]]
    result = place_weeks(32, 17, games, allowed, counts, lambda v: bye_weeks, fixed_games, fixed_byes, seed)
    if result is None:
        return None
    week_of, byes = result
    first_rows = {0: CLASS1_WEEK0, 4: CLASS1_WEEK4} if class1 else None
    table = rows_by_week(games, week_of, 17, 16, rng, first_rows)
    if not last_week_division and not every_week_mixed(table):
        return None
    return table


def every_week_mixed(table):
    return all(len({g[2] for g in week if g[0] != NO_GAME}) > 1 for week in table)


# --------------------------------------------------------- other league sizes (3.122)

SHAPES = [
    # name, slots per division in slot order, weeks, rows, games per slot, weeks off
    ("12_Team", [6, 6], 12, 6, 12, {}),
    ("26_Team", [5, 4, 4, 5, 4, 4], 14, 13, 14, {}),
    ("28_Team_14_Game", [5, 4, 5, 5, 5, 4], 14, 14, 14, {}),
    ("28_Team_16_Game", [5, 4, 5, 5, 5, 4], 16, 14, 16, {}),
    ("28_Team_17_Week", [5, 4, 5, 5, 5, 4], 17, 14, 16, {3: 4, 4: 4, 5: 4, 6: 4, 7: 4, 9: 4, 13: 4}),
    ("30_Team", [5, 5, 5, 5, 5, 5], 17, 15, 16, {2: 4, 3: 4, 4: 4, 5: 6, 6: 4, 7: 4, 8: 4}),
    ("2001_NFL", [5, 6, 5, 5, 5, 5], 17, 15, 16,
     dict([(w, 1) for w in (0, 1, 9, 10, 11, 12, 13, 14, 15, 16)] + [(w, 3) for w in range(2, 9)])),
]


def shape_games(sizes, games_per_slot, rng):
    """Division mates meet twice, home and away; the other games join slots of different
    divisions at most once, mostly within the conference, and are set home or away along
    closed walks so that every slot is at home for half of them."""
    division = []
    for d, size in enumerate(sizes):
        division += [d] * size
    n = len(division)
    conference = [0 if d < len(sizes) // 2 else 1 for d in division]
    games = []
    for a, b in itertools.combinations(range(n), 2):
        if division[a] == division[b]:
            games += [(a, b, DIVISION), (b, a, DIVISION)]
    need = [games_per_slot - 2 * (sizes[division[v]] - 1) for v in range(n)]
    if len(sizes) == 2:
        # Two divisions: each slot meets two slots of the other division, along one cycle.
        half = sizes[0]
        edges = []
        for i in range(half):
            edges += [(i, half + i), (half + i, (i + 1) % half)]
        others = edges
    else:
        while True:
            want = list(need)
            edges = set()
            ok = True
            for _ in range(sum(need) // 2):
                open_slots = [v for v in range(n) if want[v] > 0]
                if not open_slots:
                    break
                v = max(open_slots, key=lambda s: (want[s], rng.random()))
                options = [u for u in open_slots if u != v and division[u] != division[v]
                           and (min(u, v), max(u, v)) not in edges]
                if not options:
                    ok = False
                    break
                same = [u for u in options if conference[u] == conference[v]]
                pick_from = same if same and rng.random() < 0.7 else options
                u = max(pick_from, key=lambda s: (want[s], rng.random()))
                edges.add((min(u, v), max(u, v)))
                want[u] -= 1
                want[v] -= 1
            if ok and not any(want):
                break
        others = orient_evenly(sorted(edges), n, rng)
    for a, h in others:
        games.append((a, h, OTHER))
    return games, division


def orient_evenly(edges, n, rng):
    """Orients the edges of a graph with even degrees so that each vertex is the head of
    half of its edges: walk closed trails and point every edge along the walk."""
    adjacent = [[] for _ in range(n)]
    for k, (a, b) in enumerate(edges):
        adjacent[a].append((b, k))
        adjacent[b].append((a, k))
    used = [False] * len(edges)
    oriented = []
    for start in range(n):
        while True:
            rest = [(u, k) for u, k in adjacent[start] if not used[k]]
            if not rest:
                break
            v = start
            while True:
                nxt = [(u, k) for u, k in adjacent[v] if not used[k]]
                if not nxt:
                    break
                u, k = rng.choice(nxt)
                used[k] = True
                oriented.append((v, u))  # v travels to u: v is the visitor
                v = u
    assert len(oriented) == len(edges)
    return oriented


def make_shape(name, sizes, weeks, rows, games_per_slot, byes, seed):
    rng = random.Random(seed)
    games, division = shape_games(sizes, games_per_slot, rng)
    n = len(division)
    counts = [byes.get(w, 0) for w in range(weeks)]
    allowed = [list(range(weeks))] * len(games)
    bye_weeks = [w for w in range(weeks) if counts[w]]
    result = place_weeks(n, weeks, games, allowed, counts, lambda v: bye_weeks, {}, {}, seed)
    if result is None:
        return None
    week_of, _ = result
    return rows_by_week(games, week_of, weeks, rows, rng)


# ------------------------------------------------------------------------ writing


def format_table(table, with_kind):
    lines = []
    for w, week in enumerate(table):
        cells = []
        for a, h, kind in week:
            if a == NO_GAME:
                cells.append("{NO_GAME, NO_GAME%s}" % (", 0" if with_kind else ""))
            else:
                cells.append("{%d, %d%s}" % (a, h, ", %d" % kind if with_kind else ""))
        body = []
        line = "     "
        for cell in cells:
            piece = " " + cell + ","
            if len(line) + len(piece) > 112:
                body.append(line)
                line = "     "
            line += piece
        body.append(line)
        lines.append("    {  // week %d\n%s\n    }," % (w, "\n".join(body)))
    return "\n".join(lines)


def generate_templates():
    out = []
    for index, (name, year, last) in enumerate(TEMPLATES):
        seed = 1000 + index
        table = None
        while table is None:
            table = make_template(name, year, last, seed)
            seed += 100
        check_template(table, year, last, name)
        out.append((name, table))
    return out


def check_template(table, year, last_week_division, name):
    games = [0] * 32
    home = [0] * 32
    off = [[] for _ in range(32)]
    for w, week in enumerate(table):
        seen = set()
        count = 0
        for a, h, kind in week:
            if a == NO_GAME:
                continue
            count += 1
            assert a not in seen and h not in seen, (name, w)
            seen |= {a, h}
            games[a] += 1
            games[h] += 1
            home[h] += 1
            if w == 16 and last_week_division:
                assert kind == DIVISION
        assert 13 <= count <= 16, (name, w)
        for v in range(32):
            if v not in seen:
                off[v].append(w)
    assert all(g == 16 for g in games) and all(h == 8 for h in home), name
    assert all(len(o) == 1 and 2 <= o[0] <= 12 for o in off), name


def generate_shapes():
    out = []
    for index, (name, sizes, weeks, rows, per_slot, byes) in enumerate(SHAPES):
        seed = 5000 + index
        table = None
        while table is None:
            table = make_shape(name, sizes, weeks, rows, per_slot, byes, seed)
            seed += 100
        check_shape(table, sizes, weeks, per_slot, byes, name)
        out.append((name, sizes, weeks, rows, table))
    return out


def check_shape(table, sizes, weeks, per_slot, byes, name):
    division = [d for d, size in enumerate(sizes) for _ in range(size)]
    n = len(division)
    games = [0] * n
    home = [0] * n
    met = {}
    off = [0] * weeks
    for w, week in enumerate(table):
        seen = set()
        for a, h, _ in week:
            if a == NO_GAME:
                continue
            assert a not in seen and h not in seen, (name, w)
            seen |= {a, h}
            games[a] += 1
            games[h] += 1
            home[h] += 1
            met[(a, h)] = met.get((a, h), 0) + 1
        off[w] = n - len(seen)
    assert all(g == per_slot for g in games), name
    assert all(per_slot // 2 - 1 <= x <= per_slot // 2 + 1 for x in home), name
    if len(sizes) > 2:
        assert all(2 * x == per_slot for x in home), name
    assert off == [byes.get(w, 0) for w in range(weeks)], name
    for a in range(n):
        for b in range(n):
            if a == b:
                continue
            if division[a] == division[b]:
                assert met.get((a, b)) == 1, (name, a, b)
            else:
                assert met.get((a, b), 0) + met.get((b, a), 0) <= 1, (name, a, b)


TEMPLATE_HEADER = """// The nineteen 32-team schedule templates: twelve by the year's class (year mod 12) and
// one for each of 2002..2008. A template names teams by slot; each week lists its games
// from row 0 as (away slot, home slot, kind), the kind being 0 division, 1 paired
// division, 2 other conference, 3 place game, 4 place game across places. Written by
// scripts/make_schedule_tables.py; change the script, not this file.
#include "season/schedule_templates_tables.h"

namespace {
constexpr int8_t NO_GAME = SCHEDULE_NO_GAME;
}  // namespace

const Template_Game SCHEDULE_TEMPLATES[SCHEDULE_TEMPLATE_COUNT][TEMPLATE_WEEKS][TEMPLATE_GAMES] = {
"""

SHAPES_HEADER = """// The fixed schedules of the other league sizes, as (away slot, home slot) by week and
// row. Slots follow the division order the builders fill them in. Written by
// scripts/make_schedule_tables.py; change the script, not this file.
#include "season/fixed_schedules_tables.h"

namespace {
constexpr int8_t NO_GAME = SCHEDULE_NO_GAME;
}  // namespace
"""


def render():
    templates = generate_templates()
    text = TEMPLATE_HEADER
    for name, table in templates:
        text += "    {  // %s\n" % name
        text += "\n".join("    " + line for line in format_table(table, True).split("\n"))
        text += "\n    },\n"
    text += "};\n"
    shapes = generate_shapes()
    text2 = SHAPES_HEADER
    for name, sizes, weeks, rows, table in shapes:
        text2 += "\n// Divisions in slot order: %s.\n" % ", ".join(str(s) for s in sizes)
        text2 += "const Fixed_Game SCHEDULE_%s[%d][%d] = {\n" % (name.upper(), weeks, rows)
        text2 += format_table(table, False) + "\n};\n"
    return {
        os.path.join(ROOT, "season", "schedule_templates_tables.cpp"): text,
        os.path.join(ROOT, "season", "fixed_schedules_tables.cpp"): text2,
    }


def main():
    files = render()
    stale = []
    for path, text in files.items():
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            stale.append(path)
            if "--check" not in sys.argv:
                with open(path, "w") as f:
                    f.write(text)
    if "--check" in sys.argv and stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
