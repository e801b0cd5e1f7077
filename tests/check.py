#!/usr/bin/env python3
"""Runs the built skorvel-check on whole score files: the diagnostics each
mistake gives (read from its JSON with Python's own parser), exact bytes of
its text output, its status, and its JSON and CSV held against skorvel's
own report of the same file.

usage: check.py [--crlf] CHECKER SKORVEL [EMULATOR ...]

--crlf expects every line feed of the text output as a carriage return and
a line feed, as on a platform whose text files end their lines so; JSON and
CSV keep their own line ends everywhere. Standard input is the null device.
"""
import csv
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

from fixtures import EXAMPLE, onterminal, read, swap, upto


# Matches 1 and 2 of a one-player file, whole.
STRIKES = b'10 10 10 10 10 10 10 10 10 10 10 10\n\n\n#\n10 10 10 10 10 10 10 10 10 10 10 9\n\n\n#\n'
ALPHA0 = b'10 7 5 9 6 10 10 8 4 10 7 2\n3 2 0 4 1 3\n1 1 0 2\n'
E, W = 'error', 'warning'

# name, file bytes, status, diagnostics as (line, column or None, severity),
# each followed by the (line, column) of its notes. Every slip lands on the
# line at fault, and on the number where one is.
CASES = [
    # The typing slips that skorvel scores without a word.
    ('zero-after-strike', swap(b'3 2 0 4 1 3\n', b'0 3 2 0 4 1 3\n'), 1, [(5, 1, E)]),
    ('zero-after-spare', swap(b'1 1 0 2\n', b'0 1 1 0 2\n'), 1, [(6, 1, E)]),
    ('zero-in-every-box', swap(ALPHA0, b'10 7 5 9 6 10 10 8 4 10 7 2\n0 3 2 0 4 0 0 1 3\n0 0 1 1 0 0 0 0 2\n'),
     1, [(5, 1, E), (6, 1, E)]),
    ('forgotten-bonus-ball', swap(b'10 8 4 10 7 2\n', b'10 8 4 10 7\n'), 0, [(4, 26, W)]),
    ('tab-between-numbers', swap(b'10 7 5 9 6 10', b'10\t7 5 9 6 10'), 1, [(4, 1, E)]),
    ('bonus-in-second-line', swap(b'6 10 5 6 8\n2 3 5 1 1 2 4 4\n', b'6 10 5 6\n2 3 5 1 1 2 4 4 8\n'), 1, [(8, 17, E)]),
    ('bonuses-in-second-third', swap(b'10 8 4 10 7 2\n3 2 0 4 1 3\n1 1 0 2\n',
                                     b'10 8 4 10\n3 2 0 4 1 3 7\n1 1 0 2 2\n'), 1, [(5, 13, E)]),
    ('third-ball-left-out', swap(b'1 1 0 2\n', b'1 0 2\n'), 1, [(6, None, E)]),
    # A 0 for a spare's third ball in a game whose second- and third-ball
    # lines, swapped, would make a whole game as well: the 0 is the slip;
    # and a 1 0 that a 0 left out mends as well is no 10.
    ('zero-after-spare-not-lines-swapped',
     b'1\nMorgan\n0 5 10 3 3 3 3 3 3 3\n0 5 3 3 3 3 3 3 3\n1 0 3 3 3 3 3 3 3\n#\n' + STRIKES, 1, [(5, 3, E)]),
    ('zero-after-spare-not-1-0', b'1\nMorgan\n0 5 10 7 7 7 7 7 7 7 7\n0 5 3 3 3 3 3 3 3\n1 0\n#\n' + STRIKES,
     1, [(5, 3, E)]),
    ('lines-swapped-in-game', swap(b'3 2 0 4 1 3\n1 1 0 2\n', b'1 1 0 2\n3 2 0 4 1 3\n'), 1, [(5, None, E, (6, None))]),
    ('frame-of-13-pins', swap(b'3 2 0 4 1 3\n', b'3 2 0 4 5 3\n'), 1, [(4, 18, E, (5, 9))]),
    ('bonus-over-ten', swap(b'10 8 4 10 7 2\n', b'10 8 4 10 7 5\n'), 1, [(4, 25, E, (4, 27))]),
    # beside a whole game that the same number would fit as well: a typo
    # in the game, not a ball traded with the other player.
    ('bonus-over-ten-beside-whole', swap(b'10 8 4 10 7 2\n', b'10 8 4 10 9 2\n'), 1, [(4, 25, E, (4, 27))]),
    ('number-left-over', swap(b'1 1 0 2\n', b'1 1 0 2 0\n'), 1, [(6, 9, E)]),
    # A line a number short where it cannot tell the place, and three
    # numbers that, each of another count, make the game whole as well: a
    # note on each of them.
    ('mistyped-in-three-places', b'1\nMorgan\n0 7 5 10 10 6 0 9 10 10 7 2\n3 3 2 10 0\n2 1 0\n#\n' + STRIKES, 1,
     [(4, None, E, (3, 1), (3, 5), (3, 13))]),
    # Two swaps of neighbours each make the game whole: neither is named.
    ('two-swaps-mend', b'1\nMorgan\n10 7 6 10 10 6 0 9 10 10 7 2\n3 3 2 10 0\n2 1 0\n#\n' + STRIKES, 1,
     [(3, 6, E, (4, 3), (5, 1))]),
    # Numbers that skorvel reads as another number, or that are no pins.
    ('X-for-strike', swap(b'10 7 5 9', b'X 7 5 9'), 1, [(4, 1, E)]),
    ('slash-for-spare', swap(b'\n2 3 5 1 1', b'\n/ 3 5 1 1'), 1, [(8, 1, E)]),
    ('dash-for-zero', swap(b'3 2 0 4 1 3\n', b'3 2 - 4 1 3\n'), 1, [(5, 5, E)]),
    ('letter-O', swap(b'3 2 0 4 1 3\n', b'3 2 O 4 1 3\n'), 1, [(5, 5, E)]),
    ('digits-and-letter', swap(b'3 2 0 4 1 3\n', b'3 2 0 4x 1 3\n'), 1, [(5, 7, E)]),
    ('negative', swap(b'3 2 0 4 1 3\n', b'3 2 0 -4 1 3\n'), 1, [(5, 7, E)]),
    ('eleven', swap(b'3 2 0 4 1 3\n', b'3 2 0 11 1 3\n'), 1, [(5, 7, E)]),
    ('wraps-16-bits', swap(b'3 2 0 4 1 3\n', b'3 2 0 65540 1 3\n'), 1, [(5, 7, E)]),
    ('seven-characters', swap(b'3 2 0 4 1 3\n', b'3 2 0 4444444 1 3\n'), 1, [(5, 7, E)]),
    ('two-blanks', swap(b'3 2 0 4 1 3\n', b'3 2  0 4 1 3\n'), 1, [(5, 4, E)]),
    ('two-blanks-in-a-full-line', swap(b'10 7 5 9', b'10  7 5 9'), 1, [(4, 3, E, (4, 28))]),
    ('leading-blank', swap(b'3 2 0 4 1 3\n', b' 3 2 0 4 1 3\n'), 1, [(5, 1, E)]),
    ('two-trailing-blanks', swap(b'3 2 0 4 1 3\n', b'3 2 0 4 1 3  \n'), 1, [(5, 12, E)]),
    ('strike-1-0', swap(b'8 3 10 0', b'8 3 1 0 0'), 1, [(7, 5, E)]),
    ('strike-1-0-in-a-full-line', swap(b'10 7 5 9', b'1 0 7 5 9'), 1, [(4, 1, E, (4, 28))]),
    ('thirteen-numbers', swap(b'10 10 7 10 9 10 10 8\n', b'10 10 7 10 9 10 10 8 4\n'), 1, [(14, 32, E)]),
    ('nul-byte', swap(b'3 2 0 4 1 3\n', b'3 2 0 4\x001 3\n'), 1, [(5, 8, E)]),
    # Numbers that skorvel reads as written, but not as plain digits.
    ('plus-sign', swap(b'3 2 0 4 1 3\n', b'3 2 0 +4 1 3\n'), 0, [(5, 7, W)]),
    ('leading-zero', swap(b'3 2 0 4 1 3\n', b'3 2 0 04 1 3\n'), 0, [(5, 7, W)]),
    ('tab-before-number', swap(b'3 2 0 4 1 3\n', b'\t3 2 0 4 1 3\n'), 0, [(5, 1, W)]),
    ('one-trailing-blank', swap(b'3 2 0 4 1 3\n', b'3 2 0 4 1 3 \n'), 0, [(5, 12, W)]),
    # The layout: what puts skorvel out of step, and where it stops.
    ('line-left-out', swap(b'1 2 3 1\n\n#\n', b'1 2 3 1\n#\n'), 1, [(16, None, E, (16, None), (17, None))]),
    ('blank-before-separator', swap(b'1 1 2 0\n#\n', b'1 1 2 0\n\n#\n'), 1, [(24, None, E, (24, None))]),
    ('name-of-9', swap(b'Alpha\n', b'Alphabets\n'), 1, [(2, 9, E, (9, None))]),
    ('name-of-9-bytes-utf8', swap(b'Alpha\n', 'Jürgen K\n'.encode()), 1, [(2, 9, E, (9, None))]),
    ('count-02', swap(b'2\n', b'02\n'), 1, [(1, 1, E, (9, None))]),
    ('count-blank-2', swap(b'2\n', b' 2\n'), 1, [(1, 1, E, (9, None))]),
    ('count-2-blank', swap(b'2\n', b'2 \n'), 1, [(1, 1, E, (9, None))]),
    ('count-5', swap(b'2\n', b'5\n'), 1, [(1, 1, E)]),
    ('byte-order-mark', b'\xef\xbb\xbf' + EXAMPLE, 1, [(1, 1, E, (1, 3))]),
    ('blank-before-hash', swap(b'#\n', b' #\n'), 1, [(10, None, E)]),
    ('separator-of-10', swap(b'#\n', b'#---------\n'), 1, [(10, 9, E, (16, None))]),
    ('score-line-of-45', swap(b'3 2 0 4 1 3\n', b'3 2 0 4 1 3' + b' ' * 34 + b'\n'), 1, [(5, 45, E, (9, None))]),
    ('cut-after-match-1', upto(2), 1, [(18, 1, E)]),
    ('ctrl-z-in-match-2', swap(b'5 10 7 6', b'\x1a5 10 7 6'), 1, [(18, 1, E)]),
    ('empty-file', b'', 1, [(1, None, E)]),
    # Slips that skorvel reads a line or an item out of step: the error
    # stands where the typist has to change the file.
    ('count-3-for-2', swap(b'2\n', b'3\n'), 1, [(1, 1, E, (13, None))]),
    ('count-1-for-2', swap(b'2\n', b'1\n'), 1, [(1, 1, E, (6, None))]),
    ('lines-joined', swap(b'3 2 0 4 1 3\n1 1 0 2\n', b'3 2 0 4 1 3 1 1 0 2\n'), 1,
     [(5, 13, E, (9, None), (10, None))]),
    ('score-line-left-out', swap(b'2 3 5 1 1 2 4 4\n', b''), 1, [(8, None, E, (9, None), (10, None))]),
    ('line-split', swap(b'10 7 5 9 6 10 10 8 4 10 7 2\n', b'10 7 5 9 6\n10 10 8 4 10 7 2\n'), 1,
     [(5, None, E, (4, None), (10, None))]),
    # Slips that leave the lines in step but make no game: the number at
    # fault, and a note where the file cannot tell which of two it is.
    ('strike-typed-1', swap(b'10 7 5 9 6 10', b'1 7 5 9 6 10'), 1, [(4, 1, E), (10, None, W)]),
    ('strike-typed-01', swap(b'10 7 5 9 6 10', b'01 7 5 9 6 10'), 1, [(4, 1, W), (4, 1, E), (10, None, W)]),
    ('swapped-neighbours', swap(b'8 3 10 0 7 9', b'8 3 10 7 0 9'), 1, [(7, 8, E, (7, 10))]),
    ('swapped-with-player', swap(b'2 3 5 1 1 2 4 4\n', b'2 3 5 4 1 2 4 4\n', swap(b'3 2 0 4 1 3\n', b'3 2 0 1 1 3\n')),
     1, [(5, 7, E, (8, 7))]),
    ('line-with-player', swap(b'6 7 10 8 5 9 4 10 3 7\n3 2 2 5 0 4 6 1\n', b'6 7 10 8 5 9 4 10 3 7\n1 2 3 1\n',
                              swap(b'1 2 3 1\n\n#', b'3 2 2 5 0 4 6 1\n\n#')), 1, [(12, None, E, (15, None))]),
    # Warnings where skorvel scores what is there.
    ('no-players', b'0\n#\n#\n#\n', 0, [(1, None, W)]),
    ('same-name-twice', swap(b'Bravo\n', b'Alpha\n'), 0, [(3, None, W)]),
    ('empty-name', swap(b'Bravo\n', b'\n'), 0, [(3, None, W)]),
    # Names that the report shows otherwise than the line holds them.
    ('name-blank-at-end-like-another', swap(b'Bravo\n', b'Alpha \n'), 0, [(3, None, W), (3, 6, W)]),
    ('name-blank-at-start', swap(b'Bravo\n', b' Bravo\n'), 0, [(3, 1, W)]),
    ('name-control-byte', swap(b'Bravo\n', b'Bra\x01vo\n'), 0, [(3, 4, W)]),
    ('name-nul-byte', swap(b'Bravo\n', b'Alpha\x00q\n'), 0, [(3, None, W), (3, 6, W)]),
    # A byte that is not UTF-8, which the JSON and the CSV show as U+FFFD:
    # the first of a name, at its column, also after a control character.
    ('name-byte-not-utf8', swap(b'Bravo\n', b'Br\xe2\x82vo\xff\n'), 0, [(3, 3, W)]),
    ('name-control-and-byte-not-utf8', swap(b'Bravo\n', b'\x01\xc3\n'), 0, [(3, 1, W), (3, 2, W)]),
    # The same name, an accent stored one way and the other.
    ('name-accent-stored-apart', swap(b'Alpha\n', 'Zo\u00eb\n'.encode(), swap(b'Bravo\n', 'Zoe\u0308\n'.encode())), 0,
     [(3, None, W)]),
    # Names that begin with #, which skorvel reads as names all the same:
    # the count is right, and each is warned of where it stands.
    ('names-begin-with-hash', b'3\n#a\n#b\n#c\n' + (b'\n' * 9 + b'#\n') * 3, 0,
     [(2, 1, W), (3, 1, W), (4, 1, W)] + [(line, None, W) for m in range(3) for line in
                                           (5 + 10 * m, 8 + 10 * m, 11 + 10 * m, 14 + 10 * m)] + [(34, None, W)]),
    ('text-after-end', EXAMPLE + b'\nmore\n', 0, [(26, 1, W)]),
    ('text-after-ctrl-z', EXAMPLE + b'\x1amore\n', 0, [(25, 1, W)]),
    ('crlf-and-ctrl-z', EXAMPLE.replace(b'\n', b'\r\n') + b'\x1a', 0, []),
    ('nine-frames', swap(b'6 7 10 8 5 9 4 10 3 7\n3 2 2 5 0 4 6 1\n1 0 0 1 0 1\n',
                         b'6 7 10 8 5 9 4 10 3\n3 2 2 5 0 4 6\n1 0 0 1 0\n'), 0, [(11, 20, W)]),
    ('block-twice', swap(read('..', 'examples', 'two-players.txt')[EXAMPLE.index(b'5 10 7 6'):EXAMPLE.index(b'1 1 2 0\n') + 8],
                         EXAMPLE[EXAMPLE.index(b'6 7 10 8'):EXAMPLE.index(b'\n\n#') + 2]), 0, [(18, None, W)]),
    ('unfinished-game', swap(ALPHA0, b'10 7 5 9 6 10\n3 2 0 4\n1 1\n'), 0, [(4, 14, W)]),
    ('game-without-balls', swap(ALPHA0, b'\n\n\n'), 0, [(4, None, W)]),
    ('shipped-four-players-tie', read('..', 'examples', 'four-players.txt'), 0, [(18, None, W)]),
    ('shipped-one-player', read('..', 'examples', 'one-player.txt'), 0, []),
    ('shipped-two-players', EXAMPLE, 0, []),
    ('shipped-mistakes', read('..', 'examples', 'mistakes.txt'), 1, [(5, 1, E), (13, 5, E), (14, 1, E), (21, 22, W)]),
]

