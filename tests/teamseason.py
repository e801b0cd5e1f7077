#!/usr/bin/env python3
"""Runs the built skorvel-season on team leagues: generated team seasons
(what they hold is in teams.py) held against the model of teams.py, every
object of --json and every key of it, in order; then the shipped example
league, its files those that teams.py makes of it, its score files clean
to the checker, and its JSON the model's.

usage: teamseason.py [--crlf] SEASON CHECKER [EMULATOR ...]
       teamseason.py --write DIR WEEKS SEED
       teamseason.py --example DIR

--write: one generated season into DIR (its nights under DIR/nights, its
rules file DIR/league.rules): with WEEKS 0, the season that this test
makes of SEED, as its failures name it; with WEEKS above 0, one of 8 teams
and that many dated weeks, score files only, in the one folder, for the
benchmark. --example: the example league's nights into DIR.
"""
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import unicodedata

import fixtures
import league
import teams
from fixtures import done, expect, read

HERE = os.path.dirname(os.path.abspath(__file__))


def writeseason(root, weeks, seed):
    """The season of seed into root: the rules file's path, the NIGHT
    arguments and the season."""
    rng = random.Random(seed)
    s = teams.season(rng, weeks or None, bench=weeks > 0)
    rules, args, nights = teams.write(root, s, rng, SEP)
    return rules, args, nights, s


def writeexample(root):
    """The example league's nights into root, as teams.example makes them:
    its rules and its files."""
    os.makedirs(root, exist_ok=True)
    rules, files = teams.example()
    for name, names, games in files:
        with open(os.path.join(root, name), 'w', encoding='utf-8') as f:
            f.write(teams.sheets(names, games) if name.endswith('.sheets') else teams.tn.scorefile(names, games))
    return rules, files


args = sys.argv[1:]
SEP = '/'
if args[:1] == ['--write']:
    root, weeks, seed = args[1], int(args[2]), int(args[3])
    rules, nights, _, s = writeseason(os.path.abspath(root), weeks, seed)
    print('%d teams, %d bowlers, %d files; from %s: skorvel-season --rules league.rules %s' %
          (len(s['rules']['teams']), len({n for f in s['files'] for n in f[1]}), len(s['files']), root,
           ' '.join(nights)))
    sys.exit(0)
if args[:1] == ['--example']:
    writeexample(args[1])
    sys.exit(0)
CRLF = args[:1] == ['--crlf']  # the text's line ends, as the program writes them on Windows
if CRLF:
    args = args[1:]
SEASON, CHECKER = [os.path.abspath(a) for a in args[:2]]
EMULATOR = args[2:]
if EMULATOR:  # the program names a folder's files with the separator of Windows
    SEP, teams.SEPS = '\\', '/\\'
TMP = tempfile.mkdtemp()


def run(argv, cwd, prog=SEASON):
    with open(os.devnull, 'rb') as null:
        p = subprocess.run(EMULATOR + [prog] + argv, cwd=cwd, stdin=null, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=300)
    return p.returncode, p.stdout, p.stderr.replace(b'\r\n', b'\n')


def differ(got, want, at):
    """Where got first differs from want: a key's place, a key too many or
    missing, a list's length, a value; '' where they are the same."""
    if isinstance(want, dict) and isinstance(got, dict):
        if list(got) != list(want):
            if set(got) == set(want):
                return '%s: the keys in the order %s, want %s' % (at or 'the object', list(got), list(want))
            return '%s: keys %s missing, %s not wanted' % (at or 'the object', [k for k in want if k not in got],
                                                         [k for k in got if k not in want])
        for k in want:
            d = differ(got[k], want[k], '%s.%s' % (at, k) if at else k)
            if d:
                return d
        return ''
    if isinstance(want, list) and isinstance(got, list):
        if len(got) != len(want):
            return '%s: %d items, want %d: %s\n    want %s' % (at, len(got), len(want), json.dumps(got)[:300],
                                                               json.dumps(want)[:300])
        for k, (g, w) in enumerate(zip(got, want)):
            d = differ(g, w, '%s[%d]' % (at, k))
            if d:
                return d
        return ''
    if got != want or type(got) != type(want):
        return '%s: %s, want %s' % (at, json.dumps(got), json.dumps(want))
    return ''


