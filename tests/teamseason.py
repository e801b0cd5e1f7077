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
import subprocess
import sys
import tempfile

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
if args[:1] == ['--crlf']:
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
for fmt, golden in (('--json', 'league.json'), ('--csv', 'league.csv'), ('--csv=teams', 'league-teams.csv')):
    rc, out, err = run([fmt, '--rules', os.path.join('league', 'league.rules'), 'league'], EXAMPLES)
    want = read('e2e', golden)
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

# A week with a night in error is not paired, since its games are not all
# known: the night's error alone is said, with or without its week line.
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
           err.endswith(b'\n' + NOTHING.encode() + b'1 night with errors\n'), '%d %r' % (rc, err))

sys.exit(done())