OUTCOMES = {b'Parsing Error:Fatal !!': 'Parsing Error:Fatal !!',
            b'Too Many Players:Fatal !!': 'Too Many Players:Fatal !!'}


def skorvel_says(out):
    """skorvel's outcome, and its frame points as rows of (name, points)."""
    for msg, outcome in OUTCOMES.items():
        if out.endswith(b'\n' + msg):
            return outcome, []
    rows = [(line[:10].rstrip(b' '), [int(line[10 + 4 * k:14 + 4 * k]) for k in range(10)])
            for line in out.split(b'\n') if len(line) >= 50 and not line.startswith(b'Winner')]
    return 'report', rows


def main():
    args = sys.argv[1:]
    crlf = args[:1] == ['--crlf']
    if crlf:
        args = args[1:]
    checker, skorvel, emulator = [os.path.abspath(args[0])], os.path.abspath(args[1]), args[2:]
    tmp = tempfile.mkdtemp()
    failed, ran = [], []
    null = open(os.devnull, 'rb')

    def run(argv, prog=None):
        p = subprocess.run(emulator + (prog or checker) + argv, cwd=tmp, stdin=null,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
        return p.returncode, p.stdout, p.stderr

    def expect(name, ok, detail=''):
        ran.append(name)
        if ok:
            print('ok   %s' % name)
        else:
            failed.append(name)
            print('FAIL %s %s' % (name, detail))

    def text(s):
        return s.replace(b'\n', b'\r\n') if crlf else s

    def put(name, data):
        with open(os.path.join(tmp, name), 'wb') as f:
            f.write(data)

    # Every case: its diagnostics and status, and skorvel's own numbers.
    # One run of the checker takes them all, one JSON line each.
    for name, data, status, want in CASES:
        put(name + '.txt', data)
    rc, out, err = run(['--json'] + [name + '.txt' for name, _, _, _ in CASES])
    found = {}
    for line in out.splitlines():
        obj = json.loads(line)
        found[obj['file']] = obj
    for name, data, status, want in CASES:
        obj = found.get(name + '.txt')
        if obj is None:
            expect(name, False, 'no JSON line')
            continue
        got = [(d['line'], d['column'], d['severity']) + tuple((n['line'], n['column']) for n in d['notes'])
               for d in obj['diagnostics']]
        errors = sum(1 for d in obj['diagnostics'] if d['severity'] == 'error')
        expect(name, (1 if errors else 0) == status and obj['errors'] == errors and got == want,
               'want status %d\n  want %r\n  got  %r\n  %s' % (
                   status, want, got, '\n  '.join(d['message'] for d in obj['diagnostics'])))
        if emulator:
            continue  # the reading is the same code on every platform; once is enough
        rc2, report, _ = run([name + '.txt'], prog=[skorvel])
        outcome, rows = skorvel_says(report.replace(b'\r\n', b'\n'))
        mine = [[f['points'] for f in p['games'][m]['frames']] for m in range(3) for p in obj['players']
                if outcome == 'report']
        expect(name + ' as skorvel', obj['outcome'] == outcome and mine == [pts for _, pts in rows],
               '%s %s\n  %r\n  %r' % (obj['outcome'], outcome, mine, rows))
    expect('json-status', rc == 1 and err == b'', '%d %r' % (rc, err))
    # The status of each file on its own; under an emulator, where a run is
    # slow, only the files without an error (the run of all of them gives 1).
    for name, data, status, want in CASES:
        if emulator and status != 0:
            continue
        rc, out, err = run([name + '.txt'])
        expect(name + ' status', rc == status, '%d' % rc)

    # The kind of file: a sheets file, given where a score file belongs, is
    # one error at its first match heading that says how to convert it, or
    # at its first line for a roster alone, whatever its names; a score
    # file keeps what the checks find in it, however broken its count.
    sheets = read('..', 'examples', 'two-players.sheets')
    roster = sheets[sheets.index(b'Alpha'):]  # without the comment line
    parse, many = 'Parsing Error:Fatal !!', 'Too Many Players:Fatal !!'
    cut = EXAMPLE[:EXAMPLE.index(b'1 1 0 2')]
    # file, bytes, and for a sheets file the heading's line (None for a
    # roster alone), the score file named in the message, and skorvel's
    # outcome; for a score file, the start of its first diagnostic
    KINDS = [
        ('two-players.sheets', sheets, (5, 'two-players.txt', parse)),
        ('four-players.sheets', read('..', 'examples', 'four-players.sheets'), (7, 'four-players.txt', parse)),
        ('one-player.sheets', read('..', 'examples', 'one-player.sheets'), (4, 'one-player.txt', parse)),
        ('roster-first.sheets', roster, (4, 'roster-first.txt', parse)),
        ('bom-crlf.sheets', b'\xef\xbb\xbf' + sheets.replace(b'\n', b'\r\n'), (5, 'bom-crlf.txt', parse)),
        ('slips.sheets', roster.replace(b'Bravo: 8/', b'Brav0: 8/').replace(b'Alpha: X 7/', b'Rene: 10 7/'),
         (4, 'slips.txt', parse)),
        ('no-roster.sheets', b'match 0\n\nmatch 1\n\nmatch 2\n', (1, 'no-roster.txt', parse)),
        ('name-of-5.sheets', roster.replace(b'Alpha', b'5th'), (4, 'name-of-5.txt', many)),
        ('club.txt', sheets, (5, 'club.txt.txt', parse)),
        ('club.dat', sheets, (5, 'club.dat.txt', parse)),
        ('club night.sheets', sheets, (5, '"club night.txt"', parse)),
        # Names that are numbers, which begin the file as a count does.
        ('numbers.sheets', roster.replace(b'Alpha', b'12').replace(b'Bravo', b'34'), (4, 'numbers.txt', many)),
        ('first-3.sheets', roster.replace(b'Alpha', b'3'), (4, 'first-3.txt', parse)),
        ('first-2-of-2.sheets', roster.replace(b'Alpha', b'2'), (4, 'first-2-of-2.txt', parse)),
        # A roster alone, as skorvel-enter --type leaves it before the first game.
        ('roster.sheets', b'Alpha\nBravo\n', (None, 'roster.sheets', parse)),
        ('numbers-alone.sheets', b'12\n34\n', (None, 'numbers-alone.sheets', many)),
        ('first-3-alone.sheets', b'# club night\n3\nAlpha\n\nBravo\n', (None, 'first-3-alone.sheets', parse)),
        ('count-alone.txt', b'2', (None, 'count-alone.txt', parse)),
        ('count-02-name-match.txt', swap(b'2\nAlpha\n', b'02\nmatch 0\n'), b'the count must be one digit'),
        ('notes.txt', b'Notes\nmatch 0 went well\nAlpha: 157, Bravo: 125\n', b'the count must be one digit'),
        ('lines-begin-with-hash.sheets', b'#\n#\n#\n#\n' + roster, b'the count "#" is no number'),
        ('mistakes.txt', read('..', 'examples', 'mistakes.txt'), b'match 0, Alpha: this 0 is for a ball'),
        # A count, its names and lines of numbers: a score file, cut short,
        # with a count too large, or with names that read as a heading and
        # a game line.
        ('cut-after-names.txt', cut, b'the file ends here'),
        ('count-12.txt', swap(b'2\n', b'12\n'), b'the count 12 is above 4'),
        ('five-names.txt', b'5\nA\nB\nC\nD\nE\n10 10 10\n', b'the count 5 is above 4'),
        ('names-match-0.txt', cut.replace(b'Alpha', b'match 0').replace(b'Bravo', b'Ann: X'), b'the file ends here'),
    ]
    for name, data, kind in KINDS:
        put(name, data)
        rc, out, err = run([name])
        if isinstance(kind, tuple):
            line, txt, outcome = kind
            arg = '"%s"' % name if ' ' in name else name
            if line is None:
                said = ('%s:1: error: this is a sheets file, not a score file: a roster alone, the players\' names one '
                        'a line, which skorvel does not read; type its games with skorvel-enter --type %s, which then '
                        'writes the score file' % (name, arg))
            else:
                said = ('%s:%d: error: this is a sheets file, not a score file: a roster, then match headings like '
                        'this one and game lines, which skorvel does not read; convert it with skorvel-enter, then '
                        'check the score file that it writes: skorvel-enter %s -o %s' % (name, line, arg, txt))
            want = ('%s\n%s: 1 error, 0 warnings; skorvel stops with "%s"\n' % (said, name, outcome)).encode()
            expect('kind: %s is a sheets file' % name, rc == 1 and out == text(want) and err == b'',
                   '%d\n%s' % (rc, out.decode('utf-8', 'replace')))
        else:
            expect('kind: %s is a score file' % name, rc == 1 and b'sheets file' not in out and
                   out.split(b': error: ', 1)[-1].startswith(kind), '%d\n%s' % (rc, out.decode('utf-8', 'replace')))
    # The same from a pipe, which cannot be read twice.
    if not emulator:
        p = subprocess.run(checker + ['--json', '/dev/stdin'], input=sheets, stdout=subprocess.PIPE, timeout=60)
        obj = json.loads(p.stdout)
        expect('kind: a sheets file through a pipe', p.returncode == 1 and obj['errors'] == 1 and
               [(d['line'], d['column']) for d in obj['diagnostics']] == [(5, None)] and
               'skorvel-enter /dev/stdin -o /dev/stdin.txt' in obj['diagnostics'][0]['message'], '%r' % obj)

    # What the likeliest slip is, said in the words of the diagnostic.
    for name, words in (('nine-frames', 'a frame left out?'), ('forgotten-bonus-ball', 'a forgotten bonus ball?'),
                        ('block-twice', 'a block pasted twice?'), ('strike-typed-1', "a strike's 10"),
                        ('count-3-for-2', 'seems to hold 2 players'),
                        ('names-begin-with-hash', 'match 0 is a tie at 0 between #a, #b and #c: skorvel names #a'),
                        ('names-begin-with-hash', "player 1's name begins with #, so its line looks like a separator"),
                        ('name-accent-stored-apart', 'but for how a letter with an accent is stored')):
        said = [d['message'] for d in found[name + '.txt']['diagnostics']]
        expect(name + ' says ' + words, any(words in m for m in said), '%r' % said)

    # --strict: a warning needs a look before the results are posted, a tie
    # included; a clean file passes.
    for name, status in (('forgotten-bonus-ball', 1), ('shipped-four-players-tie', 1), ('block-twice', 1),
                         ('shipped-two-players', 0), ('frame-of-13-pins', 1)):
        rc, out, err = run(['--strict', name + '.txt'])
        expect(name + ' --strict', rc == status and err == b'', 'status %d' % rc)
    # and the summary says why a file with only warnings fails.
    rc, out, err = run(['--strict', 'forgotten-bonus-ball.txt'])
    expect('--strict summary', out.endswith(text(b'forgotten-bonus-ball.txt: 0 errors, 1 warning (under --strict the '
                                                 b'file fails); skorvel prints the report\n')), out[-120:])

    # Exact bytes: the text output and the sheets of the shipped file with mistakes.
    put('mistakes.txt', read('..', 'examples', 'mistakes.txt'))
    for name, argv in (('check-mistakes', ['mistakes.txt']), ('check-sheet', ['--sheet', 'mistakes.txt'])):
        rc, out, err = run(argv)
        want = text(read('e2e', name + '.out'))
        expect(name, rc == 1 and out == want and err == b'', 'status %d\n%s' % (rc, out.decode('utf-8', 'replace')))

    # The sheets fit in 80 columns, whatever the names and the points, the
    # columns counted as a terminal shows them, and so does a long title.
    strikes = b'10 10 10 10 10 10 10 10 10 10 10 10\n\n\n'
    put('wide.txt', b'4\n\x1b\x1b\x1b\x1b\x1b\x1b\x1b\x1b\n\xff\xff\xff\xff\xff\xff\xff\xff\nAbcdefgh\n\n' +
        (b'32767 32767 32767 32767 32767 32767 32767\n' + b'32767 32767\n' * 2 + strikes + b'\n' * 6 + b'#\n') * 3)
    put('tied.txt', b'4\n\x1b\x1b\x1b\x1b\x1b\x1b\x1b\x1b\n\xc2\x80\xc2\x80\xc2\x80\xc2\x80\n\n\n' + (strikes * 4 + b'#\n') * 3)
    put('empty-names.txt', b'4\n\n\n\n\n' + (b'\n' * 12 + b'#\n') * 3)
    put('long-names.txt', b'2\nMargaret\nKimberly\n' + (strikes * 2 + b'#\n') * 3)
    put('east-asian.txt', '3\n李小\n한국\n\u3000\u3000\n'.encode() + (strikes * 3 + b'#\n') * 3)
    # (Windows passes the arguments in its own code page, which holds no 龍.)
    title = 'Club night of the Eastside Lanes three-ball league, Friday 20 December, ' * 3
    title += '' if emulator else '龍' * 50
    rc, out, err = run(['--sheet', '--title', title, 'wide.txt', 'tied.txt', 'empty-names.txt',
                        'long-names.txt', 'east-asian.txt'])
    shown = out.replace(b'\r\n', b'\n').decode('utf-8')
    sheets = []
    for part in shown.split('\nmatch 0\n')[1:]:
        lines = part.splitlines()
        end = next(i for i, l in enumerate(lines) if l.startswith('tournament winner: '))
        while end + 1 < len(lines) and lines[end + 1].startswith('    '):
            end += 1
        sheets += lines[:end + 1]
    heading = shown.split('\n\n', 1)[0].splitlines()

    def columns(line):
        return sum(0 if unicodedata.combining(c) else 2 if unicodedata.east_asian_width(c) in 'WF' else 1
                   for c in line)
    expect('sheets in 80 columns', rc == 1 and len(sheets) > 180 and max(map(columns, sheets)) < 80 and
           'winner of match 0: player 1\n    (a tie at 0 with player 2, player 3 and player 4; '
           'skorvel names the first)\n' in shown and
           'winner of match 0: Margaret\n    (a tie at 300 with Kimberly; skorvel names the first)\n' in shown,
           '%r' % [l for l in sheets if columns(l) >= 80])
    expect('the title wrapped in 80 columns', len(heading) >= 4 and max(map(columns, heading)) < 80 and
           ' '.join(heading[:-1]).replace('龍 ', '龍') == title and heading[-1] == '=' * 79,
           '%r' % heading)
    rc, out, err = run(['--sheet', '--title', 'Club night', 'long-names.txt'])
    expect('the title over the sheets', out.startswith(text(b'Club night\n==========\n\nlong-names.txt:10: warning: ')))
    for argv, why in ((['--title', 'x', 'two.txt'], b'--title is the heading of --html or --sheet'),
                      (['--html', '--title'], b'a TEXT must follow --title')):
        rc, out, err = run(argv)
        expect('wrong: %s' % ' '.join(argv), rc == 2 and out == b'' and why in err, '%d %r' % (rc, err))

    # No players: nobody wins, as skorvel names an empty name.
    put('nobody.txt', b'0\n#\n#\n#\n')
    rc, out, err = run(['--sheet', 'nobody.txt'])
    expect('no players: nobody wins', rc == 0 and text(
        b'winner of match 0: nobody (there are no players; skorvel names an empty name)\n') in out and text(
        b'tournament winner: nobody (there are no players; skorvel names an empty name)\n') in out)

    # The command line: usage errors, help and version.
    put('two.txt', EXAMPLE)
    rc, out, err = run([])
    expect('no-file', rc == 2 and out == b'' and b'no FILE given' in err and b'usage:' in err)
    rc, out, err = run(['--frobnicate', 'two.txt'])
    expect('unknown-option', rc == 2 and out == b'' and b'unknown option: --frobnicate' in err)
    rc, out, err = run(['--json', '--csv', 'two.txt'])
    expect('two-formats', rc == 2 and out == b'')
    rc, out, err = run(['--help'])
    expect('help', rc == 0 and out.startswith(text(b'usage: skorvel-check [--strict] [--sheet | --json | --csv | --html] [--title TEXT] FILE...\n')))
    rc, out, err = run(['--version'])
    expect('version', rc == 0 and re.fullmatch(rb'skorvel-check \d+\.\d+\.\d+\r?\n', out) is not None)
    if os.path.exists('/dev/full'):
        for opt in ('--help', '--version'):
            with open('/dev/full', 'wb') as full:
                p = subprocess.run(emulator + checker + [opt], cwd=tmp, stdin=null, stdout=full,
                                   stderr=subprocess.PIPE, timeout=120)
            expect('%s on a full disk: status 2, said' % opt, p.returncode == 2 and p.stderr.replace(b'\r\n', b'\n')
                   == b'skorvel-check: standard output: No space left on device\n', '%d %r' % (p.returncode, p.stderr))
    # The command line byte for byte: the help, the options in their order,
    # --title's TEXT after an = or as the next argument whatever it holds,
    # and -- before a FILE that begins with -.
    helptext = read('e2e', 'check-help.out')
    usage = helptext[:helptext.index(b'\nChecks') + 1]
    put('-dash.txt', EXAMPLE)
    rc, sheet, _ = run(['--sheet', 'two.txt'])
    sheet = sheet.replace(b'\r\n', b'\n')
    clubsheet = b'Club\n====\n\n' + sheet
    for name, argv, status, want, says in (
            ('--help', ['--help'], 0, helptext, b''),
            ('--help before an unknown option', ['--help', '--frob'], 0, helptext, b''),
            ('an unknown option before --help', ['--frob', '--help'], 2, b'',
             b'skorvel-check: unknown option: --frob\n' + usage),
            ('a single dash option', ['-x', 'two.txt'], 2, b'', b'skorvel-check: unknown option: -x\n' + usage),
            ('--strict=1', ['--strict=1', 'two.txt'], 2, b'', b'skorvel-check: unknown option: --strict=1\n' + usage),
            ('--help=1', ['--help=1'], 2, b'', b'skorvel-check: unknown option: --help=1\n' + usage),
            ('--title without its TEXT', ['--sheet', '--title'], 2, b'',
             b'skorvel-check: a TEXT must follow --title\n' + usage),
            ('two formats', ['--json', '--csv', 'two.txt'], 2, b'',
             b'skorvel-check: one output format at a time: --csv\n' + usage),
            ('--title=TEXT', ['--sheet', '--title=Club', 'two.txt'], 0, clubsheet, b''),
            ('--title TEXT', ['--sheet', '--title', 'Club', 'two.txt'], 0, clubsheet, b''),
            ('--title after the FILE, one format twice', ['--sheet', 'two.txt', '--sheet', '--title', 'Club'], 0,
             clubsheet, b''),
            ('--title takes an option\'s name as its TEXT', ['--title', '--html', 'two.txt'], 2, b'',
             b'skorvel-check: --title is the heading of --html or --sheet\n' + usage),
            ('-- before a FILE that begins with -', ['--sheet', '--', '-dash.txt'], 0,
             sheet.replace(b'two.txt', b'-dash.txt'), b''),
            ('an option after --', ['two.txt', '--', '--json'], 2, None,
             b'skorvel-check: --json: No such file or directory\n'),
            ('no FILE', ['--strict'], 2, b'', b'skorvel-check: no FILE given\n' + usage)):
        rc, out, err = run(argv)
        expect('command line byte for byte: %s, status %d' % (name, status),
               rc == status and (want is None or out == text(want)) and err == text(says),
               '%d %r %r' % (rc, out[:80], err))
    # A standard stream closed: status 2 in every format, the output
    # nowhere else. Wine puts a file of its own on a closed descriptor
    # before the program starts, so this runs natively alone.
    for fmt in ([], ['--sheet'], ['--json'], ['--csv'], ['--html']) if not emulator else ():
        for fd in (1, 2):
            p = subprocess.run(checker + fmt + ['two.txt'], cwd=tmp, stdin=null, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=120, preexec_fn=lambda: os.close(fd))
            expect('%s closed%s: status 2, nothing written' % (('standard output', 'standard error')[fd - 1],
                                                              ''.join(' ' + f for f in fmt)),
                   p.returncode == 2 and p.stdout == b'' and p.stderr == (
                       b'skorvel-check: standard output: Bad file descriptor\n' if fd == 1 else b''),
                   '%d %r' % (p.returncode, p.stderr))
    put('-dash.txt', EXAMPLE)
    rc, out, err = run(['--', '-dash.txt'])
    expect('double-dash', rc == 0 and out.startswith(b'-dash.txt: 0 errors'))

    # Status: 2 for a file that cannot be read, before 1, and the rest still checked.
    put('bad.txt', swap(b'10 7 5 9', b'X 7 5 9'))
    os.mkdir(os.path.join(tmp, 'folder'))
    rc, out, err = run(['missing.txt', 'bad.txt', 'folder', 'two.txt'])
    expect('status-2-first', rc == 2 and b'missing.txt: ' in err and b'folder: ' in err and
           b'bad.txt: 1 error' in out and b'two.txt: 0 errors' in out, '%d %r %r' % (rc, out, err))
    rc, out, err = run(['bad.txt', 'two.txt'])
    expect('status-1', rc == 1)
    rc, out, err = run(['--html', 'missing.txt', 'two.txt', 'bad.txt'])
    expect('html', rc == 2 and out.startswith(b'<!DOCTYPE html>\n') and out.endswith(b'</html>\n') and
           out.count(b'<section') == 3 and b'missing.txt</h2>\n<div class="banner" role="alert"><p><strong>Not ready to post:</strong> this file cannot be read: ' in out and
           b'<title>Results: missing.txt and 2 more</title>' in out and b'missing.txt: ' in err and
           out.count(b'<html') == 1, '%d %r' % (rc, err))
    # The page's headings: a file alone under a title has none but the
    # title; otherwise each file is named without its folders, which the
    # page has no business telling.
    os.makedirs(os.path.join(tmp, 'club', 'nights'), exist_ok=True)
    put(os.path.join('club', 'nights', 'one.txt'), read('..', 'examples', 'one-player.txt'))
    put(os.path.join('club', 'two.txt'), EXAMPLE)
    for what, argv, heads, title in (
            ('one file, a title', ['--title', 'Club night', 'club/nights/one.txt'], [], 'Club night'),
            ('one file', ['club/nights/one.txt'], ['one.txt'], 'Results: one.txt'),
            ('two files, a title', ['--title', 'Club night', 'club/nights/one.txt',
                                    '../' + os.path.basename(tmp) + '/club/two.txt'], ['one.txt', 'two.txt'],
             'Club night'),
            ('three files, one unread', ['club/nights/one.txt', 'club/two.txt', 'club/gone.txt'],
             ['one.txt', 'two.txt', 'gone.txt'], 'Results: one.txt and 2 more')):
        rc, page, err = run(['--html'] + argv)
        got = re.findall(rb'<section[^>]*>\n(?:<h2 id="file\d">([^<]*)</h2>\n)?', page)
        ok = (got == [h.encode() for h in heads] if heads else got == [b''] and b'<h2' not in page and
              b'<h1>Club night</h1>\n<section>\n<div class="standing"><h3 id="file1standings">' in page)
        expect('page headings: %s' % what, ok and b'club/' not in page and
               b'<title>%s</title>' % title.encode() in page, '%r' % got)

    # The legend names the marks that the sheets show, and only those.
    put('strikes.txt', b'1\nMorgan\n' + STRIKES + b'10 10 10 10 10 10 10 10 10 10 10 10\n\n\n#\n')
    put('open.txt', b'1\nMorgan\n' + b'1 1 1 1 1 1 1 1 1 1\n' * 3 + b'#\n' + (b'\n\n\n#\n') * 2)
    put('over.txt', b'1\nMorgan\n11 10 10 10 10 10 10 10 10 10 10 10\n\n\n#\n' + b'\n\n\n#\n' * 2)
    put('nobody.txt', b'0\n#\n#\n#\n')
    rest = 'Under each frame the running total. Points and winners are skorvel\'s.'
    for name, legend in (
            ('two.txt', 'Marks: X a strike, / a spare, T a ten (three balls that take all ten pins), - a ball that '
                        'took no pins. ' + rest),
            ('strikes.txt', 'Marks: X a strike. ' + rest),
            ('open.txt', rest),
            ('over.txt', 'Marks: X a strike, ! no frame: its balls take more pins than stand (? a ball of more '
                         'than 9). ' + rest),
            ('mistakes.txt', 'Marks: X a strike, / a spare, T a ten (three balls that take all ten pins), - a ball '
                             'that took no pins, ! no frame: its balls take more pins than stand. ' + rest),
            ('nobody.txt', None)):
        rc, page, err = run(['--html', name])
        got = re.findall(rb'<p class="legend">(M[^<]*|U[^<]*)</p>', page)
        expect('page legend: %s' % name, got == ([legend.encode()] if legend else []), '%r' % got)

    rc, out, err = run(['--json', 'missing.txt', 'two.txt'])
    objs = [json.loads(l) for l in out.splitlines()]
    expect('json-lines', rc == 2 and len(objs) == 2 and objs[0]['outcome'] == 'File Init Error:Fatal !!' and
           objs[1]['tournament_winner'] == 'Bravo' and [p['total'] for p in objs[1]['players']] == [418, 487])

    # Names made of hostile bytes: JSON keeps every character, CSV opens as
    # text, and a byte that is not UTF-8 is U+FFFD in both, never another
    # letter.
    hostile = [b'=1+2', b'"a,b"', b'\xff\xfeX', 'Jörg'.encode(), b'@x\tz']
    names = b''.join(n + b'\n' for n in hostile[:4])
    put('hostile.txt', b'4\n' + names + (b'\n' * 12 + b'#\n') * 3)
    rc, out, err = run(['--json', 'hostile.txt'])
    got = [p['name'] for p in json.loads(out)['players']]
    want = ['=1+2', '"a,b"', '\ufffd\ufffdX', 'Jörg']
    expect('json-names', got == want, '%r' % got)
    rc, out, err = run(['--csv', 'hostile.txt', 'two.txt'])
    rows = list(csv.reader(io.StringIO(out.decode('utf-8'), newline='')))
    expect('csv', rows[0][:4] == ['file', 'match', 'player', 'frame 1'] and len(rows) == 1 + 12 + 6 and
           [r[2] for r in rows[1:5]] == ["'=1+2", '"a,b"', '\ufffd\ufffdX', 'Jörg'] and
           rows[13] == ['two.txt', '0', 'Alpha', '20', '15', '8', '10', '20', '28', '19', '9', '9', '19', '157'] and
           out.count(b'\r\n') == 19 and err.count(b'no balls at all') == 12, '%r %r' % (rows[:6], err))
    # The byte C3 is not the letter Ã (C3 83), which Latin-1 would make of
    # it, nor is a file named by bytes FF FE the file ÿþ. Two names that
    # differ only in such a byte are alike in the JSON and the CSV, and
    # told apart by their warnings, each of which names its byte.
    latin = b'4\n\xc3\n\xc3\x83\nA\xc3\nA\xc4\n' + (b'\n' * 12 + b'#\n') * 3
    odd = 'latin.txt' if emulator else os.fsdecode(b'\xff\xfe.txt')
    put(odd, latin)
    rc, out, err = run(['--json', odd])
    obj = json.loads(out)
    said = [(d['line'], d['column'], d['message']) for d in obj['diagnostics'] if 'UTF-8' in d['message']]
    expect('json: bytes not UTF-8 as U+FFFD, a name and a file name; the warnings tell the names apart',
           [p['name'] for p in obj['players']] == ['\ufffd', 'Ã', 'A\ufffd', 'A\ufffd'] and
           obj['file'] == ('latin.txt' if emulator else '\ufffd\ufffd.txt') and said == [
               (2, 1, "player 1's name holds the byte \\xc3, which is not UTF-8: the JSON and the CSV show it as "
                      "U+FFFD, as they show every such byte"),
               (4, 2, "player 3's name holds the byte \\xc3, which is not UTF-8: the JSON and the CSV show it as "
                      "U+FFFD, as they show every such byte"),
               (5, 2, "player 4's name holds the byte \\xc4, which is not UTF-8: the JSON and the CSV show it as "
                      "U+FFFD, as they show every such byte")], '%r %r' % (obj['file'], said))
    rc, out, err = run(['--csv', odd])
    name = b'latin.txt' if emulator else b'\xef\xbf\xbd\xef\xbf\xbd.txt'
    expect('csv: bytes not UTF-8 as U+FFFD, a name and a file name', out.split(b'\r\n')[1:5] == [
        b'"%s",0,"%s",0,0,0,0,0,0,0,0,0,0,0' % (name, n) for n in
        (b'\xef\xbf\xbd', b'\xc3\x83', b'A\xef\xbf\xbd', b'A\xef\xbf\xbd')], '%r' % out[:300])

    # The average is the pinfall over the games bowled, the fraction dropped,
    # on the page and on the sheets, also where the pinfall has wrapped below
    # 0. A game not bowled (a match missed, its three lines empty) shows as
    # not bowled, and a player who bowled none has no average; the pinfall
    # and the places stay skorvel's. Each row: the place, the name, the three
    # games (None not bowled), the pinfall and the average (None for none).
    missed = EXAMPLE.split(b'\n')
    at = missed.index(b'6 7 10 8 5 9 4 10 3 7')  # Alpha's game of match 1
    missed[at:at + 3] = [b''] * 3
    put('missed.txt', b'\n'.join(missed))
    put('wrapped.txt', b'1\nWrap\n' + b'30000\n0\n0\n#\n' * 2 + b'\n\n\n#\n')
    put('absent.txt', b'2\nAlpha\nBravo\n' + (b'\n' * 3 + b'9\n\n\n#\n') * 3)
    for name, rows in (
            ('two.txt', [(1, 'Bravo', [125, 215, 147], 487, 162), (2, 'Alpha', [157, 128, 133], 418, 139)]),
            ('missed.txt', [(1, 'Bravo', [125, 215, 147], 487, 162), (2, 'Alpha', [157, None, 133], 290, 145)]),
            ('wrapped.txt', [(1, 'Wrap', [30000, 30000, None], -5536, -2768)]),
            ('absent.txt', [(1, 'Bravo', [9, 9, 9], 27, 9), (2, 'Alpha', [None] * 3, 0, None)])):
        dash = any(None in games for _, _, games, _, _ in rows)
        sheet = ''.join('%2d   %-12s' % (place, who) + ''.join(' %8s' % ('-' if g is None else g) for g in games) +
                        ' %8d %8s\n' % (pins, '-' if avg is None else avg) for place, who, games, pins, avg in rows)
        sheet = ('\nstandings          match 0  match 1  match 2  pinfall  average\n' + sheet +
                 ('- a game not bowled, which the average leaves out\n' if dash else '') + '\nwinner of match 0: ')
        cell = '<td>&ndash;<span class="sr"> not bowled</span></td>'
        page = ''.join('<tr%s><td>%d</td><th class="who" scope="row">%s</th>' % (' class="won"' * (place == 1), place, who) +
                       ''.join(cell if g is None else '<td>%d</td>' % g for g in games) +
                       '<td>%d</td><td>%s</td></tr>\n' % (pins, '&ndash;' if avg is None else avg)
                       for place, who, games, pins, avg in rows)
        page = '<tbody>\n' + page + '</tbody></table>\n' + (
            '<p class="legend">&ndash; a game not bowled, which the average leaves out.</p>\n' if dash else '') + \
            '<ul class="winners">'
        _, html_out, _ = run(['--html', name])
        _, sheet_out, _ = run(['--sheet', name])
        expect('average of %s on the page and the sheets' % name, text(sheet.encode()) in sheet_out and
               page.encode() in html_out, '%s\n%s' % (sheet_out.decode('utf-8', 'replace')[-700:],
                                                      html_out.decode('utf-8', 'replace')[-3000:-2000]))

    # Every character that a spreadsheet takes as the start of a formula,
    # at the start of a name or of the file's name, opens as text.
    guard = [b'+1', b'-1', b'@SUM(A1)', b'\tx']
    formula = b'4\n' + b''.join(n + b'\n' for n in guard) + (b'\n' * 12 + b'#\n') * 3
    files = ['=sum.txt'] + (['\rcr.txt'] if not emulator else [])  # a carriage return in a name where it can be
    for f in files:
        put(f, formula)
    rc, out, err = run(['--csv'] + files)
    rows = list(csv.reader(io.StringIO(out.decode('utf-8'), newline='')))
    expect('csv: a formula opens as text', len(rows) == 1 + 12 * len(files) and
           [r[2] for r in rows[1:5]] == ["'+1", "'-1", "'@SUM(A1)", "'\tx"] and
           sorted(set(r[0] for r in rows[1:])) == sorted("'" + f for f in files), '%r' % rows[:6])

    # A file name as it stands, a backslash too, in every format.
    if not emulator:
        put('a\\b.txt', swap(b'10 7 5 9', b'X 7 5 9'))
        rc, out, err = run(['a\\b.txt'])
        _, page, _ = run(['--html', 'a\\b.txt'])
        _, js, _ = run(['--json', 'a\\b.txt'])
        expect('file name with a backslash', rc == 1 and out.startswith(b'a\\b.txt:4:1: error: ') and
               b'\na\\b.txt: 1 error, 0 warnings; ' in out and b'<h2 id="file1">a\\b.txt</h2>' in page and
               json.loads(js)['file'] == 'a\\b.txt', '%r' % out)
        rc, out, err = run(['a\\b\x1b.txt'])
        expect('a file that cannot be read, named as given', rc == 2 and
               err.startswith(b'skorvel-check: a\\b\\x1b.txt: '), '%r' % err)

    # On a terminal each diagnostic is followed by its line, shown as the
    # messages show it, and a caret under the character at its column.
    if hasattr(os, 'openpty') and not emulator:
        put('utf8.txt', swap(b'Alpha\n', '\tJörg Ka\n'.encode()))
        put('wide.txt', swap(b'Alpha\n', '李小龍李\n'.encode()))

        def terminal(argv):
            return onterminal(checker + argv, tmp, 'stdout')
        rc, shown = terminal(['mistakes.txt'])
        expect('carets-on-a-terminal', rc == 1 and
               b'\r\n   14 | X 9 10 8 10 10 7 10 9 10 10 8\r\n      | ^\r\n' in shown and
               b'   13 | 1 0 0\\t1 0 1\r\n      |     ^\r\n' in shown, repr(shown))
        rc, shown = terminal(['utf8.txt', 'wide.txt'])
        expect('carets under UTF-8 and double-width letters', rc == 1 and
               '\r\n    2 | \\tJörg Ka\r\n      |         ^\r\n'.encode() in shown and
               '\r\n    2 | 李小龍李\r\n      |     ^\r\n'.encode() in shown, shown.decode('utf-8', 'replace'))

    print('%d passed, %d failed' % (len(ran) - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
