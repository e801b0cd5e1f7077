"""A team league's season, made at random and worked out from the league's
rules alone, apart from the programs' code: the nights' files, the rules
file with its teams and weeks, and every object that skorvel-season
--json must write of them.

What the generated seasons hold: 2 to 8 teams of 1 to 6 bowlers, some
lines longer than the lineup (substitutes), two of the teams sometimes
twins (bowler for bowler the same games, so that their team games tie and
their bowlers share places); 1 to 14 weeks, most named by date (a folder
of files such as 2026-09-03-a.txt, the files named one by one out of
order, or a folder a date), some undated (week2.txt, week10.txt: a week a
file); each week's bowlers spread over files of up to four players, some
of them sheets files; byes (an odd number of teams, a week line that
leaves two teams out), absentees (a bowler away for a game or a week),
vacancies, a whole team away for a week, week lines left out where just
two teams bowled, a week line for no week of the season; whole,
unfinished and unbowled games, games copied to make ties; handicap or
not, entering averages, establish 1 to 9 or unset, lineup, absentee and
vacancy set or not; bowlers in no team; and now and then a season
without teams, whose lineup, absentee and vacancy change nothing.

A game is a list of frames, each a list of its balls in the order thrown
(tournaments.py makes them by the three-ball rules); a game with no ball
is a game not bowled. A night is (path, names, games[m][p]), the path as
the program names the file.
"""
import datetime
import functools
import os
import random
import shutil
from fractions import Fraction

import league
import tournaments as tn

# The separators of a path's folders: '/' on POSIX systems, and '\\' too
# on Windows (the driver sets it).
SEPS = '/'

TEAMNAMES = ['Pin Pals', 'Strikers', 'Split Happens', 'Les Quilles', 'Alley Cats', 'Gutter #9', 'Übermut',
             'Spare Me', 'Ten "T" Pins', 'The 7-10s', 'Rollers', 'Lucky', 'Zebras', 'Night Owls', 'Kegel',
             'Bowlers Of 24 Bytes Long']

# The keys of the objects, in the order the program writes them.
NIGHTKEYS = ['kind', 'week', 'date', 'file', 'players']


points = league.points_text  # how work writes points


def leaf(path):
    """The path's last component: the file's name without its folders."""
    for s in SEPS:
        path = path.rsplit(s, 1)[-1]
    return path


def folder(path):
    """The last folder component of the path as named, '' for none."""
    for s in SEPS:
        path = path.replace(s, '/')
    return path.rsplit('/', 2)[-2] if '/' in path else ''


