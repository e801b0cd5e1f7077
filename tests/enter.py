#!/usr/bin/env python3
"""Runs the built skorvel-enter on whole sheets files: the shipped examples
converted to their score files byte for byte; every kind of mistake on its
line and column with its status; -o, standard input, the command line;
generated tournaments, whole and unfinished, whose score files skorvel
scores as the games were bowled; and --from on generated score files that
skorvel-check passes, converted back.

usage: enter.py [--crlf] ENTER SKORVEL CHECKER [EMULATOR ...]

--crlf: the programs' text output (skorvel's report, the diagnostics)
ends its lines with CR LF; the score file and the sheets file never do.
"""
import os
import random
import re
import resource
import signal
import subprocess
import sys
import tempfile

import tournaments as tn
from fixtures import done, expect, onterminal, read

args = sys.argv[1:]
CRLF = args[:1] == ['--crlf']
if CRLF:
    args = args[1:]
ENTER, SKORVEL, CHECKER = [os.path.abspath(a) for a in args[:3]]
EMULATOR = args[3:]
TMP = tempfile.mkdtemp()
HERE = os.path.dirname(os.path.abspath(__file__))
E, W = 'error', 'warning'
DIAG = re.compile(rb'^(.*?):(\d+):(?:(\d+):)? (error|warning|note): (.*)$')


def run(argv, prog=ENTER, stdin=None, stdout=subprocess.PIPE, shut=None):
    """Status, standard output and standard error of one run, with the
    descriptor shut closed."""
    with open(os.devnull, 'rb') as null:
        p = subprocess.run(EMULATOR + [prog] + argv, cwd=TMP, stdin=stdin or null, stdout=stdout,
                           stderr=subprocess.PIPE, timeout=120,
                           preexec_fn=None if shut is None else lambda: os.close(shut))
    return p.returncode, p.stdout, p.stderr.replace(b'\r\n', b'\n')


def put(name, data):
    path = os.path.join(TMP, name)
    with open(path, 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode())
    return path


def diags(err):
    """The diagnostics as (line, column or None, severity), and their texts."""
    found, texts = [], []
    for line in err.splitlines():
        m = DIAG.match(line)
        if m:
            found.append((int(m.group(2)), int(m.group(3)) if m.group(3) else None, m.group(4).decode()))
            texts.append(m.group(5).decode('utf-8', 'replace'))
    return found, texts


def report(data):
    """skorvel's report of a score file, CR LF made LF."""
    path = put('scored.txt', data)
    rc, out, _ = run([path], prog=SKORVEL)
    return rc, out.replace(b'\r\n', b'\n')


# The shipped examples: each sheets file gives its score file byte for byte.
for name in ('one-player', 'two-players', 'four-players'):
    rc, out, err = run([os.path.join(HERE, '..', 'examples', name + '.sheets')])
    expect('examples/%s.sheets gives examples/%s.txt' % (name, name),
           rc == 0 and out == read('..', 'examples', name + '.txt') and err == b'', '%d %r' % (rc, err))

HEAD = 'Alpha\nBravo\n\nmatch 0\n'
A0 = 'Alpha: X 7/ 53T X X 621 -/ 9-- X X72 = 172\n'
B0 = 'Bravo: 8/ 333 X -54 711 9/ 62- X 54- 6/8 = 125\n'
REST = '\nmatch 1\n' + A0 + B0 + '\nmatch 2\n' + A0 + B0


def tourn(a0=A0, b0=B0, head=HEAD, rest=REST):
    return head + a0 + b0 + rest


