"""A league's season, made at random and worked out from the league's rules
alone, apart from the programs' code: the score files of the nights, the
rules file, and what skorvel-season must make of them, object for object
as its JSON Lines give them. The weeks of the nights, by the dates in
their names, are teams.py's model of them.

A game is a list of frames, each a list of its balls in the order thrown
(tournaments.py makes them by the three-ball rules); a game with no frame
at all is a game not bowled.
"""
import datetime
import random
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction

import tournaments as tn

# Names of at most 8 bytes, some beyond ASCII, some with a blank, some that a
# spreadsheet would take for a formula.
POOL = ['Alpha', 'Bravo', 'Cleo', 'Dana', 'Eli', 'Fran', 'Gus', 'Ida', 'Jörg', 'Ann Lee', "O'Hara", 'Zoë',
        'Ümit', 'Li Na', '=Sum', '-Dash', '@at', 'x:y', 'Tee', 'Kai', 'Noor', 'Ravi', 'Sol', 'Uma', 'Vik',
        'Wen', 'Yara', 'Quinn', 'Mo', 'Lev', 'Hana', 'alpha'] + ['P%02d' % i for i in range(40)]


def pins(frames):
    """The game's score from its balls: each frame's pins, a strike's next
    two balls and a two-ball spare's next ball added in frames 1 to 9; a
    ball not thrown counts nothing."""
    after = [b for fr in frames for b in fr]
    total = 0
    for f, fr in enumerate(frames):
        del after[:len(fr)]
        total += sum(fr)
        if f < 9 and fr[0] == 10:
            total += sum(after[:2])
        elif f < 9 and len(fr) == 2 and sum(fr) == 10:
            total += sum(after[:1])
    return total


def points_text(p):
    """Points as the program writes them: whole, or with two decimals (a
    half upward)."""
    if p.denominator == 1:
        return int(p)
    return str((Decimal(p.numerator) / Decimal(p.denominator)).quantize(Decimal('0.01'), ROUND_HALF_UP))


VULGAR = {(1, 2): '\u00bd', (1, 3): '\u2153', (2, 3): '\u2154', (1, 4): '\u00bc', (3, 4): '\u00be',
          (1, 5): '\u2155', (2, 5): '\u2156', (3, 5): '\u2157', (4, 5): '\u2158', (1, 6): '\u2159',
          (5, 6): '\u215a', (1, 8): '\u215b', (3, 8): '\u215c', (5, 8): '\u215d', (7, 8): '\u215e',
          (1, 10): '\u2152'}
SUPER, SUB = str.maketrans('0123456789', '\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079'), \
    str.maketrans('0123456789', '\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089')


def points_shown(p):
    """Points as the text and the page write them: the whole number, then
    its fraction as a vulgar fraction where Unicode has one, else as
    superscript digits, a fraction slash and subscript digits; the fraction
    alone without a whole point."""
    whole, part = p.numerator // p.denominator, p - p.numerator // p.denominator
    if part == 0:
        return str(whole)
    frac = VULGAR.get((part.numerator, part.denominator)) or '%s\u2044%s' % (
        str(part.numerator).translate(SUPER), str(part.denominator).translate(SUB))
    return (str(whole) if whole else '') + frac


