#!/usr/bin/env python3
"""Typing slips in whole tournaments: how well skorvel-check points at the
line the typist got wrong.

usage: slips.py CHECKER SKORVEL [--count N] [--seed S] [--show KIND]
                [--max-misplaced RATIO]

Makes N random tournaments of 1 to 4 players, bowled by the three-ball
rules and written as the guide lays them out, and puts exactly one typing
slip into a copy of each (the kinds are in KINDS below, taken in turn).
Every slip records the lines of the slipped file that the typist has to
change, as the places a fix touches; the fix is applied back to the
slipped file and must give the original, so a place cannot be recorded
wrong without the run failing.

Then it runs skorvel (standard input the null device) on both files, and
the checker's --json on all of them in a few batches, and counts, for the
slips that change skorvel's result (status and standard output):

  invisible   the slipped file is still in the guide's layout with whole
              games (an independent validator, below): no checker of the
              file alone can see the slip; counted apart from the rest
  silent      visible, but the checker gives no error and no warning
  misplaced   the checker speaks, but no error, warning or note of it
              stands on a slipped line
  pointed     the checker speaks on a slipped line
  warn-only   of those that it speaks on, the checker gives only warnings,
              so "skorvel-check FILE && skorvel FILE" would go ahead
  strict-ok   skorvel-check --strict FILE gives status 0 (where --strict
              is known to the checker)

"changing" is silent + misplaced + pointed. A diagnostic that the checker
gives the clean file too (the same severity and text: a tie, a game that
really was unfinished) is set aside before the slip's are counted.

--show KIND prints a few slips of that kind that are misplaced or silent,
with the lines changed and what the checker said. --max-misplaced RATIO
exits 1 if misplaced / changing is above RATIO, if a visible slip is
silent, or if a clean file or an invisible slip's file gets an error.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

# --- Tournaments -----------------------------------------------------------

FIRST = ['Ada', 'Ali', 'Anna', 'Ben', 'Bo', 'Carla', 'Chen', 'Dana', 'Dev', 'Eli', 'Elif', 'Femi',
         'Fran', 'Gus', 'Hana', 'Ivo', 'Jo', 'Juan', 'Kai', 'Kofi', 'Lars', 'Lea', 'Mei', 'Mo',
         'Nadia', 'Noor', 'Olu', 'Pia', 'Quinn', 'Raj', 'Rosa', 'Sam', 'Sven', 'Tariq', 'Ulla',
         'Vik', 'Wen', 'Xavi', 'Yusuf', 'Zoe', 'Marta', 'Gordon', 'Ingrid', 'Patrick', 'Shirley']
LAST = ['Berg', 'Cole', 'Diaz', 'Kim', 'Lee', 'Ng', 'Oz', 'Roy', 'Ward', 'Wu']


def name(rng):
    """A plausible name of 1 to 8 ASCII bytes."""
    first, last = rng.choice(FIRST), rng.choice(LAST)
    shapes = [(first, 8), (first + ' ' + last[0], 3), (first[0] + '. ' + last, 1), (first + last[0], 1),
              (last, 1), (first.upper()[:3], 1), (first[0], 0.2)]
    fit = [(s, w) for s, w in shapes if len(s) <= 8]
    return rng.choices([s for s, _ in fit], [w for _, w in fit])[0]


FIRST_WEIGHTS = [2, 1, 2, 3, 4, 6, 9, 13, 15, 12]  # a first ball that is no strike: 0 to 9 pins


def upto(rng, left, p_all):
    """A ball at left standing pins: all of them with chance p_all, else fewer."""
    if rng.random() < p_all:
        return left
    return rng.choices(range(left), [2] + list(range(2, left + 1)))[0]


def game(rng, skill):
    """One game bowled by the rules: a list of frames, each a list of
    (line, pins) in the order thrown (line 0, 1, 2: first-, second-,
    third-ball line). Now and then a game is unfinished."""
    ps, psp, pt = skill

    def first():
        return 10 if rng.random() < ps else rng.choices(range(10), FIRST_WEIGHTS)[0]

    frames = []
    for f in range(10):
        a = first()
        if a == 10:
            fr = [(0, 10)]
            if f == 9:
                b = first()
                fr += [(0, b), (0, first() if b == 10 else upto(rng, 10 - b, psp))]
        else:
            b = upto(rng, 10 - a, psp)
            fr = [(0, a), (1, b)]
            if a + b == 10:
                if f == 9:
                    fr.append((0, first()))
            else:
                fr.append((2, upto(rng, 10 - a - b, pt)))
        frames.append(fr)
    if rng.random() < 0.006:  # the player stopped early
        throws = [(f, ball) for f, fr in enumerate(frames) for ball in fr]
        keep = throws[:rng.randrange(1, len(throws))]
        frames = [[ball for g, ball in keep if g == f] for f in range(keep[-1][0] + 1)]
    return frames


def layout(frames):
    """The three lines of a game, and where each ball stands: for every
    frame a list of (line, index in that line, pins)."""
    lines, where = [[], [], []], []
    for fr in frames:
        where.append([])
        for row, pins in fr:
            where[-1].append((row, len(lines[row]), pins))
            lines[row].append(pins)
    return lines, where


def whole(frames):
    return len(frames) == 10 and len(frames[9]) == 3


class Tournament:
    def __init__(self, rng):
        self.n = rng.choice([1, 2, 2, 3, 3, 4, 4, 4])
        self.names = []
        while len(self.names) < self.n:
            nm = name(rng)
            assert 1 <= len(nm) <= 8 and nm.isascii()
            if nm not in self.names:
                self.names.append(nm)
        skills = [(rng.uniform(0.12, 0.38), rng.uniform(0.35, 0.6), rng.uniform(0.3, 0.55))
                  for _ in range(self.n)]
        self.games = [[game(rng, skills[p]) for p in range(self.n)] for m in range(3)]
        self.lines = [str(self.n)] + self.names
        for m in range(3):
            for p in range(self.n):
                self.lines += [' '.join(map(str, row)) for row in layout(self.games[m][p])[0]]
            self.lines.append('#')

    def at(self, m, p, row):
        """The 0-based index of a score line in the file."""
        return 1 + self.n + m * (3 * self.n + 1) + 3 * p + row

    def block(self, m):
        """The 0-based lines of match block m, its separator included."""
        return range(self.at(m, 0, 0), self.at(m, 0, 0) + 3 * self.n + 1)

    def score_lines(self):
        return [self.at(m, p, r) for m in range(3) for p in range(self.n) for r in range(3)]

    def balls(self):
        """Every ball: (m, p, frame number 0-9, its frames, ball number in
        frame, file line, index in line, pins)."""
        out = []
        for m in range(3):
            for p in range(self.n):
                frames = self.games[m][p]
                for f, fr in enumerate(layout(frames)[1]):
                    for k, (row, idx, pins) in enumerate(fr):
                        out.append((m, p, f, frames, k, self.at(m, p, row), idx, pins))
        return out

    def unfinished(self):
        """The games that the player really left unfinished: (m, p, lines)."""
        return {(m, p, tuple(self.lines[self.at(m, p, r)] for r in range(3)))
                for m in range(3) for p in range(self.n) if not whole(self.games[m][p])}

    def data(self):
        return ''.join(l + '\n' for l in self.lines).encode()


# --- The independent validator ----------------------------------------------

TOKEN = re.compile(r'(?:10|[0-9])(?: (?:10|[0-9]))*')


def is_whole(l1, l2, l3, early=False):
    """Whether three lines of numbers are one whole game under the rules;
    with early, a game that stops before its end by the rules too."""
    its = [iter(l1), iter(l2), iter(l3)]
    try:
        for f in range(10):
            a = next(its[0])
            if a == 10:
                if f == 9:
                    b, c = next(its[0]), next(its[0])
                    if b < 10 and b + c > 10:
                        return False
                continue
            b = next(its[1])
            if a + b > 10:
                return False
            if a + b == 10:
                if f == 9:
                    next(its[0])
                continue
            if a + b + next(its[2]) > 10:
                return False
    except StopIteration:
        return early and all(next(it, None) is None for it in its)
    return all(next(it, None) is None for it in its)


def valid(data, allowed=frozenset()):
    """Whether a file is exactly in the guide's layout, every game whole
    (or one of allowed, games really left unfinished as (m, p, lines))."""
    try:
        text = data.decode('ascii')
    except UnicodeDecodeError:
        return False
    if not text.endswith('\n') or '\r' in text:
        return False
    lines = text[:-1].split('\n')
    if not re.fullmatch('[1-4]', lines[0]):
        return False
    n = int(lines[0])
    if len(lines) != 1 + n + 3 * (3 * n + 1):
        return False
    if not all(1 <= len(nm) <= 8 and nm.isprintable() for nm in lines[1:1 + n]):
        return False
    i = 1 + n
    for m in range(3):
        for p in range(n):
            three = lines[i:i + 3]
            i += 3
            if not all(l == '' or TOKEN.fullmatch(l) for l in three):
                return False
            nums = [[int(x) for x in l.split()] for l in three]
            # A game really left unfinished may stop at any ball by the
            # rules: other balls there are as invisible as in a whole game.
            if not is_whole(*nums) and not ((m, p) in {(a, b) for a, b, _ in allowed} and is_whole(*nums, early=True)):
                return False
        if lines[i] != '#':
            return False
        i += 1
    return True


# --- Slips ------------------------------------------------------------------
# Each takes (rng, tournament) and gives (slipped lines, fixes, also) or None
# where the tournament has no place for it. A fix (start, end, lines) says
# that slipped[start:end] = lines gives the original back; the lines a fix
# covers are the slipped places (for a fix that puts back a line left out,
# start == end, the line now standing at start, with the one before it in
# also). also holds other lines that count as pointing at the slip.

ROW_KEYS = {'1': '2', '2': '13', '3': '24', '4': '35', '5': '46', '6': '57', '7': '68', '8': '79',
            '9': '80', '0': '9'}
NUMPAD_KEYS = {'7': '84', '8': '795', '9': '86', '4': '751', '5': '8462', '6': '953', '1': '420',
               '2': '5130', '3': '62', '0': '12'}


def tokens(line):
    return line.split(' ') if line else []


def retoken(t, L, idx, new):
    """The slipped lines and fix for token idx of line L written as new
    (None: left out; a list: several tokens)."""
    lines = list(t.lines)
    toks = tokens(lines[L])
    toks[idx:idx + 1] = [] if new is None else new if isinstance(new, list) else [new]
    lines[L] = ' '.join(toks)
    return lines, [(L, L + 1, [t.lines[L]])], set()


def all_tokens(t):
    return [(L, i) for L in t.score_lines() for i in range(len(tokens(t.lines[L])))]


def digit(keys):
    def slip(rng, t):
        L, i = rng.choice(all_tokens(t))
        tok = tokens(t.lines[L])[i]
        k = rng.randrange(len(tok))
        return retoken(t, L, i, tok[:k] + rng.choice(keys[tok[k]]) + tok[k + 1:])
    return slip


def strikes(t):
    """The 10s of strikes: a frame's first ball, or a tenth-frame strike's bonus ball of 10."""
    return [(L, idx) for m, p, f, frames, k, L, idx, pins in t.balls()
            if pins == 10 and (k == 0 or (f == 9 and frames[9][0][1] == 10))]


def strike_as(text):
    def slip(rng, t):
        s = strikes(t)
        return s and retoken(t, *rng.choice(s), text)
    return slip


def ball_left_out(rng, t):
    return retoken(t, *rng.choice(all_tokens(t)), None)


def ball_twice(rng, t):
    L, i = rng.choice(all_tokens(t))
    tok = tokens(t.lines[L])[i]
    return retoken(t, L, i, [tok, tok])


def frame_left_out(rng, t):
    games = [(m, p) for m in range(3) for p in range(t.n) if whole(t.games[m][p])]
    if not games:
        return None
    m, p = rng.choice(games)
    f = rng.randrange(10)
    lines = list(t.lines)
    gone = collections.defaultdict(set)
    for row, idx, pins in layout(t.games[m][p])[1][f]:
        gone[t.at(m, p, row)].add(idx)
    fixes = []
    for L in sorted(gone):
        lines[L] = ' '.join(x for i, x in enumerate(tokens(t.lines[L])) if i not in gone[L])
        fixes.append((L, L + 1, [t.lines[L]]))
    return lines, fixes, set()


def bonus_forgotten(rng, t):
    b = [(L, idx) for m, p, f, frames, k, L, idx, pins in t.balls()
         if f == 9 and len(frames[9]) == 3 and frames[9][0][1] + frames[9][1][1] >= 10 and
         (k == 2 or (k == 1 and frames[9][0][1] == 10))]
    return b and retoken(t, *rng.choice(b), None)


def swap_adjacent(rng, t):
    c = [(L, i) for L, i in all_tokens(t)
         if i + 1 < len(tokens(t.lines[L])) and tokens(t.lines[L])[i] != tokens(t.lines[L])[i + 1]]
    if not c:
        return None
    L, i = rng.choice(c)
    toks = tokens(t.lines[L])
    lines = list(t.lines)
    toks[i], toks[i + 1] = toks[i + 1], toks[i]
    lines[L] = ' '.join(toks)
    return lines, [(L, L + 1, [t.lines[L]])], set()


def swap_with_player(rng, t):
    c = []
    for m in range(3):
        for r in range(3):
            for p in range(t.n):
                for q in range(p + 1, t.n):
                    a, b = tokens(t.lines[t.at(m, p, r)]), tokens(t.lines[t.at(m, q, r)])
                    c += [(t.at(m, p, r), t.at(m, q, r), i) for i in range(min(len(a), len(b))) if a[i] != b[i]]
    if not c:
        return None
    L, K, i = rng.choice(c)
    a, b = tokens(t.lines[L]), tokens(t.lines[K])
    a[i], b[i] = b[i], a[i]
    lines = list(t.lines)
    lines[L], lines[K] = ' '.join(a), ' '.join(b)
    return lines, [(L, L + 1, [t.lines[L]]), (K, K + 1, [t.lines[K]])], set()


def frame_over_ten(rng, t):
    """One ball of a frame changed so that the frame has more than 10 pins."""
    c = []
    for m, p, f, frames, k, L, idx, pins in t.balls():
        fr = [x for _, x in frames[f]]
        if k == 0 and fr[0] < 10 and len(fr) > 1:
            c += [(L, idx, a) for a in range(11 - fr[1], 10)]  # a first ball, no strike
        elif k == 1 and fr[0] < 10:
            c += [(L, idx, b) for b in range(11 - fr[0], 11)]
        elif k == 2 and fr[0] < 10 and fr[0] + fr[1] < 10:
            c += [(L, idx, x) for x in range(11 - fr[0] - fr[1], 11)]
        elif k == 2 and fr[0] == 10 and fr[1] < 10:  # a tenth-frame strike's second bonus ball
            c += [(L, idx, x) for x in range(11 - fr[1], 11)]
    if not c:
        return None
    L, idx, x = rng.choice(c)
    return retoken(t, L, idx, str(x))


def line_left_out(rng, t):
    c = t.score_lines()
    empty = [L for L in c if t.lines[L] == '']
    L = rng.choice(empty if empty and rng.random() < 0.3 else c)
    return t.lines[:L] + t.lines[L + 1:], [(L, L, [t.lines[L]])], set()


def line_twice(rng, t):
    L = rng.choice(t.score_lines())
    return t.lines[:L + 1] + t.lines[L:], [(L + 1, L + 2, [])], {L + 1}


def line_split(rng, t):
    c = [L for L in t.score_lines() if len(tokens(t.lines[L])) > 1]
    if not c:
        return None
    L = rng.choice(c)
    toks = tokens(t.lines[L])
    k = rng.randrange(1, len(toks))
    return (t.lines[:L] + [' '.join(toks[:k]), ' '.join(toks[k:])] + t.lines[L + 1:],
            [(L, L + 2, [t.lines[L]])], set())


def line_joined(rng, t):
    c = [L for L in t.score_lines() if L + 1 in t.score_lines() and (t.lines[L] or t.lines[L + 1])]
    if not c:
        return None
    L = rng.choice(c)
    joined = ' '.join(x for x in (t.lines[L], t.lines[L + 1]) if x)
    return t.lines[:L] + [joined] + t.lines[L + 2:], [(L, L + 1, t.lines[L:L + 2])], set()


def exchange(rng, t, pairs):
    """Two different lines of the pairs (L, K) typed in each other's place."""
    c = [(L, K) for L, K in pairs if t.lines[L] != t.lines[K]]
    if not c:
        return None
    L, K = rng.choice(c)
    lines = list(t.lines)
    lines[L], lines[K] = lines[K], lines[L]
    return lines, [(L, L + 1, [t.lines[L]]), (K, K + 1, [t.lines[K]])], set()