def label(o):
    """An object as a failure names it."""
    what = {'night': lambda: 'night %s of week %s' % (o.get('file'), o.get('week')),
            'pairing': lambda: 'pairing of week %s, %s' % (o.get('week'), [t.get('team') for t in o.get('teams', [])]),
            'player': lambda: 'player %s' % o.get('name'), 'team': lambda: 'team %s' % o.get('team')}
    return what.get(o.get('kind'), lambda: repr(o)[:80])()


def compare(out, want):
    """The JSON Lines against the model's objects: '' or the first
    difference, with its object."""
    try:
        got = [json.loads(line, parse_float=str) for line in out.decode('utf-8').splitlines()]
    except ValueError as e:
        return 'the output is no JSON Lines: %s' % e
    for k, (g, w) in enumerate(zip(got, want)):
        d = differ(g, w, '')
        if d:
            return 'object %d (%s): %s' % (k + 1, label(w), d)
    if len(got) != len(want):
        return '%d objects, want %d; the first not %s: %s' % (
            len(got), len(want), 'wanted' if len(got) > len(want) else 'written',
            label((got if len(got) > len(want) else want)[min(len(got), len(want))]))
    return ''


def stray(line):
    """A line of the checker's that is neither its summary of a file
    without errors nor a warning of a game not bowled."""
    if b': warning: ' in line:
        return b'the game has no balls at all' not in line
    return b': 0 errors, ' not in line


def columns(line):
    """The columns a terminal gives a line of text."""
    return sum(0 if unicodedata.combining(c) else 2 if unicodedata.east_asian_width(c) in 'WF' else 1 for c in line)


def shown(v, none='-'):
    """A figure as the text (or, with none a dash, the page) writes it."""
    return none if v is None else str(v)


def placed(o, objs):
    """A place as the standings write it: = where it is shared."""
    return str(o['place']) + ('=' if sum(x['place'] == o['place'] for x in objs) > 1 else '')


TEAMFIGS = ['points', 'points_lost', 'pinfall', 'pinfall_handicap', 'high_game', 'high_series', 'high_game_handicap',
            'high_series_handicap']
BOWLERFIGS = ['nights', 'games', 'pinfall', 'average', 'handicap', 'pinfall_handicap', 'high_game', 'high_series']
WITHHCP = ('pinfall_handicap', 'high_game_handicap', 'high_series_handicap', 'handicap')


def standings_text(want, rule):
    """The rows that the text's team standings and bowlers must show, as
    (place, name and team, figures), of the model's objects with the
    points as the text writes them."""
    tms = [o for o in want if o['kind'] == 'team']
    pls = [o for o in want if o['kind'] == 'player']
    keep = lambda figs: [k for k in figs if rule or k not in WITHHCP]
    return ([(placed(o, tms), o['team'], [shown(o[k]) for k in keep(TEAMFIGS)]) for o in tms],
            [(placed(o, pls), ' '.join((o['name'] + ' ' + (o['team'] or '-')).split()),
              [shown(o[k]) for k in keep(BOWLERFIGS)]) for o in pls])


def text_tables(out, rule):
    """The text's team standings and bowlers as rows (place, the name and
    team with single blanks, figures)."""
    lines = out.decode('utf-8').replace('\r\n', '\n').split('\n')
    tables = []
    for title, cols in (('Teams', 8 if rule else 5), ('Bowlers', 8 if rule else 6)):
        rows = []
        at = lines.index(title) + 3 if title in lines else len(lines)
        for line in lines[at:]:
            if not line.strip() or line.startswith('='):
                break
            if line.startswith(' ' * 8) and rows:  # the figures of a name and team too wide, which stood above
                rows[-1] = (rows[-1][0], ' '.join(above[7:].split()), line.split())
                continue
            parts = line[7:].rsplit(None, cols)
            rows.append((line[:5].strip(), ' '.join(parts[0].split()), parts[1:]))
            above = line
        tables.append(rows)
    return tables