def handicap(rule, avg):
    base, percent = rule
    return max(0, (base - avg) * percent // 100)


def tally(b, own, h):
    """A night's games bowled, own, with the handicap h, into bowler b's record."""
    b['games'] += len(own)
    b['pins'] += sum(own)
    b['hpins'] += sum(own) + h * len(own)
    b['nights'] += bool(own)
    for g in own:
        b['high'] = max(b['high'] or 0, g)
        b['hhigh'] = max(b['hhigh'] or 0, g + h)
    if len(own) == 3:
        b['series'] = max(b['series'] or 0, sum(own))
        b['hseries'] = max(b['hseries'] or 0, sum(own) + 3 * h)


def work(files, rules, written=points_text):
    """What skorvel-season makes of the nights, given in order: files is a
    list of (path, names, games[m][p]), rules a dict of match and night
    (the points as Fractions), handicap ((base, percent) or None) and
    averages (name: average). The JSON objects: one a night, week by week,
    then one a bowler; the points as written gives them (points_shown for
    the text and the page)."""
    import teams  # which imports this module
    bowlers, out, inweek = {}, [], []
    for number, (date, _, which) in enumerate(teams.weeks([f[0] for f in files]), 1):
        inweek += [(number, date, files[i]) for i in which]
    for number, date, (path, names, games) in inweek:
        for nm in names:
            if nm not in bowlers:
                bowlers[nm] = dict(index=len(bowlers), name=nm, points=Fraction(0), nights=0, games=0, pins=0,
                                   hpins=0, high=None, hhigh=None, series=None, hseries=None,
                                   given=rules['averages'].get(nm))
        n = len(names)
        score = [[pins(games[m][p]) if games[m][p] else None for m in range(3)] for p in range(n)]
        hcp = []
        for p, nm in enumerate(names):
            b, own = bowlers[nm], [g for g in score[p] if g is not None]
            avg = b['pins'] // b['games'] if b['games'] else b['given'] if b['given'] is not None else \
                sum(own) // len(own) if own else None
            hcp.append(handicap(rules['handicap'], avg) if rules['handicap'] and avg is not None else None)
        won = [Fraction(0)] * n
        series = [None] * n

        def award(vals, worth):
            inn = {p: v for p, v in enumerate(vals) if v is not None}
            if len(inn) < 2:
                return
            top = max(inn.values())
            best = [p for p, v in inn.items() if v == top]
            for p in best:
                won[p] += worth / len(best)

        for m in range(3):
            vals = [None if score[p][m] is None else score[p][m] + (hcp[p] or 0) for p in range(n)]
            for p, v in enumerate(vals):
                if v is not None:
                    series[p] = (series[p] or 0) + v
            award(vals, rules['match'])
        award(series, rules['night'])
        for p, nm in enumerate(names):
            b, own, h = bowlers[nm], [g for g in score[p] if g is not None], hcp[p] or 0
            b['points'] += won[p]
            tally(b, own, h)
        out.append({'kind': 'night', 'week': number, 'date': date, 'file': path, 'players': [
            {'name': nm, 'games': score[p], 'handicap': hcp[p], 'points': written(won[p])}
            for p, nm in enumerate(names)]})
    rule = rules['handicap']
    placing = lambda b: (b['points'], b['hpins'] if rule else b['pins'])
    ranked = sorted(bowlers.values(), key=lambda b: (-b['points'], -placing(b)[1], b['index']))
    for k, b in enumerate(ranked):
        place = k + 1 if k == 0 or placing(ranked[k - 1]) != placing(b) else out[-1]['place']
        avg = b['pins'] // b['games'] if b['games'] else None
        entering = avg if avg is not None else b['given']
        out.append({'kind': 'player', 'place': place, 'name': b['name'], 'points': written(b['points']),
                    'nights': b['nights'], 'games': b['games'], 'pinfall': b['pins'], 'average': avg,
                    'high_game': b['high'], 'high_series': b['series'],
                    'handicap': handicap(rule, entering) if rule and entering is not None else None,
                    'pinfall_handicap': b['hpins'] if rule else None,
                    'high_game_handicap': b['hhigh'] if rule else None,
                    'high_series_handicap': b['hseries'] if rule else None, 'team': None})
    return out


def rules_file(rules, rng=None):
    """The rules file of rules, with comments, blank lines and quotes here
    and there."""
    rng = rng or random.Random(0)
    tenths = lambda p: str(p) if p.denominator == 1 else '%.1f' % float(p)
    lines = ['# the league\'s rules', 'points-match ' + tenths(rules['match']),
             '', 'points-night\t%s   # the night\'s best series' % tenths(rules['night'])]
    if rules['handicap']:
        lines.append('handicap %d %d' % rules['handicap'])
    for nm, avg in rules['averages'].items():
        quoted = ' ' in nm or '#' in nm or '"' in nm or nm == '' or rng.random() < 0.2
        lines.append('average %s %d' % ('"%s"' % nm.replace('"', '""') if quoted else nm, avg))
    rng.shuffle(lines)
    return '\n'.join(lines) + '\n'


def season(rng, bowlers=None, nights=None, handicapped=None, dated=None):
    """A season at random: up to 40 bowlers and 50 nights, each night its
    bowlers in files of up to four. Games are whole, unfinished or not
    bowled; a game is sometimes another player's of the same match (a
    tie); two bowlers are sometimes twins, who always bowl the same games
    in the same file (and so share every point and their place). The
    files of a night are named by its date (2026-01-06-01.txt), a week or
    two after the night before; or, undated, by the night's number and
    theirs (n2-1.txt before n10-1.txt), each a week of its own. Returns
    the rules and the files in their order, as work takes them."""
    nb = bowlers or rng.randint(2, 40)
    nn = nights or rng.randint(1, 50)
    league = rng.sample(POOL, nb)
    twins = rng.sample(league, 2) if nb >= 2 and rng.random() < 0.4 else []
    worth = [Fraction(1), Fraction(1), Fraction(2), Fraction(1, 2), Fraction(3, 2), Fraction(0), Fraction(3, 10)]
    handicapped = rng.random() < 0.6 if handicapped is None else handicapped
    rules = {'match': rng.choice(worth), 'night': rng.choice(worth),
             'handicap': (rng.randint(180, 250), rng.choice([0, 80, 90, 100, rng.randint(0, 100)]))
             if handicapped else None,
             'averages': {nm: rng.randint(90, 230) for nm in league if rng.random() < 0.4}}
    if twins:  # one entering average for both, or none
        rules['averages'].pop(twins[1], None)
        if twins[0] in rules['averages']:
            rules['averages'][twins[1]] = rules['averages'][twins[0]]
    dated = rng.random() < 0.85 if dated is None else dated
    day = datetime.date(2024, 1, 2) + datetime.timedelta(days=rng.randint(0, 2000))
    files = []
    for night in range(nn):
        here = [nm for nm in league if nm not in twins and rng.random() < 0.85]
        units = [[nm] for nm in here] + ([twins] if twins and rng.random() < 0.85 else [])
        rng.shuffle(units)
        groups, group = [], []
        size = rng.choice([4, 4, 4, 3, 2, 1])
        for u in units:
            if len(group) + len(u) > size:
                groups.append(group)
                group, size = [], rng.choice([4, 4, 4, 3, 2, 1])
            group += u
        groups += [group] if group else []
        if rng.random() < 0.03:
            groups.append([])  # a file of no players
        for k, names in enumerate(groups):
            rng.shuffle(names)
            games = []
            for m in range(3):
                row = []
                for p, nm in enumerate(names):
                    r = rng.random()
                    g = [] if r < 0.06 else tn.game(rng, True) if r < 0.14 else tn.game(rng)
                    if p > 0 and rng.random() < 0.15:
                        g = row[rng.randrange(p)]  # a tie with a player before
                    twin = twins[1 - twins.index(nm)] if nm in twins else None
                    if twin in names and names.index(twin) < p:
                        g = row[names.index(twin)]  # the later twin bowls the earlier one's game
                    row.append(g)
                games.append(row)
            name = '%s-%02d' % (day.isoformat(), k + 1) if dated else 'n%d-%d' % (night + 1, k + 1)
            files.append((name + '.txt', names, games))
        day += datetime.timedelta(days=rng.choice([7, 7, 7, 14]))
    return rules, files



if __name__ == '__main__':
    # league.py FOLDER FILES: the first FILES score files of a season of 40
    # bowlers, into FOLDER, and its rules file beside it (FOLDER.rules); for
    # the benchmark.
    import os
    import sys
    folder, want = sys.argv[1], int(sys.argv[2])
    rng = random.Random(1)
    rules, files = season(rng, 40, want // 8 + 1, True, True)
    os.makedirs(folder, exist_ok=True)
    for path, names, games in files[:want]:
        with open(os.path.join(folder, path), 'w') as f:
            f.write(tn.scorefile(names, games))
    with open(folder + '.rules', 'w') as f:
        f.write(rules_file(rules, rng))
