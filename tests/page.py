#!/usr/bin/env python3
"""skorvel-check --html in a real browser: headless Chromium renders the page
of the shipped examples and of a file with mistakes to PNG at 360 and 1280
pixels wide and to PDF on A4 and on US Letter. On a phone the page itself
never scrolls sideways, the standings hold every column without a scroll
of their own, and every game total is in view. Each shipped example prints
on one page, and a page of several files gives each its own; the PDF's
text holds every name, every game total and the tournament winner, and no
sheet is cut across pages. The title is the one given, as text, and a
file alone under it has no heading of its own; files given with their
folders are headed by their names alone; a legend explains only what the
page shows. A clean file's page says nothing of the checker, and a file
with errors has a banner that lists them above the standings. A frame
that is no frame has a mark of its own. The page names no URL, the browser fetches nothing but
the page itself and reports no error, and a page of hostile names has no
element or attribute beyond those the program writes.

usage: page.py CHECKER CHROMIUM PDFTOTEXT [OUTDIR]

The pictures and PDFs are left in OUTDIR (a new temporary folder when none
is given), to be looked at.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

from browser import Browser
from fixtures import done, expect, markup, read

CHECKER, CHROMIUM, PDFTOTEXT = (os.path.abspath(a) for a in sys.argv[1:4])
PDFINFO = os.path.join(os.path.dirname(PDFTOTEXT), 'pdfinfo')  # beside it in poppler-utils
OUT = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else tempfile.mkdtemp()
os.makedirs(OUT, exist_ok=True)

EXAMPLES = ['one-player', 'two-players', 'four-players', 'mistakes']


def page(name, files, options=()):
    """The checker's page of files, written to OUT/name.html."""
    p = subprocess.run([CHECKER, '--html'] + list(options) + files, cwd=OUT, stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    path = os.path.join(OUT, name + '.html')
    with open(path, 'wb') as f:
        f.write(p.stdout)
    return p.returncode, p.stdout, path


def facts(files):
    """Every name, game total and tournament winner of the files, from the JSON."""
    p = subprocess.run([CHECKER, '--json'] + files, cwd=OUT, stdout=subprocess.PIPE, timeout=60)
    objs = [json.loads(line) for line in p.stdout.splitlines()]
    return [(o['file'], [(pl['name'], [g['total'] for g in pl['games']]) for pl in o['players']],
             o['tournament_winner']) for o in objs]


def pdf_pages(pdf):
    """The text of each page of the PDF, and its count of pages as pdfinfo gives it."""
    text = subprocess.run([PDFTOTEXT, '-layout', pdf, '-'], stdout=subprocess.PIPE,
                          timeout=60).stdout.decode('utf-8').split('\f')
    info = subprocess.run([PDFINFO, pdf], stdout=subprocess.PIPE, timeout=60).stdout.decode()
    return text[:-1] if text[-1] == '' else text, int(re.search(r'^Pages:\s+(\d+)', info, re.M).group(1))


# The JavaScript that measures a page at a phone's width: how far the page
# and the standings scroll sideways, where the standings end, and the game
# totals out of view.
PHONE = """JSON.stringify((() => {
    const t = document.querySelector('table.standings');
    const out = Array.from(document.querySelectorAll('.sheet tbody .total')).filter(e => {
        const r = e.getBoundingClientRect();
        return r.left < 0 || r.right > innerWidth;
    });
    return {page: document.documentElement.scrollWidth, table: t ? t.scrollWidth - t.clientWidth : 0,
            box: t ? t.parentElement.scrollWidth - t.parentElement.clientWidth : 0,
            right: t ? t.getBoundingClientRect().right : 0, totals: document.querySelectorAll('.sheet tbody .total').length,
            out: out.map(e => e.textContent)};
})())"""


for name in EXAMPLES:
    with open(os.path.join(OUT, name + '.txt'), 'wb') as f:
        f.write(read('..', 'examples', name + '.txt'))
strikes = b'10 10 10 10 10 10 10 10 10 10 10 10\n\n\n'
with open(os.path.join(OUT, 'wide.txt'), 'wb') as f:  # the widest names, and the highest totals
    f.write(b'4\nWWWWWWWW\nMMMMMMMM\nmmmmmmmm\n\n' + (strikes * 4 + b'#\n') * 3)
with open(os.path.join(OUT, 'over.txt'), 'wb') as f:  # frame 1 of 8 and 5: no frame
    f.write(b'1\nOver\n8 10 10 10 10 10 10 10 10 10 10 10\n5\n0\n#\n' + strikes + b'#\n' + strikes + b'#\n')
files = [n + '.txt' for n in EXAMPLES]
browser = Browser(CHROMIUM)

# One page of every shipped file: its status is the checker's.
rc, data, results = page('results', files)
expect('page: status 1, for the mistakes', rc == 1)
text = data.decode('utf-8')
expect('page: declares UTF-8, a language, a title naming the files and the heading "Results"',
       '<meta charset="utf-8">' in text and '<html lang="en">' in text and
       '<title>Results: one-player.txt and 3 more</title>' in text and '<h1>Results</h1>' in text)
expect('page: self-contained, no URL, no script, no image, no font',
       re.search(r'://|url\(|@import|<script|<img|<link|src=|href=|@font-face', text, re.I) is None)

# PNG at 360 and at 1280 pixels wide, each file's page on its own: the
# browser fetches the page alone and reports no error. On a phone the page
# itself never scrolls sideways, the standings show every column without a
# scroll, and every game total is in view (a sheet's frames scroll inside it).
for name in EXAMPLES + ['wide', 'results']:
    rc, _, path = page(name, files if name == 'results' else [name + '.txt'])
    for width in (360, 1280):
        fetched, errors = browser.load(path, width)
        m = json.loads(browser.js(PHONE))
        png = os.path.join(OUT, '%s-%d.png' % (name, width))
        browser.png(png)
        expect('%s at %d pixels: PNG, %d pixels wide, fetched %d, %d errors' % (
            name, width, m['page'], len(fetched), len(errors)),
            m['page'] <= width and fetched == ['file://' + path] and not errors and os.path.getsize(png) > 10000,
            '%r %r' % (fetched, errors))
        expect('%s at %d pixels: the standings in view, %d game totals in view' % (name, width, m['totals']),
               m['table'] <= 0 and m['box'] <= 0 and 0 < m['right'] <= width and m['totals'] >= 3 and not m['out'],
               '%r' % m)

# A name of the standings stays whole on one line: eight letters of a
# name on a phone; in print (A4's width inside the margins) even the widest
# eight (on a phone those break where they must, to keep every column in
# view).
WRAPPED = """JSON.stringify(Array.from(document.querySelectorAll('.standings tbody .who')).filter(e => {
    const r = document.createRange();
    r.selectNodeContents(e);
    return new Set(Array.from(r.getClientRects()).map(x => Math.round(x.top))).size > 1;
}).map(e => e.textContent))"""
with open(os.path.join(OUT, 'long.txt'), 'wb') as f:
    f.write('4\nWilhelmi\nMaximili\nBartholo\nGeneviè\n'.encode() + (strikes * 4 + b'#\n') * 3)
page('long', ['long.txt'])
for name, media, width in (('long', '', 360), ('long', 'print', 717), ('wide', 'print', 717)):
    browser.load(os.path.join(OUT, name + '.html'), width)
    browser.media(media)
    broken = json.loads(browser.js(WRAPPED))
    expect('%s names on one line, %s at %d pixels' % (name, media or 'screen', width), broken == [], '%r' % broken)
browser.media('')

# What the page says of the checker: nothing for a clean file; for a file
# with errors, a banner above the standings that lists every error.
CHECKER_WORDS = """JSON.stringify([document.querySelectorAll('.banner, .diags, .notes, .error, .warning').length,
    /error|warning|skorvel prints|skorvel stops|not ready/i.test(document.body.innerText)])"""
for name in ('one-player', 'two-players'):
    browser.load(os.path.join(OUT, name + '.html'), 1280)
    said = json.loads(browser.js(CHECKER_WORDS))
    expect('%s: a clean file, not a word of the checker' % name, said == [0, False], '%r' % said)
browser.load(os.path.join(OUT, 'mistakes.html'), 1280)
banner = json.loads(browser.js("""JSON.stringify((() => {
    const b = document.querySelector('.banner'), t = document.querySelector('table.standings');
    return [!!b && !!t && (b.compareDocumentPosition(t) & Node.DOCUMENT_POSITION_FOLLOWING) != 0,
            b ? b.querySelectorAll('li.error').length : 0, b ? b.innerText.slice(0, 40) : ''];
})())"""))
expect('mistakes: a banner above the standings that lists the 3 errors',
       banner == [True, 3, 'Not ready to post: this file has 3 error'], '%r' % banner)

# The title given is the page's title and its heading, as text.
title = 'Club night <20 December> & "friends"'
rc, data, path = page('titled', ['two-players.txt'], ['--title', title])
browser.load(path, 1280)
shown = json.loads(browser.js("JSON.stringify([document.title, document.querySelector('h1').textContent,"
                              " document.querySelectorAll('h1 *').length])"))
expect('--title: the title and the first heading, escaped', shown == [title, title, 0] and
       b'<h1>Club night &lt;20 December&gt; &amp; &quot;friends&quot;</h1>' in data, '%r' % shown)

# One file under a title: the title is its only heading. Files given with
# their folders: each section headed by the file's name alone, and no
# folder of this machine on the page.
HEADINGS = """JSON.stringify([document.title, Array.from(document.querySelectorAll('h1, h2')).map(
    e => e.tagName + ' ' + e.textContent), document.body.innerText.includes(%s)])""" % json.dumps(os.path.basename(OUT))
for name, argv, want in (
        ('titled', None, [title, ['H1 ' + title], False]),
        ('folders', [os.path.join(OUT, 'two-players.txt'), '../' + os.path.basename(OUT) + '/one-player.txt'],
         ['Results: two-players.txt and 1 more', ['H1 Results', 'H2 two-players.txt', 'H2 one-player.txt'], False])):
    path = os.path.join(OUT, name + '.html') if argv is None else page(name, argv)[2]
    browser.load(path, 1280)
    shown = json.loads(browser.js(HEADINGS))
    expect('%s: the headings %r' % (name, shown[1]), shown == want, '%r' % shown)

# The legends name what the page shows, and nothing else: a place shared
# and strikes alone, or every kind of mark but a frame that is no frame.
LEGEND = "JSON.stringify(Array.from(document.querySelectorAll('.legend')).map(e => e.textContent))"
rest = "Under each frame the running total. Points and winners are skorvel's."
for name, want in (('wide', ['= a place shared: the same total pinfall.', 'Marks: X a strike. ' + rest]),
                   ('two-players', ['Marks: X a strike, / a spare, T a ten (three balls that take all ten pins), '
                                    '- a ball that took no pins. ' + rest])):
    browser.load(os.path.join(OUT, name + '.html'), 1280)
    shown = json.loads(browser.js(LEGEND))
    expect('%s: the legend of its marks' % name, shown == want, '%r' % shown)

# A frame that is no frame: a ! of its own, never a strike, spare or ten.
rc, data, path = page('over', ['over.txt'])
browser.load(path, 1280)
cell = json.loads(browser.js("""JSON.stringify((() => {
    const td = document.querySelector('.sheet .marks td');
    const seen = td.cloneNode(true);
    seen.querySelectorAll('.sr').forEach(e => e.remove());
    return [td.className, seen.textContent, td.textContent, document.querySelector('.legend').textContent];
})())"""))
expect('over 10 pins: frame 1 marked no frame, 8 and 5, no X, / or T', cell[0] == 'nf' and
       cell[1] == '!85-' and 'no frame' in cell[2] and
       '! no frame: its balls take more pins than stand' in cell[3], '%r' % cell)

# PDF on A4 and on Letter: each shipped file on one page, a page for each
# file of a page of several, every name, game total and tournament winner,
# and no sheet cut across pages.
for paper, inches in (('A4', (8.27, 11.69)), ('letter', (8.5, 11))):
    for name in EXAMPLES + ['results']:
        browser.load(os.path.join(OUT, name + '.html'), 1280)
        pdf = os.path.join(OUT, '%s-%s.pdf' % (name, paper))
        browser.pdf(pdf, inches)
        pages, count = pdf_pages(pdf)
        want = facts(files if name == 'results' else [name + '.txt'])
        whole = '\n'.join(pages)
        missing = [str(x) for f, players, winner in want for n, totals in players
                   for x in [n] + totals if str(x) not in whole]
        missing += [w for _, _, w in want if 'Tournament winner: ' + w not in whole]
        heads = [f for p, (f, _, _) in zip(pages, want) if f in p]
        expect('PDF %s of %s: %d pages, every name, game total and winner' % (paper, name, count),
               not missing and count == len(want) == len(pages) and
               (name != 'results' or heads == [f for f, _, _ in want]), 'missing %r, headings %r' % (missing, heads))
        if name != 'results':
            continue

        # A sheet's line holds the ten frames and the total: ten marks or more.
        def sheetline(line):
            words = line.split()
            return len(words) >= 10 and all(re.fullmatch(r'[-X/T?!\d]+', w) for w in words[-10:])
        cut = []
        for i, p in enumerate(pages):
            lines = [line for line in p.split('\n') if line.strip()]
            if i > 0 and lines and sheetline(lines[0]):
                cut.append('page %d starts inside a sheet: %r' % (i + 1, lines[0]))
            if lines and re.match(r'\s*(Match \d|Player\s+1\s+2)', lines[-1]):
                cut.append('page %d ends with a heading: %r' % (i + 1, lines[-1]))
        expect('PDF %s: no sheet cut across pages' % paper, not cut, '%r' % cut)

# Hostile names: the page holds them as text, with no element or attribute
# beyond those the program writes, and the browser takes it.
hostile = [b'<script>', b'"><b>x</', b'&amp;\'"<', b'\xff\xfe<i>\xc3']
with open(os.path.join(OUT, 'hostile.txt'), 'wb') as f:
    f.write(b'4\n' + b''.join(n + b'\n' for n in hostile) +
            (b'10 10 10 10 10 10 10 10 10 10 10 10\n\n\n' * 4 + b'#\n') * 3)
rc, data, path = page('hostile', ['hostile.txt'])
TAGS = {'html': {'lang'}, 'head': set(), 'meta': {'charset', 'name', 'content'}, 'title': set(),
        'style': set(), 'body': set(), 'h1': set(), 'h2': {'id'}, 'h3': {'id'}, 'section': {'aria-labelledby'},
        'p': {'class'}, 'ul': {'class'}, 'li': {'class'}, 'div': {'class', 'role'}, 'strong': set(),
        'table': {'class', 'aria-labelledby'}, 'thead': set(), 'tbody': {'class'}, 'tr': {'class'},
        'th': {'scope', 'rowspan', 'class'}, 'td': {'class', 'rowspan', 'colspan'}, 'span': {'class', 'aria-hidden'}}


strange, shown = markup(data.decode('utf-8'), TAGS)
names = [n.decode('utf-8', 'backslashreplace') for n in hostile]  # \xHH, as the messages show such a byte
expect('hostile names: only the elements and attributes the program writes', not strange,
       '%r' % strange[:5])
expect('hostile names: shown as text, the bytes that are not UTF-8 escaped as the text shows them',
       all(n in shown for n in names), '%r' % [n for n in names if n not in shown])
fetched, errors = browser.load(path, 1280)
counts = browser.js('[document.scripts.length, document.querySelectorAll("b, i").length,'
                    ' document.querySelectorAll("tbody").length, document.title]')
browser.png(os.path.join(OUT, 'hostile-1280.png'))
expect('hostile names: the browser takes the page, no script, no b or i element in it',
       not errors and fetched == ['file://' + path] and counts == [0, 0, 13, 'Results: hostile.txt'],
       '%r %r' % (counts, errors))
browser.close()

sys.exit(done())