def recap_text(want, rule):
    """The lines that the text's recap of the weeks must be, from the
    model's pairing objects (the points as the text writes them): each
    week's heading, each pairing, each team's places and team games."""
    def row(lead, cells):
        widths = [6, 6, 6, 6] + ([4] if rule else []) + [7]
        cells = cells[:4] + (cells[4:5] if rule else []) + cells[5:]
        return (lead.ljust(28) + ''.join(' ' + c.rjust(w) for c, w in zip(cells, widths))).rstrip()
    heads = ['Game 1', 'Game 2', 'Game 3', 'Series', 'Hcp', 'Points']
    names, out, week = {}, [], None
    for o in want:
        if o['kind'] == 'night':
            names.setdefault(o['week'], o['date'] or re.sub(r'\.(txt|sheets)$', '', re.split(r'[/\\]', o['file'])[-1]))
    for o in want:
        if o['kind'] != 'pairing':
            continue
        if o['week'] != week:
            week = o['week']
            out += ['', row('Week %d, %s' % (week, names[week]), heads)]
        t = o['teams']
        out.append('  ' + (t[0]['team'] + ' against ' + t[1]['team'] if len(t) == 2 else t[0]['team'] + ': a bye'))
        for side in t:
            if side['series'] is None:
                out += ['    %s: no bowler bowled a ball' % side['team'], row('      Points', [''] * 5 + ['0'])]
                continue
            out.append('    ' + side['team'])
            scratch = [0, 0, 0]
            for p in side['places']:
                cells = []
                for g, m in zip(p['games'], p['marks']):
                    cells.append('-' if g is None else ({'a': 'a ', 'v': 'v '}.get(m, '')) + str(g))
                own = [g for g in p['games'] if g is not None]
                scratch = [x + (g or 0) for x, g in zip(scratch, p['games'])]
                out.append(row('      ' + (p['name'] if p['name'] is not None else 'vacancy'),
                               cells + [str(sum(own)) if own else '-', shown(p['handicap']), '']))
            out.append(row('      Team', [str(g) for g in scratch] + [str(sum(scratch)), '', '' if rule else
                                                                        str(side['points'])]))
            if rule:
                out.append(row('      Team with handicap', [str(g) for g in side['games']] +
                               [str(side['series']), '', str(side['points'])]))
    return out


def page_rows(want, rule):
    """The rows that the page's team standings, bowlers and recap must
    show, of the model's objects, the points as the page writes them."""
    dash = '\u2013'
    tms = [o for o in want if o['kind'] == 'team']
    pls = [o for o in want if o['kind'] == 'player']
    keep = lambda figs: [k for k in figs if rule or k not in WITHHCP]
    teamrows = [[placed(o, tms), o['team']] + [shown(o[k], dash) for k in keep(TEAMFIGS)] for o in tms]
    order = ['nights', 'games', 'pinfall', 'average', 'handicap', 'pinfall_handicap', 'high_game', 'high_series']
    bowlerrows = [[placed(o, pls), o['name'], o['team'] or dash] + [shown(o[k], dash) for k in keep(order)]
                  for o in pls]
    recap = []
    for line in recap_text(want, rule):
        if not line:
            continue
        lead = line[:28].strip()
        cells = [c.replace('a ', 'a\xa0').replace('v ', 'v\xa0') for c in re.findall(r'[av] \d+|\S+', line[28:])]
        if line.startswith('Week '):
            recap.append([lead])
        elif line.startswith('      Points'):
            continue
        elif line.startswith('      '):
            # a place: its three games, series, handicap under a rule, and an empty cell of points
            if lead.startswith('Team'):
                n = len(cells)
                cells = cells[:4] + ([''] if rule else []) + (cells[4:] if n > 4 else [''])
            else:
                cells = [dash if c == '-' else c for c in cells] + ['']
            recap.append([lead] + cells)
        elif line.startswith('    '):
            recap.append([line.strip().replace(': no bowler bowled a ball', ': no bowler bowled a ball, 0 points')])
        else:
            recap.append([line.strip()])
    return teamrows, bowlerrows, recap