def line_with_player(rng, t):
    return exchange(rng, t, [(t.at(m, p, r), t.at(m, q, r)) for m in range(3) for r in range(3)
                             for p in range(t.n) for q in range(p + 1, t.n)])


def lines_in_game(rng, t):
    return exchange(rng, t, [(t.at(m, p, a), t.at(m, p, b)) for m in range(3) for p in range(t.n)
                             for a, b in ((0, 1), (1, 2), (0, 2))])


def count_off(rng, t):
    lines = list(t.lines)
    lines[0] = str(t.n + rng.choice([-1, 1]))
    return lines, [(0, 1, [t.lines[0]])], set()


def mark_x(rng, t):
    s = strikes(t)
    return s and retoken(t, *rng.choice(s), 'X')


def mark_slash(rng, t):
    """The ball that makes a spare: a frame's second ball, or a tenth-frame
    strike's second bonus ball that takes what the first left."""
    c = [(L, idx) for m, p, f, frames, k, L, idx, pins in t.balls()
         if k == 1 and frames[f][0][1] < 10 and frames[f][0][1] + pins == 10 or
         k == 2 and f == 9 and frames[9][0][1] == 10 and frames[9][1][1] < 10 and frames[9][1][1] + pins == 10]
    return c and retoken(t, *rng.choice(c), '/')