# name, sheets text, status, diagnostics (line, column, severity), and a text
# one of them holds, or a list of their whole texts in the order of the file
CASES = [
    ('whole', tourn(), 0, [], None),
    ('liberal-forms', tourn(a0='Alpha: x 73 532 X x 621 0/ 900 X x72 = 172\n'), 0, [], None),
    ('crlf-and-bom', '\ufeff' + tourn().replace('\n', '\r\n'), 0, [], None),
    # The mark is no text of the first line, and no byte of its 512.
    ('bom-then-512-bytes', '\ufeff#' + 'x' * 511 + '\n' + tourn(), 0, [], None),
    ('blanks-and-comments', tourn(a0='  # a comment\n\tAlpha :  X\t7/  53T X X 621 -/ 9-- X X72=172  \n'), 0, [], None),
    ('lines-in-any-order', tourn(a0=B0, b0=A0), 0, [], None),
    ('unfinished', tourn(a0='Alpha: X 7/ 53T X 6 = 67\n'), 0, [(5, None, W)], 'stops before frame 5\'s second ball'),
    # A game with no balls, one not bowled, has nothing that a total could check.
    ('no-balls', tourn(a0='Alpha:\n'), 0, [(5, None, W)], ['match 0, Alpha: the game has no balls: skorvel scores it 0']),
    ('no-balls-then-no-total', tourn(a0='Alpha:\n', b0=B0[:-7] + '\n'), 0, [(5, None, W), (6, None, W)],
     ['match 0, Alpha: the game has no balls: skorvel scores it 0',
      '1 game has no total; the totals on the sheet catch a ball typed wrong']),
    # A total with no ball: the balls make 0, and the list of running totals
    # holds frame 1's, the first frame, as for a game whose last ball is there.
    ('no-balls-with-a-total', tourn(a0='Alpha: = 5\n'), 1, [(5, None, W), (5, 10, E)],
     ['match 0, Alpha: the game has no balls: skorvel scores it 0',
      'match 0, Alpha: the sheet\'s total is 5, but the balls as typed make 0; their running totals, frame by frame: '
      '0 (the commonest cause is one ball typed wrong)']),
    ('no-total', tourn(a0='Alpha: X 7/ 53T X X 621 -/ 9-- X X72\n'), 0, [(5, None, W)], '1 game has no total'),
    ('two-without-total', tourn(a0=A0[:-7] + '\n', b0=B0[:-7] + '\n'), 0, [(5, None, W)], '2 games have no total'),
    ('total-wrong', tourn(a0=A0.replace('172', '162')), 1, [(5, 40, E)],
     'the sheet\'s total is 162, but the balls as typed make 172; their running totals, frame by frame: '
     '20 35 45 71 89 98 117 126 153 172'),
    ('total-no-number', tourn(a0=A0.replace('172', '17x')), 1, [(5, 40, E)], 'the total "17x" is no number'),
    ('total-empty', tourn(a0=A0.replace('= 172', '=')), 1, [(5, 39, E)], 'no total after the ='),
    ('no-mark', tourn(a0=A0.replace('53T', '5?T')), 1, [(5, 14, E)], 'frame 3: "?" is no mark'),
    # A byte that is no mark is named so wherever it stands, the box's shape aside.
    ('no-mark-after-strike', tourn(a0=A0.replace('X 7/', 'X? 7/')), 1, [(5, 9, E)],
     ['match 0, Alpha, frame 1: "?" is no mark: a ball is X, /, T, -, or 0 to 9']),
    ('no-mark-after-spare', tourn(a0=A0.replace('7/', '7/l')), 1, [(5, 12, E)],
     ['match 0, Alpha, frame 2: "l" is no mark: a ball is X, /, T, -, or 0 to 9']),
    ('no-mark-after-whole-tenth', tourn(a0=A0.replace('X72', 'X72l')), 1, [(5, 37, E)],
     ['match 0, Alpha, frame 10: "l" is no mark: a ball is X, /, T, -, or 0 to 9']),
    ('no-mark-after-refused-ball', tourn(a0=A0.replace('X 7/', 'XXl 7/')), 1, [(5, 10, E)],
     ['match 0, Alpha, frame 1: "l" is no mark: a ball is X, /, T, -, or 0 to 9']),
    ('too-many-pins', tourn(a0=A0.replace('621', '85')), 1, [(5, 22, E)], 'match 0, Alpha, frame 6: only 2 pins stand'),
    ('ball-after-strike', tourn(a0=A0.replace('X 7/', 'X5 7/')), 1, [(5, 9, E)], 'frame 1 is a strike'),
    ('third-after-spare', tourn(a0=A0.replace('7/', '7/3')), 1, [(5, 12, E)], 'frame 2 is a spare'),
    ('slash-first', tourn(a0=A0.replace('-/', '/4')), 1, [(5, 25, E)], 'frame 7: a / needs a ball before it'),
    ('T-second', tourn(a0=A0.replace('-/', '-T')), 1, [(5, 26, E)], 'frame 7: T is the third ball'),
    ('X-second', tourn(a0=A0.replace('-/', '-X')), 1, [(5, 26, E)], 'frame 7: X is a strike'),
    # After the tenth frame's spare the bonus ball is at pins set up again, where no T stands.
    *[('T-after-tenth-spare-' + tag, tourn(a0='Alpha: X X X X X X X X X %s = 270\n' % box), 1, [(5, 28, E)],
       ['match 0, Alpha, frame 10: after the spare the pins are set up again, so this ball is X, - or a digit; '
        'T is the third ball that takes the rest of the pins']) for tag, box in (('slash', '5/T'), ('digit', '55T'))],
    ('tenth-whole', tourn(a0=A0.replace('X72', 'X721')), 1, [(5, 37, E)], 'frame 10 is whole'),
    ('tenth-bonus-over', tourn(a0=A0.replace('X72', 'X78')), 1, [(5, 36, E)], 'frame 10: only 3 pins stand'),
    # A strike typed 10 is one error, and the boxes after it stay in their frames.
    ('ten-for-strike', tourn(a0=A0.replace('Alpha: X', 'Alpha: 10')), 1, [(5, 8, E)],
     ['match 0, Alpha, frame 1: a strike is written X, not 10, which reads as a 1 and a miss; write X']),
    ('ten-for-strike-tenth', tourn(a0=A0.replace('X72', '1072')), 1, [(5, 34, E)],
     ['match 0, Alpha, frame 10: a strike is written X, not 10, which reads as a 1 and a miss; write X72']),
    # and in the last box of an unfinished game, where it stops short.
    ('ten-last-box-tenth', tourn(a0='Alpha: X X X X X X X X X 10X = 290\n'), 1, [(5, 26, E)],
     ['match 0, Alpha, frame 10: a strike is written X, not 10, which reads as a 1 and a miss; write XX']),
    ('nine-boxes', tourn(a0='Alpha: X 7/ 53T X X 621 -/ 9-- X\n'), 0, [(5, None, W), (5, None, W)],
     ['match 0, Alpha: the game is unfinished: it stops before frame 10\'s first ball; skorvel scores the balls '
      'there are', '1 game has no total; the totals on the sheet catch a ball typed wrong']),
    ('ten-last-box', tourn(a0='Alpha: X 7/ 10 = 32\n'), 0, [(5, None, W)],
     ['match 0, Alpha: the game is unfinished: it stops before frame 3\'s third ball; skorvel scores the balls there are']),
    ('eleven-boxes', tourn(a0=A0.replace('X72', 'X 7 2')), 1, [(5, 36, E)], 'an eleventh box'),
    ('short-box', tourn(a0=A0.replace('7/', '7 /')), 1, [(5, 10, E)], 'nothing between them: 7/, not 7 /'),
    # An eleventh box is its one error: the total it may be is no total missing besides.
    ('total-without-equals', tourn(a0=A0.replace('= ', '')), 1, [(5, 38, E)],
     ['match 0, Alpha: an eleventh box, 172: the total without an = before it? Write it "= 172"']),
    ('eleven-boxes-no-total', tourn(a0=A0.replace('X72 = 172', 'X 7 2')), 1, [(5, 36, E)],
     ['match 0, Alpha: an eleventh box: a game has ten frames, and the tenth box holds its bonus balls too, with '
      'nothing between its marks (X72)']),
    ('second-game-line', tourn(b0=A0), 1, [(4, None, E), (6, 1, E)], 'a second game line for Alpha; the first is on line 5'),
    ('no-game-line', tourn(b0=''), 1, [(4, None, E)],
     ['match 0 has no game line for Bravo: add it to its block; a game that was not bowled is a game line with no '
      'boxes, Bravo:']),
    ('no-line', tourn(b0='Bravo X 7/\n'), 1, [(4, None, E), (6, 1, E)], 'no game line'),
    ('match-missing', tourn(rest='\nmatch 2\n' + A0 + B0), 1, [(8, None, E), (10, None, E)], 'match 1 is missing'),
    ('match-twice', tourn(rest=REST.replace('match 2', 'match 1')), 1, [(12, None, E), (14, None, E)], 'match 1 again'),
    ('match-3', tourn(rest=REST.replace('match 2', 'match 3')), 1, [(12, None, E), (14, None, E)], 'there is no match 3'),
    # Matches numbered as people count, from 1: one error, and each block read as its match.
    ('matches-from-1', tourn(head=HEAD.replace('match 0', 'match 1'),
                             rest=REST.replace('match 2', 'match 3').replace('match 1', 'match 2')), 1, [(4, None, E)],
     ['the matches are numbered 0 to 2, as skorvel\'s report numbers them ("Winner for match 0"): head these blocks '
      'match 0, match 1 and match 2, not match 1, match 2 and match 3']),
    ('matches-1-2-0', HEAD.replace('match 0', 'match 1') + A0 + B0 + '\nmatch 2\n' + A0 + B0 + '\nmatch 0\n' + A0 + B0,
     1, [(4, None, E), (8, None, E)], ['match %d before match 0: the blocks go in the order match 0, match 1, match 2' % m
                                       for m in (1, 2)]),
    ('match-out-of-order', HEAD.replace('match 0', 'match 1') + A0 + B0 + '\nmatch 0\n' + A0 + B0 + '\nmatch 2\n' + A0 + B0,
     1, [(4, None, E)], 'match 1 before match 0'),
    ('game-before-match', 'Alpha\nBravo\n' + A0 + '\nmatch 0\n' + A0 + B0 + REST, 1, [(3, 1, E)],
     'a game line before the first match heading'),
    ('name-utf8', tourn(head=HEAD.replace('Bravo', 'Jürgen K'), b0=B0.replace('Bravo', 'Jürgen K'),
                        rest=REST.replace('Bravo', 'Jürgen K')), 1, [(2, 1, E)],
     '"Jürgen K" is 9 bytes long (8 letters: in UTF-8 a letter with an accent takes two bytes)'),
    ('five-players', 'A\nB\nC\nD\nE\n' + ''.join('\nmatch %d\n' % m + ''.join('%s: X\n' % n for n in 'ABCDE')
                                                  for m in range(3)), 1, None, 'a fifth player'),
    ('same-name-twice', 'Ann\nAnn\n' + ''.join('\nmatch %d\nAnn: X X X X X X X X X XXX = 300\n'
                                               'Ann: 9/ = 10\n' % m for m in range(3)), 0, None,
     'player 2 has the same name as player 1'),
    ('quoted-names', '""\n" a "\n"#1"\n"match 1"\n' + ''.join(
        '\nmatch %d\n"": X = 10\n" a ": 7/ = 10\n"#1": X = 10\n"match 1": - = 0\n' % m for m in range(3)), 0, None, None),
    *[('near-heading-' + nm.replace(' ', '-').replace(':', ''), tourn(
        head=HEAD.replace('Bravo', nm), b0=B0.replace('Bravo', '"%s"' % nm), rest=REST.replace('Bravo', '"%s"' % nm)),
       0, [(2, 1, W)], ['"%s" is read as a player\'s name, though it looks like a match heading: write the heading '
                        '"match %d", with a blank before the number and nothing after it, or the name in double quotes '
                        'to keep it' % (nm, m)]) for nm, m in (('match0', 0), ('Match 2:', 2))],
    # A name that the file writes in quotes is written so in the messages too, where it reads as a name.
    ('quoted-in-messages', '"match 1"\n"   "\n""\n\nmatch 0\n"match 1": = 0\n"   ": X 7 = 24\n"": %s = 300\n'
     '\nmatch 1\n"match 1": 85 = 0\n"match 1": X = 10\n"": %s = 299\n'
     '\nmatch 2\n"match 1": %s = 300\n"   ": %s = 300\n"": %s = 300\nBob: X\n' % ((' '.join('X' * 9) + ' XXX',) * 5),
     1, [(2, 2, W), (2, 4, W), (3, None, W), (6, None, W), (7, None, W), (10, None, E), (11, 13, E), (12, 1, E),
         (13, 29, E), (19, 1, E)],
     ['player 2\'s name begins with a blank, which skorvel keeps as part of the name though its report does not '
      'show it: take the blank out of the quotes, unless the score file is to keep it',
      'player 2\'s name ends in a blank, which skorvel keeps as part of the name though its report does not show '
      'it: take the blank out of the quotes, unless the score file is to keep it',
      'player 3 has no name: the report shows an empty name (write the name between the quotes, if the player has one)',
      'match 0, "match 1": the game has no balls: skorvel scores it 0',
      'match 0, "   ": the game is unfinished: it stops before frame 2\'s second ball; skorvel scores the balls there are',
      'match 1 has no game line for "   ": add it to its block; a game that was not bowled is a game line with no '
      'boxes, "   ":',
      'match 1, "match 1", frame 1: only 2 pins stand',
      'match 1: a second game line for "match 1"; the first is on line 11',
      'match 1, "": the sheet\'s total is 299, but the balls as typed make 300; their running totals, frame by frame: '
      '30 60 90 120 150 180 210 240 270 300 (the commonest cause is one ball typed wrong)',
      '"Bob" is not in the roster ("match 1", "   ", "")']),
    # What skorvel's report shows otherwise than the roster holds it, as the checker warns of it in the score file.
    ('names-that-look-otherwise', 'Al\n" Al"\n\"\"\"Bo \"\nC\x01y\n' + ''.join(
        '\nmatch %d\n' % m + ''.join(n + ': 9-- 9-- 9-- 9-- 9-- 9-- 9-- 9-- 9-- 9-- = 90\n'
                                   for n in ('Al', '" Al"', '\"\"\"Bo \"', 'C\x01y')) for m in range(3)), 0,
     [(2, None, W), (2, 2, W), (3, 6, W), (4, 2, W)],
     ['player 2\'s name is player 1\'s, "Al", but for blanks at its ends: skorvel\'s report cannot tell them apart; '
      'write the two names so that they differ in a letter, such as an initial',
      'player 2\'s name begins with a blank, which skorvel keeps as part of the name though its report does not '
      'show it: take the blank out of the quotes, unless the score file is to keep it',
      'player 3\'s name ends in a blank, which skorvel keeps as part of the name though its report does not show '
      'it: take the blank out of the quotes, unless the score file is to keep it',
      'player 4\'s name holds the control character \\x01, which skorvel\'s report writes to the screen as it is: '
      'take it out of the name']),
    # Two names that differ only in a byte that is not UTF-8, which the
    # checker's JSON and CSV show as U+FFFD: each warned of, naming its byte.
    ('names-alike-but-for-bytes-not-utf8', tourn().replace('Alpha', 'A\udcc3').replace('Bravo', 'A\udcc4').encode(
        'utf-8', 'surrogateescape'), 0, [(1, 2, W), (2, 2, W)],
     ['player %d\'s name holds the byte \\x%s, which is not UTF-8: the JSON and the CSV of skorvel-check show it as '
      'U+FFFD, as they show every such byte; write the name in UTF-8' % (p, b) for p, b in ((1, 'c3'), (2, 'c4'))]),
    # A name that begins with #, in quotes as the sheets file writes it: a
    # name all the same, whose line in the score file looks like a separator.
    ('names-begin-with-hash', '"#a"\n"#b"\n"#c"\n' + ''.join('\nmatch %d\n"#a":\n"#b":\n"#c":\n' % m for m in range(3)),
     0, [(1, 2, W), (2, 2, W), (3, 2, W)] + [(line, None, W) for m in range(3) for line in (6 + 5 * m, 7 + 5 * m, 8 + 5 * m)],
     'player 1\'s name begins with #, so its line in the score file looks like a separator line, though skorvel reads '
     'it as the name: a name that begins with a letter reads as one to a person too'),
    # The same name twice: said on the second player's line.
    ('same-name-twice', tourn(head=HEAD.replace('Bravo', 'Alpha'), b0=B0.replace('Bravo', 'Alpha'),
                              rest=REST.replace('Bravo', 'Alpha')), 0, [(2, None, W)],
     'player 2 has the same name as player 1, "Alpha": in each match the first game line of that name goes to '
     'player 1 and the second to player 2'),
    # The same name twice to the eye, an accent stored one way and the other.
    ('name-accent-stored-apart', tourn(head=HEAD.replace('Bravo', 'Zoe\u0308').replace('Alpha', 'Zo\u00eb'),
                                       a0=A0.replace('Alpha', 'Zo\u00eb'), b0=B0.replace('Bravo', 'Zoe\u0308'),
                                       rest=REST.replace('Alpha', 'Zo\u00eb').replace('Bravo', 'Zoe\u0308')),
     0, [(2, None, W)], ['player 2\'s name is player 1\'s, "Zo\u00eb", but for how a letter with an accent is stored, '
                         'which looks the same: skorvel\'s report cannot tell them apart; write the two names so that '
                         'they differ in a letter, such as an initial']),
    ('no-closing-quote', tourn(head='"Alpha\nBravo\n\nmatch 0\n'), 1, None, 'no closing quote'),
    ('no-players', 'match 0\nmatch 1\nmatch 2\n', 0, [(1, None, W)],
     ['the roster is empty: no name stands before the first match heading, so the score file holds no players and '
      'skorvel\'s report names nobody as a winner; write the players\' names above it, one a line']),
    ('empty-name', tourn(b0=B0.replace('Bravo', '""'), head=HEAD.replace('Bravo', '""'), rest=REST.replace('Bravo', '""')),
     0, [(2, None, W)], ['player 2 has no name: the report shows an empty name (write the name between the quotes, '
                         'if the player has one)']),
    # A file with nothing in it is one error, not three blocks missing.
    *[('empty-file-' + tag, text, 1, [(1, None, E)],
       ['%s: a sheets file holds the roster, the players\' names one a line, then the blocks match 0, match 1 and '
        'match 2, each with a game line for every player' % says])
      for tag, text, says in (('no-bytes', '', 'the file is empty'), ('mark-alone', '\ufeff', 'the file is empty'),
                              ('comments', '# club night\n\n  \n', 'the file holds only comments and empty lines'))],
    ('long-line', tourn(rest='\nmatch 1\n' + 'x' * 600 + '\n'), 1, None, 'far longer than any line'),
    ('ctrl-z-in-name', tourn(head=HEAD.replace('Bravo', 'Br\x1aavo'), b0=B0.replace('Bravo', 'Br\x1aavo'),
                             rest=REST.replace('Bravo', 'Br\x1aavo')), 1, [(2, 3, E)], 'a Ctrl-Z'),
]