def sheet_checks(what, argv, cwd, files, rules):
    """The text and the page of a team league against the model: every
    line of the text in 79 columns; the team standings, the bowlers and
    every week's recap as the model's objects give them."""
    want = teams.work(files, rules, league.points_shown)
    rule = rules['handicap'] is not None
    rc, out, err = run(argv, cwd)
    wide = [line for line in out.decode('utf-8').split('\n') if columns(line.rstrip('\r')) > 79]
    expect('%s: --text, status 0, every line in 79 columns' % what, rc == 0 and not wide, '%d %r' % (rc, wide[:3]))
    got, wanted = text_tables(out, rule), standings_text(want, rule)
    for k, title in enumerate(('team standings', 'bowlers')):
        expect('%s: the text\'s %s are the model\'s' % (what, title), got[k] == wanted[k],
               '%r' % (next(((g, w) for g, w in zip(got[k], wanted[k]) if g != w), (len(got[k]), len(wanted[k]))),))
    lines = out.decode('utf-8').replace('\r\n', '\n').split('\n')
    got = lines[lines.index('Weeks') + 1:-1] if 'Weeks' in lines else []
    wanted = recap_text(want, rule)
    expect('%s: the text\'s recap of every week, each pairing and each place, is the model\'s' % what, got == wanted,
           '%r' % (next(((g, w) for g, w in zip(got, wanted) if g != w), (len(got), len(wanted))),))
    rc, out, err = run(['--html'] + argv, cwd)
    pg = fixtures.Tables()
    pg.feed(out.decode('utf-8'))
    teamrows, bowlerrows, recap = page_rows(want, rule)
    for title, key, rows in (('team standings', 'season teams', teamrows), ('bowlers', 'season', bowlerrows),
                             ('recap of every week', 'nights', recap)):
        got = pg.rows.get(key, [])[1:]
        expect('%s: the page\'s %s the model\'s' % (what, title + (' is' if key == 'nights' else ' are')),
               rc == 0 and got == rows, '%r' % (next(((g, w) for g, w in zip(got, rows) if g != w),
                                                      (len(got), len(rows))),))


# Generated team seasons against the model; what they hold is counted.
count = 4 if EMULATOR else 60
seen = {}
for s in range(count):
    seed = 2900 + s
    root = os.path.join(TMP, 's%d' % s)
    rules, nights, files, made = writeseason(root, 0, seed)
    want = teams.work(files, made['rules'])
    rc, out, err = run(['--json', '--rules', 'league.rules'] + nights, root)
    diff = compare(out, want) if rc == 0 else 'status %d' % rc
    teams.tally(seen, made, want)
    what = 'season %d (seed %d: %s, %d weeks, %d files, %s)' % (
        s, seed, '%d teams' % len(made['rules']['teams']) if made['rules']['teams'] else 'no teams',
        len({o['week'] for o in want if o['kind'] == 'night'}), len(files), made['layout'])
    expect('%s: --json, status 0, every object the model\'s' % what, not diff,
           '%s\n  stderr: %s\n  to see it: python3 tests/teamseason.py --write DIR 0 %d' %
           (diff, err.decode('utf-8', 'replace')[-600:], seed))
    if made['rules']['teams'] and s % 3 == 0:
        sheet_checks(what, ['--rules', 'league.rules'] + nights, root, files, made['rules'])
print('covered: ' + ', '.join('%s %d' % (k, v) for k, v in sorted(seen.items())))
wanted = ['byes', 'absentee places', 'vacancy places', 'whole teams away', 'substitutes in a place',
          'teams of more bowlers than the lineup', 'weeks paired by their two teams', 'week lines for no week',
          'bowlers in no team', 'team games tied', 'team places shared', 'player places shared', 'undated',
          'teamless', 'sheets files', 'twin teams', 'handicap', 'scratch', 'layout files', 'layout dates',
          'folders whose order is not their names\' bytes']
expect('the generated seasons hold every case they are made for', bool(EMULATOR) or all(seen.get(k) for k in wanted),
       'none of %s' % [k for k in wanted if not seen.get(k)])

