"""Random tournaments played by the three-ball rules, and the texts that
stand for them: the boxes of a sheets file, the three lines of a score
file, and the points and winners that skorvel must give. Written from the
rules themselves, apart from the programs' code, so that each checks the
other.

A game is a list of frames, each a list of its balls in the order thrown;
an unfinished game stops at some ball.
"""
import random

NAMES = ['Alpha', 'Bravo', 'Cleo', 'Dana', 'Eli', 'Fran', 'Gus', 'Jörg', 'Ann Lee', 'O\'Hara', 'x:y',
         'Zoë', 'A=B', '7/', 'X', '-', 'Tee']
# Names that the sheets file writes in double quotes.
ODD = ['', ' lead', 'tail ', '#1', '"q"', 'match 1', 'Match 02', 'a"b', '\t']


def game(rng, unfinished=False):
    """One game by the rules: ten frames, or cut at a random ball."""
    frames = []
    for f in range(10):
        pins = lambda most: rng.randint(0, most)
        a = 10 if rng.random() < 0.3 else pins(10)
        if a == 10 and f < 9:
            frames.append([10])
            continue
        if a == 10:
            b = 10 if rng.random() < 0.3 else pins(10)
            frames.append([a, b, pins(10 if b == 10 else 10 - b)])
            continue
        b = pins(10 - a)
        if a + b == 10:
            frames.append([a, b] + ([pins(10)] if f == 9 else []))
            continue
        frames.append([a, b, pins(10 - a - b)])
    if unfinished:
        balls = sum(len(fr) for fr in frames)
        cut = rng.randint(0, balls - 1)
        out = []
        for fr in frames:
            if cut == 0:
                break
            out.append(fr[:cut])
            cut -= len(out[-1])
        frames = out
    return frames


def whole(frames):
    """Whether the game has all its balls: the tenth frame has three."""
    return len(frames) == 10 and len(frames[9]) == 3


def points(frames):
    """Each frame's points, bonus included, the balls missing counting 0."""
    seq = [b for fr in frames for b in fr]
    pts, i = [], 0
    for f in range(10):
        own = frames[f] if f < len(frames) else []
        p = sum(own)
        if f < 9 and own[:1] == [10]:
            p += sum(seq[i + 1:i + 3])
        elif f < 9 and len(own) == 2 and sum(own) == 10:
            p += sum(seq[i + 2:i + 3])
        pts.append(p)
        i += len(own)
    return pts


def marks(f, balls, liberal=None):
    """The box of frame f (from 0) as a sheet writes it; with a random
    source, some marks in the forms a person types (x, 0, the digit)."""
    out, rack = '', 0  # balls thrown at the pins standing
    stand = 10
    for b in balls:
        if b == stand and rack == 0:
            m = 'X'
        elif b == stand:
            m = '/' if rack == 1 else 'T'
        else:
            m = '-' if b == 0 else str(b)
        if liberal and liberal.random() < 0.3:
            m = {'X': 'x', '-': '0', '/': str(b) if b < 10 else '/', 'T': str(b) if b < 10 else 'T'}.get(m, m)
        out += m
        if b == stand:
            rack, stand = 0, 10
        else:
            rack, stand = rack + 1, stand - b
        if f < 9 and rack == 0:
            break
    return out


def boxes(frames, liberal=None):
    return [marks(f, fr, liberal) for f, fr in enumerate(frames)]


def lines(frames):
    """The game's first-, second- and third-ball lines, as the guide lays them."""
    rows = [[], [], []]
    for f, fr in enumerate(frames):
        for k, b in enumerate(fr):
            if f == 9 and k > 0 and (fr[0] == 10 or (k == 2 and fr[0] + fr[1] == 10)):
                rows[0].append(b)  # the tenth frame's bonus balls
            else:
                rows[k].append(b)
    return [' '.join(str(b) for b in r) for r in rows]


def first(values):
    """The index of the first highest value above -1, as skorvel picks a winner."""
    best, high = 0, -1
    for i, v in enumerate(values):
        if v > high:
            best, high = i, v
    return best


def tournament(rng, players=None, odd=0.2, unfinished=0.25):
    """Names and games[m][p], with some names that need quotes and some
    games cut short."""
    n = rng.randint(0, 4) if players is None else players
    pool = NAMES + ODD if rng.random() < odd else NAMES
    names = [rng.choice(pool) for _ in range(n)]
    games = [[game(rng, rng.random() < unfinished) for _ in range(n)] for _ in range(3)]
    return names, games


def quote(name):
    """The name as a sheets line writes it."""
    low = name.strip(' \t').lower().split()
    heading = len(low) == 2 and low[0] == 'match' and low[1].isdigit()
    if name == '' or name[0] in ' \t#"' or name[-1] in ' \t' or heading:
        return '"' + name.replace('"', '""') + '"'
    return name


def sheets(rng, names, games, totals=0.9):
    """A sheets file for the tournament, as a person might type it: some
    marks in their liberal forms, blanks of any width, comments, the game
    lines of a match in any order, most games with their total."""
    blank = lambda: rng.choice([' ', ' ', '  ', '\t'])
    out = ['# made at random']
    out += [quote(n) if rng.random() < 0.9 else '"' + n.replace('"', '""') + '"' for n in names]
    for m in range(3):
        out += ['', rng.choice(['match %d', 'match %d', 'Match %d', 'match  %d ']) % m]
        order = list(range(len(names)))
        if len(set(names)) == len(names):
            rng.shuffle(order)  # players of one name get their lines in the roster's order
        for p in order:
            line = quote(names[p]) + ':'
            for b in boxes(games[m][p], rng):
                line += blank() + b
            if rng.random() < totals:
                line += blank() + '=' + blank() + str(sum(points(games[m][p])))
            out.append(line)
    return '\n'.join(out) + '\n'


def scorefile(names, games):
    """The score file in the guide's layout."""
    out = [str(len(names))] + names
    for m in range(3):
        for g in (games[m][p] for p in range(len(names))):
            out += lines(g)
        out.append('#')
    return '\n'.join(out) + '\n'


def report(names, games):
    """skorvel's report of the tournament, after its line breaks, as bytes:
    a name's field is 10 bytes wide."""
    out = b''
    tot = [0] * len(names)
    names = [n.encode() for n in names]
    for m in range(3):
        gt = []
        for p, name in enumerate(names):
            pts = points(games[m][p])
            out += b'\n' + name.ljust(10) + b''.join(b'%4d' % v for v in pts) + b'\n'
            gt.append(sum(pts))
            tot[p] += gt[-1]
        out += b'\nWinner for match %d  : %s\n' % (m, names[first(gt)] if names else b'')
    out += b'\n\nTournament Winner is : %s\n' % (names[first(tot)] if names else b'')
    return b'\n' * (9 * len(names)) + out