for name, text, status, want, says in CASES:
    path = put(name + '.sheets', text)
    rc, out, err = run([name + '.sheets'])
    got, texts = diags(err)
    if isinstance(says, list):
        ok = texts == says
    else:
        ok = says is None or any(says in t for t in texts)
    ok = ok and rc == status and (want is None or got == want)
    ok = ok and (out == b'') == (status != 0) and all(l.startswith(name.encode() + b'.sheets:') for l in err.splitlines())
    expect('%s: status %d' % (name, status), ok,
           'status %d\n  want %r\n  got  %r\n%s' % (rc, want, got, err.decode('utf-8', 'replace')))
    if status == 0 and name != 'no-players':
        rc, rep = report(out)
        expect('%s: skorvel reads its score file' % name, rc == 0 and rep.endswith(b'\n'), repr(rep[-60:]))

# One slip, one error: a game line whose name is not in the roster names
# the player it likely is, and that player's missing game line in the
# block is its note; a roster name too long is one error, and the game
# lines that shorten it are read as that player, each with a note. Each
# row: the diagnostics with their notes, in the order written.
NOTE = 'note'
MEND = 'type the name as in the roster, or copy it from there'
LIST = ('Alpha', 'Bravo')


def off(got, ros, why, says=None):
    """Bravo (or ros, in the roster and the other blocks) typed as got in match 0; says, got as the message
    names it."""
    return (tourn(head=HEAD.replace('Bravo', ros), b0=B0.replace('Bravo', got), rest=REST.replace('Bravo', ros)),
            [(6, 1, E, '"%s" is not in the roster%s; %s' % (says or got, why, MEND)),
             (4, None, NOTE, 'match 0 has no game line for %s: this is likely it' % ros)])