# The example league: its files as teams.example makes them, its score
# files clean to the checker, its JSON the model's.
EXAMPLES = os.path.join(HERE, '..', 'examples')
rules, files = writeexample(os.path.join(TMP, 'example'))
shipped = sorted(n for n in os.listdir(os.path.join(EXAMPLES, 'league')) if n != 'league.rules')
differs = [n for n, _, _ in files if n not in shipped or read('..', 'examples', 'league', n) !=
           open(os.path.join(TMP, 'example', n), 'rb').read()]
expect('examples/league: its nights those that teams.py makes, byte for byte',
       shipped == sorted(n for n, _, _ in files) and not differs, 'shipped %r, not as made %r' % (shipped, differs))
said = []
for name in shipped:
    if name.endswith('.txt'):
        rc, out, err = run([os.path.join('league', name)], EXAMPLES, CHECKER)
        lines = (out + err).replace(b'\r\n', b'\n').splitlines()
        said += [line for line in lines if stray(line)] if rc == 0 else [out + err]
expect('examples/league: the checker finds no error in its score files, and warns only of the games not bowled',
       not said, '%r' % said[:4])
want = teams.work([('league' + SEP + n, names, games) for n, names, games in files], rules)
rc, out, err = run(['--json', '--rules', os.path.join('league', 'league.rules'), 'league'], EXAMPLES)
diff = compare(out, want) if rc == 0 else 'status %d' % rc
expect('examples/league --json: status 0, every object the model\'s', not diff,
       '%s\n  stderr: %s' % (diff, err.decode('utf-8', 'replace')[-600:]))

# The example league's outputs byte for byte, and its warnings: the games
# not bowled.
for fmt, golden in (('--json', 'league.json'), ('--csv', 'league.csv'), ('--csv=teams', 'league-teams.csv'),
                    ('--text', 'league.out'), ('--html', 'league.html')):
    title = ['--title', 'Thursday league 2026'] if fmt in ('--text', '--html') else []
    rc, out, err = run([fmt] + title + ['--rules', os.path.join('league', 'league.rules'), 'league'], EXAMPLES)
    want = read('e2e', golden)
    if CRLF and fmt == '--text':
        want = want.replace(b'\n', b'\r\n')
    if EMULATOR:  # a folder's files are named with the separator of Windows
        want = want.replace(b'league/2026', b'league\\\\2026')
    expect('examples/league %s: tests/e2e/%s byte for byte, status 0, its warnings' % (fmt, golden),
           rc == 0 and out == want and err == read('e2e', 'league.err').replace(
               b'league/', b'league\\' if EMULATOR else b'league/'), '%d %r' % (rc, err))

# A team league's errors: a week that no week line pairs, in which the
# bowlers of other than two teams bowled (none, one, three), and the team
# standings as CSV without teams. Each case: its nights (a folder of score
# files, their names and players), its rules file, its arguments, the
# status and standard error's lines but its warnings.
rng = random.Random(29)
THREE = 'team A Alpha Bravo\nteam B Cleo\nteam C Dana\n'
NOTHING = 'skorvel-season: no standings written: '
UNPAIRED = ('skorvel-season: week %s: no week line of the rules file pairs its teams, and the bowlers of %s bowled in '
            'it: pair them with a line such as "week %s TEAM TEAM"')
