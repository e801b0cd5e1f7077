#!/usr/bin/env python3
"""skorvel-season --html in a real browser: headless Chromium renders the
page of the example season, of a league of 40 bowlers with the widest
names and figures, and of hostile names, to PNG at 360 and 1280 pixels
wide and to PDF on A4 and on US Letter. On a phone nothing scrolls
sideways, the standings least of all, every chart is in view, and the grid
of the series week by week scrolls inside its own boxes; every chart has
the one scale and the weeks' axis; printed, the standings of 40 bowlers
fit the first page, every name and every figure of them in its text, and
every cell of the grid is on the page. The page fetches nothing, the browser reports
no error, and hostile names are text, with no element or attribute beyond
those the program writes.

usage: seasonpage.py SEASON CHROMIUM PDFTOTEXT [OUTDIR]

The pictures and PDFs are left in OUTDIR (a new temporary folder when none
is given), to be looked at.
"""
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

import league
import teams
import tournaments as tn
from browser import Browser
from fixtures import done, expect, markup

SEASON, CHROMIUM, PDFTOTEXT = (os.path.abspath(a) for a in sys.argv[1:4])
OUT = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else tempfile.mkdtemp()
os.makedirs(OUT, exist_ok=True)
HERE = os.path.dirname(os.path.abspath(__file__))


