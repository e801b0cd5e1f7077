#!/usr/bin/env python3
"""skorvel-check --html in a real browser: headless Chromium renders the page
of the shipped examples and of a file with mistakes to PNG at 360 and 1280
pixels wide and to PDF on A4 and on US Letter. The PDF's text holds every
name, every game total and the tournament winner; no sheet is cut across
pages; on a phone the page itself never scrolls sideways; the page names
no URL, and the browser fetches nothing but the page itself and reports
no error. A page of hostile names has no element or attribute beyond
those the program writes.

Chromium's own --screenshot lays a page out at 500 pixels at the least,
so the browser is driven through its DevTools pipe, which sets the
viewport to the phone's width.

usage: page.py CHECKER CHROMIUM PDFTOTEXT [OUTDIR]

The pictures and PDFs are left in OUTDIR (a new temporary folder when none
is given), to be looked at.
"""
import base64
import fcntl
import html.parser
import json
import os
import re
import select
import subprocess
import sys
import tempfile

from fixtures import done, expect, read

CHECKER, CHROMIUM, PDFTOTEXT = (os.path.abspath(a) for a in sys.argv[1:4])
OUT = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else tempfile.mkdtemp()
os.makedirs(OUT, exist_ok=True)
PROFILE = tempfile.mkdtemp()
FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--disable-extensions', '--user-data-dir=' + PROFILE, '--hide-scrollbars']
if hasattr(os, 'geteuid') and os.geteuid() == 0:
    FLAGS.append('--no-sandbox')  # Chromium will not start as root with its sandbox

EXAMPLES = ['one-player', 'two-players', 'four-players', 'mistakes']