def mark_dash(rng, t):
    c = [(L, i) for L, i in all_tokens(t) if tokens(t.lines[L])[i] == '0']
    return c and retoken(t, *rng.choice(c), '-')


def blank_as(*texts):
    def slip(rng, t):
        c = [L for L in t.score_lines() if ' ' in t.lines[L]]
        if not c:
            return None
        L = rng.choice(c)
        at = [i for i, ch in enumerate(t.lines[L]) if ch == ' ']
        k = rng.choice(at)
        lines = list(t.lines)
        lines[L] = t.lines[L][:k] + rng.choice(texts) + t.lines[L][k + 1:]
        return lines, [(L, L + 1, [t.lines[L]])], set()
    return slip


def block_twice(rng, t):
    m = rng.randrange(3)
    b = t.block(m)
    return (t.lines[:b.stop] + t.lines[b.start:b.stop] + t.lines[b.stop:],
            [(b.stop, b.stop + len(b), [])], set())


# name, what the typist did, the slip
KINDS = [
    ('digit-row', 'a digit typed as its neighbour on the keyboard row', digit(ROW_KEYS)),
    ('digit-numpad', 'a digit typed as its neighbour on the numpad', digit(NUMPAD_KEYS)),
    ('strike-1', "a strike's 10 typed 1", strike_as('1')),
    ('strike-01', "a strike's 10 typed 01", strike_as('01')),
    ('strike-1-0', "a strike's 10 typed with a blank in it, 1 0", strike_as(['1', '0'])),
    ('ball-left-out', 'a ball left out of its line', ball_left_out),
    ('ball-twice', 'a ball typed twice', ball_twice),
    ('frame-left-out', 'every ball of one frame left out: nine frames', frame_left_out),
    ('bonus-forgotten', 'a tenth-frame bonus ball forgotten', bonus_forgotten),
    ('swap-adjacent', 'two adjacent numbers of a line swapped', swap_adjacent),
    ('swap-with-player', "a number swapped with the same one of another player's line", swap_with_player),
    ('frame-over-ten', 'one ball changed so that its frame has more than 10 pins', frame_over_ten),
    ('line-left-out', 'a score line left out (place: the line after the gap; the one before counts)',
     line_left_out),
    ('line-twice', 'a score line typed twice (place: the second; the first counts)', line_twice),
    ('line-split', 'a score line split in two at a blank (place: both parts)', line_split),
    ('line-joined', 'a score line joined to the next one (place: the joined line)', line_joined),
    ('line-with-player', "a score line swapped with another player's same line (both)", line_with_player),
    ('lines-in-game', 'two score lines of one game typed in each other\'s place (both)', lines_in_game),
    ('count-off', 'the player count one off', count_off),
    ('mark-X', 'X typed for a strike', mark_x),
    ('mark-slash', "/ typed for a spare's second ball", mark_slash),
    ('mark-dash', '- typed for a 0', mark_dash),
    ('tab', 'a tab typed for a blank', blank_as('\t')),
    ('comma', 'a comma typed for a blank, or before it', blank_as(',', ', ')),
    ('two-blanks', 'two blanks typed for one', blank_as('  ')),
    ('block-twice', 'a whole match block pasted twice (place: any line of the copy)', block_twice),
]
KIND_NAMES = [k for k, _, _ in KINDS]