GAME = A0[len('Alpha:'):]
LONG = 'the name "Alphabets" is 9 bytes long, and skorvel reads names of at most 8 bytes'
SHORT = '"%s" here is read as Alphabets, whose name it shortens: shorten the roster\'s name the same way'
SLIPS = [
    ('one-letter-in-place', *off('Brav0', 'Bravo', ': it differs from the roster\'s Bravo in one letter')),
    ('one-letter-left-out', *off('Brvo', 'Bravo', ': it differs from the roster\'s Bravo in one letter')),
    ('one-letter-put-in', *off('Bravvo', 'Bravo', ': it differs from the roster\'s Bravo in one letter')),
    ('accent-left-out', *off('Rene', 'Ren\u00e9e', ': it differs from the roster\'s Ren\u00e9e in one letter')),
    ('other-vowel', *off('J\u00fcrgen', 'J\u00f6rgen', ': it differs from the roster\'s J\u00f6rgen in one letter')),
    ('both-combining', *off('Ju\u0308rgen', 'Jo\u0308rgen', ': it differs from the roster\'s Jo\u0308rgen in one letter')),
    # The roster's ü stored as one letter, the game line's as u and a combining diaeresis.
    ('accent-stored-apart', *off('Ju\u0308rgen', 'J\u00fcrgen', ': it differs from the roster\'s J\u00fcrgen only in a '
                                 'letter with an accent, which may look the same but be stored another way')),
    # Alike but for letter case or blanks at its ends, as namediff tells them.
    ('case', *off('BRAVO', 'Bravo', ': it differs from the roster\'s Bravo only in letter case')),
    ('case-of-one', *off('bravo', 'Bravo', ': it differs from the roster\'s Bravo only in letter case')),
    ('blank-at-end', *off('"Bravo "', 'Bravo', ': it differs from the roster\'s Bravo only in blanks at its ends',
                          'Bravo ')),
    ('case-and-accent', *off('JU\u0308RGEN', 'J\u00fcrgen', ': it differs from the roster\'s J\u00fcrgen only in '
                             'letter case and a letter with an accent, which may look the same but be stored another '
                             'way')),
    # A name far from every roster name: the one player whose game line the block lacks.
    ('the-one-missing', *off('Xavier', 'Bravo', ' (Alpha, Bravo): it is likely Bravo, whose game line match 0 lacks')),
    ('cyrillic', *off('\u041e\u043b\u044f1', '\u0418\u0432\u04301', ' (Alpha, \u0418\u0432\u04301): it is likely '
                      '\u0418\u0432\u04301, whose game line match 0 lacks')),
    ('a-letter-more-and-combining', *off('Jo\u0308\u00e9', 'J\u00f6', ' (Alpha, J\u00f6): it is likely J\u00f6, whose '
                                         'game line match 0 lacks')),
    # Of two roster names a letter off, the one whose game line the block lacks.
    ('nearest-of-two', 'Ann\nAnna\n\nmatch 0\nAnn:%sAnne:%s' % (GAME, GAME) +
     ''.join('\nmatch %d\nAnn:%sAnna:%s' % (m, GAME, GAME) for m in (1, 2)),
     [(6, 1, E, '"Anne" is not in the roster: it differs from the roster\'s Anna in one letter; ' + MEND),
      (4, None, NOTE, 'match 0 has no game line for Anna: this is likely it')]),
    # Two names far off and two game lines missing: nothing tells which is
    # whose, so each is said as it stands.
    ('two-far-off', 'Alpha\nBravo\nCharlie\n\nmatch 0\n' + A0 + 'Xavier:%sYvonne:%s' % (GAME, GAME) +
     ''.join('\nmatch %d\n' % m + A0 + 'Bravo:%sCharlie:%s' % (GAME, GAME) for m in (1, 2)),
     [(5, None, E, 'match 0 has no game line for Bravo: add it to its block; a game that was not bowled is a game '
       'line with no boxes, Bravo:'),
      (5, None, E, 'match 0 has no game line for Charlie: add it to its block; a game that was not bowled is a game '
       'line with no boxes, Charlie:'),
      (7, 1, E, '"Xavier" is not in the roster (Alpha, Bravo, Charlie)'),
      (8, 1, E, '"Yvonne" is not in the roster (Alpha, Bravo, Charlie)')]),
    # A name a letter off a player whose game line is there: said so, and
    # the player that lacks one keeps its own error.
    ('off-a-player-there', tourn(b0=A0.replace('Alpha', 'Alpho')),
     [(4, None, E, 'match 0 has no game line for Bravo: add it to its block; a game that was not bowled is a game '
       'line with no boxes, Bravo:'),
      (6, 1, E, '"Alpho" is not in the roster: it differs from the roster\'s Alpha in one letter; ' + MEND)]),
    # Blocks numbered from 1: the note names the match as its heading does.
    ('from-one', tourn(head=HEAD.replace('match 0', 'match 1'), b0=B0.replace('Bravo', 'Brav0'),
                       rest=REST.replace('match 2', 'match 3').replace('match 1', 'match 2')),
     [(4, None, E, 'the matches are numbered 0 to 2, as skorvel\'s report numbers them ("Winner for match 0"): head '
       'these blocks match 0, match 1 and match 2, not match 1, match 2 and match 3'),
      (6, 1, E, '"Brav0" is not in the roster: it differs from the roster\'s Bravo in one letter; ' + MEND),
      (4, None, NOTE, 'match 1 has no game line for Bravo: this is likely it')]),
    ('name-too-long', tourn(head=HEAD.replace('Alpha', 'Alphabets')),
     [(1, 1, E, LONG), (5, 1, NOTE, SHORT % 'Alpha'), (9, 1, NOTE, SHORT % 'Alpha'), (13, 1, NOTE, SHORT % 'Alpha')]),
    ('name-too-long-cut', tourn(head=HEAD.replace('Alpha', 'Alphabets'), a0=A0.replace('Alpha', 'Alphabet')),
     [(1, 1, E, LONG), (5, 1, NOTE, SHORT % 'Alphabet'), (9, 1, NOTE, SHORT % 'Alpha'),
      (13, 1, NOTE, SHORT % 'Alpha')]),
    ('name-too-long-throughout', tourn(head=HEAD.replace('Alpha', 'Alphabets'), a0=A0.replace('Alpha', 'Alphabets'),
                                       rest=REST.replace('Alpha', 'Alphabets')), [(1, 1, E, LONG)]),
]

