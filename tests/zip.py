#!/usr/bin/env python3
"""The Windows zip: unpacked, it holds the four programs, the licence, the
README and the guides with CR LF line ends, and the examples; the README is
for Windows users, with no Linux command in it and nothing it points at
that the zip does not hold; the programs run from it on the examples it
ships, under the emulator where there is one.

usage: zip.py ZIP [EMULATOR ...]
"""
import os
import re
import subprocess
import sys
import tempfile
import zipfile

from fixtures import HERE, done, expect, read

ZIP, EMULATOR = sys.argv[1], sys.argv[2:]
top = os.path.splitext(os.path.basename(ZIP))[0]
out = tempfile.mkdtemp()
with zipfile.ZipFile(ZIP) as z:
    names = sorted(n[len(top) + 1:] for n in z.namelist() if not n.endswith('/'))
    z.extractall(out)
here = os.path.join(out, top)
want = ['LICENSE.txt', 'README.txt', 'examples/four-players.sheets', 'examples/four-players.txt',
        *sorted('examples/league/' + n for n in os.listdir(os.path.join(HERE, '..', 'examples', 'league'))),
        'examples/mistakes.txt', 'examples/one-player.sheets', 'examples/one-player.txt',
        'examples/season/2026-09-03-a.txt', 'examples/season/2026-09-03-b.txt', 'examples/season/2026-09-10-a.txt',
        'examples/season/2026-09-10-b.txt', 'examples/season/2026-09-17-a.txt', 'examples/season/2026-09-17-b.txt',
        'examples/season/2026-09-24-a.txt', 'examples/season/2026-09-24-b.txt', 'examples/season/league.rules',
        'examples/two-players.sheets', 'examples/two-players.txt', 'score-file.txt', 'sheets-file.txt',
        'skorvel-check.exe', 'skorvel-enter.exe', 'skorvel-season.exe', 'skorvel.exe']
expect('the zip holds %s' % ', '.join(names), names == want, 'want %r' % want)
for text, source in (('LICENSE.txt', 'LICENSE'), ('README.txt', 'docs/windows.txt'), ('score-file.txt', 'docs/score-file.md'),
                     ('sheets-file.txt', 'docs/sheets-file.md'), ('examples/two-players.txt', 'examples/two-players.txt')):
    with open(os.path.join(here, text), 'rb') as f:
        data = f.read()
    expect('%s: CR LF line ends, the text of %s' % (text, source),
           data == read('..', source).replace(b'\n', b'\r\n'))


with open(os.path.join(here, 'README.txt'), 'rb') as f:
    readme = f.read().decode('utf-8')
named = set(re.findall(r'[\w\\-]+\.(?:txt|exe)', readme)) - {'night.txt', 'club.txt', '2026-09-03-a.txt',
                                                             '2026-09-03-b.txt'}  # the user's own files
elsewhere = sorted(n for n in named if n.replace('\\', '/') not in names)
linux = re.findall(r'apt-get|apt install|build/|\.deb|/usr/|sudo|\]\(|\.md\b|\.png|https?:', readme)
expect('README.txt: for Windows, naming only what the zip holds', not linux and not elsewhere,
       'Linux: %r, not in the zip: %r' % (linux, elsewhere))


def run(argv):
    with open(os.devnull, 'rb') as null:
        p = subprocess.run(EMULATOR + argv, cwd=os.path.join(here, 'examples'), stdin=null,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120)
    return p.returncode, p.stdout


rc, report = run([os.path.join(here, 'skorvel.exe'), 'two-players.txt'])
expect('skorvel.exe from the zip: the report, status %d' % rc,
       rc == 0 and report == read('e2e', 'two-players.out').replace(b'\n', b'\r\n'))
rc, found = run([os.path.join(here, 'skorvel-check.exe'), 'mistakes.txt'])
expect('skorvel-check.exe from the zip: the mistakes, status %d' % rc,
       rc == 1 and found == read('e2e', 'check-mistakes.out').replace(b'\n', b'\r\n'))
rc, score = run([os.path.join(here, 'skorvel-enter.exe'), 'two-players.sheets'])
expect('skorvel-enter.exe from the zip: its sheets file with CR LF gives the score file, status %d' % rc,
       rc == 0 and score == read('..', 'examples', 'two-players.txt'))
# The example season, its rules file with CR LF as the zip has it, a
# folder's nights named with the separator of Windows.
rc, standings = run([os.path.join(here, 'skorvel-season.exe'), '--title', 'Autumn league 2026', '--rules',
                     'season\\league.rules', 'season'])
expect('skorvel-season.exe from the zip: the example season\'s standings, status %d' % rc,
       rc == 0 and standings == read('e2e', 'season.out').replace(b'season/', b'season\\').replace(b'\n', b'\r\n'))
# A title of letters beyond any one code page comes through whole, as
# typed at a Windows command line, in both forms of the option.
title = 'Zürich — Noël 李'
for argv in (['--title', title], ['--title=' + title]):
    rc, page = run([os.path.join(here, 'skorvel-check.exe'), '--html'] + argv + ['two-players.txt'])
    expect('skorvel-check.exe %s: the heading in UTF-8, status %d' % (argv[0][:8], rc),
           rc == 0 and ('<h1>%s</h1>' % title).encode() in page)
sys.exit(done())
