#!/usr/bin/env python3
"""Runs the built skorvel-season on whole seasons: generated seasons of up
to 40 bowlers and 50 nights held against the model of league.py, every
number of the JSON, and the same figures in the text and on the page; a
night with an error, or a warning under --strict, stops the season with
nothing written; the rules file's errors and the command's statuses, case
by case; the shipped example season byte for byte.

usage: season.py [--crlf] SEASON CHECKER [EMULATOR ...]

--crlf: the text output and the diagnostics end their lines with CR LF.
On Windows (under an emulator) a pattern such as nights\\*.txt is expanded
by the program itself.
"""
import datetime
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

import fixtures
import league
import teams
import tournaments as tn
from fixtures import done, expect, read

args = sys.argv[1:]
CRLF = args[:1] == ['--crlf']
if CRLF:
    args = args[1:]
SEASON, CHECKER = [os.path.abspath(a) for a in args[:2]]
EMULATOR = args[2:]
if EMULATOR:  # the weeks' model names a file without its folders, by the separators of Windows
    teams.SEPS = '/\\'
TMP = tempfile.mkdtemp()
HERE = os.path.dirname(os.path.abspath(__file__))


def run(argv, prog=SEASON, cwd=TMP, timeout=300, shut=None, stdin=None):
    """Status, standard output and standard error of one run, with the
    descriptor shut closed; the text's and the diagnostics' CR LF made LF."""
    with open(os.devnull, 'rb') as null:
        p = subprocess.run(EMULATOR + [prog] + argv, cwd=cwd, stdin=stdin or null, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=timeout,
                           preexec_fn=None if shut is None else lambda: os.close(shut))
    return p.returncode, p.stdout, p.stderr.replace(b'\r\n', b'\n')


def text(out):
    return out.replace(b'\r\n', b'\n').decode('utf-8')


def put(path, data):
    path = os.path.join(TMP, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode())
    return path


def write(folder, rules, files, rng):
    """The season's nights into folder, and its rules file beside it."""
    shutil.rmtree(os.path.join(TMP, folder), ignore_errors=True)
    for path, names, games in files:
        put(os.path.join(folder, path), tn.scorefile(names, games))
    return put(folder + '.rules', league.rules_file(rules, rng))


def columns(line):
    """The columns a terminal gives a line of text."""
    return sum(0 if unicodedata.combining(c) else 2 if unicodedata.east_asian_width(c) in 'WF' else 1 for c in line)


def narrow(out):
    """The lines of the text wider than 79 columns."""
    return [line for line in text(out).split('\n') if columns(line) > 79]


def jsonlines(out):
    """The objects of the JSON Lines, a number with a fraction kept as its text."""
    return [json.loads(line, parse_float=str) for line in out.decode('utf-8').splitlines()]


def textrows(out, handicap):
    """The standings of the text as (place, name, figures): a figure as
    written, '-' for none."""
    lines = text(out).split('\n')
    at = next(i for i, line in enumerate(lines) if line.startswith('Place  Name'))
    rows, cols = [], 9 if handicap else 7
    for line in lines[at + 1:]:
        if not line.strip() or line.startswith('='):
            break
        parts = line.rsplit(None, cols)
        if len(parts) == cols:  # a name on a line of its own stood above
            rows[-1] = (rows[-1][0], rows[-1][1], parts)
            continue
        rows.append((line[:5].strip(), parts[0][7:].rstrip(), parts[1:]))
    return rows


def textrecap(out):
    """The recap of the weeks: each week's heading, each file's path and
    each bowler's line as (name, figures), a figure as written."""
    lines = text(out).split('\n')
    recap = []
    for line in lines[lines.index('Weeks') + 1:]:
        if line.startswith('Week '):
            recap.append((line[:28].rstrip(), line[28:].split()))
        elif line.startswith('    '):
            recap.append((line[4:28].rstrip(), line[28:].split()))
        elif line.startswith('  '):
            recap.append(line[2:])
        elif line:
            recap.append('stray line: ' + line)
    return recap


def weeknames(want):
    """Each week's name by its number: its date, or its first file's name
    without its folders and .txt."""
    names = {}
    for o in want:
        if o['kind'] == 'night' and o['week'] not in names:
            names[o['week']] = o['date'] or re.sub(r'\.txt$', '', leaf(o['file']))
    return names


def recap(want, handicap, page=False):
    """The recap that the text (or, page, the page's table) must show of
    the nights of the JSON: a week's heading and a file's name, then each
    bowler's games, series, handicap under a rule, and points."""
    named, rows, week = weeknames(want), [], None
    none = '\u2013' if page else '-'
    for o in want:
        if o['kind'] != 'night':
            continue
        if o['week'] != week:
            week = o['week']
            head = 'Week %d, %s' % (week, named[week])
            heads = ('Game 1 Game 2 Game 3 Series %sPoints' % ('Hcp ' if handicap else '')).split()
            rows.append([head] if page else (head, heads))
        rows.append([leaf(o['file'])] if page else o['file'])
        for p in o['players']:
            own = [g for g in p['games'] if g is not None]
            cells = [(none + ' not bowled' if page else none) if g is None else str(g) for g in p['games']]
            cells += [str(sum(own)) if own else none]
            cells += [none if p['handicap'] is None else str(p['handicap'])] if handicap else []
            cells += [str(p['points'])]
            rows.append([p['name']] + cells if page else (p['name'], cells))
        if not o['players'] and not page:
            rows.append(('no bowlers', []))
    return rows


class Page(fixtures.Tables):
    """The page's tables as rows of cell texts (of each class, its last
    table), and the charts' labels and the highs."""

    def __init__(self):
        super().__init__(keep=False, soft=True)
        self.labels, self.highs, self.inli = [], [], False

    def handle_starttag(self, tag, attrs):
        super().handle_starttag(tag, attrs)
        if tag == 'svg':
            self.labels.append(dict(attrs).get('aria-label'))
        elif tag == 'li':
            self.inli = True
            self.highs.append('')

    def handle_endtag(self, tag):
        super().handle_endtag(tag)
        if tag == 'li':
            self.inli = False

    def handle_data(self, d):
        super().handle_data(d)
        if self.inli:
            self.highs[-1] += d


def page(out):
    p = Page()
    p.feed(out.decode('utf-8'))
    return p


def shown(v):
    """A figure as the text and the page write it: '-' (or a dash) for none."""
    return '-' if v is None else str(v)


FIGURES = ['points', 'nights', 'games', 'pinfall', 'average', 'handicap', 'pinfall_handicap', 'high_game',
           'high_series']


def figures(p, handicap):
    return [shown(p[k]) for k in FIGURES if handicap or k not in ('handicap', 'pinfall_handicap')]


def highs(want, handicap):
    """The season's highs from the nights: (label, value, who, week, more),
    the week by its number and name."""
    best, named = {}, weeknames(want)
    for o in want:
        if o['kind'] != 'night':
            continue
        for p in o['players']:
            own = [g for g in p['games'] if g is not None]
            h = p['handicap'] or 0
            for label, vals in (('High game', own), ('High series', [sum(own)] if len(own) == 3 else []),
                                ('High game with handicap', [g + h for g in own] if handicap else []),
                                ('High series with handicap', [sum(own) + 3 * h] if handicap and len(own) == 3
                                 else [])):
                for v in vals:
                    b = best.get(label)
                    if b is None or v > b[0]:
                        best[label] = [v, p['name'], 'week %d, %s' % (o['week'], named[o['week']]), 0]
                    elif v == b[0]:
                        b[3] += 1
    labels = ['High game', 'High series'] + (['High game with handicap', 'High series with handicap']
                                             if handicap else [])
    return [(label,) + tuple(best[label]) if label in best else (label, None) for label in labels]


def texthighs(out):
    lines = text(out).split('\n')
    at = lines.index('Highs')
    found = []
    for line in lines[at + 1:]:
        if not line:
            break
        if line.startswith(' ' * 33):
            found[-1] += ' ' + line.strip()
        else:
            found.append(line)
    return found


def highline(h, one, many, width=27):
    """A high as the text writes it, and as the page does."""
    if h[1] is None:
        return '%-*s none' % (width, h[0]), '%s: none' % h[0]
    more = '; %d more %s of %d' % (h[4], one if h[4] == 1 else many, h[1]) if h[4] else ''
    return ('%-*s%4d  %s, %s%s' % (width, h[0], h[1], h[2], h[3], more),
            '%s: %d, %s, %s%s' % (h[0], h[1], h[2], h[3], more))


def leaf(file):
    """A file as the page names it: without its folders, which the path as
    typed may give and a page to post does not."""
    return re.split(r'[/\\]', file)[-1] if EMULATOR else file.rsplit('/', 1)[-1]


def same_season(what, nights, rules_path, rules, files):
    """The JSON against the model, then the text and the page against it:
    the season of files (each named by the path that the program gives
    it) from the NIGHT arguments nights."""
    want = league.work(files, rules)
    rc, out, err = run(['--json', '--rules', rules_path] + nights)
    got = jsonlines(out) if rc == 0 else []
    diff = next((('%r\n  want %r' % (g, w)) for g, w in zip(got, want) if g != w), '') or \
        ('%d objects, want %d' % (len(got), len(want)) if len(got) != len(want) else '')
    expect('%s: --json, status %d, every object the model\'s' % (what, rc), rc == 0 and not diff,
           diff or err.decode('utf-8', 'replace')[-800:])
    players = [o for o in want if o['kind'] == 'player']
    h = rules['handicap'] is not None
    wanthighs = highs(want, h)

    sheet = league.work(files, rules, league.points_shown)  # the points as the text and the page write them
    players = [o for o in sheet if o['kind'] == 'player']
    rc, out, err = run(['--rules', rules_path] + nights)
    expect('%s: every line of the text in 79 columns' % what, not narrow(out), '%r' % narrow(out)[:3])
    rows = textrows(out, h) if rc == 0 else []
    wantrows = [(str(p['place']) + ('=' if sum(q['place'] == p['place'] for q in players) > 1 else ''),
                 p['name'], figures(p, h)) for p in players]
    bad = [(g, w) for g, w in zip(rows, wantrows) if g != w]
    expect('%s: the text\'s standings are the JSON\'s' % what, rc == 0 and not bad and len(rows) == len(wantrows),
           '%r' % ((bad[:2] or (len(rows), len(wantrows))),))
    lines = [highline(x, *(('game', 'games') if 'game' in x[0] else ('series', 'series')))[0] for x in wanthighs]
    got = texthighs(out) if rc == 0 else []
    expect('%s: the text\'s highs are the nights\'' % what, got == lines, '%r\n  want %r' % (got, lines))
    got, want_recap = textrecap(out) if rc == 0 else [], recap(sheet, h)
    expect('%s: the text\'s recap of the weeks is the JSON\'s' % what, got == want_recap, '%r\n  want %r' %
           next(((g, w) for g, w in zip(got, want_recap) if g != w), (len(got), len(want_recap))))

    rc, out, err = run(['--html', '--rules', rules_path] + nights)
    pg = page(out) if rc == 0 else Page()
    cells = pg.rows.get('season', [])[1:]
    wantcells = [[r[0], r[1]] + ['\u2013' if c == '-' else c for c in r[2]] for r in wantrows]
    expect('%s: the page\'s standings are the JSON\'s' % what, rc == 0 and cells == wantcells,
           '%r' % (next(((g, w) for g, w in zip(cells, wantcells) if g != w), (len(cells), len(wantcells))),))
    lines = [highline(x, *(('game', 'games') if 'game' in x[0] else ('series', 'series')))[1] for x in wanthighs]
    expect('%s: the page\'s highs are the nights\'' % what, pg.highs == lines, '%r\n  want %r' % (pg.highs, lines))
    labels = ['%s: average %d after %d night%s' % (p['name'], p['average'], p['nights'], '' if p['nights'] == 1 else 's')
              for p in players if p['games'] > 0]
    expect('%s: a chart for every bowler with a game, with the average' % what, pg.labels == labels,
           '%r\n  want %r' % (pg.labels[:3], labels[:3]))
    rows = pg.rows.get('nights', [])[1:]
    wantnights = recap(sheet, h, page=True)
    expect('%s: the page\'s recap of the weeks is the JSON\'s' % what, rows == wantnights,
           '%r' % (next(((g, w) for g, w in zip(rows, wantnights) if g != w), (len(rows), len(wantnights))),))
    return want