for name, text, want in SLIPS:
    put(name + '.sheets', text)
    rc, out, err = run([name + '.sheets'])
    found, texts = diags(err)
    got = [f + (t,) for f, t in zip(found, texts)]
    errors = sum(1 for w in want if w[2] == E)
    ok = rc == 1 and out == b'' and got == want and err.endswith(
        ('%s.sheets: %d error%s, 0 warnings: no score file is written\n' % (name, errors, 's' * (errors != 1))).encode())
    expect('one slip: %s' % name, ok, '\n  want %r\n  got  %r\n%s' % (want, got, err.decode('utf-8', 'replace')))

# The kind of file: a score file given for a sheets file is one error that
# says so and how to check it, with a slip in it too; a sheets file with
# slips, even one whose first name is a number, keeps its diagnostics.
def scorefile(check):
    return ('this is a score file, not a sheets file: a count like this one, then the players\' names and the lines '
            'of numbers that skorvel reads as they are; check it with skorvel-check, which names every mistake in '
            'it: skorvel-check ' + check)


def missing(m):
    return ('match %d is missing: a sheets file has three blocks, match 0, match 1 and match 2, each headed by its '
            'line "match N"' % m)


EXAMPLE = read('..', 'examples', 'two-players.txt').decode()
KINDS = [
    ('score-file.txt', EXAMPLE, None, 1, [(1, None, E, scorefile('score-file.txt'))]),
    ('score file.txt', EXAMPLE, None, 1, [(1, None, E, scorefile('"score file.txt"'))]),
    ('slipped-score.txt', read('..', 'examples', 'mistakes.txt').decode(), None, 1,
     [(1, None, E, scorefile('slipped-score.txt'))]),
    ('counted-score.txt', EXAMPLE.replace('2\n', '2 players\n', 1).replace('\n', '\r\n'), None, 1,
     [(1, None, E, scorefile('counted-score.txt'))]),
    ('piped-score.txt', EXAMPLE, 'stdin', 1, [(1, None, E, scorefile('FILE, FILE holding it'))]),
    ('sheets.sheets', tourn(), None, 0, []),
    ('slipped.sheets', tourn(a0=A0.replace('172', '162')), None, 1,
     [(5, 40, E, 'match 0, Alpha: the sheet\'s total is 162, but the balls as typed make 172; their running totals, '
       'frame by frame: 20 35 45 71 89 98 117 126 153 172 (the commonest cause is one ball typed wrong)')]),
    # A roster whose first name is a number, and games of digits only.
    ('numbers.sheets', '7\n\n' + ''.join('match %d\n7: 9-- 9-- 9-- 9-- 9-- 9-- 9-- 9-- 9-- 9-- = 90\n' % m
                                         for m in range(3)), None, 0, []),
    # Rosters of numbers, whole and alone (as --type leaves one before the
    # first game), which begin as a score file's count does: sheets files.
    ('twelve.sheets', tourn().replace('Alpha', '12').replace('Bravo', '34'), None, 0, []),
    ('first-3.sheets', tourn().replace('Alpha', '3'), None, 0, []),
    ('twelve-alone.sheets', '12\n34\n', None, 1, [(2, None, E, missing(m)) for m in range(3)]),
    ('first-3-alone.sheets', '3\nAlpha\nBravo\n', None, 1, [(3, None, E, missing(m)) for m in range(3)]),
    ('one-two-three.sheets', '1\n2\n3\n', None, 1, [(3, None, E, missing(m)) for m in range(3)]),
    ('roster-alone.sheets', '# club night\nAlpha\nBravo\n', None, 1, [(3, None, E, missing(m)) for m in range(3)]),
    # A count, that many names, then numbers: a score file, cut short.
    ('cut-score.txt', '2\nAlpha\nBravo\n10 7 5 9 6 10 10 8 4 10 7 2\n', None, 1,
     [(1, None, E, scorefile('cut-score.txt'))]),
    ('empty.sheets', '', None, 1, [(1, None, E, 'the file is empty: a sheets file holds the roster, the players\' '
                                   'names one a line, then the blocks match 0, match 1 and match 2, each with a game '
                                   'line for every player')]),
    ('mark-alone.sheets', '\ufeff', None, 1, [(1, None, E, 'the file is empty: a sheets file holds the roster, the '
                                             'players\' names one a line, then the blocks match 0, match 1 and match 2, '
                                             'each with a game line for every player')]),
]
for name, text, how, status, want in KINDS:
    path = put(name, text)
    if how == 'stdin':
        with open(path, 'rb') as f:
            rc, out, err = run(['-'], stdin=f)
    else:
        rc, out, err = run([name])
    found, texts = diags(err)
    got = [f + (t,) for f, t in zip(found, texts)]
    expect('file kind: %s' % name, rc == status and got == want and (out == b'') == (status != 0),
           'status %d\n  want %r\n  got  %r' % (rc, want, got))

rc, out, err = run(['no-players.sheets'])
expect('no players: the score file of an empty roster', rc == 0 and out == b'0\n#\n#\n#\n', repr(out))

# The guide's example: its file converts cleanly, and with the three slips
# it names gives the diagnostics it shows, byte for byte; the README's line
# is the first of them.
guide = read('..', 'docs', 'sheets-file.md').decode()
club = guide[guide.index('    # Club night'):].split('\n\n1. ')[0]
club = '\n'.join(l[4:] for l in club.split('\n')) + '\n'
rc, out, err = run([put('club.sheets', club)])
expect('the guide\'s club.sheets converts without a word', rc == 0 and err == b'', repr(err))
lines = club.split('\n')
lines[6] = lines[6].replace('= 125', '= 124')
lines[9] = lines[9].replace('Bravo', 'Brav0')
lines[10] = lines[10].replace('9-- 441', '9-2 441')
put('club.sheets', '\n'.join(lines))
rc, out, err = run(['club.sheets'])
shown = ''.join(l[4:] + '\n' for l in guide.split('\n') if l.startswith('    club.sheets:')).encode()
readme = [l[4:] for l in read('..', 'README.md').decode().split('\n') if l.startswith('    club.sheets:')]
expect('the guide\'s diagnostics of club.sheets with its slips', rc == 1 and out == b'' and err == shown,
       err.decode('utf-8', 'replace'))