def realdate(y, m, d):
    if not 1 <= y <= 9999 or not 1 <= m <= 12:
        return False
    days = [31, 29 if y % 4 == 0 and (y % 100 != 0 or y % 400 == 0) else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    return 1 <= d <= days[m - 1]


def firstdate(text):
    """The first YYYY-MM-DD of text that stands apart from other digits and
    is a real date, or None."""
    digit = lambda i: 0 <= i < len(text) and '0' <= text[i] <= '9'
    for i in range(len(text) - 9):
        part = text[i:i + 10]
        if digit(i - 1) or digit(i + 10) or part[4] != '-' or part[7] != '-':
            continue
        nums = part[:4] + part[5:7] + part[8:]
        if all('0' <= c <= '9' for c in nums) and realdate(int(part[:4]), int(part[5:7]), int(part[8:])):
            return part
    return None


def filedate(path):
    """A file's date: in its name, else in the name of its folder."""
    return firstdate(leaf(path)) or firstdate(folder(path))


def before(a, b):
    """Whether name a goes before name b in a folder: each run of digits
    compared as a number, the rest byte by byte; names equal so, by their
    bytes."""
    x, y = a.encode(), b.encode()
    i = j = 0
    isdig = lambda c: 48 <= c <= 57
    while i < len(x) and j < len(y):
        if isdig(x[i]) and isdig(y[j]):
            i2, j2 = i, j
            while i2 < len(x) and isdig(x[i2]):
                i2 += 1
            while j2 < len(y) and isdig(y[j2]):
                j2 += 1
            p, q = int(x[i:i2]), int(y[j:j2])
            if p != q:
                return p < q
            i, j = i2, j2
        elif x[i] != y[j]:
            return x[i] < y[j]
        else:
            i, j = i + 1, j + 1
    if (len(x) - i) != (len(y) - j):
        return len(x) - i < len(y) - j
    return x < y


def listing(names):
    """A folder's nights in the order the program takes them: its .txt and
    .sheets files by name, an X.txt beside an X.sheets left out."""
    keep = [n for n in names if n.endswith('.sheets') or
            (n.endswith('.txt') and n[:-4] + '.sheets' not in names)]
    return sorted(keep, key=functools.cmp_to_key(lambda a, b: -1 if before(a, b) else 1 if before(b, a) else 0))


def weeks(paths):
    """The weeks of the nights in the order given: a list of (date or None,
    name, indices of the files)."""
    dates = [filedate(p) for p in paths]
    out = []
    if paths and all(dates):
        for d in sorted(set(dates)):
            out.append((d, d, [i for i, x in enumerate(dates) if x == d]))
        return out
    for i, d in enumerate(dates):
        if d is not None and out and out[-1][0] == d:
            out[-1][2].append(i)
        else:
            name = leaf(paths[i])
            for ext in ('.txt', '.sheets'):
                if name.endswith(ext):
                    name = name[:-len(ext)]
            out.append((d, d or name, [i]))
    return out


def pins(g):
    """A game's score, None for a game not bowled."""
    return league.pins(g) if g else None


def handicap(rule, avg):
    return league.handicap(rule, avg) if rule and avg is not None else None


def work(files, rules, written=league.points_text):
    """Every object that skorvel-season --json writes of the nights files
    (in the order given) under rules: the night objects, week by week; with
    teams the pairing objects; the player objects in the order of the
    standings; with teams the team objects.

    rules holds match and night (the points, Fractions), handicap ((base,
    percent) or None), averages (name: average), establish, lineup,
    absentee and vacancy (None where the rules file has no such line), teams
    ([(name, [bowler, ...])], none for a season without teams) and weeks
    ([(W, [team, ...])], W a date or a week's number, as text)."""
    global points
    points = written  # the points as the objects give them: points_shown for the text and the page
    teams = rules.get('teams') or []
    est = rules.get('establish') or 1
    rule = rules['handicap']
    given = rules['averages']
    lineup = rules.get('lineup')
    absent = rules.get('absentee') if rules.get('absentee') is not None else 10
    vacancy = rules.get('vacancy')
    teamof = {b: t for t, line in teams for b in line}
    bowlers, nights, pairings = {}, [], []
    standing = {t: dict(index=k, team=t, points=Fraction(0), lost=Fraction(0), pins=0, hpins=0, high=None,
                        series=None, hhigh=None, hseries=None) for k, (t, _) in enumerate(teams)}

    def average(nm):
        """The bowler's average for the week (before the week's games are
        counted in): the own average once GAMES games are bowled, else the
        entering one."""
        b = bowlers.get(nm)
        if b and b['games'] >= est:
            return b['pins'] // b['games']
        if nm in given:
            return given[nm]
        return b['first'] if b else None

    for number, (date, _, which) in enumerate(weeks([f[0] for f in files]), 1):
        score = {}  # each bowler's three games of the week, None where not bowled
        for i in which:
            path, names, games = files[i]
            for p, nm in enumerate(names):
                assert nm not in score, '%s twice in week %d' % (nm, number)
                score[nm] = [pins(games[m][p]) for m in range(3)]
                if nm not in bowlers:
                    bowlers[nm] = dict(index=len(bowlers), name=nm, points=Fraction(0), nights=0, games=0, pins=0,
                                       hpins=0, high=None, hhigh=None, series=None, hseries=None, first=None)
        for nm, sc in score.items():
            own = [g for g in sc if g is not None]
            if own and bowlers[nm]['first'] is None:
                bowlers[nm]['first'] = sum(own) // len(own)
        avg = {nm: average(nm) for nm in set(score) | set(teamof)}
        hcp = {nm: handicap(rule, a) for nm, a in avg.items()}

        for i in which:
            path, names, games = files[i]
            n = len(names)
            won = [Fraction(0)] * n
            if not teams:
                series = [None] * n

                def award(vals, worth):
                    inn = {p: v for p, v in enumerate(vals) if v is not None}
                    if len(inn) < 2:
                        return
                    best = [p for p, v in inn.items() if v == max(inn.values())]
                    for p in best:
                        won[p] += worth / len(best)

                for m in range(3):
                    vals = [None if score[nm][m] is None else score[nm][m] + (hcp[nm] or 0) for nm in names]
                    for p, v in enumerate(vals):
                        if v is not None:
                            series[p] = (series[p] or 0) + v
                    award(vals, rules['match'])
                award(series, rules['night'])
            players = []
            for p, nm in enumerate(names):
                players.append({'name': nm, 'games': score[nm], 'handicap': hcp[nm],
                                'points': None if teams else points(won[p])})
                bowlers[nm]['points'] += won[p]
            night = {'kind': 'night', 'week': number, 'date': date, 'file': path, 'players': players}
            nights.append({k: night[k] for k in NIGHTKEYS})

        for nm, sc in score.items():
            b, own, h = bowlers[nm], [g for g in sc if g is not None], hcp[nm] or 0
            league.tally(b, own, h)
        if teams:
            pairings += week(number, date, rules, score, avg, hcp, standing, absent, lineup, vacancy)

    players = standings(bowlers, rules, teamof, average)
    out = nights + pairings + players
    if teams:
        out += teamstandings(standing, rule)
    return out


def week(number, date, rules, score, avg, hcp, standing, absent, lineup, vacancy):
    """The pairing objects of one week, its points and the teams' figures
    added into standing."""
    teams, rule = rules['teams'], rules['handicap']
    line = {t: bs for t, bs in teams}
    played = {}  # team: its places, game by game, as (name, score, mark, handicap)
    for t, bs in teams:
        if not any(g is not None for b in bs for g in score.get(b, [None] * 3)):
            continue
        games = []
        for m in range(3):
            places = [(b, score[b][m], '', hcp[b]) for b in bs if b in score and score[b][m] is not None]
            if lineup:
                for b in bs:
                    if len(places) >= lineup:
                        break
                    if (b not in score or score[b][m] is None) and avg[b] is not None:
                        places.append((b, max(0, avg[b] - absent), 'a', hcp[b]))
                while len(places) < lineup:
                    places.append((None, vacancy or 0, 'v', handicap(rule, vacancy) if vacancy is not None else None))
            games.append(places)
        played[t] = games

    def sums(t):
        """The team's games scratch and with every place's handicap."""
        scratch = [sum(p[1] for p in places) for places in played[t]]
        return scratch, [s + sum(p[3] or 0 for p in places) for s, places in zip(scratch, played[t])]

    named = [(w, ts) for w, ts in rules['weeks']
             if (w == date if date else w.isdigit() and int(w) == number)]
    assert len(named) <= 1
    pairs = [tuple(named[0][1][k:k + 2]) for k in range(0, len(named[0][1]), 2)] if named else []
    inpair = {t for p in pairs for t in p}
    rest = []
    if not named:
        bowled = [t for t, _ in teams if t in played]
        if len(bowled) != 2:
            raise ValueError('week %d has no week line and %d teams bowled' % (number, len(bowled)))
        inpair = set(bowled)
    done = set()
    for t, _ in teams:
        if t in done or (named and t in inpair):
            continue
        if not named and t in inpair:
            rest.append(tuple(bowled))
            done |= inpair
        else:
            rest.append((t,))
            done.add(t)

    won = {t: Fraction(0) for t, _ in teams}
    lost = {t: Fraction(0) for t, _ in teams}
    for pair in pairs + [p for p in rest if len(p) == 2]:
        a, b = pair
        if a in played and b in played:
            va, vb = [sums(t)[1 if rule else 0] for t in pair]
            for x, y, worth in list(zip(va, vb, [rules['match']] * 3)) + [(sum(va), sum(vb), rules['night'])]:
                if x > y:
                    won[a] += worth
                elif y > x:
                    won[b] += worth
                else:
                    won[a] += worth / 2
                    won[b] += worth / 2
        elif a in played or b in played:
            won[a if a in played else b] += 3 * rules['match'] + rules['night']
        lost[a] += won[b]
        lost[b] += won[a]

    out = []
    for pair in pairs + rest:
        sides = []
        for t in pair:
            st = standing[t]
            st['points'] += won[t]
            st['lost'] += lost[t]
            if t not in played:
                sides.append({'team': t, 'games': [None] * 3, 'series': None, 'points': 0, 'places': []})
                continue
            scratch, withh = sums(t)
            st['pins'] += sum(scratch)
            st['hpins'] += sum(withh)
            st['high'] = max(st['high'] if st['high'] is not None else -1, *scratch)
            st['series'] = max(st['series'] if st['series'] is not None else -1, sum(scratch))
            st['hhigh'] = max(st['hhigh'] if st['hhigh'] is not None else -1, *withh)
            st['hseries'] = max(st['hseries'] if st['hseries'] is not None else -1, sum(withh))
            places = []
            for b in line[t]:
                took = [next((p for p in played[t][m] if p[0] == b), None) for m in range(3)]
                if any(took):
                    places.append({'name': b, 'games': [p[1] if p else None for p in took],
                                   'marks': [p[2] if p else None for p in took], 'handicap': hcp[b]})
            vac = [[p for p in played[t][m] if p[0] is None] for m in range(3)]
            for k in range(max(len(v) for v in vac)):
                took = [v[k] if k < len(v) else None for v in vac]
                places.append({'name': None, 'games': [p[1] if p else None for p in took],
                               'marks': [p[2] if p else None for p in took],
                               'handicap': handicap(rule, vacancy) if vacancy is not None else None})
            games = withh if rule else scratch
            sides.append({'team': t, 'games': games, 'series': sum(games), 'points': points(won[t]),
                          'places': places})
        out.append({'kind': 'pairing', 'week': number, 'date': date, 'teams': sides})
    return out


def standings(bowlers, rules, teamof, average):
    """The player objects in the order of the standings: with teams by
    average (exact), then pinfall, without by points, then pinfall (with
    the handicap under a rule); equal in both share a place."""
    rule, teams = rules['handicap'], rules.get('teams')
    if teams:
        exact = lambda b: Fraction(b['pins'], b['games']) if b['games'] else None
        placing = lambda b: (exact(b) is not None, exact(b) or 0, b['pins'])
    else:
        placing = lambda b: (b['points'], b['hpins'] if rule else b['pins'])
    ranked = sorted(bowlers.values(), key=lambda b: (tuple(-x for x in placing(b)), b['index']))
    out = []
    for k, b in enumerate(ranked):
        place = k + 1 if k == 0 or placing(ranked[k - 1]) != placing(b) else out[-1]['place']
        avg = b['pins'] // b['games'] if b['games'] else None
        out.append({'kind': 'player', 'place': place, 'name': b['name'],
                    'points': None if teams else points(b['points']),
                    'nights': b['nights'], 'games': b['games'], 'pinfall': b['pins'], 'average': avg,
                    'high_game': b['high'], 'high_series': b['series'],
                    'handicap': handicap(rule, average(b['name'])),
                    'pinfall_handicap': b['hpins'] if rule else None,
                    'high_game_handicap': b['hhigh'] if rule else None,
                    'high_series_handicap': b['hseries'] if rule else None,
                    'team': teamof.get(b['name'])})
    return out


def teamstandings(standing, rule):
    """The team objects: by points won, then pinfall (with handicap under a
    rule), then the order of the team lines; equal in both share a place."""
    placing = lambda t: (t['points'], t['hpins'] if rule else t['pins'])
    ranked = sorted(standing.values(), key=lambda t: (-placing(t)[0], -placing(t)[1], t['index']))
    out = []
    for k, t in enumerate(ranked):
        place = k + 1 if k == 0 or placing(ranked[k - 1]) != placing(t) else out[-1]['place']
        out.append({'kind': 'team', 'place': place, 'team': t['team'], 'points': points(t['points']),
                    'points_lost': points(t['lost']), 'pinfall': t['pins'],
                    'pinfall_handicap': t['hpins'] if rule else None, 'high_game': t['high'],
                    'high_series': t['series'], 'high_game_handicap': t['hhigh'] if rule else None,
                    'high_series_handicap': t['hseries'] if rule else None})
    return out


def quoted(word, rng):
    """A value of the rules file: in double quotes where it must be, and
    now and then where it need not be."""
    if word == '' or any(c in word for c in ' \t#"') or rng.random() < 0.15:
        return '"%s"' % word.replace('"', '""')
    return word


def rules_file(rules, rng):
    """The rules file of rules: the keys of league.py's rules file, then
    establish, lineup, absentee, vacancy, the team and the week lines, all
    in a random order, with comments and blank lines."""
    lines = league.rules_file(rules, rng).rstrip('\n').split('\n')
    for key in ('establish', 'lineup', 'absentee', 'vacancy'):
        if rules.get(key) is not None:
            lines.append('%s %d' % (key, rules[key]) + rng.choice(['', '', '  # the %s' % key]))
    for w, ts in rules.get('weeks') or []:
        lines.append('week %s %s' % (w, ' '.join(quoted(t, rng) for t in ts)))
    teams = ['team ' + ' '.join(quoted(w, rng) for w in [t] + line) for t, line in rules.get('teams') or []]
    lines += teams
    rng.shuffle(lines)
    at = [k for k, line in enumerate(lines) if line.startswith('team ')]
    for k, line in zip(at, teams):  # the team lines keep their order, which places and byes go by
        lines[k] = line
    return '\n'.join(lines) + '\n'


def sheets(names, games):
    """A night as the sheets file that skorvel-enter --type writes: the
    roster, then each match's heading and game lines in the roster's
    order, each game with its total (a game not bowled without boxes or
    total)."""
    out = [tn.quote(n) for n in names]
    for m in range(3):
        out += ['', 'match %d' % m]
        for p, n in enumerate(names):
            g = games[m][p]
            out.append(tn.quote(n) + ':' + (' ' + ' '.join(tn.boxes(g)) + ' = %d' % league.pins(g) if g else ''))
    return '\n'.join(out) + '\n'


def season(rng, nweeks=None, bench=False):
    """A season at random, as the module's docstring says; with bench, one
    of 8 teams and nweeks dated weeks, score files only, in one folder.
    Returns a dict: rules (as work takes them), files ((name, names,
    games) in the week order, each name relative to the season's folder),
    layout ('folder', 'files' or 'dates': how the nights are named), and
    what was made on purpose (undated, twins, teamless, auto: weeks paired
    by their two teams, spare: week lines for no week)."""
    undated = not bench and rng.random() < 0.2
    teamless = not bench and rng.random() < 0.1
    nt = 8 if bench else rng.randint(2, 3) if undated else rng.randint(2, 8)
    nw = nweeks or (rng.randint(10, 14) if undated and rng.random() < 0.5 else rng.randint(1, 12))
    lineup = None if rng.random() < 0.25 else rng.randint(1, 2) if undated else rng.choice([1, 2, 3, 3, 4, 4, 5, 6, 8])
    worth = [Fraction(1), Fraction(1), Fraction(2), Fraction(1, 2), Fraction(3, 2), Fraction(0), Fraction(3, 10)]
    sizes = [rng.randint(1, 2 if undated else 6) for _ in range(nt)]
    twins = rng.random() < 0.2
    if twins:
        sizes[1] = sizes[0] = min(sizes[0], 3)
    pool = rng.sample(league.POOL, sum(sizes) + rng.randint(0, 4))
    teams, at = [], 0
    for t, k in zip(rng.sample(TEAMNAMES, nt), sizes):
        teams.append((t, pool[at:at + k]))
        at += k
    extras = pool[at:]
    twin = dict(zip(teams[1][1], teams[0][1])) if twins else {}  # the later twin: the earlier
    rules = {'match': rng.choice(worth), 'night': rng.choice(worth),
             'handicap': (rng.randint(180, 250), rng.choice([80, 90, 100, rng.randint(0, 100)]))
             if bench or rng.random() < 0.6 else None,
             'averages': {nm: rng.randint(90, 230) for nm in pool if nm not in twin and rng.random() < 0.35},
             'establish': rng.choice([None, 1, 2, 3, 3, 6, 9, rng.randint(1, 9)]),
             'lineup': lineup, 'absentee': rng.choice([None, None, 10, 0, 15, 300, rng.randint(0, 300)]),
             'vacancy': rng.choice([None, 120, 120, 100, 0, rng.randint(0, 300)]),
             'teams': teams, 'weeks': []}
    for b, a in twin.items():  # twins enter with one average, or none
        if a in rules['averages']:
            rules['averages'][b] = rules['averages'][a]
    day = datetime.date(2025, 1, 1) + datetime.timedelta(days=rng.randint(0, 6 * 365))
    style = rng.choice(['%s-%s', '%s-%s', 'lanes %s %s', 'night-%s_%s'])
    files, auto, spare = [], 0, 0
    whole = lambda: [tn.game(rng) for _ in range(3)]
    for w in range(nw):
        order = [t for t, _ in teams]
        rng.shuffle(order)
        if twins and rng.random() < 0.4:  # the twins meet
            order = [teams[0][0], teams[1][0]] + [t for t in order if t not in (teams[0][0], teams[1][0])]
        pairs = [order[k:k + 2] for k in range(0, nt - 1, 2)]  # an odd team out has a bye
        if len(pairs) >= 2 and rng.random() < 0.15:
            pairs.pop(rng.randrange(len(pairs)))  # two more byes
        # A week without its line: just the two teams of its one pairing bowl.
        automatic = len(rules['weeks']) >= 1024 or (not undated or nt == 2) and rng.random() < 0.2
        if automatic:
            pairs = pairs[:1]
            if twins and len({teams[0][0], teams[1][0]} & set(pairs[0])) == 1:
                pairs = [[teams[0][0], teams[1][0]]]  # twins bowl or stay away together
            auto += 1
        inpair = {t for p in pairs for t in p}
        away = set()  # the teams none of whose bowlers comes
        for t, _ in teams:
            if automatic and t not in inpair or not automatic and (t not in inpair and rng.random() < 0.5 or
                                                                 rng.random() < 0.07):
                away.add(t)
        if twins and (teams[0][0] in away) != (teams[1][0] in away):
            away ^= {teams[1][0]}
        here = []
        for t, line in teams:
            if t in away:
                continue
            came = [b for k, b in enumerate(line) if b not in twin and
                    rng.random() < (0.85 if lineup is None or k < lineup else 0.3)]
            if automatic and line[0] not in came and line[0] not in twin:
                came = [line[0]] + came  # a team of the week's one pairing comes, its first bowler at least
            here += came
        if undated:  # a week a file: at most four, the extras first to stay away
            here += [b for b in extras if rng.random() < 0.3 and len(here) < 4]
            while len(here) + sum(b in here for b in twin.values()) > 4:
                here.remove(rng.choice([b for b in here if not automatic or b not in (line[0] for _, line in teams)]))
        else:
            here += [b for b in extras if rng.random() < 0.3]
        games = {}
        for b in here:
            r = [rng.random() for _ in range(3)]
            games[b] = [[] if x < 0.07 else tn.game(rng, True) if x < 0.15 else tn.game(rng) for x in r]
            if rng.random() < 0.1:
                games[b] = [[]] * 3  # at the lanes but bowled no ball
        for b in here:  # a tie with another bowler's game now and then
            if len(here) > 1 and rng.random() < 0.1:
                m = rng.randrange(3)
                games[b][m] = games[rng.choice([x for x in here if x != b])][m]
        for b, a in twin.items():
            if a in games:
                games[b] = games[a]
        for t, line in teams:  # each of the two bowls a ball at least
            if automatic and t in inpair and not any(g for b in line if b in games for g in games[b]):
                games[next(b for b in line if b in games and b not in twin)] = whole()
                games.update({b: games[a] for b, a in twin.items() if a in games})
        if not automatic:
            rules['weeks'].append((str(w + 1) if undated else day.isoformat(), [t for p in pairs for t in p]))
        who = list(games)
        rng.shuffle(who)
        groups = []
        while who or not groups:  # the bowlers over files of up to four
            size = 4 if undated else rng.choice([4, 4, 4, 3, 2, 1])
            groups.append(who[:size])
            who = who[size:]
        for k, g in enumerate(groups):
            ext = '.sheets' if not bench and rng.random() < 0.15 else '.txt'
            name = 'week%d' % (w + 1) if undated else style % (day.isoformat(), 'abcdefghijklmnopqrstuvwxyz'[k])
            files.append((name + ext, g, [[games[b][m] for b in g] for m in range(3)]))
        day += datetime.timedelta(days=rng.choice([7, 7, 7, 7, 14]))
    if rng.random() < 0.15 and len(rules['weeks']) < 1024:  # a week line that names no week of the season
        spare += 1
        rules['weeks'].append((str(nw + 5) if undated else (day + datetime.timedelta(days=70)).isoformat(),
                               [teams[0][0], teams[1][0]]))
    rng.shuffle(rules['weeks'])
    if teamless:
        rules['teams'], rules['weeks'] = [], []
    layout = 'folder' if bench or undated and rng.random() < 0.7 else 'files' if undated else \
        rng.choice(['folder', 'folder', 'files', 'dates'])
    if layout == 'dates':
        files = [(dated(f[0]), f[1], f[2]) for f in files]
    return dict(rules=rules, files=files, layout=layout, undated=undated, twins=twins, teamless=teamless,
                auto=auto, spare=spare)


def dated(name):
    """A file's name in a folder of its date: DATE/the rest."""
    d = firstdate(name)
    rest = name.replace(d, '', 1).strip('-_ ') or 'night'
    return d + '/' + (rest if not rest.startswith('.') else 'night' + rest)


def write(root, s, rng, sep='/'):
    """The season s into the folder root (made anew): its nights in
    root/nights, its rules file as root/league.rules. Returns the rules
    file's path, the NIGHT arguments (relative to root) and the nights as
    work takes them, in the order the program is given them, each named as
    the program names it (sep between a folder and a name it walks)."""
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(os.path.join(root, 'nights'))
    for name, names, games in s['files']:
        path = os.path.join(root, 'nights', *name.split('/'))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(sheets(names, games) if name.endswith('.sheets') else
                    tn.scorefile(names, games))
    rules = os.path.join(root, 'league.rules')
    with open(rules, 'w', encoding='utf-8') as f:
        f.write(rules_file(s['rules'], rng))
    byname = {name: (names, games) for name, names, games in s['files']}
    if s['layout'] == 'folder':
        args = ['nights']
        nights = [('nights' + sep + n,) + byname[n] for n in listing(list(byname))]
    elif s['layout'] == 'files':
        order = list(byname)
        if not s['undated']:
            rng.shuffle(order)  # the weeks by date all the same, the files of a date in the order given
        args = ['nights/' + n for n in order]
        nights = [('nights/' + n,) + byname[n] for n in order]
    else:
        days = sorted({n.split('/')[0] for n in byname})
        rng.shuffle(days)
        args, nights = [], []
        for d in days:
            args.append('nights/' + d)
            inside = [n.split('/', 1)[1] for n in byname if n.startswith(d + '/')]
            nights += [('nights/' + d + sep + n,) + byname[d + '/' + n] for n in listing(inside)]
    return rules, args, nights


def tally(seen, s, want):
    """Adds to seen what the season s and its objects want hold."""
    rules = s['rules']
    add = lambda k, n=1: seen.__setitem__(k, seen.get(k, 0) + n)
    add('seasons')
    add('teamless' if s['teamless'] else '%d teams' % len(rules['teams']))
    add('undated' if s['undated'] else 'dated')
    add('layout ' + s['layout'])
    names = [f[0] for f in s['files']]
    add('folders whose order is not their names\' bytes', s['layout'] == 'folder' and listing(names) != sorted(names))
    add('weeks', len({(o['week']) for o in want if o['kind'] == 'night'}))
    add('files', len(s['files']))
    add('sheets files', sum(f[0].endswith('.sheets') for f in s['files']))
    add('handicap' if rules['handicap'] else 'scratch')
    add('establish %s' % rules['establish'])
    add('lineup %s' % rules['lineup'])
    add('entering averages', len(rules['averages']))
    add('twin teams', s['twins'])
    add('weeks paired by their two teams', s['auto'])
    add('week lines for no week', s['spare'])
    teamed = {b for _, line in rules['teams'] for b in line}
    add('bowlers in no team', sum(o['kind'] == 'player' and o['name'] not in teamed for o in want)
        if rules['teams'] else 0)
    for o in want:
        if o['kind'] == 'pairing':
            for t in o['teams']:
                if len(o['teams']) == 1:
                    add('byes')
                if t['series'] is None:
                    add('whole teams away')
                marks = [m for p in t['places'] for m in p['marks']]
                add('absentee places', marks.count('a'))
                add('vacancy places', marks.count('v'))
                line = dict(rules['teams'])[t['team']]
                if rules['lineup'] and sum(p['name'] is not None for p in t['places']) > rules['lineup']:
                    add('teams of more bowlers than the lineup')
                if rules['lineup'] and any(p['name'] in line[rules['lineup']:] for p in t['places']):
                    add('substitutes in a place')
            if len(o['teams']) == 2 and all(t['series'] is not None for t in o['teams']):
                a, b = o['teams']
                add('team games tied', sum(x == y for x, y in zip(a['games'], b['games'])))
        elif o['kind'] == 'night':
            add('games not bowled', sum(g is None for p in o['players'] for g in p['games']))
    for kind in ('player', 'team'):
        places = [o['place'] for o in want if o['kind'] == kind]
        add('%s places shared' % kind, len(places) - len(set(places)))


def example():
    """The example team league of examples/league: four teams of three for
    eight weeks, one lane's score file for each team a week, a bye week,
    absentees, a vacancy and a substitute. Returns the rules and the files
    (name in the folder, names, games)."""
    rng = random.Random(2027)
    teams = [('Pin Pals', ['Alpha', 'Bravo', 'Cleo']), ('Split Happens', ['Dana', 'Eli', 'Fran']),
             ('Gutter Gang', ['Gus', 'Ida', 'Jörg', 'Kai']), ('Ten Pins', ['Ann Lee', 'Zoë', 'Noor'])]
    skill = {'Alpha': 168, 'Bravo': 152, 'Cleo': 141, 'Dana': 157, 'Eli': 145, 'Fran': 134, 'Gus': 176,
             'Ida': 128, 'Jörg': 150, 'Kai': 139, 'Ann Lee': 149, 'Zoë': 131, 'Noor': 160}
    rules = {'match': Fraction(1), 'night': Fraction(1), 'handicap': (220, 90),
             'averages': {'Alpha': 168, 'Ann Lee': 149, 'Dana': 157, 'Zoë': 131, 'Gus': 175},
             'establish': 3, 'lineup': 3, 'absentee': 10, 'vacancy': 120, 'teams': teams, 'weeks': []}
    P, S, G, T = (t for t, _ in teams)
    schedule = [[P, S, G, T], [P, G, S, T], [P, T, S, G], [P, S, G, T], [P, G], [P, T, S, G], [P, S, G, T],
                [P, G, S, T]]
    away = {  # who is not at the lanes, week by week; Kai, the substitute, bowls for Jörg in week 6
        1: {'Noor', 'Kai'}, 2: {'Kai'}, 3: {'Kai'}, 4: {'Bravo', 'Kai'}, 5: {'Kai'}, 6: {'Jörg'}, 7: {'Kai'},
        8: {'Kai'}}
    # The games missed by a bowler who came: Noor's third of her first week
    # (her entering average, of two games, then holds for a second week).
    notbowled = {(2, 'Noor'): [2], (3, 'Eli'): [2], (7, 'Cleo'): [1, 2]}

    def near(aim):
        """A game of the rules whose score is near aim, give or take 30."""
        cands = [tn.game(rng) for _ in range(12)]
        aim += rng.randint(-30, 30)
        return min(cands, key=lambda g: abs(league.pins(g) - aim))

    files = []
    day = datetime.date(2026, 9, 3)
    for w, order in enumerate(schedule, 1):
        rules['weeks'].append((day.isoformat(), order))
        # Week 5 is a bye for Split Happens and Ten Pins: Split Happens
        # bowls all the same, Ten Pins stays away.
        bowling = order if w != 5 else [P, G, S]
        for k, t in enumerate(bowling):
            line = dict(teams)[t]
            names = [b for b in line if b not in away[w]]
            games = [[None] * len(names) for _ in range(3)]
            for p, b in enumerate(names):
                for m in range(3):
                    games[m][p] = [] if m in notbowled.get((w, b), []) else near(skill[b])
            files.append(('%s-lane%d.%s' % (day.isoformat(), k + 1, 'sheets' if w in (4, 8) else 'txt'), names,
                          games))
        day += datetime.timedelta(days=7)
    files.sort(key=lambda f: f[0])
    return rules, files