SEP = '\\' if EMULATOR else '/'  # what the program puts between a folder and a name


def within(folder, files):
    """The files as the program names them, in folder."""
    return [(folder + SEP + f, names, games) for f, names, games in files]


# Generated seasons against the model. What they hold is counted, so that
# the run says what it covered.
rng = random.Random(23)
count = 3 if EMULATOR else 60
seen = dict(ties=0, shared=0, notbowled=0, handicapped=0, entering=0, weeks=0, files=0)
for s in range(count):
    bowlers, nights = ((12, 10) if EMULATOR else (40, 50)) if s == 0 else (None, None)
    rules, files = league.season(rng, bowlers, nights, handicapped=s % 2 == 0)
    folder = 'season%d' % s
    path = write(folder, rules, files, rng)
    want = same_season('season %d (%d bowlers, %d files)' % (s, len(set(n for _, ns, _ in files for n in ns)),
                                                          len(files)), [folder], path, rules, within(folder, files))
    seen['files'] += len(files)
    seen['weeks'] += len({o['week'] for o in want if o['kind'] == 'night'})
    seen['handicapped'] += rules['handicap'] is not None
    seen['entering'] += len(rules['averages'])
    seen['notbowled'] += sum(g is None for o in want if o['kind'] == 'night' for p in o['players'] for g in p['games'])
    seen['ties'] += sum(isinstance(p['points'], str) for o in want if o['kind'] == 'night' for p in o['players'])
    places = [o['place'] for o in want if o['kind'] == 'player']
    seen['shared'] += len(places) - len(set(places))
print('covered: %(files)d files in %(weeks)d weeks, %(handicapped)d seasons with a handicap, %(entering)d '
      'entering averages, %(notbowled)d games not bowled, %(ties)d shares of a tie, %(shared)d places shared' % seen)
expect('the generated seasons hold ties, shared places, games not bowled and entering averages',
       all(seen[k] > 0 for k in seen), '%r' % seen)

# The team league model's seasons (teams.py), their teams and the keys of a
# team league left out: every object of --json is the model's, the weeks
# of dated and undated files, by file or folder or a folder a date, some
# of them sheets files, numbered and dated as the model says.
seen = dict(seasons=0, weeks=0, files=0, sheets=0, undated=0, layouts=set())
for k in range(4 if EMULATOR else 60):
    seed = 2900 + k
    rng = random.Random(seed)
    made = teams.season(rng)
    rules = dict(made['rules'], teams=[], weeks=[], establish=None)
    root = os.path.join(TMP, 'teamless%d' % k)
    _, argv, files = teams.write(root, made, rng, SEP)
    with open(os.path.join(root, 'league.rules'), 'w', encoding='utf-8') as f:
        f.write(league.rules_file(rules, rng))
    want = teams.work(files, rules)
    rc, out, err = run(['--json', '--rules', 'league.rules'] + argv, cwd=root)
    got = jsonlines(out) if rc == 0 else []
    diff = next((('%r\n  want %r' % (g, w)) for g, w in zip(got, want) if g != w), '') or \
        ('%d objects, want %d' % (len(got), len(want)) if len(got) != len(want) else '')
    expect('the team model\'s season of seed %d without its teams (%s, %d files): --json, status 0, every object '
           'the model\'s' % (seed, made['layout'], len(files)), rc == 0 and not diff,
           diff or err.decode('utf-8', 'replace')[-800:])
    seen['seasons'] += 1
    seen['weeks'] += len({o['week'] for o in want if o['kind'] == 'night'})
    seen['files'] += len(files)
    seen['sheets'] += sum(f[0].endswith('.sheets') for f in files)
    seen['undated'] += made['undated']
    seen['layouts'].add(made['layout'])
print('covered: %(seasons)d team model seasons without teams, %(weeks)d weeks, %(files)d files, %(sheets)d sheets '
      'files, %(undated)d seasons undated, the layouts %(layouts)s' % seen)
expect('the team model\'s seasons hold sheets files, undated seasons and every layout', bool(EMULATOR) or
       (seen['sheets'] and seen['undated'] and seen['layouts'] == {'folder', 'files', 'dates'}), '%r' % seen)

# The same season named as files, and as two folders: the nights in the
# order named. On Windows a pattern is expanded by the program.
rules, files = league.season(rng, 8, 6, True, True)
path = write('named', rules, files, rng)
order = sorted(files, key=lambda f: f[0])
half = len(order) // 2
for f in order[half:]:
    os.makedirs(os.path.join(TMP, 'named2'), exist_ok=True)
    os.replace(os.path.join(TMP, 'named', f[0]), os.path.join(TMP, 'named2', f[0]))
same_season('two folders', ['named', 'named2'], path, rules, within('named', order[:half]) +
            within('named2', order[half:]))
byone = [('named/' + f[0], f[1], f[2]) for f in order[:half]] + [('named2/' + f[0], f[1], f[2]) for f in order[half:]]
same_season('files named one by one', [f[0] for f in byone], path, rules, byone)
if EMULATOR:
    same_season('a pattern', ['named\\*.txt', 'named2\\2*'], path, rules, [(f[0].replace('/', '\\'), f[1], f[2])
                                                                        for f in byone])

# A night with an error stops the season: its diagnostics on standard
# error as skorvel-check prints them, status 1, nothing on standard output.
rules, files = league.season(random.Random(5), 6, 4, True)
path = write('broken', rules, files, rng)
bad = os.path.join(TMP, 'broken', files[2][0])
with open(bad, 'rb') as f:
    data = f.read()
put(os.path.join('broken', files[2][0]), data.replace(b'\n10 ', b'\nX ', 1) if b'\n10 ' in data else
    data.replace(b'\n', b'\nX\n', 2))
_, found, _ = run(['broken' + SEP + files[2][0]], prog=CHECKER)
diags = b''.join(line + b'\n' for line in found.replace(b'\r\n', b'\n').splitlines() if b': error: ' in line or
                 b': warning: ' in line or b': note: ' in line)
for fmt in ('--text', '--json', '--csv', '--html'):
    rc, out, err = run([fmt, '--rules', path, 'broken'])
    expect('a night with an error, %s: status 1, nothing written, its diagnostics as the checker\'s' % fmt,
           rc == 1 and out == b'' and diags in err and b': error: ' in diags and
           err.endswith(b'skorvel-season: no standings written: 1 night with errors\n'), '%d %r' % (rc, err[-300:]))

# --strict: a warning stops the season, but for a tie and a game not
# bowled. Games of 300, 190 (spares of 9 and 1) and 90 (threes), in other
# orders match by match, so that no block repeats the one before.
S, P, O = ('10 10 10 10 10 10 10 10 10 10 10 10\n\n\n', '9 9 9 9 9 9 9 9 9 9 9\n1 1 1 1 1 1 1 1 1 1\n\n',
           '3 3 3 3 3 3 3 3 3 3\n3 3 3 3 3 3 3 3 3 3\n3 3 3 3 3 3 3 3 3 3\n')
NONE = '\n\n\n'


def two(a, b, names=('Alpha', 'Bravo')):
    """A file of two players whose games are a[m] and b[m]."""
    return '2\n%s\n%s\n' % names + ''.join(a[m] + b[m] + '#\n' for m in range(3))


put('strict/1-tie.txt', two([S, P, O], [S, P, O]))
put('strict/2-none.txt', two([S, P, O], [NONE] * 3))
put('unfinished/1.txt', two([S, P, O], [P, O, '10 10\n\n\n']))
for folder, want, words in (('strict', 0, b''), ('unfinished', 1, b'no standings written: 1 warning under --strict\n')):
    rc, out, err = run(['--strict', folder])
    expect('--strict on %s: status %d' % (folder, want), rc == want and (out == b'') == (want != 0) and words in err,
           '%d %r' % (rc, err[-300:]))
rc, out, _ = run(['--json', 'strict'])
objs = jsonlines(out)
expect('a tie shares the points; a game not bowled is no game', rc == 0 and
       [p['points'] for p in objs[0]['players']] == [2, 2] and
       [p['games'] for p in objs[1]['players']] == [[300, 190, 90], [None] * 3] and
       [p['points'] for p in objs[1]['players']] == [0, 0] and
       [(o['name'], o['points'], o['games'], o['place']) for o in objs[2:]] == [('Alpha', 2, 6, 1), ('Bravo', 2, 3, 2)],
       '%r' % objs)

# The season's rules one at a time: small seasons built for one rule each,
# the figures worked out by hand, each failure named by its rule. A game
# is given by its pins (a game not bowled is None), made of whole frames
# of three balls that earn no bonus.