expect('the README\'s diagnostic of club.sheets', readme == [err.decode().split('\n')[0]], repr(readme))
# The guide's slip of a name, with Bravo named Renée: its one error and its note.
lines = club.replace('Bravo', 'Ren\u00e9e').split('\n')
lines[6] = lines[6].replace('Ren\u00e9e', 'Rene')
put('club.sheets', '\n'.join(lines))
rc, out, err = run(['club.sheets'])
shown = ''.join(l[6:] + '\n' for l in guide.split('\n') if l.startswith('      club.sheets:')).encode()
expect('the guide\'s diagnostics of Rene for Ren\u00e9e', rc == 1 and err == shown + b'club.sheets: 1 error, 0 warnings: '
       b'no score file is written\n', err.decode('utf-8', 'replace'))

# On a terminal each diagnostic at a column is followed by its line, shown
# as the messages show it, and a caret under that column; a note and a
# diagnostic of the whole line have none. Piped, the same file gives the
# diagnostics alone, one a line.
if hasattr(os, 'openpty') and not EMULATOR:
    def terminal(argv):
        """Status and what standard error wrote on a terminal, line ends as written."""
        rc, shown = onterminal([ENTER] + argv, TMP, 'stderr')
        return rc, shown.replace(b'\r\n', b'\n')

    put('caret.sheets', tourn(head=HEAD.replace('Bravo', 'J\u00fcrgen'), a0='\t' + A0.replace('172', '162'),
                              b0=B0.replace('Bravo', 'J\u00fcrg\u00e9n').replace('62-', '6?-'),
                              rest=REST.replace('Bravo', 'J\u00fcrgen')))
    rc, shown = terminal(['caret.sheets'])
    want = ('caret.sheets:5:41: error: match 0, Alpha: the sheet\'s total is 162, but the balls as typed make 172; '
            'their running totals, frame by frame: 20 35 45 71 89 98 117 126 153 172 (the commonest cause is one '
            'ball typed wrong)\n'
            '    5 | \\tAlpha: X 7/ 53T X X 621 -/ 9-- X X72 = 162\n'
            '      | ' + ' ' * 41 + '^\n'
            'caret.sheets:6:1: error: "J\u00fcrg\u00e9n" is not in the roster: it differs from the roster\'s '
            'J\u00fcrgen in one letter; type the name as in the roster, or copy it from there\n'
            '    6 | J\u00fcrg\u00e9n: 8/ 333 X -54 711 9/ 6?- X 54- 6/8 = 125\n'
            '      | ^\n'
            'caret.sheets:4: note: match 0 has no game line for J\u00fcrgen: this is likely it\n'
            'caret.sheets:6:32: error: match 0, J\u00fcrg\u00e9n, frame 7: "?" is no mark: a ball is X, /, T, -, '
            'or 0 to 9\n'
            '    6 | J\u00fcrg\u00e9n: 8/ 333 X -54 711 9/ 6?- X 54- 6/8 = 125\n'
            '      | ' + ' ' * 29 + '^\n'
            'caret.sheets: 3 errors, 0 warnings: no score file is written\n').encode()
    expect('carets on a terminal, under the column as a terminal counts it', rc == 1 and shown == want,
           shown.decode('utf-8', 'replace'))
    rc, out, err = run(['caret.sheets'])
    expect('no carets when piped', rc == 1 and err == b''.join(l + b'\n' for l in want.split(b'\n') if b' | ' not in l
                                                                 and l), err.decode('utf-8', 'replace'))

# A whole file's games, and the score file checked by skorvel-check.
rc, out, err = run(['whole.sheets'])
put('whole.txt', out)
rc2, chk, _ = run(['whole.txt'], prog=CHECKER)
expect('the score file passes skorvel-check', rc == 0 and rc2 == 0 and b': 0 errors, 2 warnings;' in chk, chk.decode())
expect('the score file of the worked games', out.startswith(
    b'2\nAlpha\nBravo\n10 7 5 10 10 6 0 9 10 10 7 2\n3 3 2 10 0\n2 1 0\n8 3 10 0 7 9 6 10 5 6 8\n'
    b'2 3 5 1 1 2 4 4\n3 4 1 0 0\n#\n'), repr(out[:80]))

# Standard input, and -o.
with open(os.path.join(TMP, 'whole.sheets'), 'rb') as f:
    rc, out2, err = run(['-'], stdin=f)
expect('- reads standard input', rc == 0 and out2 == out, repr(err))
with open(os.path.join(TMP, 'total-wrong.sheets'), 'rb') as f:
    rc, _, err = run(['-'], stdin=f)
expect('- is named "-" in diagnostics', rc == 1 and err.startswith(b'-:5:40: error: '), repr(err))
score = put('score.txt', b'old bytes\n')
rc, o, err = run(['-o', 'score.txt', 'whole.sheets'])
with open(score, 'rb') as f:
    expect('-o writes the score file there, and nothing to standard output', rc == 0 and o == b'' and f.read() == out)
if not EMULATOR:
    os.chmod(score, 0o600)
    rc, o, err = run(['-o', 'score.txt', 'whole.sheets'])
    expect('-o keeps the permissions of the file it replaces', rc == 0 and os.stat(score).st_mode & 0o777 == 0o600)
expect('-o leaves no file beside it', sorted(f for f in os.listdir(TMP) if f.startswith('score.txt')) == ['score.txt'])
# -o - is standard output, for a file of sheets and for standard input;
# with an error it writes nothing there either. No file named - is made.
with open(os.path.join(TMP, 'whole.sheets'), 'rb') as f:
    for argv, stdin, status, want in ((['-o', '-', 'whole.sheets'], None, 0, out), (['-o', '-', '-'], f, 0, out),
                                      (['-o', '-', 'total-wrong.sheets'], None, 1, b'')):
        rc, o, err = run(argv, stdin=stdin)
        expect('-o - writes to standard output: %s' % ' '.join(argv), rc == status and o == want and
               not os.path.exists(os.path.join(TMP, '-')), '%d %r' % (rc, err))
if not EMULATOR:
    # -o writes a new file and renames it over the old one: a hard link to
    # the old file keeps the old bytes, and a write that fails (the file
    # size limit reached, its signal ignored) leaves the old file as it was
    # and nothing beside it.
    with open(os.path.join(TMP, 'whole.txt'), 'rb') as f:
        whole = f.read()
    put('linked.txt', b'old bytes\n')
    os.link(os.path.join(TMP, 'linked.txt'), os.path.join(TMP, 'link.txt'))
    rc, o, err = run(['-o', 'linked.txt', 'whole.sheets'])
    with open(os.path.join(TMP, 'linked.txt'), 'rb') as f, open(os.path.join(TMP, 'link.txt'), 'rb') as g:
        expect('-o replaces the file: a hard link to the old one keeps its bytes',
               rc == 0 and f.read() == whole and g.read() == b'old bytes\n', repr(err))

    def small():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (16, resource.RLIM_INFINITY))
    files = sorted(os.listdir(TMP))
    with open(os.devnull, 'rb') as null:
        p = subprocess.run([ENTER, '-o', 'linked.txt', 'whole.sheets'], cwd=TMP, stdin=null, capture_output=True,
                           preexec_fn=small, timeout=60)
    with open(os.path.join(TMP, 'linked.txt'), 'rb') as f:
        expect('-o that fails part way: status 2, the old file as it was, nothing beside it',
               p.returncode == 2 and f.read() == whole and b'linked.txt' in p.stderr and sorted(os.listdir(TMP)) == files,
               '%d %r %r' % (p.returncode, p.stderr, sorted(set(os.listdir(TMP)) ^ set(files))))