def restore(lines, fixes):
    out = list(lines)
    for start, end, repl in sorted(fixes, reverse=True):
        out[start:end] = repl
    return out


def places(fixes):
    """The 1-based slipped lines of the fixes, and the lines before gaps."""
    at, before = set(), set()
    for start, end, _ in fixes:
        if start == end:
            at.add(start + 1)
            before.add(start)
        at.update(range(start + 1, end + 1))
    return at, before


class Slip:
    def __init__(self, i, kind, t, lines, fixes, also):
        assert lines != t.lines, kind
        assert restore(lines, fixes) == t.lines, kind  # the fix gives the original back
        self.i, self.kind, self.t, self.lines, self.fixes = i, kind, t, lines, sorted(fixes)
        self.at, before = places(fixes)
        self.ok = self.at | before | also  # a diagnostic on any of these points at the slip
        self.data = ''.join(l + '\n' for l in lines).encode()


def make(count, seed):
    rng = random.Random(seed)
    slips = []
    for i in range(count):
        kind, _, fn = KINDS[i % len(KINDS)]
        while True:
            t = Tournament(rng)
            assert valid(t.data(), t.unfinished()), 'a generated file the validator refuses'
            got = fn(rng, t)
            if got:
                slips.append(Slip(i, kind, t, *got))
                break
    return slips