def pinned(n):
    """A game of n pins (0 to 100), or None for a game not bowled."""
    if n is None:
        return []
    frames = [[5, 3, 2]] * (n // 10) + ([[n % 10, 0, 0]] if n % 10 else [])
    return frames + [[0, 0, 0]] * (10 - len(frames))


FOUR = ('Alpha', 'Bravo', 'Cleo', 'Dana')
ONLY0 = lambda *pins: [list(pins), [None] * len(pins), [None] * len(pins)]  # match 0 alone bowled
# Each season: its rules file and its nights, a night the names and the
# pins of games[m][p].
SEASONS = {
    'given': ('handicap 220 100\naverage Alpha 219\naverage Bravo 220\naverage Cleo 221\n',
              [(FOUR[:3], [[100] * 3] * 3)]),
    'percent': ('handicap 220 90\naverage Alpha 219\naverage Bravo 209\n', [(FOUR[:2], [[100] * 2] * 3)]),
    'averages': ('', [(FOUR, [[50, 50, 50, 50], [50, 50, 51, 49], [None, 50, None, None]]),
                      (FOUR, [[None, None, 50, None], [49, None, None, None], [None] * 4])]),
    'entering': ('handicap 50 100\n', [(FOUR[:2], [[50, 50], [49, 50], [None, 50]]),
                                      (FOUR[:2], [[51, 50], [None, 50], [None, 50]])]),
    'match ties': ('points-night 0\n', [(FOUR, ONLY0(90, 90, 50, 40)), (FOUR, ONLY0(90, 90, 90, 40)),
                                        (FOUR, ONLY0(90, 90, 90, 90))]),
    'series ties': ('points-match 0\n', [(FOUR, [[90, 10, 50, 40], [50, 50, 50, 40], [10, 90, 40, 40]]),
                                         (FOUR, [[90, 10, 50, 40], [50, 50, 50, 40], [10, 90, 50, 40]]),
                                         (FOUR, [[90, 10, 50, 50], [50, 50, 50, 40], [10, 90, 50, 60]])]),
    'thirds': ('points-night 0\n', [(FOUR, ONLY0(90, 90, 90, 40))] * 3),
    'tenths': ('points-match 0.3\npoints-night 0\n', [(FOUR, ONLY0(90, 90, 50, 40)), (FOUR, ONLY0(90, 90, 90, 40)),
                                                      (FOUR, ONLY0(90, 90, 90, 90))]),
    # establish 3: Alpha and Dana enter with the rules file's 150, Bravo and
    # Cleo with their first night's own average, Cleo bowling no game on
    # the first night.
    'establish': ('handicap 200 100\nestablish 3\naverage Alpha 150\naverage Dana 150\n',
                  [(('Alpha', 'Bravo', 'Cleo'), [[100, 90, None], [100, None, None], [None, None, None]]),
                   (('Alpha', 'Bravo', 'Cleo'), [[60, 60, 80], [60, None, 81], [60, None, None]]),
                   (('Alpha', 'Bravo', 'Dana'), [[90, 50, 100], [None, 51, 100], [None, 50, None]])]),
}
# establish 1 is the rule without it.
SEASONS['establish 1'] = ('establish 1\n' + SEASONS['entering'][0], SEASONS['entering'][1])
# The rule, its season, where the figure stands (a night from 0, or
# 'player' for the standings), the bowler, the figure and its value.
EDGES = [
    ('the handicap at base - 1: (220 - 219) x 100 / 100 = 1', 'given', 0, 'Alpha', 'handicap', 1),
    ('the handicap at base: (220 - 220) x 100 / 100 = 0', 'given', 0, 'Bravo', 'handicap', 0),
    ('the handicap at base + 1: never below 0', 'given', 0, 'Cleo', 'handicap', 0),
    ('the handicap at base - 1, the fraction dropped: 1 x 90 / 100 = 0.9 is 0', 'percent', 0, 'Alpha',
     'handicap', 0),
    ('the handicap, the fraction dropped: 11 x 90 / 100 = 9.9 is 9', 'percent', 0, 'Bravo', 'handicap', 9),
    ('the average just below a whole number, the fraction dropped: 149 / 3 = 49.67 is 49', 'averages',
     'player', 'Alpha', 'average', 49),
    ('the average at a whole number: 150 / 3 = 50', 'averages', 'player', 'Bravo', 'average', 50),
    ('the average just above a whole number: 151 / 3 = 50.33 is 50', 'averages', 'player', 'Cleo', 'average', 50),
    ('the average of the games bowled alone: 99 / 2 = 49.5 is 49', 'averages', 'player', 'Dana', 'average', 49),
    ('the handicap on a first night from its own games, their average truncated: 99 / 2 is 49, handicap 1',
     'entering', 0, 'Alpha', 'handicap', 1),
    ('the handicap from the average entering the night, truncated: 99 / 2 is 49, handicap 1', 'entering', 1,
     'Alpha', 'handicap', 1),
    ('the handicap for the next night from the season\'s average: 150 / 3 = 50, handicap 0', 'entering',
     'player', 'Alpha', 'handicap', 0),
    ('establish 1: the handicap on a first night from its own games: 99 / 2 is 49, handicap 1', 'establish 1', 0,
     'Alpha', 'handicap', 1),
    ('establish 1: the handicap from the average of the earlier nights: 99 / 2 is 49, handicap 1', 'establish 1', 1,
     'Alpha', 'handicap', 1),
    ('establish 1: the next night\'s from the season\'s average: 150 / 3 = 50, handicap 0', 'establish 1', 'player',
     'Alpha', 'handicap', 0),
    ('establish 3: the rules file\'s average on the first night: 150, handicap 50', 'establish', 0, 'Alpha',
     'handicap', 50),
    ('establish 3: the rules file\'s average after 2 games, not the own 200 / 2 = 100', 'establish', 1, 'Alpha',
     'handicap', 50),
    ('establish 3: the own average once 3 games are bowled: 380 / 5 = 76, handicap 124', 'establish', 2, 'Alpha',
     'handicap', 124),
    ('establish 3: a first night\'s own average as the entering one: 90, handicap 110', 'establish', 0, 'Bravo',
     'handicap', 110),
    ('establish 3: the first night\'s average after 2 games, not the own 150 / 2 = 75', 'establish', 2, 'Bravo',
     'handicap', 110),
    ('establish 3: no game on a first night and no average: no handicap', 'establish', 0, 'Cleo', 'handicap', None),
    ('establish 3: the first night with a game gives the entering average: 161 / 2 = 80, handicap 120', 'establish',
     1, 'Cleo', 'handicap', 120),
    ('establish 3: the next night\'s from the own average after 6 games: 470 / 6 = 78, handicap 122', 'establish',
     'player', 'Alpha', 'handicap', 122),
    ('establish 3: the next night\'s from the own average after 5 games: 301 / 5 = 60, handicap 140', 'establish',
     'player', 'Bravo', 'handicap', 140),
    ('establish 3: the next night\'s from the rules file\'s average after 2 games, not the own 100', 'establish',
     'player', 'Dana', 'handicap', 50),
    ('a match tied by 2: its point shared, 0.50 each', 'match ties', 0, 'Bravo', 'points', '0.50'),
    ('a match tied by 2: none to the others', 'match ties', 0, 'Cleo', 'points', 0),
    ('a match tied by 3: its point shared, 0.33 each', 'match ties', 1, 'Cleo', 'points', '0.33'),
    ('a match tied by 3: none to the fourth', 'match ties', 1, 'Dana', 'points', 0),
    ('a match tied by 4: its point shared, 0.25 each', 'match ties', 2, 'Dana', 'points', '0.25'),
    ('a night\'s series tied by 2: its point shared, 0.50 each', 'series ties', 0, 'Bravo', 'points', '0.50'),
    ('a night\'s series tied by 2: none to the others', 'series ties', 0, 'Cleo', 'points', 0),
    ('a night\'s series tied by 3: its point shared, 0.33 each', 'series ties', 1, 'Cleo', 'points', '0.33'),
    ('a night\'s series tied by 3: none to the fourth', 'series ties', 1, 'Dana', 'points', 0),
    ('a night\'s series tied by 4: its point shared, 0.25 each', 'series ties', 2, 'Dana', 'points', '0.25'),
    ('three thirds of a point are kept exactly: 1, whole', 'thirds', 'player', 'Alpha', 'points', 1),
    ('0.3 of a point shared by 2: 0.15', 'tenths', 0, 'Alpha', 'points', '0.15'),
    ('0.3 of a point shared by 3: 0.10, with its two decimals', 'tenths', 1, 'Bravo', 'points', '0.10'),
    ('0.3 of a point shared by 4: 0.075, a half upward, 0.08', 'tenths', 2, 'Cleo', 'points', '0.08'),
    ('0.3 of a point shared by 2, by 3 and by 4 over a season: 0.325, a half upward, 0.33', 'tenths', 'player',
     'Alpha', 'points', '0.33'),
]
ran = {}
for rule, key, where, name, figure, value in EDGES:
    if key not in ran:
        rules, nights = SEASONS[key]
        folder = 'rule-' + key.replace(' ', '-')
        argv = []
        for k, (names, games) in enumerate(nights):
            argv.append('%s/%d.txt' % (folder, k))
            put(argv[-1], tn.scorefile(list(names), [[pinned(g) for g in row] for row in games]))
        put(folder + '.rules', rules)
        rc, out, err = run(['--json', '--rules', folder + '.rules'] + argv)
        ran[key] = (rc, jsonlines(out) if rc == 0 else [], err)
    rc, objs, err = ran[key]
    if where == 'player':
        got = [o.get(figure) for o in objs if o['kind'] == 'player' and o['name'] == name]
    else:
        night = [o for o in objs if o['kind'] == 'night'][where:where + 1]
        got = [p.get(figure) for o in night for p in o['players'] if p['name'] == name]
    at = 'the standings' if where == 'player' else 'night %d' % (where + 1)
    expect('season rule, %s' % rule, rc == 0 and got == [value], 'status %d; %s of %s in %s: %r, want %r%s' % (
        rc, figure, name, at, got[0] if len(got) == 1 else got, value, '' if rc == 0 else '\n  ' + text(err)[-400:]))

# The chart of averages holds 64 weeks, the same for every bowler: a
# season of more weeks charts the average after every second week, then
# every fourth, and so on, with the last week's after them when it is not
# among them; every chart has one scale and the weeks' axis. Alpha's
# average after an odd week is lower than after the even weeks around it,
# so that a chart of the wrong weeks shows; Bravo bowls no game in every
# fifth week, and Cleo none before week 40 and none of the files names her
# before week 30, so that a chart that counts a bowler's own nights, or
# draws a point before the first game, shows. The
# grid holds the last 64 weeks, each bowler's series or a dash.
LONG = 130
bowled = {'Alpha': [], 'Bravo': [], 'Cleo': []}  # each week's games of pins
long_nights = []
for k in range(1, LONG + 1):
    g = 40 + 59 * k // LONG
    bowled['Alpha'].append([10, 11, 12] if k % 2 else [g, g + 1, g - 1])
    bowled['Bravo'].append([None] * 3 if k % 5 == 0 else [50 + k % 7 * 5, 60, 70 - k % 3 * 10])
    bowled['Cleo'].append([None] * 3 if k < 40 else [70, 80 - k % 4, 90])
    long_nights.append('long/%03d.txt' % k)
    here = [nm for nm in bowled if nm != 'Cleo' or k >= 30]  # Cleo new to the table in week 30
    put(long_nights[-1], tn.scorefile(here, [[pinned(bowled[nm][-1][m]) for nm in here] for m in range(3)]))


def charted(weeks):
    """The chart of the first weeks of the long season: the stride, the least
    power of two that fits the weeks into 64, and each bowler's points as
    (week, average after it) at every stride-th week and the last, from the
    bowler's first game on."""
    stride = 1
    while weeks // stride > 64:
        stride *= 2
    at = list(range(stride, weeks + 1, stride)) + ([weeks] if weeks % stride else [])
    points = {}
    for name, nights in bowled.items():
        pins = games = 0
        avgs = []
        for night in nights[:weeks]:
            own = [g for g in night if g is not None]
            pins, games = pins + sum(own), games + len(own)
            avgs.append(pins // games if games else None)
        points[name] = [(w, avgs[w - 1]) for w in at if avgs[w - 1] is not None]
    return stride, points


def chartline(points, lo, hi, weeks):
    """The line of the points as the page draws it: from week 1 at x 32 to
    the last at 194, from y 92 at the bottom of the scale to 25 at its top."""
    return ' '.join('%d,%d' % (32 + 162 * (w - 1) // (weeks - 1), 92 - 67 * (v - lo) // (hi - lo)) for w, v in points)


def scale(points):
    """The one scale of every chart: whole tens, at least 20 apart."""
    every = [v for line in points.values() for _, v in line]
    lo, hi = min(every) // 10 * 10, (max(every) + 9) // 10 * 10
    if hi - lo < 20:
        lo = max(lo - 10, 0)
        hi = lo + 20
    return hi, lo


CHART = re.compile(r'aria-label="([^":]+): average \d+ after \d+ nights?".*?<text class="scale"[^>]*>(\d+)</text>'
                   r'<text class="scale"[^>]*>(\d+)</text><text class="scale"[^>]*>1</text>'
                   r'<text class="scale"[^>]*>(\d+)</text><polyline class="line" points="([^"]*)"/>')
GRIDHEAD = re.compile(r'<th scope="col">(\d+)<span class="wk"> ([^<]*)</span></th>')
GRIDROW = re.compile(r'<tr><th class="who" scope="row">([^<]*)</th>((?:<td>[^<]*</td>)+)</tr>')
for upto in (64, 65, 129, LONG):
    rc, out, err = run(['--html'] + long_nights[:upto])
    page_text = text(out)
    drawn = {m.group(1): (int(m.group(2)), int(m.group(3)), int(m.group(4)), m.group(5))
             for m in CHART.finditer(page_text)}
    stride, points = charted(upto)
    hi, lo = scale(points)
    for name in bowled:
        want = (hi, lo, upto, chartline(points[name], lo, hi, upto))
        expect('the chart of %s after %d weeks: %d points, the average after every%s week%s, on the one scale' % (
            name, upto, len(points[name]), {1: '', 2: ' second', 4: ' fourth'}[stride],
            ' and the last' if upto % stride else ''), rc == 0 and drawn.get(name) == want,
            'status %d\n  drawn %r\n  want  %r' % (rc, drawn.get(name), want))
    # The grid: the last 64 weeks, in tables of 10, each bowler's series in each.
    shown_weeks = list(range(max(1, upto - 63), upto + 1))
    heads = [(int(n), nm) for n, nm in GRIDHEAD.findall(page_text)]
    rows = {}
    for name, cells in GRIDROW.findall(page_text.split('<h2 id="series">')[-1].split('</section>')[0]):
        rows.setdefault(name, []).extend(re.findall(r'<td>([^<]*)</td>', cells))
    want_rows = {name: [str(sum(bowled[name][w - 1])) if bowled[name][w - 1][0] is not None else '&ndash;'
                        for w in shown_weeks] for name in bowled}
    note = "<p>The last 64 of the season's %d weeks.</p>" % upto
    expect('the grid after %d weeks: weeks %d to %d, in %d tables, each bowler\'s series%s' % (
        upto, shown_weeks[0], upto, (len(shown_weeks) + 9) // 10, ', saying so' if upto > 64 else ''),
        rc == 0 and heads == [(w, '%03d' % w) for w in shown_weeks] and rows == want_rows and
        (note in page_text) == (upto > 64) and
        page_text.count('<table class="grid">') == (len(shown_weeks) + 9) // 10,
        '%r\n  %r' % (heads[:3], {n: (rows.get(n, [])[:5], want_rows[n][:5]) for n in bowled}))

# The rules file: each mistake on its line and column, status 1, nothing
# else done; and what a file may hold beside its keys.
R = 'rules.txt'
TEAMS = 'team A x\nteam B y\nteam C z\n'
TAKESTEAM = 'team takes a team\'s name and its bowlers, 1 to 8, such as "Pin Pals" Alpha Bravo'
TAKESWEEK = 'week takes a week (its date, such as 2026-09-03, or its number) and the teams that meet, two by two'
KEYS = 'the keys are points-match, points-night, handicap, average, establish, team, week, lineup, absentee and vacancy'
put('one/1.txt', two([S, P, O], [S, P, O]))
RULES = [
    ('no key', 'pointsmatch 1\n',
     '1:1: error: "pointsmatch" is no key: ' + KEYS),
    ('a quoted key', '"handicap" 230 90\n',
     '1:1: error: "handicap" is no key: ' + KEYS),
    ('a comma', 'points-match 1,5\n', '1:14: error: "1,5" is no number of points: write 0 or more, with at most one '
     'decimal, such as 2 or 0.5 (at most 9999.9)'),
    ('two decimals', 'points-night 0.25\n', '1:14: error: "0.25" is no number of points: write 0 or more, with at '
     'most one decimal, such as 2 or 0.5 (at most 9999.9)'),
    ('below 0', '  points-match -1\n', '1:16: error: "-1" is no number of points: write 0 or more, with at most one '
     'decimal, such as 2 or 0.5 (at most 9999.9)'),
    ('no value', 'points-match   # none\n', '1:16: error: points-match takes the points of a match, such as 1 or 0.5'),
    ('two values', 'points-night 1 2\n', '1:16: error: text after the value: points-night takes the points of the '
     'night\'s best series, such as 1 or 0.5'),
    ('set twice', 'handicap 230 90\n\nhandicap 220 80\n', '3:1: error: handicap is set twice: the first is on line 1'),
    ('one handicap value', 'handicap 230\n', '1:13: error: handicap takes a base and a percentage, such as 230 90'),
    ('a percentage above 100', 'handicap 230 101\n',
     '1:14: error: "101" is no percentage: write a whole number from 0 to 100'),
    ('a base with a fraction', 'handicap 230.5 90\n',
     '1:10: error: "230.5" is no base: write a whole number from 0 to 9999'),
    ('an average above 300', 'average Alpha 301\n',
     '1:15: error: "301" is no average: write a whole number from 0 to 300'),
    ('an average twice', 'average Alpha 150\naverage "Alpha" 160\n',
     '2:1: error: an average for "Alpha" is given twice: the first is on line 1'),
    ('a name too long', 'average Bartholomew 150\n',
     '1:9: error: "Bartholomew" is no name of a bowler: skorvel reads at most 8 bytes of a name'),
    ('a quote left open', 'average "Ann Lee 150\n', '1:9: error: the quoted text has no closing quote'),
    ('text after a quote', 'average "Ann"Lee 150\n',
     '1:14: error: text right after the closing quote: put a blank between two values'),
    ('a line too long', 'x' * 600 + '\npointsmatch 1\n',
     '1:513: error: the line goes on past 512 bytes, far longer than any line of a rules file: nothing after this '
     'is read'),
    ('512 bytes and a CR LF', '#' * 512 + '\r\npointsmatch 1\n',
     '2:1: error: "pointsmatch" is no key: ' + KEYS),
    ('a byte-order mark before no key', '\ufeffpointsmatch 1\n',
     '1:1: error: "pointsmatch" is no key: ' + KEYS),
    ('a NUL byte', 'points-match 1\0junk\n', '1:15: error: a NUL byte, which a rules file cannot hold'),
    ('a control character in a name', 'average "Al\x07" 150 # \x01\n',
     '1:12: error: the control character \\x07, which a rules file cannot hold'),
    ('a carriage return alone', 'points-match 1\rpoints-night 2\r\n',
     '1:15: error: the control character \\x0d, which a rules file cannot hold'),
    ('a Ctrl-Z', 'handicap 220 50\x1a text after it\n', '1:16: error: a Ctrl-Z, which a rules file cannot hold'),
    ('a name with a blank, unquoted', 'average Ann Lee 140\n',
     '1:9: error: a name with a blank is written in double quotes: average "Ann Lee" 140'),
    ('a name with a blank and a quote, unquoted', 'average Al B"o 140\n',
     '1:9: error: a name with a blank is written in double quotes: average "Al B""o" 140'),
    ('three values, the last no number', 'average Ann Lee x\n',
     '1:17: error: text after the values: average takes a name and an average, such as Alpha 150'),
    ('three words too long for a name', 'average Ann Lee Ray 140\n',
     '1:17: error: text after the values: average takes a name and an average, such as Alpha 150'),
    ('establish below 1', 'establish 0\n', '1:11: error: "0" is no number of games: write a whole number from 1 to 99'),
    ('establish above 99', 'establish 100\n',
     '1:11: error: "100" is no number of games: write a whole number from 1 to 99'),
    ('establish without its value', 'establish\n',
     '1:10: error: establish takes the games for which a bowler\'s entering average holds, such as 3'),
    ('lineup 0', 'lineup 0\n', '1:8: error: "0" is no lineup: write a whole number from 1 to 8'),
    ('lineup above 8', 'lineup 9\n', '1:8: error: "9" is no lineup: write a whole number from 1 to 8'),
    ('absentee above 300', 'absentee 301\n',
     '1:10: error: "301" is no number of pins: write a whole number from 0 to 300'),
    ('vacancy below 0', 'vacancy -1\n', '1:9: error: "-1" is no score: write a whole number from 0 to 300'),
    ('vacancy set twice', 'vacancy 120\nvacancy 120\n', '2:1: error: vacancy is set twice: the first is on line 1'),
    ('a team without bowlers', 'team "Pin Pals"  # none\n', '1:18: error: ' + TAKESTEAM),
    ('a team without a name', 'team\n', '1:5: error: ' + TAKESTEAM),
    ('a team of 9 bowlers', 'team T A B C D E F G H I\n',
     '1:24: error: a team of more than 8 bowlers: a team line holds at most 8'),
    ('a team\'s name of 25 bytes', 'team "%s" A\n' % ('x' * 25),
     '1:6: error: "%s" is too long for a team\'s name: at most 24 bytes' % ('x' * 25)),
    ('a team\'s name empty', 'team "" A\n', '1:6: error: a team\'s name cannot be empty'),
    ('a team twice', 'team T A\nteam "T" B\n', '2:6: error: the team "T" is given twice: the first is on line 1'),
    ('a bowler in two teams', 'team T A B\nteam U C B\n',
     '2:10: error: "B" is a bowler of the team "T" too, on line 1: a bowler is in one team'),
    ('a bowler twice in a team', 'team T A B A\n', '1:12: error: "A" is twice in this team: the first is at column 8'),
    ('a bowler\'s name too long', 'team T Bartholomew\n',
     '1:8: error: "Bartholomew" is no name of a bowler: skorvel reads at most 8 bytes of a name'),
    ('65 teams', ''.join('team T%d B%d\n' % (k, k) for k in range(65)),
     '65:1: error: more than 64 team lines: a season holds at most 64 teams'),
    ('a week without any team line', '# no teams\nweek 1 A B\nweek 2 A B\n',
     '2:1: error: a week line pairs the teams of team lines, and the file has no team line'),
    ('a week of no day', TEAMS + 'week 2026-02-29 A B\n', '4:6: error: "2026-02-29" is no day of the calendar: write a '
     'week\'s date as YYYY-MM-DD, such as 2026-09-03'),
    ('a week of month 13', TEAMS + 'week 2026-13-01 A B\n', '4:6: error: "2026-13-01" is no day of the calendar: '
     'write a week\'s date as YYYY-MM-DD, such as 2026-09-03'),
    ('a week of year 0', TEAMS + 'week 0000-01-01 A B\n', '4:6: error: "0000-01-01" is no day of the calendar: '
     'write a week\'s date as YYYY-MM-DD, such as 2026-09-03'),
    ('a week neither a date nor a number', TEAMS + 'week 3rd A B\n',
     '4:6: error: "3rd" is no week: write its date, such as 2026-09-03, or its number, such as 3'),
    ('a week\'s date quoted', TEAMS + 'week "2026-09-03" A B\n',
     '4:6: error: "2026-09-03" is no week: write its date, such as 2026-09-03, or its number, such as 3'),
    ('week 0', TEAMS + 'week 0 A B\n', '4:6: error: "0" is no week\'s number: write a whole number from 1 to 9999'),
    ('a week without its teams', TEAMS + 'week 3\n', '4:7: error: ' + TAKESWEEK),
    ('an odd number of teams', TEAMS + 'week 3 A B C\n',
     '4:12: error: "C" has no team to meet: the teams of a week line meet two by two'),
    ('a team twice in a week', TEAMS + 'week 3 A B C B\n',
     '4:14: error: "B" is twice in this week: the first is at column 10'),
    ('a week twice', TEAMS + 'week 2026-09-03 A B\nweek 2026-09-03 B C\n',
     '5:6: error: the week 2026-09-03 is given twice: the first is on line 4'),
    ('a week\'s number twice', TEAMS + 'week 7 A B\nweek 7 B C\n',
     '5:6: error: the week 7 is given twice: the first is on line 4'),
    ('a week\'s team that is no team, the team lines after it', 'week 3 A D\n' + TEAMS,
     '1:10: error: "D" is no team of a team line'),
    # A week line that names a team whose own line has an error gets no
    # second error for it, before or after that line; a name of no team
    # line beside it still does, and so does a week line in a file whose
    # only team lines are in error.
    ('a week\'s team whose line has a bowler of another team', 'team Pins Zed Amy\nteam Gutters Gus Ivy Hal Zed\n'
     'week 2026-09-03 Gutters Pins\nweek 2026-09-10 Pins Gutters\n',
     '2:26: error: "Zed" is a bowler of the team "Pins" too, on line 1: a bowler is in one team'),
    ('a week\'s team whose line has a bowler twice, the week line first', 'week 3 Pins "Ten Pins"\n'
     'team "Ten Pins" Gus Ivy Gus\nteam Pins Amy\n',
     '2:25: error: "Gus" is twice in this team: the first is at column 17'),
    ('a week\'s team whose line has a quote left open', TEAMS + 'team Gutters Gus "Ivy\nweek 3 A Gutters B D\n',
     '4:18: error: the quoted text has no closing quote\nrules.txt:5:20: error: "D" is no team of a team line'),
    ('a week\'s teams whose lines have no bowlers and 9', 'team Gutters\nteam Pins A B C D E F G H I\n'
     'week 3 Gutters Pins\n', '1:13: error: %s\nrules.txt:2:27: error: a team of more than 8 bowlers: a team line '
     'holds at most 8' % TAKESTEAM),
    ('a week\'s team of the 65th team line', ''.join('team T%d B%d\n' % (k, k) for k in range(65)) +
     'week 3 T0 T64\n', '65:1: error: more than 64 team lines: a season holds at most 64 teams'),
    ('a week\'s team with a blank, unquoted', TEAMS + 'team "Pin Pals" w\nweek 3 Pin Pals B C\n',
     '5:8: error: "Pin" is no team, but "Pin Pals" is: a name with a blank is written in double quotes'),
    ('a week\'s team of 25 bytes', TEAMS + 'week 3 A %s\n' % ('x' * 25),
     '4:10: error: "%s" is no team: a team\'s name is at most 24 bytes' % ('x' * 25)),
    ('a week of 65 teams', TEAMS + 'week 3 ' + ' '.join('t%02d' % k for k in range(65)) + '\n',
     '4:%d: error: a week line of more than 64 teams: a season holds at most 64' % (len('week 3 ') + 64 * 4 + 1)),
    ('1025 week lines', TEAMS + ''.join('week %d A B\n' % k for k in range(1, 1026)),
     '1028:1: error: more than 1024 week lines'),
]
for name, rules, want in RULES:
    put(R, rules)
    rc, out, err = run(['--rules', R, 'one'])
    wanted = ('%s:%s\nskorvel-season: no standings written: the rules file has errors\n' % (R, want)).encode()
    expect('rules file, %s: %s' % (name, want.split(' error: ')[0]), rc == 1 and out == b'' and err == wanted,
           '%d %r' % (rc, err))
if not EMULATOR:
    try:
        rc, out, err = run(['--rules', '/dev/zero', 'one'], timeout=20)
    except subprocess.TimeoutExpired:
        rc, err = None, b'still reading after 20 s'
    expect('rules file /dev/zero: one error, at once', rc == 1 and err == b'/dev/zero:1:513: error: the line goes on '
           b'past 512 bytes, far longer than any line of a rules file: nothing after this is read\n'
           b'skorvel-season: no standings written: the rules file has errors\n', '%r %r' % (rc, err))
put(R, 'points-match 2,\npoints-night\naverage "x 1\nhandicap 230 90\nhandicap 230 90\n')
rc, out, err = run(['--rules', R, 'one'])
expect('rules file: every mistake said, each on its line', rc == 1 and
       [line.split(': error:')[0] for line in text(err).splitlines()[:-1]] ==
       ['rules.txt:1:14', 'rules.txt:2:13', 'rules.txt:3:9', 'rules.txt:5:1'], '%r' % err)
put(R, '\ufeff# comments, blanks and quotes\r\n\r\n\tpoints-match 2 # two\r\naverage "A ""b"" #" 99\r\n'
    'average Alpha 100\r\naverage "Nobody" 100\r\nhandicap 220 50')
rc, out, err = run(['--json', '--rules', R, 'one'])
objs = jsonlines(out) if rc == 0 else []
expect('rules file: a byte-order mark, comments, blank lines, tabs, quotes and CR LF; the entering average '
       'used; an average for no bowler warned of', rc == 0 and
       [p['handicap'] for p in objs[0]['players']] == [60, 13] and objs[1]['name'] == 'Alpha' and
       objs[1]['points'] == 7 and [line for line in text(err).splitlines() if line.startswith('rules.txt')] ==
       ['rules.txt:4:9: warning: "A "b" #" bowls in none of the nights: a name misspelt?',
        'rules.txt:6:9: warning: "Nobody" bowls in none of the nights: a name misspelt?'], '%d %r %r' % (rc, objs, err))
# An average for a name that no night holds but one like it does names
# that one, once the nights are read; --strict stops the season for it.
put(R, 'average  alpha 100\naverage Bravo 120\n')
for strict, want in (([], 0), (['--strict'], 1)):
    rc, out, err = run(strict + ['--rules', R, 'one'])
    expect('rules file: an average for a name like a bowler\'s, said with the bowler%s: status %d' %
           (' under --strict' if strict else '', want), rc == want and
           [line for line in text(err).splitlines() if not line.startswith('one')] ==
           ['rules.txt:1:10: warning: "alpha" bowls in none of the nights; "Alpha" does: the same bowler?'] +
           (['skorvel-season: no standings written: 1 warning under --strict'] if strict else []),
           '%d %r' % (rc, err))

# The new keys read: a week line before the team lines it names, a leap
# day, names in quotes with a # and a blank; the bowlers' teams in the JSON
# and the CSV (none for a bowler in no team line); a team line's bowler and
# the week lines that no night uses, warned of once the nights are read.
put(R, 'week 2024-02-29 "Pin #1" Strikers  # a leap day\nweek 2 Strikers "Pin #1"\nteam "Pin #1" Alpha "Ann Lee"\n'
    'team Strikers Cleo\nestablish 2\nlineup 3\nabsentee 15\nvacancy 120\nweek 1 "Pin #1" Strikers\n')
rc, out, err = run(['--json', '--rules', R, 'one'])
objs = jsonlines(out) if rc == 0 else []
expect('rules file: team and week lines, establish, lineup, absentee and vacancy read; each bowler\'s team in the '
       'JSON; the unused warned of', rc == 0 and
       [(o['name'], list(o)[-1], o['team']) for o in objs if o['kind'] == 'player'] ==
       [('Alpha', 'team', 'Pin #1'), ('Bravo', 'team', None)]
       and [line for line in text(err).splitlines() if line.startswith(R)] ==
       ['rules.txt:1:6: warning: the week 2024-02-29 is no week of the season: its weeks have no dates: write the '
        'week\'s number, 1',
        'rules.txt:2:6: warning: the week 2 is no week of the season: its pairings count for nothing',
        'rules.txt:3:21: warning: "Ann Lee" of the team "Pin #1" bowls in none of the nights: a name misspelt?',
        'rules.txt:4:15: warning: "Cleo" of the team "Strikers" bowls in none of the nights: a name misspelt?'],
       '%d %r %r' % (rc, objs[1:], err))
rc, out, err = run(['--csv', '--rules', R, 'one'])
rows = out.split(b'\r\n')
expect('rules file: each bowler\'s team as the CSV\'s last column', rc == 0 and rows[0].endswith(b',team') and
       [row.split(b',')[-1] for row in rows[1:3]] == [b'"Pin #1"', b''], '%d %r' % (rc, rows))
# A team line's two words that bowl in none of the nights while the two
# joined by a blank do: an error once the nights are read, nothing written.
put('annlee/2026-01-08-a.txt', two([S, P, O], [P, O, S], ('Ann Lee', 'Bravo')))
put('annlee/2026-01-08-b.txt', two([S, P, O], [P, O, S], ('Cleo', 'Dana')))
put(R, 'team Pins Ann Lee Bravo\nteam Rest Cleo Dana\n')
for fmt in ('--text', '--json'):
    rc, out, err = run([fmt, '--rules', R, 'annlee'])
    expect('rules file: a team line\'s name with a blank, unquoted, %s: status 1, said, nothing written' % fmt,
           rc == 1 and out == b'' and text(err).splitlines()[-2:] ==
           ['rules.txt:1:11: error: "Ann" and "Lee" bowl in none of the nights, but "Ann Lee" does: a name with a '
            'blank is written in double quotes', 'skorvel-season: no standings written: the rules file has errors'],
           '%d %r' % (rc, err))

# Names alike: two names of the season the same but for accents (one letter
# or a letter and a combining accent), letter case or blanks at their ends,
# warned of where the second form first appears; a night's name in no team
# line, with the team line's name most like it (alike before one letter
# off), none when none is. Each case: its nights' two names, its rules
# file, and the season's warnings that ask "the same bowler?".
RENEE = 'Ren\u00e9e'  # é as one letter
ALIKE = [
    ('an accent against none', [('Renee', 'Bravo'), (RENEE, 'Bravo')], '',
     ['2.txt:2: warning: player 1, "%s", is "Renee" of an earlier night but for accents, letter case or blanks at the '
      'ends: the same bowler? The season counts them apart' % RENEE]),
    ('a combining accent against one letter', [('Alpha', RENEE), ('Alpha', 'Rene\u0301e')], '',
     ['2.txt:3: warning: player 2, "Rene\u0301e", is "%s" of an earlier night but for accents, letter case or '
      'blanks at the ends: the same bowler? The season counts them apart' % RENEE]),
    ('letter case, said once', [('Alpha', 'Bravo'), ('Alpha', 'BRAVO'), ('BRAVO', 'Alpha')], '',
     ['2.txt:3: warning: player 2, "BRAVO", is "Bravo" of an earlier night but for accents, letter case or blanks '
      'at the ends: the same bowler? The season counts them apart']),
    ('a blank at the end', [('Alpha', 'Bravo'), ('Alpha ', 'Bravo')], '',
     ['2.txt:2: warning: player 1, "Alpha ", is "Alpha" of an earlier night but for accents, letter case or blanks '
      'at the ends: the same bowler? The season counts them apart']),
    ('one letter off, without teams', [('Renee', 'Bravo'), ('Renne', 'Bravo')], '', []),
    ('a team line\'s name alike', [('renee', 'Bravo')], 'team T Renee Bravo\nteam U Xavier\nweek 1 T U\n',
     ['1.txt:2: warning: player 1, "renee", is in no team\'s line; "Renee" of the team "T" is: the same bowler?',
      'rules:1:8: warning: "Renee" of the team "T" bowls in none of the nights; "renee" does: the same bowler?']),
    ('a team line\'s name one letter off, accents aside', [(RENEE, 'Bravo')],
     'team T Renne Bravo\nteam U Xavier\nweek 1 T U\n',
     ['1.txt:2: warning: player 1, "%s", is in no team\'s line; "Renne" of the team "T" is: the same bowler?' % RENEE,
      'rules:1:8: warning: "Renne" of the team "T" bowls in none of the nights; "%s" does: the same bowler?' % RENEE]),
    ('a team line\'s name alike before an earlier one letter off', [('Renee', 'Bravo')],
     'team T Renea Bravo\nteam U RENEE\nweek 1 T U\n',
     ['1.txt:2: warning: player 1, "Renee", is in no team\'s line; "RENEE" of the team "U" is: the same bowler?',
      'rules:1:8: warning: "Renea" of the team "T" bowls in none of the nights; "Renee" does: the same bowler?',
      'rules:2:8: warning: "RENEE" of the team "U" bowls in none of the nights; "Renee" does: the same bowler?']),
    ('a night\'s name in no team line and like none', [('Zed', 'Bravo')],
     'team T Alpha Bravo\nteam U Xavier\nweek 1 T U\n', []),
]
for k, (what, nights, rules, want) in enumerate(ALIKE):
    folder = 'alike%d' % k
    for n, names in enumerate(nights):
        put('%s/%d.txt' % (folder, n + 1), two([S, P, O], [P, O, S], names))
    put('rules', rules)
    rc, out, err = run(['--rules', 'rules', folder])
    said = [line.replace(folder + SEP, '') for line in text(err).splitlines() if 'the same bowler?' in line]
    expect('names alike: %s' % what, rc == 0 and said == want, '%d %r' % (rc, said))

# The command line and the statuses.
put('club.sheets', 'Alpha\n')
put('same/1.txt', two([S, P, O], [P, O, S], ('Alpha', 'Alpha')))
put('nameless/1.txt', two([S, P, O], [P, O, S], ('', '')))
put('like/1.txt', two([S, P, O], [P, O, S]))
put('like/2.txt', two([S, P, O], [P, O, S], ('alpha', 'Bravo')))
os.makedirs(os.path.join(TMP, 'empty'), exist_ok=True)
put('bad.rules', 'pointsmatch 1\n')
NOKEY = b'bad.rules:1:1: error: "pointsmatch" is no key: ' + KEYS.encode() + b'\n'
# One file by another path: a symbolic link in its folder, a hard link in
# another folder, a folder of hard links.
put('linked/1.txt', two([S, P, O], [P, O, S]))
put('linked/2.txt', two([P, O, S], [S, P, O]))
os.symlink('2.txt', os.path.join(TMP, 'linked', 'latest.txt'))
os.makedirs(os.path.join(TMP, 'hard'), exist_ok=True)
os.link(os.path.join(TMP, 'one', '1.txt'), os.path.join(TMP, 'hard', 'x.txt'))
os.makedirs(os.path.join(TMP, 'links'), exist_ok=True)
for f in ('1.txt', '2.txt'):
    os.link(os.path.join(TMP, 'linked', f), os.path.join(TMP, 'links', f))
B = SEP.encode()
COMMANDS = [
    ('no NIGHT', [], 2, b'skorvel-season: no NIGHT given\nusage: skorvel-season '),
    ('an unknown option', ['--sheet', 'one'], 2, b'skorvel-season: unknown option: --sheet\n'),
    ('two formats', ['--json', '--csv', 'one'], 2, b'skorvel-season: one output format at a time: --csv\n'),
    ('--title with --json', ['--json', '--title', 'x', 'one'], 2,
     b'skorvel-season: --title is the heading of --text or --html\n'),
    ('--rules without a value', ['one', '--rules'], 2, b'skorvel-season: a value must follow --rules\n'),
    ('a rules file that cannot be read', ['--rules', 'none.rules', 'one'], 2, b'skorvel-season: none.rules: '),
    ('a night that cannot be read', ['one', 'none.txt'], 2,
     b'skorvel-season: none.txt: No such file or directory\n'
     b'skorvel-season: no standings written: 1 file that cannot be read\n'),
    ('a sheets file of a roster alone, read as skorvel-enter reads it', ['club.sheets'], 1,
     b'club.sheets:1: error: match 0 is missing: a sheets file has three blocks, match 0, match 1 and match 2, each '
     b'headed by its line "match N"\n'),
    ('a file named twice', ['one/1.txt', 'one/../one/1.txt'], 2,
     b'skorvel-season: one/../one/1.txt: named twice: the same file as one/1.txt\n'),
    ('a file of a folder named', ['one/1.txt', 'one'], 2,
     b'skorvel-season: one/1.txt: named twice: it is a night of the folder one\n'),
    ('a folder named twice', ['one', 'one/'], 2, b'skorvel-season: one/: named twice: the same folder as one\n'),
    ('a symbolic link to a night of its folder', ['linked'], 2,
     b'skorvel-season: linked' + B + b'latest.txt: named twice: the same file as linked' + B + b'2.txt\n'),
    ('a hard link in another folder named', ['one', 'hard'], 2,
     b'skorvel-season: hard' + B + b'x.txt: named twice: the same file as one' + B + b'1.txt\n'),
    ('a hard link named, of a night of a folder named after it', ['hard/x.txt', 'one'], 2,
     b'skorvel-season: hard/x.txt: named twice: the same file as one' + B + b'1.txt\n'),
    ('a folder of hard links', ['links', 'linked'], 2,
     b'skorvel-season: linked' + B + b'1.txt: named twice: the same file as links' + B + b'1.txt\n'
     b'skorvel-season: linked' + B + b'2.txt: named twice: the same file as links' + B + b'2.txt\n'
     b'skorvel-season: linked' + B + b'latest.txt: named twice: the same file as links' + B + b'2.txt\n'),
    ('a rules file with an error, a night that cannot be read', ['--rules', 'bad.rules', 'one', 'none.txt'], 2,
     NOKEY + b'skorvel-season: none.txt: No such file or directory\n'
     b'skorvel-season: no standings written: the rules file has errors, 1 file that cannot be read\n'),
    ('a rules file and a night that cannot be read', ['--rules', 'none.rules', 'none.txt'], 2,
     b'skorvel-season: none.txt: No such file or directory\n'
     b'skorvel-season: no standings written: 2 files that cannot be read\n'),
    ('a rules file with an error, a sheets file', ['--rules', 'bad.rules', 'one', 'club.sheets'], 1,
     NOKEY + b'skorvel-season: no standings written: the rules file has errors\n'),
    ('a rules file with an error, a file named twice', ['--rules', 'bad.rules', 'one', 'hard/x.txt'], 2,
     NOKEY + b'skorvel-season: hard/x.txt: named twice: the same file as one' + B + b'1.txt\n'),
    ('a name twice in a night', ['same'], 1, b'same' + B + b'1.txt:3: error: player 2 has the same name as player 1, '
     b'"Alpha": the season cannot tell their games apart\n'),
    ('two players without a name in a night', ['nameless'], 1, b'nameless' + B + b'1.txt:3: error: player 2 has the '
     b'same name as player 1, "player 2": the season cannot tell their games apart\n'),
    ('a name like another', ['like'], 0, b'like' + B + b'2.txt:2: warning: player 1, "alpha", is "Alpha" of an earlier '
     b'night but for accents, letter case or blanks at the ends: the same bowler? The season counts them apart\n'),
    ('a name like another, --strict', ['--strict', 'like'], 1,
     b'counts them apart\nskorvel-season: no standings written: 1 warning under --strict\n'),
    ('an empty folder', ['empty'], 0, b''),
    ('--version', ['--version'], 0, b''),
]
for name, argv, want, words in COMMANDS:
    rc, out, err = run(argv)
    expect('%s: status %d' % (name, want), rc == want and words in err and (out == b'') == (want != 0),
           '%d %r' % (rc, err))
rc, out, _ = run(['--html', 'empty'])
expect('an empty folder\'s page: no week yet, no grid and no chart', rc == 0 and 'No week yet' in text(out) and
       'id="series"' not in text(out) and 'id="averages"' not in text(out) and 'id="weeks"' in text(out))
rc, out, _ = run(['--version'])
expect('--version', text(out) == 'skorvel-season 1.1.0\n', '%r' % out)
rc, out, _ = run(['--help'])
expect('--help: the usage and the options', rc == 0 and text(out).startswith('usage: skorvel-season [--text |') and
       '--rules FILE' in text(out))
if os.path.exists('/dev/full') and not EMULATOR:
    with open('/dev/full', 'wb') as full, open(os.devnull, 'rb') as null:
        p = subprocess.run([SEASON, 'one'], cwd=TMP, stdin=null, stdout=full, stderr=subprocess.PIPE, timeout=60)
    expect('a full disk: status 2', p.returncode == 2 and
           p.stderr.endswith(b'\nskorvel-season: standard output: No space left on device\n'), '%r' % p.stderr)
    for opt in ('--help', '--version'):
        with open('/dev/full', 'wb') as full, open(os.devnull, 'rb') as null:
            p = subprocess.run([SEASON, opt], cwd=TMP, stdin=null, stdout=full, stderr=subprocess.PIPE, timeout=60)
        expect('%s on a full disk: status 2, said' % opt, p.returncode == 2 and
               p.stderr == b'skorvel-season: standard output: No space left on device\n', '%r' % p.stderr)

# The command line byte for byte: the help, the options in their order, a
# value after an = or as the next argument whatever it holds, and --
# before a NIGHT that begins with -.
HELP = read('e2e', 'season-help.out')
USAGE = HELP[:HELP.index(b'\nReads') + 1]
CMD = os.path.dirname(put('cmd/two.rules', 'points-match 2\n'))
put('cmd/one/1.txt', two([S, P, O], [P, O, P]))
put('cmd/-dash.txt', two([S, P, O], [P, O, P]))
put('cmd/dash.txt', two([S, P, O], [P, O, P]))
_, RULED, _ = run(['--title', 'Club', '--rules', 'two.rules', 'one'], cwd=CMD)
_, DASH, _ = run(['dash.txt'], cwd=CMD)
for name, argv, status, want, says in (
        ('--help', ['--help'], 0, HELP, b''),
        ('--help before an unknown option', ['--help', '--frob'], 0, HELP, b''),
        ('an unknown option before --help', ['--frob', '--help'], 2, b'',
         b'skorvel-season: unknown option: --frob\n' + USAGE),
        ('a single dash option', ['-x', 'one'], 2, b'', b'skorvel-season: unknown option: -x\n' + USAGE),
        ('--strict=1', ['--strict=1', 'one'], 2, b'', b'skorvel-season: unknown option: --strict=1\n' + USAGE),
        ('--help=1', ['--help=1'], 2, b'', b'skorvel-season: unknown option: --help=1\n' + USAGE),
        ('--title without its value', ['one', '--title'], 2, b'',
         b'skorvel-season: a value must follow --title\n' + USAGE),
        ('--rules twice', ['--rules', 'a.rules', '--rules=b.rules', 'one'], 2, b'',
         b'skorvel-season: one rules file at a time: b.rules\n' + USAGE),
        ('--title=TEXT --rules=FILE', ['--title=Club', '--rules=two.rules', 'one'], 0, RULED, b''),
        ('--title TEXT --rules FILE after the NIGHT, one format twice',
         ['--text', 'one', '--title', 'Club', '--text', '--rules', 'two.rules'], 0, RULED, b''),
        ('--title takes an option\'s name as its value', ['--title', '--json', '--csv', 'one'], 2, b'',
         b'skorvel-season: --title is the heading of --text or --html\n' + USAGE),
        ('-- before a NIGHT that begins with -', ['--', '-dash.txt'], 0,
         # the week's name one longer: its heading's padding one shorter
         re.sub(rb'1, dash(?=\r?$)', b'1, -dash', DASH.replace(b'dash.txt', b'-dash.txt').replace(
             b'1, dash:', b'1, -dash:').replace(b'1, dash ', b'1, -dash'), flags=re.M), b''),
        ('an option after --', ['one', '--', '--json'], 2, b'', b'skorvel-season: --json: No such file or directory\n'
         b'skorvel-season: no standings written: 1 file that cannot be read\n'),
        ('no NIGHT', ['--strict'], 2, b'', b'skorvel-season: no NIGHT given\n' + USAGE)):
    rc, out, err = run(argv, cwd=CMD)
    expect('command line byte for byte: %s, status %d' % (name, status),
           rc == status and out.replace(b'\r\n', b'\n') == want.replace(b'\r\n', b'\n') and err == says,
           '%d %r %r' % (rc, out[:80], err))

# In a folder, every entry whose name ends .txt is read or said: what is
# no file, status 2, nothing written; a folder among them is left out.
# Named on the command line, a FIFO and standard input read as files.
if not EMULATOR:
    import socket
    import threading
    put('kinds/1.txt', two([S, P, O], [P, O, P]))
    os.makedirs(os.path.join(TMP, 'kinds', 'sub.txt'), exist_ok=True)
    os.mkfifo(os.path.join(TMP, 'kinds', 'fifo.txt'))
    os.symlink('nowhere.txt', os.path.join(TMP, 'kinds', 'gone.txt'))
    os.symlink('loop.txt', os.path.join(TMP, 'kinds', 'loop.txt'))
    os.symlink(os.devnull, os.path.join(TMP, 'kinds', 'null.txt'))
    sock = socket.socket(socket.AF_UNIX)
    sock.bind(os.path.join(TMP, 'kinds', 'sock.txt'))
    ALONE = b": a folder's nights are read from its files alone\n"
    for fmt in ('--text', '--json'):
        rc, out, err = run([fmt, 'kinds'], timeout=20)
        expect('a folder\'s FIFO, socket, device, link to nothing and loop of links, %s: each said, status 2' % fmt,
               rc == 2 and out == b'' and err == b'skorvel-season: kinds/fifo.txt: a FIFO' + ALONE +
               b'skorvel-season: kinds/gone.txt: a symbolic link that leads nowhere\n'
               b'skorvel-season: kinds/loop.txt: a loop of symbolic links\n'
               b'skorvel-season: kinds/null.txt: a device' + ALONE +
               b'skorvel-season: kinds/sock.txt: a socket' + ALONE +
               b'skorvel-season: no standings written: 5 files that cannot be read\n', '%d %r' % (rc, err))
    sock.close()
    # What is no file is no file without a date: beside one dated night, a
    # FIFO and two broken links are said, and no warning counts them.
    put('kinds-dated/2026-09-03.txt', two([S, P, O], [P, O, P]))
    os.mkfifo(os.path.join(TMP, 'kinds-dated', 'fifo.txt'))
    os.symlink('nowhere.txt', os.path.join(TMP, 'kinds-dated', 'gone.txt'))
    os.symlink('loop.txt', os.path.join(TMP, 'kinds-dated', 'loop.txt'))
    rc, out, err = run(['kinds-dated'], timeout=20)
    expect('a dated night beside a FIFO and broken links: no warning of files without a date',
           rc == 2 and out == b'' and err == b'skorvel-season: kinds-dated/fifo.txt: a FIFO' + ALONE +
           b'skorvel-season: kinds-dated/gone.txt: a symbolic link that leads nowhere\n'
           b'skorvel-season: kinds-dated/loop.txt: a loop of symbolic links\n'
           b'skorvel-season: no standings written: 3 files that cannot be read\n', '%d %r' % (rc, err))
    night = two([S, P, O], [P, O, S])
    os.mkfifo(os.path.join(TMP, 'named.fifo'))

    def feed():
        with open(os.path.join(TMP, 'named.fifo'), 'wb') as f:
            f.write(night.encode())
    writer = threading.Thread(target=feed)
    writer.start()
    rc, out, err = run(['--json', 'named.fifo'], timeout=20)
    writer.join()
    expect('a FIFO named: read as a night', rc == 0 and jsonlines(out)[0]['file'] == 'named.fifo', '%d %r' % (rc, err))
    with open(put('stdin.night', night), 'rb') as f:
        rc, out, err = run(['--json', '/dev/stdin'], stdin=f)
    expect('/dev/stdin named: read as a night', rc == 0 and jsonlines(out)[0]['file'] == '/dev/stdin',
           '%d %r' % (rc, err))

# More files than a part of identities holds: a file named twice is
# found in any part, each said in its part.
os.makedirs(os.path.join(TMP, 'many'), exist_ok=True)
for k in range(1100):
    put('many/%04d.txt' % k, '0\n#\n#\n#\n')
os.makedirs(os.path.join(TMP, 'manylinks'), exist_ok=True)
os.link(os.path.join(TMP, 'many', '0000.txt'), os.path.join(TMP, 'manylinks', 'a.txt'))
os.link(os.path.join(TMP, 'many', '1099.txt'), os.path.join(TMP, 'manylinks', 'b.txt'))
rc, out, err = run(['many', 'manylinks'])
expect('1100 files and two named twice: both said', rc == 2 and out == b'' and
       err == b'skorvel-season: manylinks' + B + b'a.txt: named twice: the same file as many' + B + b'0000.txt\n'
       b'skorvel-season: manylinks' + B + b'b.txt: named twice: the same file as many' + B + b'1099.txt\n',
       '%d %r' % (rc, err))

# A standard stream closed: status 2, nothing written, in every format;
# the scratch file must not take the stream's place. Wine puts a file of
# its own on a closed descriptor before the program starts, so this runs
# natively alone.
for fmt in ('--text', '--csv', '--json', '--html') if not EMULATOR else ():
    rc, out, err = run([fmt, 'one'], shut=1)
    expect('%s, standard output closed: status 2, said' % fmt, rc == 2 and
           err == b'skorvel-season: standard output: Bad file descriptor\n', '%d %r' % (rc, err))
    rc, out, err = run([fmt, 'one'], shut=2)
    expect('%s, standard error closed: status 2, nothing written' % fmt, rc == 2 and out == b'',
           '%d %r' % (rc, out[:200]))

# Names that a terminal shows wide or escaped: every line still fits 79
# columns, a name too wide for its column above its figures.
odd = ['\x01\x02\x03\x04\x05\x06\x07\x08', '李小', '\U0001f3b3x', 'e\u0301te']
put('odd/1.txt', '4\n' + ''.join(n + '\n' for n in odd) + ''.join(g * 4 + '#\n' for g in (S, P, O)))
for argv in ([], ['--rules', put('odd.rules', 'handicap 9999 100\n')]):
    rc, out, err = run(argv + ['odd'])
    expect('odd names%s: status 0, every line in 79 columns, the names shown' % (' and a handicap' if argv else ''),
           rc == 0 and not narrow(out) and all(n in text(out) for n in
                                               ['\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08', '李小', '\U0001f3b3x']),
           '%r' % narrow(out) or text(out))

# Names and a file name of bytes that are not UTF-8: the JSON and the CSV
# write each such byte as U+FFFD, never as another letter (the byte C3 is
# not the letter \u00c3, C3 83), and the checker's warning of each name,
# which names its byte, tells apart two names that differ only there.
LATIN = b'4\n\xc3\n\xc3\x83\nA\xc3\nA\xc4\n' + ''.join(g * 4 + '#\n' for g in (S, P, O)).encode()
night = 'latin.txt' if EMULATOR else os.fsdecode(b'\xff\xfe.txt')
put(os.path.join('latin', night), LATIN)
rc, out, err = run(['--json', 'latin'])
objs = jsonlines(out) if rc == 0 else [{}]
names = ['\ufffd', '\u00c3', 'A\ufffd', 'A\ufffd']
said = [line for line in text(err).splitlines() if 'UTF-8' in line]
file = 'latin%s%s' % (SEP, 'latin.txt' if EMULATOR else '\\xff\\xfe.txt')
expect('bytes not UTF-8: the JSON\'s names and file name with U+FFFD, each name warned of with its byte',
       rc == 0 and objs[0].get('file') == 'latin%s%s' % (SEP, 'latin.txt' if EMULATOR else '\ufffd\ufffd.txt') and
       [p['name'] for p in objs[0]['players']] == names and sorted(o['name'] for o in objs[1:]) == sorted(names) and
       said == ['%s:%d:%d: warning: player %d\'s name holds the byte \\x%s, which is not UTF-8: the JSON and the CSV '
                'show it as U+FFFD, as they show every such byte' % (file, line, col, p, b)
                for line, col, p, b in ((2, 1, 1, 'c3'), (4, 2, 3, 'c3'), (5, 2, 4, 'c4'))],
       '%d %r %r' % (rc, objs[:1], said))
rc, out, err = run(['--csv', 'latin'])
cells = sorted(row.split(b',')[1] for row in out.split(b'\r\n')[1:] if row)
expect('bytes not UTF-8: the CSV\'s names with U+FFFD', rc == 0 and cells == sorted(
    [b'"\xef\xbf\xbd"', b'"\xc3\x83"', b'"A\xef\xbf\xbd"', b'"A\xef\xbf\xbd"']), '%d %r' % (rc, cells))

# The table of bowlers holds 1024: the 1025th is an error of its night.
G4 = '4\n%s\n%s\n%s\n%s\n' + ''.join(g * 4 + '#\n' for g in (S, P, O))
for k in range(257):
    put('crowd/%03d.txt' % k, G4 % tuple('N%d' % (4 * k + p) for p in range(4)))
rc, out, err = run(['crowd'])
expect('the 1025th bowler: status 1, said at its name', rc == 1 and b'crowd' + B + b'256.txt:2: error: player 1, '
       b'"N1024", is one bowler more than the season\'s table holds (1024)\n' in err, '%d %r' % (rc, err[-300:]))

# The order of the weeks, case by case: each case's files (a file's
# players), the NIGHT arguments, and the nights the JSON must give, each
# as (week, date, file), the file with | where the program puts its own
# separator between a folder and a name; the names of the weeks as the
# text heads them; and what the season says on standard error.
ONE = lambda *names: two([S, P, O], [O, O, P], names) if len(names) == 2 else \
    '1\n%s\n' % names + ''.join(g + '#\n' for g in (S, P, O))
MIXED = b'skorvel-season: warning: %d of the %d files %s: the weeks go in the order given, each file without a ' \
    b'date a week of its own\n'
ITS, THEIR = b'has no date in its name', b'have no date in their names'
WEEKS = [
    ('dated names in a folder: by date', {'a/2026-09-17.txt': ['Alpha'], 'a/2026-09-03.txt': ['Alpha'],
                                          'a/2026-09-10.txt': ['Alpha']}, ['a'],
     [(1, '2026-09-03', 'a|2026-09-03.txt'), (2, '2026-09-10', 'a|2026-09-10.txt'),
      (3, '2026-09-17', 'a|2026-09-17.txt')], ['2026-09-03', '2026-09-10', '2026-09-17'], b''),
    ('dated names named out of order: by date', {'b/2026-09-17.txt': ['Alpha'], 'b/2026-09-03.txt': ['Alpha']},
     ['b/2026-09-17.txt', 'b/2026-09-03.txt'], [(1, '2026-09-03', 'b/2026-09-03.txt'),
                                                (2, '2026-09-17', 'b/2026-09-17.txt')],
     ['2026-09-03', '2026-09-17'], b''),
    ('dates in the folders\' names, the folders named out of order',
     {'c/2026-09-10/lane2.txt': ['Alpha'], 'c/2026-09-10/lane1.txt': ['Bravo'], 'c/2026-09-03/lane1.txt': ['Alpha']},
     ['c/2026-09-10', 'c/2026-09-03'],
     [(1, '2026-09-03', 'c/2026-09-03|lane1.txt'), (2, '2026-09-10', 'c/2026-09-10|lane1.txt'),
      (2, '2026-09-10', 'c/2026-09-10|lane2.txt')], ['2026-09-03', '2026-09-10'], b''),
    ('a date in a file\'s name before its folder\'s', {'d/2026-09-10/2026-09-03.txt': ['Alpha'],
                                                      'd/2026-09-10/night.txt': ['Alpha']}, ['d/2026-09-10'],
     [(1, '2026-09-03', 'd/2026-09-10|2026-09-03.txt'), (2, '2026-09-10', 'd/2026-09-10|night.txt')],
     ['2026-09-03', '2026-09-10'], b''),
    ('several files of one date: one week', {'e/2026-09-03-a.txt': ['Alpha', 'Bravo'], 'e/2026-09-03-b.txt':
                                             ['Cleo', 'Dana'], 'e/2026-09-10-a.txt': ['Alpha', 'Cleo']}, ['e'],
     [(1, '2026-09-03', 'e|2026-09-03-a.txt'), (1, '2026-09-03', 'e|2026-09-03-b.txt'),
      (2, '2026-09-10', 'e|2026-09-10-a.txt')], ['2026-09-03', '2026-09-10'], b''),
    ('the files of one date in the order given', {'f/2026-09-03-a.txt': ['Alpha'], 'f/2026-09-03-b.txt': ['Bravo'],
                                                  'f/2026-09-10-a.txt': ['Alpha']},
     ['f/2026-09-03-b.txt', 'f/2026-09-10-a.txt', 'f/2026-09-03-a.txt'],
     [(1, '2026-09-03', 'f/2026-09-03-b.txt'), (1, '2026-09-03', 'f/2026-09-03-a.txt'),
      (2, '2026-09-10', 'f/2026-09-10-a.txt')], ['2026-09-03', '2026-09-10'], b''),
    ('a sheets file and a score file of one date in a folder: one week',
     {'g/2026-09-03-b.txt': ['Bravo'], 'g/2026-09-03-a.sheets': ['Alpha']}, ['g'],
     [(1, '2026-09-03', 'g|2026-09-03-a.sheets'), (1, '2026-09-03', 'g|2026-09-03-b.txt')], ['2026-09-03'], b''),
    ('undated: week2 before week10, a week a file', {'h/week10.txt': ['Alpha'], 'h/week2.txt': ['Alpha'],
                                                      'h/week1.txt': ['Alpha']}, ['h'],
     [(1, None, 'h|week1.txt'), (2, None, 'h|week2.txt'), (3, None, 'h|week10.txt')],
     ['week1', 'week2', 'week10'], b''),
    ('undated: 07 and 7 by their bytes', {'i/n7.txt': ['Alpha'], 'i/n8.txt': ['Alpha'], 'i/n07.txt': ['Alpha']},
     ['i'], [(1, None, 'i|n07.txt'), (2, None, 'i|n7.txt'), (3, None, 'i|n8.txt')], ['n07', 'n7', 'n8'], b''),
    ('mixed: the order given, warned', {'j/2026-09-10.txt': ['Alpha'], 'extra.txt': ['Alpha'],
                                        'j/2026-09-03.txt': ['Alpha']}, ['extra.txt', 'j'],
     [(1, None, 'extra.txt'), (2, '2026-09-03', 'j|2026-09-03.txt'), (3, '2026-09-10', 'j|2026-09-10.txt')],
     ['extra', '2026-09-03', '2026-09-10'], MIXED % (1, 3, ITS)),
    ('mixed: files of one date one after another one week, apart two',
     {'k/2026-09-03-a.txt': ['Alpha'], 'k/x.sheets': ['Bravo'], 'k/2026-09-03-b.txt': ['Cleo'],
      'k/2026-09-03-c.txt': ['Dana']}, ['k/2026-09-03-a.txt', 'k/x.sheets', 'k/2026-09-03-b.txt', 'k/2026-09-03-c.txt'],
     [(1, '2026-09-03', 'k/2026-09-03-a.txt'), (2, None, 'k/x.sheets'), (3, '2026-09-03', 'k/2026-09-03-b.txt'),
      (3, '2026-09-03', 'k/2026-09-03-c.txt')], ['2026-09-03', 'x', '2026-09-03'], MIXED % (1, 4, ITS)),
    ('no day 29 of a February but in a leap year, no date after a digit',
     {'l/2026-02-29.txt': ['Alpha'], 'l/2024-02-29.txt': ['Alpha'], 'l/12026-09-03.txt': ['Alpha'],
      'l/x2026-09-03y.txt': ['Alpha']}, ['l'],
     [(1, '2024-02-29', 'l|2024-02-29.txt'), (2, None, 'l|2026-02-29.txt'), (3, None, 'l|12026-09-03.txt'),
      (4, '2026-09-03', 'l|x2026-09-03y.txt')], ['2024-02-29', '2026-02-29', '12026-09-03', '2026-09-03'],
     MIXED % (2, 4, THEIR)),
]
for name, files, argv, want, names, says in WEEKS:
    for path, players in files.items():
        put(os.path.join('weeks', path), teams.sheets(players, [[tn.game(random.Random(len(path)))] * len(players)] * 3)
            if path.endswith('.sheets') else ONE(*players))
    cwd = os.path.join(TMP, 'weeks')
    rc, out, err = run(['--json'] + argv, cwd=cwd)
    got = [(o['week'], o['date'], o['file']) for o in jsonlines(out) if o['kind'] == 'night'] if rc == 0 else []
    keys = [list(o)[:4] for o in jsonlines(out) if o['kind'] == 'night'] if rc == 0 else []
    wanted = [(w, d, f.replace('|', SEP)) for w, d, f in want]
    rc2, out, _ = run(argv, cwd=cwd)
    heads = [line[:28].rstrip() for line in text(out).split('\n') if line.startswith('Week ')]
    wantheads = ['Week %d, %s' % (k + 1, n) for k, n in enumerate(names)]
    expect('week order, %s' % name, rc == rc2 == 0 and got == wanted and heads == wantheads and err == says and
           all(k == ['kind', 'week', 'date', 'file'] for k in keys),
           '%d %r\n  want %r\n  %r, want %r\n  %r' % (rc, got, wanted, heads, wantheads, err))
rc, _, err = run(['--strict', 'extra.txt', 'j'], cwd=os.path.join(TMP, 'weeks'))
expect('week order, mixed, --strict: the warning stops the season', rc == 1 and err == MIXED % (1, 3, ITS) +
       b'skorvel-season: no standings written: 1 warning under --strict\n', '%d %r' % (rc, err))

# The order over more files than a part holds: 520 dated files whose names
# go the other way from their dates, and 520 undated whose names' numbers
# go another way from their bytes (w2 before w10).
day = datetime.date(2026, 1, 1)
for k in range(520):
    put('parts/dated/n%03d-%s.txt' % (k, day + datetime.timedelta(days=519 - k)), ONE('Alpha'))
    put('parts/undated/w%d.txt' % (k + 1), ONE('Alpha'))
backward = ['n%03d-%s.txt' % (k, day + datetime.timedelta(days=519 - k)) for k in range(519, -1, -1)]
for folder, want in (('dated', backward), ('undated', ['w%d.txt' % (k + 1) for k in range(520)])):
    rc, out, err = run(['--json', folder], cwd=os.path.join(TMP, 'parts'))
    got = [(o['week'], o['file']) for o in jsonlines(out) if o['kind'] == 'night'] if rc == 0 else []
    wanted = [(k + 1, folder + SEP + f) for k, f in enumerate(want)]
    expect('week order over three parts, %s: every file its week, in order' % folder, got == wanted,
           '%d %r' % (rc, next(((g, w) for g, w in zip(got, wanted) if g != w), (len(got), len(wanted)))))

# A name in two files of one week is an error at the second file's name,
# as a name twice in one file is; a sheets file and its score file both
# named are two files of one week.
put('twice/2026-09-03-a.txt', ONE('Alpha', 'Bravo'))
put('twice/2026-09-03-b.txt', ONE('Cleo', 'Alpha'))
put('twice/2026-09-10-a.txt', ONE('Alpha', 'Cleo'))
TWICE = b'2026-09-03-b.txt:3: error: player 2, "Alpha", is also in %s2026-09-03-a.txt, of the same week (week 1, ' \
    b'2026-09-03): the season cannot tell their games apart\n'
game = tn.game(random.Random(7))
put('pair/2026-09-03.sheets', teams.sheets(['Alpha'], [[game]] * 3))
put('pair/2026-09-03.txt', tn.scorefile(['Alpha'], [[game]] * 3))
for what, argv, says in (
        ('a name in two files of one week', ['twice'], b'twice' + B + TWICE % (b'twice' + B)),
        ('a sheets file and its score file both named', ['pair/2026-09-03.sheets', 'pair/2026-09-03.txt'],
         b'pair/2026-09-03.txt:2: error: player 1, "Alpha", is also in pair/2026-09-03.sheets, of the same week '
         b'(week 1, 2026-09-03): the season cannot tell their games apart\n')):
    rc, out, err = run(argv)
    said = b''.join(line + b'\n' for line in err.split(b'\n') if b': error: ' in line or line.startswith(b'skorvel-'))
    expect('%s: an error at its name, status 1, nothing written' % what, rc == 1 and out == b'' and
           said == says + b'skorvel-season: no standings written: 1 night with errors\n', '%d %r' % (rc, err))

# A sheets file is a night, read as skorvel-enter reads it: its games are
# those of the score file that skorvel-enter makes of it. Beside its score
# file in a folder, the sheets file is the night, and a score file that is
# not the one it makes is warned of, which --strict lets pass; a name's
# bytes past ASCII compare as they are.
rng = random.Random(29)
names = ['Alpha', 'Ann Lee', 'Zoë']
games = [[tn.game(rng), tn.game(rng, True), []] for _ in range(3)]
put('named/night.sheets', teams.sheets(names, games))
put('named/night.txt', tn.scorefile(names, games))
rc, out, err = run(['--json', 'named/night.sheets'])
rc2, out2, _ = run(['--json', 'named/night.txt'])
objs, objs2 = (jsonlines(out), jsonlines(out2)) if rc == rc2 == 0 else ([], [])
expect('a sheets file named: the night of its score file, its warnings those of skorvel-enter', rc == 0 and
       objs and objs[0]['file'] == 'named/night.sheets' and objs[0]['players'] == objs2[0]['players'] and
       objs[1:] == objs2[1:] and b'named/night.sheets:' in err and b'the game is unfinished' in err and
       b'the game has no balls: skorvel scores it 0' in err, '%d %r %r' % (rc, objs[:1], err))
STALE = b': warning: differs from the score file that skorvel-enter makes of %s, which the season reads: the ' \
    b'score file is older than its sheets?\n'
whole = [[tn.game(rng) for _ in range(2)] for _ in range(3)]
mended = [row[:] for row in whole]
mended[1][0] = tn.game(rng)
for what, txt, says in (('the same', tn.scorefile(['Alpha', 'Zoë'], whole), b''),
                        ('the same but for CR LF', tn.scorefile(['Alpha', 'Zoë'], whole).replace('\n', '\r\n'), b''),
                        ('another', tn.scorefile(['Alpha', 'Zoë'], mended),
                         b'beside' + B + b'2026-09-03.txt' + STALE % (b'beside' + B + b'2026-09-03.sheets'))):
    put('beside/2026-09-03.sheets', teams.sheets(['Alpha', 'Zoë'], whole))
    put('beside/2026-09-03.txt', txt)
    for strict in ([], ['--strict']):
        rc, out, err = run(['--json'] + strict + ['beside'])
        objs = jsonlines(out) if rc == 0 else [{}]
        expect('a sheets file beside its score file, %s%s: the sheets file the night, status 0%s' % (
            what, ' under --strict' if strict else '', ', warned' if says else ''),
            rc == 0 and objs[0].get('file') == 'beside' + SEP + '2026-09-03.sheets' and err == says and
            [p['games'] for p in objs[0]['players']] == [[league.pins(whole[m][p]) for m in range(3)]
                                                        for p in range(2)],
            '%d %r %r' % (rc, objs[:1], err))
# The sheets file's errors stop the season as a score file's do; its
# warnings count under --strict, but for a game not bowled.
wrong = teams.sheets(['Alpha'], [[whole[0][0]]] * 3)
total = league.pins(whole[0][0])
put('bad/1.sheets', wrong.replace(' = %d\n' % total, ' = %d\n' % (total + 1), 1))
put('nototal/1.sheets', re.sub(r' = \d+\n', '\n', wrong, count=1))
put('notbowled/1.sheets', teams.sheets(['Alpha'], [[whole[0][0]], [[]], [whole[0][0]]]))
NOTHING = b'skorvel-season: no standings written: '
for what, argv, status, says in (
        ('with a wrong total', ['bad'], 1, b'bad' + B + b'1.sheets:4:%d: error: match 0, Alpha: the sheet\'s total is '
         b'%d, but the balls as typed make %d; ' % (wrong.split('\n')[3].index('=') + 3, total + 1, total)),
        ('with a game without its total, under --strict', ['--strict', 'nototal'], 1, b'nototal' + B +
         b'1.sheets:4: warning: 1 game has no total; the totals on the sheet catch a ball typed wrong\n' + NOTHING +
         b'1 warning under --strict\n'),
        ('with a game not bowled, under --strict', ['--strict', 'notbowled'], 0, b'notbowled' + B +
         b'1.sheets:7: warning: match 1, Alpha: the game has no balls: skorvel scores it 0\n')):
    rc, out, err = run(argv)
    said = err == says if status == 0 or b'--strict' in says else \
        err.startswith(says) and err.endswith(b'\n' + NOTHING + b'1 night with errors\n')
    expect('a sheets file %s: status %d, %s' % (what, status, 'nothing written' if status else 'the standings written'),
           rc == status and (out == b'') == (status != 0) and said, '%d %r' % (rc, err))

# The shipped example season, its output byte for byte, run beside it as
# the README runs it.
EXAMPLES = os.path.join(HERE, '..', 'examples')
for fmt, golden in (('--text', 'season.out'), ('--json', 'season.json'), ('--csv', 'season.csv'),
                    ('--html', 'season.html')):
    title = ['--title', 'Autumn league 2026'] if fmt in ('--text', '--html') else []
    rc, out, err = run([fmt] + title + ['--rules', 'season/league.rules', 'season'], cwd=EXAMPLES)
    want = read('e2e', golden)
    if CRLF and fmt == '--text':
        want = want.replace(b'\n', b'\r\n')
    if EMULATOR:  # a folder's files are named with the separator of Windows
        want = want.replace(b'season/2026', b'season\\2026' if fmt == '--text' else
                            b'season\\\\2026' if fmt == '--json' else b'season/2026')
    expect('examples/season %s: tests/e2e/%s byte for byte, status %d, its two warnings' % (fmt, golden, rc),
           rc == 0 and out == want and err == read('e2e', 'season.err').replace(
               b'season/', b'season\\' if EMULATOR else b'season/'), '%r' % err)

sys.exit(done())