put('score.txt', b'old bytes\n')
rc, o, err = run(['-o', 'score.txt', 'total-wrong.sheets'])
with open(score, 'rb') as f:
    expect('-o with an error: status 1, the old file as it was', rc == 1 and f.read() == b'old bytes\n')
rc, o, err = run(['-o', 'new.txt', 'total-wrong.sheets'])
expect('-o with an error: no file made', rc == 1 and not os.path.exists(os.path.join(TMP, 'new.txt')))
for argv in (['-o', 'whole.sheets', 'whole.sheets'], ['-o', './whole.sheets', 'whole.sheets']):
    rc, o, err = run(argv)
    with open(os.path.join(TMP, 'whole.sheets'), 'rb') as f:
        expect('-o naming SHEETS is refused: %s' % ' '.join(argv),
               rc == 2 and b'SHEETS itself' in err and f.read() == tourn().encode(), repr(err))
if os.path.exists('/dev/full') and not EMULATOR:
    with open('/dev/full', 'wb') as full:
        rc, o, err = run(['whole.sheets'], stdout=full)
    expect('standard output on a full disk: status 2', rc == 2 and b'standard output' in err, repr(err))
    rc, o, err = run(['-o', '/dev/full', 'whole.sheets'])
    expect('-o /dev/full: status 2', rc == 2 and b'/dev/full' in err, repr(err))
    rc, o, err = run(['/dev/zero'])
    expect('/dev/zero: status 1, at once', rc == 1 and b'far longer than any line' in err, repr(err))

# A standard stream closed: status 2, and nothing written anywhere, -o's
# file too, as the file would otherwise take the stream's place. Wine puts
# a file of its own on a closed descriptor before the program starts, so
# this runs natively alone.
put('two-players.txt', read('..', 'examples', 'two-players.txt'))
for argv in ([['whole.sheets'], ['-o', 'shut.txt', 'whole.sheets'], ['--from', 'two-players.txt']]
             if not EMULATOR else []):
    for fd in (1, 2):
        if os.path.exists(os.path.join(TMP, 'shut.txt')):
            os.remove(os.path.join(TMP, 'shut.txt'))
        rc, out, err = run(argv, shut=fd)
        expect('%s closed: %s: status 2, nothing written' % (('standard output', 'standard error')[fd - 1],
                                                             ' '.join(argv)),
               rc == 2 and out == b'' and not os.path.exists(os.path.join(TMP, 'shut.txt')) and
               err == (b'skorvel-enter: standard output: Bad file descriptor\n' if fd == 1 else b''),
               '%d %r' % (rc, err))

# The command line.
for name, argv, status, says in (
        ('no-sheets', [], 2, b'no SHEETS given'),
        ('two-sheets', ['whole.sheets', 'whole.sheets'], 2, b'one SHEETS at a time'),
        ('unknown-option', ['--frob', 'whole.sheets'], 2, b'unknown option: --frob'),
        ('o-without-file', ['whole.sheets', '-o'], 2, b'a file name must follow -o'),
        ('from-and-o', ['--from', 'whole.txt', '-o', 'x'], 2, b'--from takes a SCOREFILE alone'),
        ('type-o-dash', ['--type', '-o', '-', 'whole.sheets'], 2, b'so -o - cannot write the score file there'),
        ('missing', ['missing.sheets'], 2, b'skorvel-enter: missing.sheets: '),
        ('directory', ['.'], 2, b'skorvel-enter: .: '),
        ('from-missing', ['--from', 'missing.txt'], 2, b'skorvel-enter: missing.txt: ')):
    rc, out, err = run(argv)
    expect('command line: %s' % name, rc == status and out == b'' and says in err, '%d %r' % (rc, err))
rc, out, err = run(['--help'])
expect('--help', rc == 0 and out.replace(b'\r\n', b'\n').startswith(b'usage: skorvel-enter [-o SCOREFILE] SHEETS\n'))
rc, out, err = run(['--version'])
expect('--version', rc == 0 and re.fullmatch(rb'skorvel-enter \d+\.\d+\.\d+\r?\n', out) is not None, out)
if os.path.exists('/dev/full'):
    for opt in ('--help', '--version'):
        with open('/dev/full', 'wb') as full:
            rc, o, err = run([opt], stdout=full)
        expect('%s on a full disk: status 2, said' % opt,
               rc == 2 and err == b'skorvel-enter: standard output: No space left on device\n', '%d %r' % (rc, err))

# The command line byte for byte: the help, the options in their order, a
# value that takes the next argument whatever it holds, never one after an
# =, and -- before a SHEETS that begins with -.
HELP = read('e2e', 'enter-help.out')
USAGE = HELP[:HELP.index(b'\nReads') + 1]
_, SCORE, _ = run(['whole.sheets'])
put('-dash.sheets', read(TMP, 'whole.sheets'))
for name, argv, status, want, says in (
        ('--help', ['--help'], 0, HELP, b''),
        ('--help before an unknown option', ['--help', '--frob'], 0, HELP, b''),
        ('--help after --type and a SHEETS', ['--type', 'whole.sheets', '--help'], 0, HELP, b''),
        ('an unknown option before --help', ['--frob', '--help'], 2, b'', b'skorvel-enter: unknown option: --frob\n' + USAGE),
        ('a single dash option', ['-x', 'whole.sheets'], 2, b'', b'skorvel-enter: unknown option: -x\n' + USAGE),
        ('-o=FILE is no -o', ['-o=new.txt', 'whole.sheets'], 2, b'', b'skorvel-enter: unknown option: -o=new.txt\n' + USAGE),
        ('--from=FILE is no --from', ['--from=whole.txt'], 2, b'',
         b'skorvel-enter: unknown option: --from=whole.txt\n' + USAGE),
        ('--type=1', ['--type=1', 'whole.sheets'], 2, b'', b'skorvel-enter: unknown option: --type=1\n' + USAGE),
        ('-o twice', ['-o', 'a.txt', '-o', 'b.txt', 'whole.sheets'], 2, b'', b'skorvel-enter: given twice: -o\n' + USAGE),
        ('--from without a file', ['--from'], 2, b'', b'skorvel-enter: a file name must follow --from\n' + USAGE),
        ('no SHEETS', [], 2, b'', b'skorvel-enter: no SHEETS given\n' + USAGE),
        ('two SHEETS', ['whole.sheets', 'b.sheets'], 2, b'', b'skorvel-enter: one SHEETS at a time: b.sheets\n' + USAGE),
        ('-o takes the next argument, -- too', ['whole.sheets', '-o', '--'], 0, b'', b''),
        ('-- before a SHEETS that begins with -', ['--', '-dash.sheets'], 0, SCORE, b''),
        ('an option after --', ['whole.sheets', '--', '--type'], 2, b'',
         b'skorvel-enter: one SHEETS at a time: --type\n' + USAGE)):
    rc, out, err = run(argv)
    expect('command line byte for byte: %s, status %d' % (name, status),
           rc == status and out.replace(b'\r\n', b'\n') == want and err == says, '%d %r %r' % (rc, out[:80], err))