# --- Runs -------------------------------------------------------------------

def run(argv, cwd):
    with open(os.devnull, 'rb') as null:
        p = subprocess.run(argv, cwd=cwd, stdin=null, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    return p.returncode, p.stdout, p.stderr


def checked(checker, names, cwd, pool, batch=500):
    """The checker's JSON object for each file name, from runs of many files."""
    def one(part):
        rc, out, err = run([checker, '--json'] + part, cwd)
        if rc not in (0, 1):
            sys.exit('%s --json: status %d: %s' % (checker, rc, err.decode(errors='replace')))
        return [json.loads(l) for l in out.splitlines()]
    found = {}
    for objs in pool.map(one, [names[k:k + batch] for k in range(0, len(names), batch)]):
        for obj in objs:
            found[obj['file']] = obj
    missing = [n for n in names if n not in found]
    if missing:
        sys.exit('%s --json: no line for %s' % (checker, missing[0]))
    return found


def spoken(obj):
    return obj.get('diagnostics', [])


def own(diags, clean):
    """The diagnostics of a slipped file but for those the clean file has too."""
    left = collections.Counter((d['severity'], d['message']) for d in clean)
    out = []
    for d in diags:
        key = (d['severity'], d['message'])
        if left[key]:
            left[key] -= 1
        else:
            out.append(d)
    return out


def lines_named(d):
    return [d.get('line')] + [n.get('line') for n in d.get('notes') or []]


def judge(s):
    """silent, misplaced or pointed, for a visible slip; and whether only warnings."""
    if not s.diags:
        return 'silent', False
    warn_only = all(d['severity'] != 'error' for d in s.diags)
    hit = any(l in s.ok for d in s.diags for l in lines_named(d))
    return ('pointed' if hit else 'misplaced'), warn_only


def show(s):
    """The slip: each fixed place with a line of context, the original
    lines (-) and the slipped ones (+, numbered as in the slipped file);
    then skorvel's outcome and the checker's own diagnostics."""
    def vis(l):
        return l.replace('\t', '\\t') + ('$' if l.endswith(' ') else '')
    print('--- slip %d (%s), %d players; slipped lines %s%s' % (
        s.i, s.kind, s.t.n, sorted(s.at), '' if s.ok == s.at else ', also %s' % sorted(s.ok - s.at)))
    shift, shown = 0, 0  # original line number minus slipped line number; slipped lines shown
    for n, (start, end, repl) in enumerate(s.fixes):
        if shown < start:
            print('   %3d | %s' % (start, vis(s.lines[start - 1])))
        for k, l in enumerate(repl):
            print('  -%3d | %s' % (start + shift + k + 1, vis(l)))
        for j in range(start, end):
            print('  +%3d | %s' % (j + 1, vis(s.lines[j])))
        shown = end
        if end < len(s.lines) and (n + 1 == len(s.fixes) or s.fixes[n + 1][0] > end):
            print('   %3d | %s' % (end + 1, vis(s.lines[end])))
            shown = end + 1
        shift += len(repl) - (end - start)
    rc, out = s.result
    print('  skorvel: status %d, %s' % (rc, out.strip().decode(errors='replace') if rc else 'a report'))
    for d in s.diags or []:
        print('  %s:%s: %s: %s' % (d.get('line'), d.get('column') or '', d['severity'], d['message']))
        for n in d.get('notes') or []:
            print('    note %s:%s: %s' % (n.get('line'), n.get('column') or '', n.get('message')))
    if not s.diags:
        print('  (the checker says nothing of its own)')


def measure(checker, skorvel, count, seed):
    """The slips, each judged: s.fate is same (skorvel's result unchanged),
    invisible, silent, misplaced or pointed; s.warn_only, s.strict (the
    status of --strict, or None where the checker has no --strict),
    s.clean_error and s.valid_error (an error on the clean file, or on a
    slipped file that is still valid)."""
    slips = make(count, seed)
    tmp = tempfile.mkdtemp(prefix='slips.')
    try:
        for s in slips:
            s.name, s.clean = 's%05d.txt' % s.i, 'c%05d.txt' % s.i
            for n, data in ((s.name, s.data), (s.clean, s.t.data())):
                with open(os.path.join(tmp, n), 'wb') as f:
                    f.write(data)
        with concurrent.futures.ThreadPoolExecutor(max(2, os.cpu_count() or 2)) as pool:
            names = [n for s in slips for n in (s.name, s.clean)]
            results = dict(zip(names, pool.map(lambda n: run([skorvel, n], tmp)[:2], names)))
            found = checked(checker, names, tmp, pool)
            rc, _, err = run([checker, '--strict', slips[0].clean], tmp)
            strict = {}
            if not (rc == 2 and b'unknown option' in err):
                strict = dict(zip([s.name for s in slips],
                                  pool.map(lambda n: run([checker, '--strict', n], tmp)[0], [s.name for s in slips])))
    finally:
        shutil.rmtree(tmp)

    for s in slips:
        clean = spoken(found[s.clean])
        s.clean_error = any(d['severity'] == 'error' for d in clean)
        s.result = results[s.name]
        s.diags = own(spoken(found[s.name]), clean)
        s.strict = strict.get(s.name)
        s.warn_only = s.valid_error = False
        if s.result == results[s.clean]:
            s.fate = 'same'
        elif valid(s.data, s.t.unfinished()):
            s.fate = 'invisible'
            s.valid_error = any(d['severity'] == 'error' for d in spoken(found[s.name]))
        else:
            s.fate, s.warn_only = judge(s)
    return slips, bool(strict)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0],
                                 epilog='kinds: ' + ', '.join(KIND_NAMES))
    ap.add_argument('checker')
    ap.add_argument('skorvel')
    ap.add_argument('--count', type=int, default=3000)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--show', choices=KIND_NAMES, metavar='KIND')
    ap.add_argument('--max-misplaced', type=float, metavar='RATIO')
    args = ap.parse_args()
    slips, strict = measure(os.path.abspath(args.checker), os.path.abspath(args.skorvel), args.count, args.seed)

    cols = ['slips', 'same', 'invisible', 'changing', 'silent', 'misplaced', 'pointed', 'warn-only'] + \
        (['strict-ok'] if strict else [])
    table = collections.OrderedDict((k, collections.Counter()) for k in KIND_NAMES)
    for s in slips:
        c = table[s.kind]
        c['slips'] += 1
        c[s.fate] += 1
        if s.fate in ('silent', 'misplaced', 'pointed'):
            c['changing'] += 1
            c['warn-only'] += s.warn_only
            c['strict-ok'] += s.strict == 0
    total = sum(table.values(), collections.Counter())
    width = max(len(k) for k in KIND_NAMES + ['all'])
    print('%-*s ' % (width, 'kind') + ' '.join('%9s' % c for c in cols))
    for k, c in list(table.items()) + [('all', total)]:
        print('%-*s ' % (width, k) + ' '.join('%9d' % c[col] for col in cols))
    if not strict:
        print('(the checker has no --strict yet)')

    if args.show:
        shown = sorted((s for s in slips if s.kind == args.show and s.fate in ("silent", "misplaced")), key=lambda s: s.fate != "silent")
        for s in shown[:5]:
            show(s)
        if not shown:
            print('no %s slip is misplaced or silent' % args.show)
    clean_errors = [s for s in slips if s.clean_error]
    valid_errors = [s for s in slips if s.valid_error]
    for what, bad in (('the clean file of', clean_errors), ('the still valid file of', valid_errors)):
        for s in bad[:3]:
            print('an error on %s:' % what)
            show(s)

    changing = total['changing']
    ratio = total['misplaced'] / changing if changing else 0.0
    print('totals: %d slips, %d change skorvel\'s result: %d invisible, %d visible: %d silent, %d misplaced '
          '(%.1f%%), %d pointed, %d warning only; clean files with an error: %d of %d; invisible slips with '
          'an error: %d' % (total['slips'], total['slips'] - total['same'], total['invisible'], changing,
                            total['silent'], total['misplaced'], 100 * ratio, total['pointed'], total['warn-only'],
                            len(clean_errors), len(slips), len(valid_errors)))
    if args.max_misplaced is not None:
        return 1 if (ratio > args.max_misplaced or total['silent'] or clean_errors or valid_errors) else 0
    return 0


if __name__ == '__main__':
    sys.exit(main())