class Browser:
    """Headless Chromium driven through --remote-debugging-pipe: commands go
    in on descriptor 3, answers and events come out on descriptor 4, each a
    JSON text ended by a NUL byte."""

    def __init__(self):
        into, self.send = os.pipe()
        self.recv, out = os.pipe()
        high = [fcntl.fcntl(fd, fcntl.F_DUPFD, 10) for fd in (into, out)]

        def pipes():
            os.dup2(high[0], 3)
            os.dup2(high[1], 4)

        self.proc = subprocess.Popen([CHROMIUM] + FLAGS + ['--remote-debugging-pipe', 'about:blank'],
                                     pass_fds=[3, 4] + high, preexec_fn=pipes, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        for fd in [into, out] + high:
            os.close(fd)
        self.buf, self.ids, self.events = b'', 0, []
        target = self.call('Target.createTarget', url='about:blank')['targetId']
        self.session = self.call('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
        for domain in ('Page', 'Network', 'Runtime', 'Log'):
            self.call(domain + '.enable')

    def message(self):
        while b'\0' not in self.buf:
            if not select.select([self.recv], [], [], 60)[0]:
                raise RuntimeError('the browser said nothing for a minute')
            chunk = os.read(self.recv, 1 << 20)
            if not chunk:
                raise RuntimeError('the browser went away')
            self.buf += chunk
        text, self.buf = self.buf.split(b'\0', 1)
        return json.loads(text)

    def call(self, method, **params):
        self.ids += 1
        msg = {'id': self.ids, 'method': method, 'params': params}
        if method not in ('Target.createTarget', 'Target.attachToTarget'):
            msg['sessionId'] = self.session
        os.write(self.send, json.dumps(msg).encode() + b'\0')
        while True:
            m = self.message()
            if m.get('id') == self.ids:
                if 'error' in m:
                    raise RuntimeError('%s: %s' % (method, m['error']))
                return m['result']
            self.events.append(m)

    def load(self, path, width, height=800):
        """Loads the file in a viewport of width CSS pixels; returns what
        it fetched and the errors it reported."""
        self.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                  deviceScaleFactor=1, mobile=width < 500)
        self.events = []
        self.call('Page.navigate', url='file://' + path)
        while not any(e.get('method') == 'Page.loadEventFired' for e in self.events):
            self.events.append(self.message())
        fetched = [e['params']['request']['url'] for e in self.events
                   if e.get('method') == 'Network.requestWillBeSent']
        errors = [e for e in self.events if e.get('method') == 'Runtime.exceptionThrown' or
                  (e.get('method') == 'Log.entryAdded' and e['params']['entry']['level'] == 'error')]
        return fetched, errors

    def js(self, expression):
        return self.call('Runtime.evaluate', expression=expression, returnByValue=True)['result']['value']

    def png(self, out):
        """The whole page, as tall as it is."""
        size = self.call('Page.getLayoutMetrics')['cssContentSize']
        shot = self.call('Page.captureScreenshot', format='png', captureBeyondViewport=True,
                         clip={'x': 0, 'y': 0, 'width': size['width'], 'height': size['height'], 'scale': 1})
        with open(out, 'wb') as f:
            f.write(base64.b64decode(shot['data']))

    def pdf(self, out, inches):
        pdf = self.call('Page.printToPDF', paperWidth=inches[0], paperHeight=inches[1],
                        printBackground=True, marginTop=0.4, marginBottom=0.4, marginLeft=0.4, marginRight=0.4)
        with open(out, 'wb') as f:
            f.write(base64.b64decode(pdf['data']))

    def close(self):
        try:
            self.call('Browser.close')
        except (RuntimeError, OSError):
            pass
        self.proc.wait(30)


def page(name, files):
    """The checker's page of files, written to OUT/name.html."""
    p = subprocess.run([CHECKER, '--html'] + files, cwd=OUT, stdin=subprocess.DEVNULL,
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
    return subprocess.run([PDFTOTEXT, '-layout', pdf, '-'], stdout=subprocess.PIPE,
                          timeout=60).stdout.decode('utf-8').split('\f')


for name in EXAMPLES:
    with open(os.path.join(OUT, name + '.txt'), 'wb') as f:
        f.write(read('..', 'examples', name + '.txt'))
files = [n + '.txt' for n in EXAMPLES]
browser = Browser()

# One page of every shipped file: its status is the checker's.
rc, data, results = page('results', files)
expect('page: status 1, for the mistakes', rc == 1)
text = data.decode('utf-8')
expect('page: declares UTF-8, a language and a title naming the file',
       '<meta charset="utf-8">' in text and '<html lang="en">' in text and
       '<title>Results: one-player.txt and 3 more</title>' in text)
expect('page: self-contained, no URL, no script, no image, no font',
       re.search(r'://|url\(|@import|<script|<img|<link|src=|href=|@font-face', text, re.I) is None)

# PNG at 360 and at 1280 pixels wide, each file's page on its own: the
# browser fetches the page alone, reports no error, and on a phone the page
# itself never scrolls sideways (a wide table scrolls inside itself).
for name in EXAMPLES + ['results']:
    rc, _, path = page(name, files if name == 'results' else [name + '.txt'])
    for width in (360, 1280):
        fetched, errors = browser.load(path, width)
        wide = browser.js('document.documentElement.scrollWidth')
        png = os.path.join(OUT, '%s-%d.png' % (name, width))
        browser.png(png)
        expect('%s at %d pixels: PNG, %d pixels wide, fetched %d, %d errors' % (
            name, width, wide, len(fetched), len(errors)),
            wide <= width and fetched == ['file://' + path] and not errors and os.path.getsize(png) > 10000,
            '%r %r' % (fetched, errors))

# PDF on A4 and on Letter: every name, game total and tournament winner,
# and no sheet cut across pages.
want = facts(files)
browser.load(results, 1280)
for paper, inches in (('A4', (8.27, 11.69)), ('letter', (8.5, 11))):
    pdf = os.path.join(OUT, 'results-%s.pdf' % paper)
    browser.pdf(pdf, inches)
    pages = pdf_pages(pdf)
    whole = '\n'.join(pages)
    missing = [str(x) for f, players, winner in want for n, totals in players
               for x in [n] + totals if str(x) not in whole]
    missing += [w for _, _, w in want if 'Tournament winner: ' + w not in whole]
    expect('PDF %s: %d pages, every name, game total and winner' % (paper, len(pages)),
           not missing, 'missing %r' % missing)

    # A sheet's line holds the ten frames and the total: ten marks or more.
    def sheetline(line):
        words = line.split()
        return len(words) >= 10 and all(re.fullmatch(r'[-X/T?\d]+', w) for w in words[-10:])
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
        'p': {'class'}, 'ul': {'class'}, 'li': {'class'}, 'div': {'class'}, 'strong': set(),
        'table': {'class', 'aria-labelledby'}, 'thead': set(), 'tbody': {'class'}, 'tr': {'class'},
        'th': {'scope', 'rowspan'}, 'td': {'class', 'rowspan', 'colspan'}, 'span': {'class', 'aria-hidden'}}


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.strange, self.text = [], []

    def handle_starttag(self, tag, attrs):
        if tag not in TAGS or any(a not in TAGS[tag] for a, _ in attrs):
            self.strange.append((tag, attrs))

    def handle_data(self, d):
        self.text.append(d)


parsed = Page()
parsed.feed(data.decode('utf-8'))
names = [''.join(chr(ord(c) - 0xdc00) if 0xdc80 <= ord(c) <= 0xdcff else c
                 for c in n.decode('utf-8', 'surrogateescape')) for n in hostile]
shown = ''.join(parsed.text)
expect('hostile names: only the elements and attributes the program writes', not parsed.strange,
       '%r' % parsed.strange[:5])
expect('hostile names: shown as text, the bytes that are not UTF-8 as in the JSON',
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