ERRORS = [
    ('three teams in a dated week', {'2026-01-08-a.txt': ['Alpha', 'Cleo'], '2026-01-08-b.txt': ['Dana']}, THREE,
     [], 1, [UNPAIRED % ('1, 2026-01-08', '3 teams', '2026-01-08'), NOTHING + '1 week without its pairings']),
    ('one team in an undated week, the other weeks paired', {'week1.txt': ['Alpha', 'Cleo'], 'week2.txt': ['Bravo'],
                                                             'week10.txt': ['Cleo', 'Dana']},
     THREE + 'week 3 C B\n', [], 1,
     [UNPAIRED % ('2, week2', '1 team', '2'), NOTHING + '1 week without its pairings']),
    ('no team, two weeks', {'week1.txt': ['Zed'], 'week2.txt': ['Yan', 'Xia']}, THREE, [], 1,
     [UNPAIRED % ('1, week1', 'no team', '1'), UNPAIRED % ('2, week2', 'no team', '2'),
      NOTHING + '2 weeks without their pairings']),
    ('--csv=teams without a rules file', {'week1.txt': ['Alpha', 'Cleo']}, None, ['--csv=teams'], 2,
     ['skorvel-season: --csv=teams is the standings of a team league, and no rules file names a team',
      'usage: skorvel-season [--text | --csv | --csv=teams | --json | --html] [--title TEXT] [--rules FILE] '
      '[--strict] NIGHT...']),
    ('--csv=teams with a rules file of no team', {'week1.txt': ['Alpha', 'Cleo']}, 'points-match 2\n',
     ['--csv=teams'], 2,
     ['skorvel-season: --csv=teams is the standings of a team league, and no rules file names a team',
      'usage: skorvel-season [--text | --csv | --csv=teams | --json | --html] [--title TEXT] [--rules FILE] '
      '[--strict] NIGHT...']),
    ('--csv=teams and --csv', {'week1.txt': ['Alpha', 'Cleo']}, THREE, ['--csv=teams', '--csv'], 2,
     ['skorvel-season: one output format at a time: --csv',
      'usage: skorvel-season [--text | --csv | --csv=teams | --json | --html] [--title TEXT] [--rules FILE] '
      '[--strict] NIGHT...']),
]
for k, (what, nights, rulestext, argv, status, want) in enumerate(ERRORS):
    root = os.path.join(TMP, 'error%d' % k)
    os.makedirs(os.path.join(root, 'nights'))
    for name, names in nights.items():
        with open(os.path.join(root, 'nights', name), 'w', encoding='utf-8') as f:
            f.write(teams.tn.scorefile(names, [[teams.tn.game(rng) for _ in names] for _ in range(3)]))
    if rulestext is not None:
        with open(os.path.join(root, 'league.rules'), 'w', encoding='utf-8') as f:
            f.write(rulestext)
    rules = ['--rules', 'league.rules'] if rulestext is not None else []
    rc, out, err = run(argv + rules + ['nights'], root)
    said = [line for line in err.decode('utf-8', 'replace').splitlines() if ': warning: ' not in line]
    expect('%s: status %d, said, nothing written' % (what, status), rc == status and out == b'' and said == want,
           '%d %r' % (rc, said))

# A week line that names its week the other way from the season's weeks,
# by number where they go by dates or by date where they have none: its
# warning says how they go, with the date of the week of its number where
# there is one. Each case: its nights, its week lines, the status and the
# rules file's warnings of week lines.
NOWEEK = 'league.rules:%d:6: warning: the week %s is no week of the season: '
OTHERWAY = [
    ('by number in a dated season', ['2026-09-03', '2026-09-10', '2026-09-17'],
     'week 2 A B\nweek 7 B A\nweek 2026-09-24 A B\n', 0,
     [NOWEEK % (4, '2') + 'its weeks go by their dates, such as 2026-09-10',
      NOWEEK % (5, '7') + 'its weeks go by their dates: write the week\'s date, such as 2026-09-03',
      NOWEEK % (6, '2026-09-24') + 'its pairings count for nothing']),
    ('by number in a dated week that no week line pairs', ['2026-09-03-a', '2026-09-03-b'], 'week 1 A B\n', 1,
     [NOWEEK % (4, '1') + 'its weeks go by their dates, such as 2026-09-03']),
    ('by date in an undated season', ['week1', 'week2', 'week3'], 'week 2026-09-10 A B\nweek 4 A B\n', 0,
     [NOWEEK % (4, '2026-09-10') + 'its weeks have no dates: write the week\'s number, from 1 to 3',
      NOWEEK % (5, '4') + 'its pairings count for nothing']),
    ('by date in a season of one undated week', ['week1'], 'week 2026-09-03 A B\n', 0,
     [NOWEEK % (4, '2026-09-03') + 'its weeks have no dates: write the week\'s number, 1']),
    ('by number and by date in a season of both', ['2026-09-03', 'week2'], 'week 1 A B\nweek 2026-09-10 A B\n', 0,
     [NOWEEK % (4, '1') + 'the season\'s week 1 goes by its date, 2026-09-03',
      NOWEEK % (5, '2026-09-10') + 'its pairings count for nothing']),
]
for k, (what, files, weeklines, status, want) in enumerate(OTHERWAY):
    root = os.path.join(TMP, 'otherway%d' % k)
    os.makedirs(os.path.join(root, 'nights'))
    for name in files:  # two teams a week, or three where a week has two files
        with open(os.path.join(root, 'nights', name + '.txt'), 'w', encoding='utf-8') as f:
            names = ['Dana'] if name.endswith('-b') else ['Alpha', 'Cleo']
            f.write(teams.tn.scorefile(names, [[teams.tn.game(rng) for _ in names] for _ in range(3)]))
    with open(os.path.join(root, 'league.rules'), 'w', encoding='utf-8') as f:
        f.write(THREE + weeklines)
    rc, out, err = run(['--json', '--rules', 'league.rules', 'nights'], root)
    said = [line for line in err.decode('utf-8', 'replace').splitlines() if ' is no week of the season: ' in line]
    expect('a week line %s: status %d, said how the weeks go' % (what, status), rc == status and said == want,
           '%d %r' % (rc, err))