with open(os.path.join(TMP, '--'), 'rb') as f:
    expect('-o followed by --: the score file is named --', f.read() == SCORE)
os.remove(os.path.join(TMP, '--'))
rc, out, err = run(['--version'])
expect('--version byte for byte', rc == 0 and err == b'' and
       re.fullmatch(rb'skorvel-enter \d+\.\d+\.\d+\n', out.replace(b'\r\n', b'\n')) is not None, '%r' % out)

# A file name is said escaped: a control character in it reaches no
# terminal, in a file that cannot be read and in the count of errors.
ESC = b'\x1b[31mred\x1b[0m'
rc, out, err = run([ESC.decode() + '.sheets'])
expect('a file that cannot be read, its name escaped', rc == 2 and err.startswith(
    b'skorvel-enter: \\x1b[31mred\\x1b[0m.sheets: ') and b'\x1b' not in err, '%r' % err)
rc, out, err = run(['whole.sheets', ESC.decode() + '.sheets'])
expect('a second SHEETS refused, its name escaped', rc == 2 and
       err == b'skorvel-enter: one SHEETS at a time: \\x1b[31mred\\x1b[0m.sheets\n' + USAGE, '%r' % err)
if not EMULATOR:
    put(ESC.decode() + '.sheets', read(TMP, 'total-wrong.sheets'))
    rc, out, err = run([ESC.decode() + '.sheets'])
    expect('the count of errors, the file\'s name escaped', rc == 1 and b'\x1b' not in err and
           err.endswith(b'\n\\x1b[31mred\\x1b[0m.sheets: 1 error, 0 warnings: no score file is written\n'), '%r' % err)
    rc, out, err = run(['-o', 'no/such/' + ESC.decode() + '.txt', 'whole.sheets'])
    expect('-o that cannot be written, its name escaped', rc == 2 and b'\x1b' not in err and
           err.startswith(b'skorvel-enter: -o: no/such/\\x1b[31mred\\x1b[0m.txt: '), '%r' % err)

# --from: the shipped examples give their sheets (their comment line aside);
# a file with errors gives the checker's errors and nothing else.
for name in ('one-player', 'two-players', 'four-players'):
    put(name + '.txt', read('..', 'examples', name + '.txt'))
    rc, out, err = run(['--from', name + '.txt'])
    want = read('..', 'examples', name + '.sheets').split(b'\n', 1)[1]
    expect('--from %s.txt gives examples/%s.sheets' % (name, name), rc == 0 and out == want and err == b'', repr(err))
put('mistakes.txt', read('..', 'examples', 'mistakes.txt'))
rc, out, err = run(['--from', 'mistakes.txt'])
got, _ = diags(err)
expect('--from mistakes.txt: the checker\'s errors, nothing else',
       rc == 1 and out == b'' and got == [(5, 1, E), (13, 5, E), (14, 1, E)], '%d %r' % (rc, err))
# Names that begin with #: the score file that the sheets give passes the
# checker, and comes back through --from as those sheets.
rc, out, err = run(['names-begin-with-hash.sheets'])
put('hash.txt', out)
rc2, chk, _ = run(['hash.txt'], prog=CHECKER)
rc3, back, err3 = run(['--from', 'hash.txt'])
expect('names that begin with #: the checker passes the score file, and --from gives the sheets back',
       rc == 0 and rc2 == 0 and b': 0 errors, ' in chk and rc3 == 0 and
       back == (b'"#a"\n"#b"\n"#c"\n' + b''.join(b'\nmatch %d\n"#a": = 0\n"#b": = 0\n"#c": = 0\n' % m for m in range(3))),
       '%d %d %d\n%s%r' % (rc, rc2, rc3, chk.decode('utf-8', 'replace'), back))

# Generated tournaments: the sheets text converts to a score file that
# skorvel scores as the games were bowled, with the same winners; and the
# score file of each, through --from and back, is the same file.
rng = random.Random(20261222)
count = 12 if EMULATOR else 300
bad, whole, cut = [], 0, 0
for i in range(count):
    names, games = tn.tournament(rng)
    short = any(not tn.whole(g) for m in range(3) for g in games[m])
    cut += short
    whole += not short
    text = tn.sheets(rng, names, games)
    put('gen.sheets', text.encode())
    rc, out, err = run(['gen.sheets'])
    want = tn.scorefile(names, games).encode()
    if rc != 0 or out != want or b'error:' in err:
        bad.append((i, 'convert', rc, err[:300], text))
        continue
    rc, rep = report(out)
    if rc != 0 or rep != tn.report(names, games):
        bad.append((i, 'report', rc, rep[-200:], text))
        continue
    rc, back, err = run(['--from', 'scored.txt'])
    with open(put('back.sheets', back), 'rb') as f:
        rc2, again, err2 = run(['-'], stdin=f)
    if rc != 0 or rc2 != 0 or again != out:
        bad.append((i, '--from', rc, rc2, err, err2, back))
expect('%d generated tournaments (%d with an unfinished game, %d whole), converted, scored and back through --from'
       % (count, cut, whole), not bad, '\n'.join(repr(b) for b in bad[:3]))

# --from on generated score files that skorvel-check passes but warns of:
# numbers written +7 or 07, a blank at a line's end, CR LF, text after the
# end. The sheets file converts back to a score file that skorvel scores
# the same.
def variant(rng, text):
    lines = text.split('\n')
    for _ in range(rng.randint(1, 3)):
        i = rng.randrange(len(lines) - 1)
        kind = rng.choice(['plus', 'zero', 'blank'])
        nums = lines[i].split(' ') if lines[i] and lines[i][0].isdigit() and i > 0 else None
        if nums and kind in ('plus', 'zero'):
            k = rng.randrange(len(nums))
            nums[k] = ('+' if kind == 'plus' else '0') + nums[k]
            lines[i] = ' '.join(nums)
        elif nums:
            lines[i] += ' '
    text = '\n'.join(lines)
    if rng.random() < 0.3:
        text = text.replace('\n', '\r\n')
    if rng.random() < 0.3:
        text += 'printed and signed\n'
    return text


count = 6 if EMULATOR else 100
bad = []
for i in range(count):
    names, games = tn.tournament(rng, odd=0)
    text = variant(rng, tn.scorefile(names, games))
    put('variant.txt', text.encode())
    rc, out, err = run(['variant.txt'], prog=CHECKER)
    if rc != 0:
        bad.append((i, 'check', rc, out[-300:], text))
        continue
    rc, back, err = run(['--from', 'variant.txt'])
    with open(put('variant.sheets', back), 'rb') as f:
        rc2, score, err2 = run(['-'], stdin=f)
    if rc != 0 or rc2 != 0 or report(score) != report(text.encode()):
        bad.append((i, 'round trip', rc, rc2, err, err2))
expect('--from on %d generated score files with warnings: converted back, scored the same' % count, not bad,
       '\n'.join(repr(b) for b in bad[:3]))

sys.exit(done())