def season(name, rules, files):
    """A season's nights and rules file in OUT/name."""
    folder = os.path.join(OUT, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for path, names, games in files:
        with open(os.path.join(folder, path), 'w') as f:
            f.write(tn.scorefile(names, games))
    with open(folder + '.rules', 'w') as f:
        f.write(league.rules_file(rules))
    return folder


def page(name, argv, cwd=OUT):
    """The season's page, written to OUT/name.html, and the status."""
    p = subprocess.run([SEASON, '--html'] + argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=120)
    path = os.path.join(OUT, name + '.html')
    with open(path, 'wb') as f:
        f.write(p.stdout)
    return p.returncode, p.stdout, path


def standings(argv, cwd=OUT):
    """The names and figures of the standings, from the JSON."""
    p = subprocess.run([SEASON, '--json'] + argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                       timeout=120)
    objs = [json.loads(line, parse_float=str) for line in p.stdout.decode().splitlines()]
    return ([o for o in objs if o['kind'] == 'player'], [o for o in objs if o['kind'] == 'night'],
            [o for o in objs if o['kind'] == 'team'])


def pdf_pages(pdf):
    text = subprocess.run([PDFTOTEXT, '-layout', pdf, '-'], stdout=subprocess.PIPE,
                          timeout=60).stdout.decode('utf-8').split('\f')
    return text[:-1] if text[-1] == '' else text


# What the page is at a width: how far the page scrolls sideways, the
# cells of the standings and the charts out of view, and how many of each;
# the names broken across lines.
MEASURE = """JSON.stringify((() => {
    const out = sel => Array.from(document.querySelectorAll(sel)).filter(e => {
        const r = e.getBoundingClientRect();
        return r.left < 0 || r.right > innerWidth + 0.5;
    }).map(e => e.textContent.slice(0, 20));
    return {page: document.documentElement.scrollWidth,
            cells: document.querySelectorAll('.season tbody td, .season tbody th').length,
            outcells: out('.season tbody td, .season tbody th'), charts: document.querySelectorAll('svg').length,
            outcharts: out('svg'), outnights: out('.nights td, .nights th'),
            // The grid scrolls inside its own boxes, which stay in view.
            outboxes: out('.gridbox'), gridcells: document.querySelectorAll('.grid td').length,
            scales: Array.from(new Set(Array.from(document.querySelectorAll('svg')).map(
                s => Array.from(s.querySelectorAll('.scale')).map(t => t.textContent).join(' ')))),
            broken: Array.from(document.querySelectorAll('.season .who, .nights tbody .who')).filter(e => {
                const r = document.createRange();
                r.selectNodeContents(e);
                return new Set(Array.from(r.getClientRects()).map(x => Math.round(x.top))).size > 1;
            }).map(e => e.textContent)};
})())"""

# The cells of the grid that reach past the width of the page, printed.
PRINTED = """JSON.stringify(Array.from(document.querySelectorAll('.grid td, .grid th')).filter(
    e => e.getBoundingClientRect().right > innerWidth + 0.5).map(e => e.textContent.slice(0, 20)))"""
# Each team's and each bowler's name, points (won, for a team) and pinfall
# as the standings show them.
FIRST = """JSON.stringify(Array.from(document.querySelectorAll('.season tbody tr')).flatMap(
    r => [r.querySelector('.who'), r.querySelector('[data-k=Points], [data-k=Won]'),
          r.querySelector('[data-k=Pinfall]')].filter(e => e).map(e => e.textContent)))"""

rng = random.Random(40)
rules, files = league.season(rng, 40, 30, True, True)
# The widest names of eight letters, and the widest figures: strikes all
# season, in a file of each of the first six weeks (a bowler bowls in one
# file a week).
wide = ['WWWWWWWW', 'MMMMMMMM', 'Wilhelmi', 'Maximili']
weeks = set()
for k, (path, names, games) in enumerate(files):
    if len(names) == 4 and len(weeks) < 6 and path[:10] not in weeks:
        strikes = [[[10]] * 9 + [[10, 10, 10]]] * 4
        files[k] = (path, wide, [strikes] * 3)
        weeks.add(path[:10])
big = season('league', rules, files)


def teamleague(root, rng):
    """A team league of 8 teams of 5 for 12 weeks into root, the teams'
    names the widest of 24 bytes among them, its bowlers' the widest of 8:
    a score file for every four of a team's bowlers each week, with
    bowlers away now and then (absentees, and vacancies for those without
    an average yet), under a handicap. The rules file's path."""
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    names = ['WWWWWWWW', 'MMMMMMMM', 'Wilhelmi', 'Maximili'] + league.POOL[:36]
    tnames = ['W' * 24, 'M' * 24] + teams.TEAMNAMES[:6]
    line = {t: names[5 * k:5 * k + 5] for k, t in enumerate(tnames)}
    weeks = []
    for w in range(12):
        order = tnames[:1] + tnames[1:][w % 7:] + tnames[1:][:w % 7]  # a round robin, the first team fixed
        pairs = [t for k in range(4) for t in (order[k], order[7 - k])]
        date = '2026-%02d-%02d' % (9 + w // 4, 1 + 7 * (w % 4))
        weeks.append((date, pairs))
        for k, t in enumerate(tnames):
            here = [b for b in line[t] if w == 0 or rng.random() > 0.1]
            for j in range(0, len(here), 4):
                with open(os.path.join(root, '%s-t%d-%d.txt' % (date, k, j // 4)), 'w') as f:
                    f.write(tn.scorefile(here[j:j + 4], [[tn.game(rng) for _ in here[j:j + 4]] for _ in range(3)]))
    rules = {'match': teams.Fraction(1), 'night': teams.Fraction(1), 'handicap': (220, 90), 'averages': {},
             'establish': 3, 'lineup': 5, 'absentee': 10, 'vacancy': 120,
             'teams': [(t, line[t]) for t in tnames], 'weeks': weeks}
    with open(root + '.rules', 'w') as f:
        f.write(teams.rules_file(rules, rng))
    return root + '.rules'


eight = os.path.join(OUT, 'teams8')
eight_rules = teamleague(eight, rng)
plain_rules, plain_files = league.season(rng, 12, 8, False)
plain = season('plain', plain_rules, plain_files)
EXAMPLE = os.path.join(HERE, '..', 'examples', 'season')
pages = {
    'example': (['--title', 'Autumn league 2026', '--rules', 'league.rules', '.'], EXAMPLE),
    'league': (['--rules', big + '.rules', big], OUT),
    'plain': (['--rules', plain + '.rules', plain], OUT),
    'teams': (['--title', 'Thursday league 2026', '--rules', 'league/league.rules', 'league'],
              os.path.join(HERE, '..', 'examples')),
    'teams8': (['--rules', eight_rules, eight], OUT),
}
browser = Browser(CHROMIUM)
for name, (argv, cwd) in pages.items():
    rc, data, path = page(name, argv, cwd)
    text = data.decode('utf-8')
    expect('%s: status 0, self-contained, no URL, no script, no image, no font' % name, rc == 0 and
           re.search(r'://|url\(|@import|<script|<img|<link|src=|href=|@font-face', text, re.I) is None)
    players, nights, teamobjs = standings([a for a in argv if a not in ('--title', 'Autumn league 2026',
                                                                        'Thursday league 2026')], cwd)
    for width in (360, 1280):
        fetched, errors = browser.load(path, width)
        m = json.loads(browser.js(MEASURE))
        png = os.path.join(OUT, '%s-%d.png' % (name, width))
        browser.png(png)
        expect('%s at %d pixels: %d pixels wide, fetched only itself, %d errors' % (name, width, m['page'],
                                                                                  len(errors)),
               m['page'] <= width and fetched == ['file://' + path] and not errors and os.path.getsize(png) > 10000,
               '%r %r' % (fetched, errors))
        charts = sum(p['games'] > 0 for p in players)
        hcp = '>Handi&shy;cap<' in text
        expect('%s at %d pixels: every cell of the standings, every chart and the nights in view (%d charts)' % (
            name, width, m['charts']),
            m['cells'] == len(players) * (11 if hcp else 9) + len(teamobjs) * (10 if hcp else 7) and
            not m['outcells'] and m['charts'] == charts and not m['outcharts'] and not m['outnights'], '%r' % m)
        # A team's name of 24 wide letters is wider than a phone: it breaks in its card, and nothing else does.
        broken = [n for n in m['broken'] if width > 360 or n not in [o['team'] for o in teamobjs]]
        expect('%s at %d pixels: every name on one line%s' % (name, width, ', but a team\'s wider than the card'
                                                             if len(broken) < len(m['broken']) else ''),
               not broken, '%r' % broken[:5])
        weeks = len({o['week'] for o in nights})
        expect('%s at %d pixels: the grid, %d weeks of %d bowlers, in boxes in view' % (name, width, weeks,
                                                                                      len(players)),
               m['gridcells'] == min(weeks, 64) * len(players) and not m['outboxes'], '%r' % m)
        expect('%s at %d pixels: every chart on one scale and the weeks\' axis, 1 to %d' % (name, width, weeks),
               len(m['scales']) == 1 and m['scales'][0].endswith(' 1 %d' % weeks), '%r' % m['scales'])
    for paper, inches in (('A4', (8.27, 11.69)), ('letter', (8.5, 11))):
        # The grid as printed: laid out at the page's width between its margins, every cell on the page.
        browser.load(path, round((inches[0] - 0.8) * 96))
        browser.media('print')
        outgrid = json.loads(browser.js(PRINTED))
        browser.media('')
        expect('%s printed on %s: every cell of the grid within the page' % (name, paper), not outgrid,
               '%r' % outgrid[:5])
        browser.load(path, 1280)
        cells = json.loads(browser.js(FIRST))
        pdf = os.path.join(OUT, '%s-%s.pdf' % (name, paper))
        browser.pdf(pdf, inches)
        first = pdf_pages(pdf)[0]
        missing = [x for x in cells if x not in first]
        expect('%s printed on %s: the standings of %s%d bowlers on the first page' % (
            name, paper, '%d teams and ' % len(teamobjs) if teamobjs else '', len(players)),
               players and not missing and (teamobjs or 'Highs' in first), 'missing %r' % missing[:6])

# Hostile names: text, and no element or attribute beyond the program's own.
hostile = [b'<script>', b'"><b>x</', b'&amp;\'"<', b'\xff\xfe<i>\xc3']
folder = os.path.join(OUT, 'hostile')
shutil.rmtree(folder, ignore_errors=True)
os.makedirs(folder)
G = b'10 10 10 10 10 10 10 10 10 10 10 10\n\n\n9 9 9 9 9 9 9 9 9 9 9\n1 1 1 1 1 1 1 1 1 1\n\n'
with open(os.path.join(folder, 'night.txt'), 'wb') as f:
    f.write(b'4\n' + b''.join(n + b'\n' for n in hostile) + (G + G + b'#\n') + (G[::1] * 2 + b'#\n') * 2)
rc, data, path = page('hostile', ['--title', '<i>Club</i> & "friends"', folder])
TAGS = {'html': {'lang'}, 'head': set(), 'meta': {'charset', 'name', 'content'}, 'title': set(), 'style': set(),
        'body': set(), 'section': {'aria-labelledby'}, 'h1': {'id'}, 'h2': {'id'}, 'p': {'class'},
        'div': {'class'}, 'ul': {'class'}, 'li': set(), 'strong': set(),
        'table': {'class', 'aria-labelledby'}, 'thead': set(), 'tbody': set(), 'tr': set(),
        'th': {'scope', 'class', 'colspan'}, 'td': {'data-k'}, 'span': {'class'},
        'figure': {'class'}, 'svg': {'viewbox', 'role', 'aria-label'}, 'caption': set(),
        'text': {'x', 'y', 'class', 'text-anchor'}, 'line': {'class', 'x1', 'y1', 'x2', 'y2'},
        'polyline': {'class', 'points'}, 'circle': {'cx', 'cy', 'r'}}


strange, shown = markup(data.decode('utf-8'), TAGS)
names = [n.decode('utf-8', 'backslashreplace') for n in hostile]  # \xHH, as the messages show such a byte
expect('hostile names: status 0, only the elements and attributes the program writes', rc == 0 and
       not strange, '%r' % strange[:5])
expect('hostile names: shown as text, the bytes that are not UTF-8 escaped as the text shows them',
       all(n in shown for n in names), '%r' % [n for n in names if n not in shown])
fetched, errors = browser.load(path, 1280)
counts = json.loads(browser.js('JSON.stringify([document.scripts.length, document.querySelectorAll("b, i").length,'
                               ' document.title, document.querySelector("h1").textContent,'
                               ' Array.from(document.querySelectorAll("svg title")).map(t => t.textContent)])'))
browser.png(os.path.join(OUT, 'hostile-1280.png'))
expect('hostile names: the browser takes the page, no script, no b or i, the title and the charts\' names as text',
       not errors and counts[:4] == [0, 0, '<i>Club</i> & "friends"', '<i>Club</i> & "friends"'] and
       sorted(counts[4]) == sorted(names), '%r %r' % (counts, errors))
browser.close()

sys.exit(done())