# A week with a night in error is not paired, since its games are not all
# known: the night's error alone is said, with or without its week line,
# and no team line's bowler is said to bowl in none of the nights.
root = os.path.join(TMP, 'badnight')
os.makedirs(os.path.join(root, 'nights'))
with open(os.path.join(root, 'nights', '2026-01-08-a.txt'), 'w', encoding='utf-8') as f:
    f.write(teams.tn.scorefile(['Alpha'], [[teams.tn.game(rng)] for _ in range(3)]))
with open(os.path.join(root, 'nights', '2026-01-08-b.txt'), 'w', encoding='utf-8') as f:
    f.write('2\nCleo\nDana\nX\n')
for what, weekline in (('no week line', ''), ('its week line', 'week 2026-01-08 A B\n')):
    with open(os.path.join(root, 'league.rules'), 'w', encoding='utf-8') as f:
        f.write(THREE + weekline)
    rc, out, err = run(['--json', '--rules', 'league.rules', 'nights'], root)
    expect('a night in error in a week of %s: status 1, its error and no other said' % what,
           rc == 1 and out == b'' and b'week line' not in err and b'no week of the season' not in err and
           b'bowls in none of the nights' not in err and
           err.endswith(b'\n' + NOTHING.encode() + b'1 night with errors\n'), '%d %r' % (rc, err))

# Team names of bytes that are not UTF-8, and a bowler's, shown escaped:
# the text keeps to 79 columns and breaks no escape across its lines.
root = os.path.join(TMP, 'escaped')
os.makedirs(os.path.join(root, 'nights'))
odd, accented, who = b'\xff' * 24, b'\xc3' * 12 + b'\xe9' * 12, b'\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8'
for name, names in (('2026-01-01-a.txt', [b'A', b'B']), ('2026-01-01-b.txt', [who])):
    text = teams.tn.scorefile(['P%d' % k for k in range(len(names))],
                              [[teams.tn.game(rng) for _ in names] for _ in range(3)]).encode()
    for k, nm in enumerate(names):
        text = text.replace(b'\nP%d\n' % k, b'\n' + nm + b'\n', 1)
    with open(os.path.join(root, 'nights', name), 'wb') as f:
        f.write(text)
with open(os.path.join(root, 'league.rules'), 'wb') as f:
    f.write(b'handicap 200 90\nlineup 3\nvacancy 100\nteam "' + odd + b'" A B\nteam "' + accented + b'" "' + who +
            b'"\nweek 2026-01-01 "' + odd + b'" "' + accented + b'"\n')
rc, out, err = run(['--rules', 'league.rules', 'nights'], root)
lines = out.decode('utf-8').replace('\r\n', '\n').split('\n')
broken = [line for line in lines if len(line) > 79 or re.search(r'\\(x[0-9a-f]?)?$', line)]
expect('team names of bytes not UTF-8: --text, status 0, every line in 79 columns, no escape broken',
       rc == 0 and not broken and '\\xff' * 18 in out.decode('utf-8'), '%d %r' % (rc, broken[:3]))

sys.exit(done())
