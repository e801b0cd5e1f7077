#!/usr/bin/env python3
"""skorvel-enter --type on a real pseudo-terminal, key by key: generated
tournaments typed whole give the sheets file that a person would type and
the score file that skorvel scores as the games; every kind of refused key
leaves the game as it was; Backspace, the unfinished game and a wrong total;
a run killed, hung up or stopped with Ctrl-C loses only the game being typed
and the next run goes on; a full disk; and the terminal's settings after
every way out.

The screen is read back through a small model of the few VT100 sequences
that the program writes: the cursor put at a row and column, a row's rest
erased, the screen cleared, the cursor hidden and shown.

usage: typing.py ENTER SKORVEL
"""
import fcntl
import os
import random
import re
import resource
import shutil
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

import tournaments as tn
from fixtures import done, expect, read

ENTER, SKORVEL = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
TMP = tempfile.mkdtemp()
ROWS, COLS = 24, 80
SEQ = re.compile(r'\x1b\[([?0-9;]*)([A-Za-z])')


class Run:
    """skorvel-enter --type on a pseudo-terminal of its own, as its
    controlling terminal; standard error to a file."""
    runs = 0

    def __init__(self, sheets, *args, limit=None, size=None, prefix=()):
        self.master, slave = os.openpty()
        if size:
            fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack('HHHH', size[1], size[0], 0, 0))
        self.before = termios.tcgetattr(self.master)
        Run.runs += 1
        self.errpath = os.path.join(TMP, 'stderr%d' % Run.runs)  # two runs may be at it at once
        err = open(self.errpath, 'wb')

        def child():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)
            if limit is not None:
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY))
        self.proc = subprocess.Popen([*prefix, ENTER, '--type', *args, sheets], cwd=TMP, stdin=slave, stdout=slave,
                                     stderr=err, start_new_session=True, preexec_fn=child)
        # The terminal stays open here too: the last close of its other end
        # may drop what the program wrote just before it ended.
        self.slave = slave
        err.close()
        self.cols, self.nrows = size or (COLS, ROWS)
        self.rows = [[' '] * self.cols for _ in range(self.nrows)]
        self.r = self.c = 0
        self.raw = b''  # every byte the program wrote
        self.text = ''  # what is not drawn yet: an escape sequence cut short

    def draw(self, s):
        i = 0
        while i < len(s):
            if s[i] == '\x1b':
                m = SEQ.match(s, i)
                if not m:
                    break  # the rest comes with the next read
                args, cmd = m.group(1), m.group(2)
                if cmd == 'H':
                    nums = [int(a) for a in args.split(';')] if args else [1, 1]
                    self.r, self.c = min(nums[0], self.nrows) - 1, min(nums[1], self.cols) - 1
                elif cmd == 'K':
                    self.rows[self.r][self.c:] = [' '] * (self.cols - self.c)
                elif cmd == 'J':
                    self.rows = [[' '] * self.cols for _ in range(self.nrows)]
                i = m.end()
                continue
            if s[i] == '\r':
                self.c = 0
            elif s[i] == '\n':
                self.r = min(self.r + 1, self.nrows - 1)
            elif self.c < self.cols:
                self.rows[self.r][self.c] = s[i]
                self.c += 1
            i += 1
        self.text = s[i:]

    def pump(self, secs):
        """Reads what the program writes for up to secs seconds; False at
        the terminal's end."""
        r, _, _ = select.select([self.master], [], [], secs)
        if not r:
            return True
        try:
            data = os.read(self.master, 65536)
        except OSError:
            return False
        self.raw += data
        self.draw(self.text + data.decode('utf-8', 'replace'))
        return bool(data)

    def row(self, r):
        return ''.join(self.rows[r]).rstrip()

    def screen(self):
        return '\n'.join(self.row(r) for r in range(self.nrows))

    def resize(self, cols, rows):
        """Makes the terminal cols x rows, which sends the program SIGWINCH;
        the screen keeps what is inside the new size, as a terminal does."""
        self.settle()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack('HHHH', rows, cols, 0, 0))
        self.rows = [(r[:cols] + [' '] * (cols - len(r[:cols]))) for r in self.rows[:rows]]
        self.rows += [[' '] * cols for _ in range(rows - len(self.rows))]
        self.cols, self.nrows = cols, rows
        self.r, self.c = min(self.r, rows - 1), min(self.c, cols - 1)

    def until(self, want, secs=10):
        """Reads until the screen shows want (a text, or a test of the
        screen), or secs have passed; whether it does."""
        test = want if callable(want) else (lambda s: want in s)
        end = time.monotonic() + secs
        while not test(self.screen()) and time.monotonic() < end:
            if not self.pump(0.05):
                break
        return test(self.screen())

    def settle(self):
        """Reads until the program has written nothing for a moment."""
        while self.pump(0.15) and select.select([self.master], [], [], 0)[0]:
            pass

    def send(self, keys):
        """Types the keys, a few at a time, reading the screen between, and
        waits until the program has read them all and drawn what they do."""
        data = keys.encode() if isinstance(keys, str) else keys
        for k in range(0, len(data), 32):
            os.write(self.master, data[k:k + 32])
            self.pump(0)
        end, calm = time.monotonic() + 20, 0
        while calm < 4 and self.proc.poll() is None and time.monotonic() < end:
            seen = len(self.raw)
            self.pump(0.02)
            calm = calm + 1 if self.waiting() and len(self.raw) == seen else 0
        self.settle()

    def waiting(self):
        """Whether the program has read every key typed and sleeps, as it
        does only while it waits for the next."""
        n = int.from_bytes(fcntl.ioctl(self.slave, termios.FIONREAD, b'\0\0\0\0'), sys.byteorder)
        try:
            with open('/proc/%d/stat' % self.proc.pid) as f:
                state = f.read().rsplit(')', 1)[1].split()[0]
        except OSError:
            return True
        return n == 0 and state == 'S'

    def raw_mode(self):
        end = time.monotonic() + 10
        while time.monotonic() < end and termios.tcgetattr(self.master)[3] & termios.ECHO:
            self.pump(0.02)
        return not termios.tcgetattr(self.master)[3] & termios.ECHO

    def end(self, secs=20):
        end = time.monotonic() + secs
        while self.proc.poll() is None and time.monotonic() < end:
            self.pump(0.05)
        if self.proc.poll() is None:
            self.proc.kill()
        rc = self.proc.wait()
        self.settle()
        return rc

    def restored(self):
        """The terminal's settings are those from before, and the cursor shows."""
        ok = termios.tcgetattr(self.master) == self.before and self.raw.rfind(b'\x1b[?25h') >= self.raw.rfind(b'\x1b[?25l')
        os.close(self.master)
        os.close(self.slave)
        return ok

    def err(self):
        with open(self.errpath, encoding='utf-8') as f:
            return f.read()


def path(name):
    return os.path.join(TMP, name)


def content(name):
    with open(path(name), 'rb') as f:
        return f.read().decode()


def put(name, text):
    with open(path(name), 'wb') as f:
        f.write(text.encode())


def gone(name):
    """No file of that name."""
    if os.path.lexists(path(name)):
        os.remove(path(name))


def gameline(name, frames, total):
    line = tn.quote(name) + ':' + ''.join(' ' + b for b in tn.boxes(frames))
    return line + (' = %d' % total if total is not None else '') + '\n'


def typed(rng, names, games):
    """The keys that type the tournament, by the sheets; and the sheets
    file it makes, match by match, each game a part of its own."""
    keys = ['%d\r' % len(names) + ''.join(n + '\r' for n in names)]
    parts = [''.join(tn.quote(n) + '\n' for n in names)]
    for m in range(3):
        for p, name in enumerate(names):
            frames = games[m][p]
            total = sum(tn.points(frames)) if rng.random() < 0.8 else None
            k = ''.join(rng.choice(['', '', ' ']) + b for b in tn.boxes(frames, rng)) + '\r'
            k += '' if tn.whole(frames) else '\r'
            keys.append(k + ('' if total is None else str(total)) + '\r')
            parts.append(('\nmatch %d\n' % m if p == 0 else '') + gameline(name, frames, total))
    return keys, parts


def converted(names, games):
    """The score file and skorvel's report of the tournament."""
    return tn.scorefile(names, games), tn.report(names, games)


def scores(name):
    """skorvel's report of the score file."""
    out = subprocess.run([SKORVEL, path(name)], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE).stdout
    return out


# Names that a person types: unique, at most 8 bytes, no control codes,
# not empty and no blank at an end (the keys refuse them; a roster written
# with "" or " Al" keeps them).
POOL = [n for n in tn.NAMES + tn.ODD if n and n == n.strip(' ') and '\t' not in n and len(n.encode()) <= 8]


def whole_tournaments():
    """Generated tournaments typed key by key in one run each."""
    for seed in range(4):
        rng = random.Random(seed)
        names = rng.sample(POOL, seed + 1)
        games = [[tn.game(rng, rng.random() < 0.25) for _ in names] for _ in range(3)]
        keys, parts = typed(rng, names, games)
        sheets = 'whole%d.sheets' % seed
        t = Run(sheets)
        t.raw_mode()
        t.send(''.join(keys))
        what = 'tournament %d (%d players)' % (seed, len(names))
        expect(what + ': the standings wait for a key, the score file written, the keys said',
               t.proc.poll() is None and os.path.exists(path('whole%d.txt' % seed)) and
               t.row(20).startswith('Enter: done   Up: back to the games'), t.screen())
        t.send('\r')
        rc = t.end()
        expect(what + ': ends with status 0 (%r)' % rc, rc == 0, t.screen())
        expect(what + ': the sheets file is the one typed by hand', content(sheets) == ''.join(parts),
               content(sheets))
        scorefile, report = converted(names, games)
        expect(what + ': the score file beside it, in the guide\'s layout',
               content('whole%d.txt' % seed) == scorefile)
        expect(what + ': skorvel scores the games', scores('whole%d.txt' % seed) == report)
        expect(what + ': the standings and the winner on the screen',
               'tournament winner: ' in t.screen() and 'The score file is whole%d.txt' % seed in t.screen(),
               t.screen())
        expect(what + ': the terminal as it was', t.restored())


def refused(t, keys, message, what):
    """Types keys of which the last is refused (the last three, for a
    cursor key): the message says why, and the boxes are as before it."""
    last = 3 if keys.endswith('\x1bOP') else 1
    t.send(keys[:-last])
    before = t.screen().split('\n')[3:15]
    t.send(keys[-last:])
    shown = t.row(18) + (' ' + t.row(19) if t.row(19) else '')
    expect('refused: %s: "%s"' % (what, message), shown == message, repr(shown))
    expect('refused: %s: the game unchanged' % what, t.screen().split('\n')[3:15] == before)


def refusals():
    """A one-player tournament typed with every kind of key that is refused,
    Backspace across the boxes, the unfinished game and a wrong total."""
    t = Run('refused.sheets')
    t.raw_mode()
    refused(t, '5', 'The number of players is a digit from 1 to 4, then Enter.', 'a fifth player')
    refused(t, '0', 'The number of players is a digit from 1 to 4, then Enter.', 'no players')
    t.send('\x7f1\r')
    t.send('Jürgen ')
    t.send('K')
    expect('refused: a ninth byte of a name',
           t.row(18) + ' ' + t.row(19) == 'A name has 8 places, as skorvel reads it, and a letter with an accent may '
           'take two: that letter would make 9.'
           and t.row(4) == 'Player 1: Jürgen', t.screen())
    blanks = ("A name cannot begin or end with a blank, which skorvel's report does not show: take it away with "
              "Backspace, then Enter.")
    refused(t, '\r', blanks, 'the blank left at the end by a refused letter')
    t.send('\x7f\r')
    expect('the roster in the file at once', t.until('The roster is in refused.sheets.') and
           content('refused.sheets') == 'Jürgen\n', t.screen())

    refused(t, '75', 'frame 1: only 3 pins stand', 'too many pins')
    refused(t, '2-/', 'frame 2: a / needs a ball before it', 'a / as a first ball')
    refused(t, '5T', 'frame 2: T is the third ball that takes the rest of the pins; the second is /',
            'a T as a second ball')
    refused(t, 'X', 'frame 2: X is a strike, all ten pins at one ball; 5 stand here, and the ball that takes '
            'them is /', 'an X as a second ball')
    refused(t, 'q', 'frame 2: "q" is no mark: a ball is X, /, T, -, or 0 to 9', 'a letter')
    refused(t, 'é', 'frame 2: "é" is no mark: a ball is X, /, T, -, or 0 to 9', 'a letter of two bytes')
    refused(t, '\x1a', 'frame 2: the byte 0x1a is no mark: a ball is X, /, T, -, or 0 to 9', 'a Ctrl-Z')
    refused(t, '\x1bOP', 'That key types no mark: the balls are X (or x), /, T, - and 0 to 9; Backspace takes '
            'one back.', 'a function key')
    refused(t, '/T', 'frame 3: a T needs two balls before it', 'a T that makes no ten')
    refused(t, '1/XXXXXX5/T', 'frame 10: after the spare the pins are set up again, so this ball is X, - or a '
            'digit; T is the third ball that takes the rest of the pins', 'a T after the tenth frame\'s spare')
    refused(t, '\x7f\x7fXXX5', 'frame 10 is whole', 'a ball after the tenth box')
    t.send('\r')
    refused(t, 'x', 'The total is a number: 0 to 9, then Enter (Enter alone when the sheet has none).',
            'a letter in the total')
    t.send('\r')

    # The running totals as soon as known: a spare waits for one ball, a
    # strike for two. Then Backspace across a box, and past the first ball.
    before = len(t.raw)
    t.send('X')
    rows = sorted(set(int(r) for r in re.findall(rb'\x1b\[(\d+);1H', t.raw[before:])))
    expect('a ball redraws only the rows it changes: the boxes, the prompt, the message', rows == [5, 17, 19],
           rows)
    for keys, game, run in [('7/5', 'X7/5', '|    20|    35|      |'), ('\x7f', 'X7/', '|    20|      |'),
                            ('\x7f', 'X7', '|      |      |')]:
        t.send(keys)
        expect('running totals of %s' % game, t.row(5).startswith(run) and t.row(5).count('|') == 11, t.row(5))
    t.send('\x7f')
    expect('Backspace across a box', t.row(4).startswith('| X    |      |') and
           t.row(16) == 'Jürgen, frame 2, first ball: 10 pins stand', t.screen())
    refused(t, '\x7f\x7f', 'The game has no ball to take back.', 'Backspace with no ball')
    t.send('9-\r')
    expect('unfinished: asked once more', t.row(18) == 'unfinished: Enter again to keep it as it is', t.row(18))
    t.send('-\r')
    expect('unfinished: asked again after a ball', t.row(18) == 'unfinished: Enter again to keep it as it is')
    t.send('\r\x7f')
    expect('Backspace on no total: back into the boxes', t.row(16) == 'Jürgen, frame 2, first ball: 10 pins stand',
           t.row(16))
    t.send('\r\r9\r')

    # A ball typed wrong, caught by the sheet's total and mended.
    t.send('XXXXXXXXXXX8\r299\r')
    expect('a wrong total refused, both said',
           t.row(18) + ' ' + t.row(19) == 'The sheet says 299, the balls make 298: find the frame whose running '
           'total differs from the sheet\'s, and mend it; Enter asks for the total again.'
           and "Jürgen's game is whole" in t.row(16), t.screen())
    t.send('\x7f9\r299\r\r')
    rc = t.end()
    expect('refused keys: the tournament ends, status %r' % rc, rc == 0, t.screen())
    want = ('Jürgen\n\nmatch 0\nJürgen: 72- 5/ 1/ X X X X X X XXX\n\nmatch 1\nJürgen: 9-- = 9\n'
            '\nmatch 2\nJürgen: X X X X X X X X X XX9 = 299\n')
    expect('refused keys: the sheets file holds the games as mended', content('refused.sheets') == want,
           content('refused.sheets'))
    expect('refused keys: the terminal as it was', t.restored())


def names():
    """The roster's refusals: a name twice names the player who has it, and
    an empty name, which no paper sheet has, is refused as a slip."""
    t = Run('names.sheets')
    t.raw_mode()
    refused(t, '3\rBo\rCy\rBo\r', "Bo is player 1's name already: two players of one name cannot be told "
            "apart.", 'a name twice')
    refused(t, '\x7f\x7fCy\r', "Cy is player 2's name already: two players of one name cannot be told "
            "apart.", "the name of the player just before")
    blanks = ("A name cannot begin or end with a blank, which skorvel's report does not show: take it away with "
              "Backspace, then Enter.")
    refused(t, ' \r', blanks, 'a name twice but for a blank at its end')
    refused(t, '\x7f\x7f\x7f\r', 'A name cannot be empty: type the name as on the sheet, then Enter.',
            'an empty name')
    refused(t, '   \r', blanks, 'a name of blanks')
    refused(t, '\x7f\x7f\x7f Di\r', blanks, 'a name that begins with a blank')
    t.send('\x7f\x7f\x7f#')
    expect('names: a name that begins with # is warned of',
           t.row(18) + ' ' + t.row(19) == 'A name that begins with # looks like a separator line in the score file, '
           'though skorvel reads it as the name.', t.screen())
    t.send('\x7fDi\r')
    expect('names: the roster as typed', t.until('The roster is in names.sheets.') and
           content('names.sheets') == 'Bo\nCy\nDi\n', content('names.sheets'))
    t.send('\x03')
    rc = t.end()
    expect('names: Ctrl-C, status 130 (%r)' % rc, rc == 130 and t.restored())
    # One name, an accent stored as one letter and as a letter and an
    # accent after it: the two look the same and are refused.
    t = Run('accent.sheets')
    t.raw_mode()
    t.send('2\rZo\u00eb\rZoe\u0308\r')
    expect('names: an accent stored apart refused',
           'but for how a letter with an accent is stored' in t.row(18) + ' ' + t.row(19) and
           content('accent.sheets') == '', t.screen())
    t.send('\x03')
    rc = t.end()
    # The lock made SHEETS empty; a stop before the roster is whole takes
    # it away again.
    expect('names: an accent stored apart, Ctrl-C (%r), nothing left' % rc,
           rc == 130 and t.restored() and not os.path.exists(path('accent.sheets')))
    # A player with no name, where one is wanted, is written into the
    # roster by hand, and the games go on from there.
    put('noname.sheets', '""\n')
    t = Run('noname.sheets')
    t.raw_mode()
    t.send('9-\r\r\r')
    expect('the empty name of a roster typed by hand: named as the file writes it',
           t.row(18) == '""\'s game of match 0 is in noname.sheets.', t.row(18))
    t.send('\x03')
    rc = t.end()
    expect('the empty name of a roster typed by hand: its game typed (%r)' % rc, rc == 130 and
           content('noname.sheets') == '""\n\nmatch 0\n"": 9-\n' and t.restored(), content('noname.sheets'))
    # Names that are numbers, as a score file's count and score lines are:
    # the roster alone, stopped before the first game, is a sheets file to
    # the next run, to skorvel-enter SHEETS and to the checker.
    for roster in (['12', '34'], ['3', 'Ann', 'Bob']):
        gone('numbers.sheets')
        t = Run('numbers.sheets')
        t.raw_mode()
        t.send('%d\r' % len(roster) + ''.join(n + '\r' for n in roster) + '\x03')
        t.end()
        t.restored()
        t = Run('numbers.sheets')
        again = t.until('game 1 of %d' % (3 * len(roster)))
        t.send('\x03')
        rc = t.end()
        t.restored()
        conv = subprocess.run([ENTER, 'numbers.sheets'], cwd=TMP, stdin=subprocess.DEVNULL, capture_output=True)
        chk = subprocess.run([os.path.join(os.path.dirname(ENTER), 'skorvel-check'), 'numbers.sheets'], cwd=TMP,
                             stdin=subprocess.DEVNULL, capture_output=True)
        expect('names of numbers %s: the next run goes on with the games (%r), SHEETS lacks them, the checker calls it '
               'a sheets file' % ('/'.join(roster), rc), again and rc == 130 and
               content('numbers.sheets') == ''.join(n + '\n' for n in roster) and
               b'match 0 is missing' in conv.stderr and b'score file, not a sheets file' not in conv.stderr and
               b'this is a sheets file, not a score file: a roster alone' in chk.stdout,
               t.screen() + t.err() + conv.stderr.decode() + chk.stdout.decode())


def lead_bytes():
    """A UTF-8 lead byte that the next key does not go on with: the letter
    ends there as one refused key, and the next key is read as itself, so
    that Ctrl-C stops the run at once and Backspace and Enter do what they
    do."""
    for lead in (b'\xc3', b'\xe6\x9d', b'\xf0'):
        gone('lead.sheets')
        t = Run('lead.sheets')
        t.raw_mode()
        t.send(b'1\r' + lead + b'\x03')
        rc = t.end(5)
        expect('the lead byte%s %s, then Ctrl-C: the run stops at the first (%r)' % (
               's' * (len(lead) > 1), lead.hex(' '), rc), rc == 130 and t.restored(), t.screen())
    gone('lead.sheets')
    t = Run('lead.sheets')
    t.raw_mode()
    t.send(b'1\rAb\xc3')
    t.send(b'\x7f')
    expect('a lead byte, then Backspace: the letter refused, the one before taken back', t.row(4) == 'Player 1: A',
           t.screen())
    t.send(b'\r9-\xe6\x9d')
    t.send(b'\r')
    expect('two bytes of three, then Enter: the game unfinished, asked once more',
           t.row(18) == 'unfinished: Enter again to keep it as it is' and t.row(4).startswith('| 9 -  |'), t.screen())
    t.send(b'\r\r\x03')
    rc = t.end()
    expect('lead bytes: the game kept as typed (%r)' % rc, rc == 130 and content('lead.sheets') == 'A\n\nmatch 0\nA: 9-\n'
           and t.restored(), repr(content('lead.sheets')))
    # Bytes that only look like a letter: an overlong form, a surrogate, a
    # code point past U+10FFFF. Each is refused as a byte that begins no
    # letter is, and no name holds it.
    gone('lead.sheets')
    t = Run('lead.sheets')
    t.raw_mode()
    t.send(b'1\rA')
    for fake in (b'\xe0\x80\x80', b'\xe0\x80\xaf', b'\xed\xa0\x80', b'\xed\xbf\xbf', b'\xf4\x90\x80\x80', b'\xc0\xaf'):
        t.send(fake)
        expect('the bytes %s in a name: refused, the name as it was' % fake.hex(' '), t.row(4) == 'Player 1: A' and
               t.row(18) == 'A name is letters, digits and blanks, as on the sheet; that key types none.', t.screen())
    t.send(b'\r\x03')
    rc = t.end()
    with open(path('lead.sheets'), 'rb') as f:
        kept = f.read()
    expect('bytes that are no letter: the name without them (%r)' % rc, rc == 130 and kept == b'A\n' and t.restored(),
           repr(kept))


def unfinished_total():
    """An unfinished game whose total is refused: it was kept unfinished
    already, so Enter asks for the total again at once, and the digits
    typed then are the total."""
    put('unfinished.sheets', 'Ann\n')
    t = Run('unfinished.sheets')
    t.raw_mode()
    t.send('XX7\r\r44\r')
    expect('unfinished, total refused: both totals said',
           t.row(18) + ' ' + t.row(19) == 'The sheet says 44, the balls make 51: find the frame whose running '
           'total differs from the sheet\'s, and mend it; Enter asks for the total again.', t.screen())
    t.send('\r')
    expect('unfinished, total refused: Enter asks for the total',
           t.row(16) == "Ann's total on the sheet (Enter alone when it has none):" and t.row(18) == '', t.screen())
    t.send('51\r\x03')
    rc = t.end()
    expect('unfinished, total refused: the game kept with the total typed (%r)' % rc,
           rc == 130 and content('unfinished.sheets') == 'Ann\n\nmatch 0\nAnn: X X 7 = 51\n' and t.restored(),
           content('unfinished.sheets'))


def crlf():
    """A sheets file with CR LF line ends grows by lines with CR LF ends."""
    put('crlf.sheets', '# club\r\nAnn\r\n')
    t = Run('crlf.sheets')
    t.raw_mode()
    t.send('X' * 12 + '\r300\r9-\r\r\r\x03')
    rc = t.end()
    want = '# club\r\nAnn\r\n\r\nmatch 0\r\nAnn: X X X X X X X X X XXX = 300\r\n\r\nmatch 1\r\nAnn: 9-\r\n'
    expect('CR LF: the games appended with CR LF (%r)' % rc, rc == 130 and content('crlf.sheets') == want
           and t.restored(), repr(content('crlf.sheets')))


def warnings():
    """The end of a tournament with warnings, left with Enter or with
    Ctrl-C: the standings stay on the screen without the keys' help, the
    run ends with status 0, and the warnings that skorvel-enter SHEETS
    gives follow below them, the same lines."""
    want = ("warn.sheets:7: warning: match 1, Ann: the game is unfinished: it stops before frame 1's third ball; "
            "skorvel scores the balls there are\n"
            "warn.sheets:7: warning: 2 games have no total; the totals on the sheet catch a ball typed wrong\n")
    for how, key in [('Enter', '\r'), ('Ctrl-C', '\x03')]:
        put('warn.sheets', 'Ann\n')
        t = Run('warn.sheets')
        t.raw_mode()
        t.send('X' * 12 + '\r300\r' + '9-\r\r\r' + 'X' * 12 + '\r\r')
        t.send(key)
        rc = t.end()
        byfile = subprocess.run([ENTER, '-o', os.devnull, 'warn.sheets'], cwd=TMP, stdin=subprocess.DEVNULL,
                                stderr=subprocess.PIPE).stderr.decode()
        expect('the end left with %s: status 0 (%r), the standings on the screen, the keys\' help gone' % (how, rc),
               rc == 0 and t.row(2).startswith('place') and 'tournament winner: Ann' in t.screen() and
               t.row(12) == 'The score file is warn.txt: skorvel warn.txt shows the report.' and
               t.row(13) == '' and 'Enter: done' not in t.screen(), t.screen())
        expect('the end left with %s: the warnings of the sheets file follow' % how, t.err() == want and
               byfile == want, t.err() + '/' + byfile)
        expect('the end left with %s: the terminal as it was' % how, t.restored())


def ties():
    """A four-player tournament of games without balls: every winner a tie,
    the players who share it listed as everywhere, "B, C and D"."""
    t = Run('ties.sheets')
    t.raw_mode()
    t.send('4\rAnn\rBob\rCyd\rDot\r' + '\r\r\r' * 12 + '\r')
    rc = t.end()
    expect('ties: status 0 (%r), the winners and the players who share the tie' % rc, rc == 0 and
           'winner of match 0: Ann (a tie at 0 with Bob, Cyd and Dot; skorvel names' in t.screen() and
           'tournament winner: Ann (a tie at 0 with Bob, Cyd and Dot; skorvel names' in t.screen() and
           t.restored(), t.screen())


def synced():
    """Each record appended to the sheets file is on the disk before the
    next key is read: every write to the file is followed by an fsync of
    it (seen with strace, where it is installed and may trace)."""
    strace = shutil.which('strace')
    if strace is None or subprocess.run([strace, '-o', os.devnull, 'true']).returncode != 0:
        print('skip: no strace that may trace here: the append\'s sync is not seen')
        return
    log = path('sync.trace')
    # The leak check of a sanitizer build does not work under a tracer.
    asan = 'ASAN_OPTIONS=' + ':'.join(filter(None, [os.environ.get('ASAN_OPTIONS'), 'detect_leaks=0']))
    t = Run('sync.sheets', prefix=[strace, '-f', '-qq', '-o', log, '-E', asan, '-e',
                                   'trace=open,openat,write,fsync,fdatasync,read,close'])
    t.raw_mode()
    t.send('1\rAnn\r' + ('X' * 12 + '\r\r') * 3 + '\r')
    rc = t.end(60)
    fds, unsynced, writes, late = set(), set(), 0, []
    with open(log) as f:
        for line in f:
            m = re.match(r'\d+ +(\w+)\((\d+)?(.*)\) += (-?\d+)', line)
            if not m:
                continue
            call, fd, rest, ret = m.group(1), m.group(2), m.group(3), int(m.group(4))
            if call in ('open', 'openat') and '"sync.sheets"' in rest and ret >= 0:
                fds.add(ret)
            elif fd is not None and int(fd) in fds:
                if call == 'write' and ret > 0:
                    unsynced.add(int(fd))
                    writes += 1
                elif call in ('fsync', 'fdatasync') and ret == 0:
                    unsynced.discard(int(fd))
                elif call == 'close':
                    fds.discard(int(fd))
            elif call == 'read' and fd == '0' and unsynced:
                late.append(line.strip())
    expect('every append is synced before the next key (%r, %d writes)' % (rc, writes),
           rc == 0 and writes >= 4 and not late and not unsynced and t.restored(), '%r %r' % (late[:3], unsynced))


def resizes():
    """A terminal made smaller than the screen while a game is typed: the
    screen gives way to one line that says how large it must be, keys but
    Ctrl-C change nothing until it is, and once it is the screen is drawn
    whole again, as it was."""
    put('resize.sheets', 'Ann\n')
    t = Run('resize.sheets')
    t.raw_mode()
    t.send('X7')
    before = t.screen()
    small = 'Make the terminal 80 x 24 or larger: it has 60 x 18.'
    t.resize(60, 18)
    expect('made 60 x 18: only the line that says how large', t.until(lambda s: s.strip() == small),
           t.screen())
    t.send('2/\x1b[A\r')
    expect('made 60 x 18: keys change nothing', t.screen().strip() == small, t.screen())
    at = len(t.raw)
    t.resize(80, 24)
    expect('made 80 x 24 again: the screen as it was', t.until(before), t.screen())
    expect('made 80 x 24 again: drawn whole, from a clear screen',
           t.raw[at:].startswith(b'\x1b[?25l\x1b[H\x1b[2J') and t.screen() == before, t.raw[at:at + 40])
    t.resize(100, 30)
    expect('made larger: drawn whole again', t.until(lambda s: s.strip() == before.strip()), t.screen())
    t.send('3')
    expect('made larger: the keys go on', t.row(4).startswith('| X    | 7 /  |'), t.row(4))
    t.resize(70, 24)
    t.until(lambda s: s.strip() == small.replace('60 x 18', '70 x 24'))
    t.send('\x03')
    rc = t.end()
    expect('Ctrl-C while too small: status 130 (%r), nothing written' % rc, rc == 130 and
           content('resize.sheets') == 'Ann\n' and t.err().startswith('skorvel-enter: stopped: resize.sheets '
           'holds 0 of the 3 games') and t.restored(), t.err())


def narrow():
    """Every line of every screen fits the terminal, broken at a blank and
    never cut, at 80 columns, the narrowest the screen takes, and the same
    on a wider terminal: the title and the messages with a long file name,
    the roster's help, the standings of four players tied in every match,
    the score file's line; and the line that says the terminal is too
    small, in the columns the terminal has."""
    long = 'a-long-name-for-the-sheets-file-of-the-club-night'
    names = ['Margaret', 'Kimberly', 'Jonathan', 'Kathleen']
    nines = ' '.join(['9--'] * 10)
    blocks = ['\nmatch %d\n' % m + ''.join('%s: %s = 90\n' % (n, nines) for n in names) for m in range(3)]
    eleven = ''.join(n + '\n' for n in names) + ''.join(blocks)[:-len('Kathleen: %s = 90\n' % nines)]
    fits = lambda t: all(len(t.row(r)) <= 79 for r in range(24))
    said = lambda t, a, b: ' '.join(t.row(r) for r in range(a, b + 1))
    shown = {}
    for size in ((80, 24), (100, 30)):
        put(long + '.sheets', eleven)
        t = Run(long + '.sheets', size=size)
        t.raw_mode()
        t.until('game 12 of 12')
        t.settle()
        first = t.screen().split('\n')[:24]
        t.send(' '.join(['9--'] * 10) + '\r90\r')
        shown[size] = (first, t.screen().split('\n')[:24], fits(t))
        t.send('\r')
        t.end()
        t.restored()
    first, last, ok = shown[(80, 24)]
    t = Run(long + '.sheets')  # once more, to read the rows whole
    t.raw_mode()
    t.until('resumed: the 12 games')
    expect('80 columns: the title with a long file name, broken at the blank before the match',
           t.row(0) == 'skorvel-enter --type %s.sheets' % long and first[1] == 'match 2, game 12 of 12' and
           said(t, 18, 19) == 'resumed: the 12 games are all in %s.sheets' % long, t.screen())
    tie = ' (a tie at %d with Kimberly, Jonathan and Kathleen; skorvel names the first)'
    want = ['winner of match %d: Margaret' % m + tie % 90 for m in range(3)] + ['tournament winner: Margaret' + tie % 270,
            'The score file is %s.txt: skorvel %s.txt shows the report.' % (long, long)]
    text = '\n'.join(last)
    expect('80 columns: the standings of a four-way tie and the score file\'s line, whole, each row in 79 columns, '
           'the keys\' help below them', ok and all(w in ' '.join(r for r in last if r) for w in want) and
           last[20].startswith('Enter: done') and last[22] == 'Ctrl-C: done too   Ctrl-L: draw again', text)
    expect('a terminal of 100 x 30: the same rows', shown[(100, 30)][0] == first and shown[(100, 30)][1] == last,
           '\n'.join(shown[(100, 30)][1]))
    t.resize(30, 10)
    expect('made 30 x 10: the line that says how large, broken at a blank',
           t.until(lambda s: s.split('\n')[:2] == ['Make the terminal 80 x 24 or', 'larger: it has 30 x 10.']),
           t.screen())
    t.resize(80, 24)
    t.until('resumed')
    t.send('\r')
    t.end()
    t.restored()
    gone('roster.sheets')
    t = Run('roster.sheets')
    t.raw_mode()
    t.send('4\r')
    expect('80 columns: the roster\'s help, broken at a blank', fits(t) and said(t, 20, 21) == 'The name as on the '
           'sheet, then Enter (8 places; an accented letter may take two)' and
           t.row(22) == 'Backspace: takes back   Ctrl-C: stop (nothing is written)', t.screen())
    t.send('\x03')
    t.end()
    t.restored()


def stops():
    """A tournament typed in four runs, stopped by SIGKILL in the middle
    of a game, by SIGHUP and by Ctrl-C: each loses only the game being
    typed, and the last run's files are those of one run without a break."""
    rng = random.Random(7)
    names = ['Alpha', 'Zoë']
    games = [[tn.game(rng) for _ in names] for _ in range(3)]
    keys, parts = typed(rng, names, games)
    half = lambda k: k[:len(k) // 2]

    t = Run('stops.sheets')
    t.raw_mode()
    t.send(''.join(keys[:3]) + half(keys[3]))
    expect('SIGKILL: the game on the screen', t.until('game 3 of 6'))
    t.proc.send_signal(signal.SIGKILL)
    t.end()
    expect('SIGKILL: two games kept, the third lost', content('stops.sheets') == ''.join(parts[:3]))

    t = Run('stops.sheets')
    expect('SIGHUP: the run goes on with the third game', t.until('match 1, game 3 of 6'), t.screen())
    t.send(''.join(keys[3:5]))
    expect('SIGHUP: between games', t.until('game 5 of 6'))
    t.proc.send_signal(signal.SIGHUP)
    rc = t.end()
    expect('SIGHUP: ends by the signal (%r)' % rc, rc == -signal.SIGHUP)
    expect('SIGHUP: the terminal as it was', t.restored())
    expect('SIGHUP: four games kept', content('stops.sheets') == ''.join(parts[:5]))

    t = Run('stops.sheets')
    t.until('game 5 of 6')
    t.send(half(keys[5]) + '\x03')
    rc = t.end()
    expect('Ctrl-C: status 130 (%r)' % rc, rc == 130)
    expect('Ctrl-C: says what the file holds', t.err() == 'skorvel-enter: stopped: stops.sheets holds 4 of the 6 '
           'games; skorvel-enter --type stops.sheets goes on\n', t.err())
    expect('Ctrl-C: the terminal as it was', t.restored())

    t = Run('stops.sheets')
    t.until('game 5 of 6')
    t.send(''.join(keys[5:]) + '\r')
    rc = t.end()
    scorefile, report = converted(names, games)
    expect('resumed: status 0 (%r), the files of one run' % rc,
           rc == 0 and content('stops.sheets') == ''.join(parts) and content('stops.txt') == scorefile)
    expect('resumed: the terminal as it was', t.restored())


def locks():
    """One run at a time on a sheets file: a second is refused at once with
    status 2 and touches nothing, and the first goes on; a run killed
    leaves no lock behind, and the next goes on with the games."""
    put('lock.sheets', 'Ann\n')
    t = Run('lock.sheets')
    t.raw_mode()
    t.send('X' * 5)
    other = Run('lock.sheets')
    rc = other.end(5)
    expect('a second run on one sheets file: status 2 at once (%r), said, the terminal never raw' % rc,
           rc == 2 and other.err() == 'skorvel-enter: lock.sheets: another session of skorvel-enter --type is '
           'typing into it: go on there, or end it and run again\n' and other.raw == b'' and other.restored()
           and content('lock.sheets') == 'Ann\n', other.err())
    t.send('X' * 7 + '\r300\r')
    expect('a second run refused: the first goes on', t.until('match 1, game 2 of 3') and
           content('lock.sheets') == 'Ann\n\nmatch 0\nAnn: X X X X X X X X X XXX = 300\n', t.screen())
    t.proc.send_signal(signal.SIGKILL)
    t.end()
    t = Run('lock.sheets')
    expect('a run killed: its lock gone with it, the next run goes on', t.until('match 1, game 2 of 3'), t.screen())
    t.send('\x03')
    rc = t.end()
    expect('a run killed: the next stopped with Ctrl-C (%r)' % rc, rc == 130 and t.restored())


def killed():
    """Tournaments typed by runs killed (SIGKILL) at random moments, between
    records, in the middle of one's keys or while its last keys are read
    and it is appended, each time gone on with: after every kill the sheets
    file is whole records, every record typed and waited for among them;
    and the last run's files are one run's."""
    rng = random.Random(22)
    kills, bad = 0, []
    for players in (3, 4):
        names = rng.sample(POOL, players)
        games = [[tn.game(rng, rng.random() < 0.2) for _ in names] for _ in range(3)]
        keys, parts = typed(rng, names, games)
        gone('killed.sheets')
        gone('killed.txt')
        records = lambda: [k for k in range(len(parts) + 1) if content('killed.sheets') == ''.join(parts[:k])] \
            if os.path.exists(path('killed.sheets')) else [0]
        kept = 0
        while kept < len(parts) - 1:  # the last record's run ends with the score file, and is not killed
            t = Run('killed.sheets')
            t.raw_mode()
            todo = keys[kept:min(kept + rng.randint(0, 1), len(parts) - 1)]  # a record typed and waited for, or none
            t.send(''.join(todo))
            sure = kept + len(todo)
            rest = keys[sure] if sure < len(parts) - 1 else ''
            cut = rest if rng.random() < 0.4 else rest[:rng.randint(0, len(rest))]
            os.write(t.master, cut.encode())
            time.sleep(rng.uniform(0, 0.01))
            t.proc.send_signal(signal.SIGKILL)
            t.end()
            t.restored()
            kills += 1
            have = records()
            if not have or have[0] < sure:
                bad.append('%d players, kill %d: %d records sure, the file %r' % (players, kills, sure,
                                                                                 content('killed.sheets')))
                break
            kept = have[0]
        t = Run('killed.sheets')
        t.raw_mode()
        t.send(''.join(keys[kept:]) + '\r')
        rc = t.end()
        scorefile, _ = converted(names, games)
        expect('%d players, killed at random moments and gone on with: the files of one run (%r)' % (players, rc),
               rc == 0 and content('killed.sheets') == ''.join(parts) and content('killed.txt') == scorefile
               and t.restored(), content('killed.sheets'))
    expect('%d kills at random moments: after each the sheets file is whole records, none typed and waited for '
           'lost' % kills, not bad, '\n'.join(bad))
    expect('killed at random moments: nothing left beside the files',
           not [f for f in os.listdir(TMP) if f.startswith('.skorvel-')], repr(os.listdir(TMP)))

def fulldisk():
    """A write that fails (the file may grow no more) is shown, tried again
    on Enter, and goes on where it stopped; Ctrl-C then gives up with
    status 2. What the screen and the give-up say is what the file holds:
    nothing of the record, or the part of it that a retry completes and
    that a give-up leaves to be taken away."""
    put('full.sheets', 'Ann\n')
    t = Run('full.sheets', '-o', path('full.txt'), limit=20)
    t.raw_mode()
    t.send('XXXXXXXXXXXX\r300\r')
    shown = lambda: (t.row(18) + ' ' + t.row(19)).rstrip()
    want = ("full.sheets took only 16 of the game's 42 bytes: File too large. Enter writes the rest; nothing typed "
            "is lost.")
    expect('full disk: said on the screen', t.until(lambda s: shown() == want) and 'game 1 of 3' in t.row(0),
           t.screen())
    t.send('\r')
    expect('full disk: Enter tries again', shown() == want, shown())
    resource.prlimit(t.proc.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
    t.send('\r')
    line = 'Ann: X X X X X X X X X XXX = 300\n'
    expect('full disk: the game written whole once there is room',
           t.until('game 2 of 3') and content('full.sheets') == 'Ann\n\nmatch 0\n' + line, t.screen())
    resource.prlimit(t.proc.pid, resource.RLIMIT_FSIZE, (len(content('full.sheets')) + 5, resource.RLIM_INFINITY))
    t.send('XXXXXXXXXXXX\r\r')
    want = ("full.sheets took only 5 of the game's 36 bytes: File too large. Enter writes the rest; nothing typed "
            "is lost.")
    expect('full disk: said again', t.until(lambda s: shown() == want), t.screen())
    # Standard error is a file too.
    resource.prlimit(t.proc.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
    t.send('\x03')
    rc = t.end()
    expect('full disk: Ctrl-C gives up with status 2 (%r)' % rc, rc == 2)
    expect('full disk: what was written, and the cut line said',
           content('full.sheets') == 'Ann\n\nmatch 0\n' + line + '\nmatc' and
           t.err() == "skorvel-enter: gave up: full.sheets took only 5 of the game's 36 bytes: File too large\n"
           "skorvel-enter: full.sheets ends in those 5 bytes, cut short: take them away before the next run\n",
           repr(content('full.sheets')) + t.err())
    expect('full disk: the terminal as it was', t.restored())
    # The next run says the same of the cut line, and touches nothing.
    kept = content('full.sheets')
    t = Run('full.sheets')
    rc = t.end()
    expect('full disk, the next run: status 1 (%r), the cut line to be taken away' % rc, rc == 1 and
           t.err() == 'full.sheets:6: error: the last line has no line end, so it is part of a line cut short, as a '
           'failed write leaves it: take it away (or finish it as on the sheet, with its line end), then run again\n'
           and content('full.sheets') == kept and t.raw == b'' and t.restored(), t.err())

    # Nothing of a game written, and a roster cut short: each given up.
    for what, text, limit, keys, screen, err, left in [
        ('a game, nothing written', 'Ann\n', 4, 'X' * 12 + '\r\r',
         'full0.sheets is not written to: File too large. Nothing typed is lost.',
         'skorvel-enter: gave up: full0.sheets is not written to: File too large\n'
         'skorvel-enter: full0.sheets holds 0 of the 3 games, without the one given up; skorvel-enter --type '
         'full0.sheets goes on\n', 'Ann\n'),
        ('a roster cut short', None, 3, '1\rAnn\r',
         "full0.sheets took only 3 of the roster's 4 bytes: File too large. Enter writes the rest; nothing typed "
         "is lost.",
         "skorvel-enter: gave up: full0.sheets took only 3 of the roster's 4 bytes: File too large\n"
         'skorvel-enter: full0.sheets ends in those 3 bytes, cut short: take them away before the next run\n',
         'Ann'),
    ]:
        if os.path.exists(path('full0.sheets')):
            os.remove(path('full0.sheets'))
        if text is not None:
            put('full0.sheets', text)
        t = Run('full0.sheets', limit=limit)
        t.raw_mode()
        t.send(keys)
        expect('full disk, %s: said on the screen' % what, t.until(lambda s: shown() == screen), t.screen())
        resource.prlimit(t.proc.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
        t.send('\x03')
        rc = t.end()
        expect('full disk, %s: Ctrl-C gives up with status 2 (%r), said' % (what, rc), rc == 2 and
               t.err() == err and content('full0.sheets') == left and t.restored(),
               repr(content('full0.sheets')) + t.err())


def failed_end():
    """A score file that cannot be written once every game is in: the
    screen shows the last match, each game of it in the file, and nothing
    past the tables; Enter tries again, Ctrl-C gives up with status 2."""
    put('one.sheets', read('..', 'examples', 'one-player.sheets').decode())
    t = Run('one.sheets', '-o', '/nonexistent/x.txt')
    t.raw_mode()
    shown = 'The score file is not written: /nonexistent/x.txt: No such file or directory.'
    expect('the score file not written: said', t.until(shown) and t.row(18) == shown, t.screen())
    want = ["Morgan: in the file (the sheet's total 100)",
            '| - - -| 3 4 2| 5 /  | 7 2 T| 6 3 -| 4 /  | 8 1 -| 9 - -| 2 7 T| 5 4 -|',
            '|     0|     9|    26|    36|    45|    63|    72|    81|    91|   100|    100']
    expect('the score file not written: the last match on the screen, as the file holds it',
           [t.row(r) for r in range(3, 6)] == want and t.row(0) == 'skorvel-enter --type one.sheets'
           and all(t.row(r) == '' for r in range(6, 16)), t.screen())
    t.send('\r')
    expect('the score file not written: Enter tries again', t.row(18) == shown and t.row(3) == want[0], t.screen())
    t.send('\x03')
    rc = t.end()
    expect('the score file not written: Ctrl-C gives up, status 2 (%r)' % rc, rc == 2 and
           t.err().startswith('skorvel-enter: gave up: ' + shown) and t.restored(), t.err())


def refusals_before():
    """What is refused before the screen: no terminal, a sheets file with
    an error, a game that cannot be appended, a new sheets file named like
    a score file; and what a file typed by hand may lack."""
    put('none.sheets', '')
    os.remove(path('none.sheets'))
    r = subprocess.run([ENTER, '--type', 'none.sheets'], cwd=TMP, stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    expect('no terminal: status 2, said, nothing written', r.returncode == 2 and b'terminal' in r.stderr
           and not os.path.exists(path('none.sheets')), r.stderr)
    for name, text, args, status, said in [
        ('error', 'Ann\n\nmatch 0\nAnn: 85\n', [], 1, 'bad.sheets:4:7: error: match 0, Ann, frame 1: only 2 pins stand'),
        ('not the last block', 'Ann\nBob\n\nmatch 0\nAnn: X\n\nmatch 1\nAnn: X\nBob: X\n', [], 1,
         'bad.sheets:4: error: match 0 has no game line for Bob'),
        ('not the last block, a name in quotes', '"match 1"\nBob\n\nmatch 0\nBob: X\n\nmatch 1\n"match 1": X\nBob: X\n',
         [], 1, 'bad.sheets:4: error: match 0 has no game line for "match 1", and games are added at the end'),
        ('-o SHEETS', 'Ann\n', ['-o', 'bad.sheets'], 2, 'the score file would take the sheets\' place'),
        ('a score file', '1\nAnn\n10 10\n', [], 1, 'bad.sheets:1: error: this is a score file, not a sheets file'),
    ]:
        put('bad.sheets', text)
        t = Run('bad.sheets', *args)
        rc = t.end()
        # The score file's one error says what to do with it; no word of
        # mending it follows.
        expect('%s: status %d (%r), said, the file as it was, the terminal never raw' % (name, status, rc),
               rc == status and said in t.err() and content('bad.sheets') == text and t.raw == b''
               and t.restored() and (name != 'a score file' or 'then run again' not in t.err()), t.err())
    # A new sheets file is not named like a score file; one of an earlier
    # version that is, goes on.
    for name in ('new.txt', 'NEW.TXT'):
        gone(name)
        t = Run(name)
        rc = t.end(5)
        expect('--type %s, a new file: status 2 at once (%r), said, nothing made' % (name, rc), rc == 2 and
               t.err() == 'skorvel-enter: %s: a new sheets file is not named like a score file: skorvel-season reads '
               'every .txt of a folder as a night, and without -o the score file would be %s.txt; name it %s.sheets\n'
               % (name, name, name[:-4]) and not os.path.lexists(path(name)) and t.raw == b'' and t.restored(),
               t.err())
    put('old.txt', 'Ann\n\nmatch 0\nAnn: X\n')
    t = Run('old.txt')
    t.raw_mode()
    ok = t.until('game 2 of 3')
    t.send('\x03')
    rc = t.end()
    expect('--type old.txt, a sheets file of that name already: the run goes on (%r)' % rc, ok and rc == 130 and
           t.restored(), t.screen() + t.err())
    # A sheets file that is no regular file keeps no games: refused at once.
    os.mkfifo(path('pipe.sheets'))
    os.mkdir(path('folder.sheets'))
    for name in (os.devnull, 'pipe.sheets', 'folder.sheets'):
        t = Run(name)
        rc = t.end(5)
        expect('--type %s: status 2 at once (%r), said, the terminal never raw' % (name, rc), rc == 2 and
               t.err() == 'skorvel-enter: %s: no regular file: --type keeps each game in SHEETS to read it back, '
               'which a device, a pipe or a folder cannot\n' % name and t.raw == b'' and t.restored(), t.err())
    # A terminal smaller than the screen: said, before the screen.
    put('small.sheets', 'Ann\n')
    t = Run('small.sheets', size=(60, 20))
    rc = t.end()
    expect('a terminal of 60 x 20: status 2 (%r), said, the terminal never raw' % rc, rc == 2 and
           'this terminal has 60 x 20' in t.err() and t.raw == b'' and t.restored(), t.err())
    # A byte-order mark alone, as an editor saves an empty file in UTF-8
    # with a mark: an empty sheets file, the roster asked for.
    put('bom.sheets', '\ufeff')
    t = Run('bom.sheets')
    t.raw_mode()
    t.send('1\rAnn\r')
    expect('a byte-order mark alone: the roster asked for, and written after the mark',
           t.until('The roster is in bom.sheets.') and content('bom.sheets') == '\ufeffAnn\n', t.screen() + t.err())
    t.send('\x03')
    rc = t.end()
    expect('a byte-order mark alone: Ctrl-C, status 130 (%r)' % rc, rc == 130 and t.restored())
    # A roster typed by hand, as a cut write leaves one too: without its
    # last line end, refused; with it, and no .sheets in its name, taken.
    put('hand', 'Ann\nBob')
    t = Run('hand')
    rc = t.end()
    expect('no last line end: status 1 (%r), said' % rc, rc == 1 and t.err().startswith('hand:2: error: the last '
           'line has no line end') and content('hand') == 'Ann\nBob' and t.restored(), t.err())
    put('hand', 'Ann\nBob\n')
    t = Run('hand')
    t.send('X' * 12 + '\r\r' + '\r\r\r' * 5 + '\r')
    rc = t.end()
    expect('by hand: the games after the roster, the score file hand.txt (%r)' % rc,
           rc == 0 and content('hand') == 'Ann\nBob\n\nmatch 0\nAnn: X X X X X X X X X XXX\nBob:\n\nmatch 1\n'
           'Ann:\nBob:\n\nmatch 2\nAnn:\nBob:\n' and os.path.exists(path('hand.txt')) and t.restored(),
           content('hand'))

UP, DOWN, RIGHT, LEFT = '\x1b[A', '\x1b[B', '\x1b[C', '\x1b[D'
STRIKES = 'X X X X X X X X X XXX'


def totals(frames, upto=10):
    """The running totals row of a game, frames 1 to upto shown."""
    run, row = 0, ''
    for f, pts in enumerate(tn.points(frames)):
        run += pts
        row += '|%6d' % run if f < upto else '|      '
    return row + '|'


def blind_total():
    """The game being typed shows the running totals of frames 1 to 9 as
    the sheet does, but neither the tenth's nor the game's until the
    sheet's total is typed; a total refused shows them all, the sheet's
    beside them; a game in the file shows its totals. And 1 then 0 as a
    frame's first two balls is told that a strike is X, the keys as
    typed."""
    put('blind.sheets', 'Ann\nBob\n')
    t = Run('blind.sheets')
    t.raw_mode()
    strikes = [[10]] * 9 + [[10, 10, 10]]
    t.send('X' * 11)
    expect('blind: frames 1 to 9 as soon as known, the tenth not yet', t.row(5) == totals(strikes, 9), t.row(5))
    t.send('X')
    blind = lambda: t.row(5) == totals(strikes, 9) and '300' not in t.screen() and '270|      |' in t.row(5)
    expect('blind: the game whole, neither the tenth frame\'s running total nor the game\'s', blind(), t.screen())
    t.send('\r')
    expect('blind: nor while the sheet\'s total is typed', blind() and t.row(16).startswith("Ann's total"),
           t.screen())
    t.send('290\r')
    expect('blind: a total refused shows every running total and the game\'s, the sheet\'s beside them',
           t.row(5) == totals(strikes) + '    300' and t.row(3).startswith('> Ann: the sheet says 290')
           and t.row(18).startswith('The sheet says 290, the balls make 300'), t.screen())
    t.send('\r300\r')
    expect('blind: the game in the file shows its totals, the next one is blind',
           t.row(3) == "Ann: in the file (the sheet's total 300)" and t.row(5) == totals(strikes) + '    300'
           and t.row(6) == '> Bob', t.screen())
    t.send('10')
    expect('1 then 0: told that a strike is X, the balls as typed',
           t.row(18) == 'frame 1: 1 then 0 is a 1 and a miss, as typed; a strike is X'
           and t.row(7).startswith('| 1 -  |      |'), t.screen())
    t.send('-9-')
    expect('1 then - is no slip, and frame 1\'s running total waits for no ball',
           t.row(18) == '' and t.row(8).startswith('|     1|      |'), t.screen())
    t.send('\x03')
    t.end()
    t.restored()


def mend_box():
    """Left and Right move between the boxes of the game being typed, the
    CSI and SS3 forms alike; a mark at a box that holds marks types that
    box anew, the others as they are, and once it is whole the cursor goes
    to the first box after it that is not, or to the end; Backspace takes
    back the last ball of the box under the cursor; the tenth box is typed
    anew whole; a box left not whole between others is refused at Enter."""
    put('mend.sheets', 'Ann\n')
    t = Run('mend.sheets')
    t.raw_mode()
    t.send('X7/53-X' + LEFT + '\x1bOD')
    t.pump(0.1)
    expect('mend: Left twice, at frame 3, which the next mark types anew',
           t.row(16) == 'Ann, frame 3 holds 5 3 -: a ball typed here types the box anew' and (t.r, t.c) == (4, 16),
           t.screen())
    t.send('6')
    expect('mend: frame 3 typed anew from its first ball, the boxes around it as they were',
           t.row(4).startswith('| X    | 7 /  | 6    | X    |      |') and
           t.row(16) == 'Ann, frame 3, second ball: 4 pins stand', t.screen())
    t.send('/')
    expect('mend: frame 3 whole, the cursor on at the first box after it that is empty',
           t.row(4).startswith('| X    | 7 /  | 6 /  | X    |      |') and
           t.row(16) == 'Ann, frame 5, first ball: 10 pins stand', t.screen())
    t.send('XXXXXXX7' + LEFT)
    expect('mend: Left at the game\'s end, the tenth box to be typed anew',
           t.row(16) == 'Ann, frame 10 holds X X 7: a ball typed here types the box anew', t.screen())
    t.send('9/8')
    expect('mend: the tenth box typed anew whole, the cursor at the end',
           t.row(4).endswith('| X    | 9 / 8|') and t.row(16) == "Ann's game is whole: Enter ends it", t.screen())
    t.send('\x7f' + LEFT + '\x7f')
    expect('mend: Backspace takes back the last ball of the box under the cursor',
           t.row(4).endswith('| X    |      | 9 /  |') and t.row(16) == 'Ann, frame 9, first ball: 10 pins stand',
           t.screen())
    t.send(RIGHT * 3 + '\r')
    expect('mend: Right stops at the box where the game goes on; Enter refused with a box not whole between others',
           t.row(18) + ' ' + t.row(19) == 'frame 9 is not whole, and the frames after it have balls: type the '
           'rest of it, or take back the balls after it' and t.row(16) == 'Ann, frame 9, first ball: 10 pins stand', t.screen())
    t.send('X8')
    frames = [[10], [7, 3], [6, 4]] + [[10]] * 6 + [[9, 1, 8]]
    expect('mend: frame 9 whole, the cursor on at the tenth, which it finishes',
           t.row(16) == "Ann's game is whole: Enter ends it" and t.row(5) == totals(frames, 9), t.screen())
    t.send('\r%d\r' % sum(tn.points(frames)))
    t.send('\x03')
    rc = t.end()
    expect('mend: the game in the file as mended (%r)' % rc, rc == 130 and content('mend.sheets') ==
           'Ann\n\nmatch 0\nAnn: X 7/ 6/ X X X X X X 9/8 = %d\n' % sum(tn.points(frames)) and t.restored(),
           content('mend.sheets'))


MENDED = ('# club night\r\n\r\n"Ann"\r\nBob\r\n\r\n  match 0\r\n'
          '  "Ann" :  X X X X X X X X X XXX  = 300\r\n'
          'Bob: 9-- 9-- 9-- 9-- 9-- 9-- 9-- 9-- 9-- 9-- = 90\r\n'
          '# the second\r\n\r\nmatch 1\r\nAnn: X X X X X X X X X XXX = 300\r\n')


def mend_saved():
    """Up and Down go to the games in the file, across matches, the match
    shown as on its paper sheet; a game there mended and saved again, and a
    roster name, write the sheets file anew with only the lines they
    change, the rest as typed (comments, blank lines, CR LF, quotes, the
    blanks of a line); a mend left with Up or Down is dropped; the games
    typed after go on at the end."""
    put('saved.sheets', MENDED)
    t = Run('saved.sheets')
    t.raw_mode()
    t.until('game 4 of 6')
    t.send('9-' + UP)
    expect('saved: Up, the game before in the file, the game being typed kept below it',
           t.row(0).endswith('match 1, in the file') and t.row(3) == "> Ann: in the file (the sheet's total 300)"
           and t.row(6) == 'Bob: being typed, not in the file yet' and t.row(7).startswith('| 9 -  |'), t.screen())
    t.send(UP)
    expect('saved: Up across matches, match 0 as its sheet has it',
           t.row(0).endswith('match 0, in the file') and t.row(3) == "Ann: in the file (the sheet's total 300)"
           and t.row(6) == "> Bob: in the file (the sheet's total 90)" and t.row(8).endswith('|    90|     90'),
           t.screen())
    t.send(UP + UP)
    expect('saved: no game before the first', t.row(18) == 'This is the first game: there is none before it.'
           and t.row(3).startswith('> Ann'), t.screen())
    t.send(LEFT + 'XX9')
    expect('saved: a game mended is blind as one typed',
           t.row(3) == '> Ann: mended, not in the file yet' and t.row(5) == totals([[10]] * 9 + [[10, 10, 9]], 9),
           t.screen())
    t.send('\r')
    expect('saved: Enter offers the total in the file', t.row(16) == "Ann's total on the sheet (Enter alone when it "
           "has none): 300", t.screen())
    t.send('\r')
    expect('saved: the total refused, the file untouched', t.row(18).startswith('The sheet says 300, the balls make '
           '299') and content('saved.sheets') == MENDED, t.screen())
    t.send('\r299\r')
    once = MENDED.replace('  "Ann" :  X X X X X X X X X XXX  = 300\r\n', '  "Ann" : X X X X X X X X X XX9 = 299\r\n')
    expect('saved: the game mended in the file, that line alone, and back to the game being typed',
           content('saved.sheets') == once and t.row(18) == "Ann's game of match 0 is mended in saved.sheets." and
           t.row(0).endswith('match 1, game 4 of 6') and t.row(7).startswith('| 9 -  |'),
           repr(content('saved.sheets')) + t.screen())
    t.send(LEFT + LEFT)
    expect('saved: Left from the first box, the name', t.row(16).startswith("Player 2's name, then Enter") and
           (t.r, t.c) == (6, 2), t.screen())
    t.send('Rób\r')
    twice = once.replace('Bob\r\n', 'Rób\r\n').replace('Bob: 9--', 'Rób: 9--')
    expect('saved: a name mended, the roster line and its game lines', content('saved.sheets') == twice and
           t.row(18) == 'Player 2 is Rób in saved.sheets now.' and t.row(6).startswith('> Rób'),
           repr(content('saved.sheets')) + t.screen())
    t.send(UP + LEFT + '9' + DOWN)
    expect('saved: a mend left with Down is dropped', t.row(18) == "The mend of Ann's game of match 1 is dropped: "
           "saved.sheets keeps it as it was." and content('saved.sheets') == twice, t.screen())
    t.send(UP + LEFT * 11 + 'A\x1b[B')
    expect('saved: a name left with Down is dropped', t.row(18) == 'The name typed is dropped: saved.sheets keeps '
           'Ann.' and content('saved.sheets') == twice, t.screen())
    t.send(LEFT + LEFT + 'Bob\r')
    t.send(LEFT + LEFT + 'Ann\r')
    expect('saved: a name taken is refused', t.row(18) == "Ann is player 1's name already: two players of one name "
           "cannot be told apart.", t.screen())
    t.send(RIGHT + '-\r\r\r')
    t.send('\r\r\r' * 2 + '\r')
    rc = t.end()
    last = twice.replace('Rób', 'Bob') + 'Bob: 9--\r\n\r\nmatch 2\r\nAnn:\r\nBob:\r\n'
    expect('saved: the games after the mends appended, CR LF (%r)' % rc, rc == 0 and content('saved.sheets') == last
           and t.restored(), repr(content('saved.sheets')))


NINES = ' '.join(['9--'] * 10)
# A game in the file mended in its total alone, and a name mended, each in
# a file of its own: the keys once the screen is up, the file after them,
# and what the messages line says.
MENDS = [
    ('the total alone, where the sheet had none', 'Ann\n\nmatch 0\nAnn: %s\n' % STRIKES, UP + '\r300\r',
     'Ann\n\nmatch 0\nAnn: %s = 300\n' % STRIKES, "Ann's game of match 0 is mended in {}."),
    ('the total alone, taken away', 'Ann\n\nmatch 0\nAnn: %s = 300\n' % STRIKES, UP + '\r\x7f\x7f\x7f\r',
     'Ann\n\nmatch 0\nAnn: %s\n' % STRIKES, "Ann's game of match 0 is mended in {}."),
    ('a name, the blanks before its game lines kept',
     'Ann\nBob\n\nmatch 0\n  Ann: %s = 300\n\t Bob :  %s  = 90\n\nmatch 1\n\t "Ann" :  %s\n' % (STRIKES, NINES, STRIKES),
     UP + LEFT * 11 + 'Ana\r',
     'Ana\nBob\n\nmatch 0\n  Ana: %s = 300\n\t Bob :  %s  = 90\n\nmatch 1\n\t Ana :  %s\n' % (STRIKES, NINES, STRIKES),
     'Player 1 is Ana in {} now.'),
    ('the name of line 1, the byte-order mark before it kept', '\ufeffAnn\n\nmatch 0\nAnn: %s = 300\n' % STRIKES,
     LEFT + 'Ana\r', '\ufeffAna\n\nmatch 0\nAna: %s = 300\n' % STRIKES, 'Player 1 is Ana in {} now.'),
]


def mends_kept():
    """A mend writes what it changes and keeps every other byte of the
    sheets file: a total typed where the boxes are as they were is a mend
    too; a name mended keeps the blanks before it on a game line, and the
    byte-order mark before line 1."""
    for k, (what, before, keys, after, said) in enumerate(MENDS):
        name = 'kept%d.sheets' % k
        put(name, before)
        t = Run(name)
        t.raw_mode()
        t.until(lambda s: ' of 3' in s or ' of 6' in s)
        t.send(keys)
        expect('a mend of %s: the file holds it, every other byte as it was' % what,
               content(name) == after and t.row(18) == said.format(name),
               '%r\n  want %r\n  %s' % (content(name), after, t.row(18)))
        t.send('\x03')
        rc = t.end()
        expect('a mend of %s: Ctrl-C, status 130 (%r)' % (what, rc), rc == 130 and t.restored())


def mend_failed():
    """A mend that cannot be written leaves the sheets file as it was, is
    said, and Enter tries again; a file changed by another program since
    the run read it is not written over, and is read anew; Ctrl-C gives
    up, and says so."""
    put('failed.sheets', 'Ann\n\nmatch 0\nAnn: X X X X X X X X X XXX = 300\n')
    t = Run('failed.sheets')
    t.raw_mode()
    t.until('game 2 of 3')
    resource.prlimit(t.proc.pid, resource.RLIMIT_FSIZE, (20, resource.RLIM_INFINITY))
    t.send(UP + LEFT + 'XX9\r\x7f\x7f\x7f299\r')
    shown = (t.row(18) + ' ' + t.row(19)).strip()
    expect('a mend not written: said, the file as it was, nothing left beside it',
           shown == 'The mend is not written to failed.sheets: File too large. Nothing typed is lost.' and
           content('failed.sheets').endswith('XXX = 300\n') and
           not [f for f in os.listdir(TMP) if f.startswith('.skorvel-')], shown)
    resource.prlimit(t.proc.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
    t.send('\r')
    expect('a mend not written: Enter writes it once it can be',
           content('failed.sheets').endswith('XX9 = 299\n') and t.row(0).endswith('game 2 of 3'), t.screen())
    edited = '# a line put in by an editor\n' + content('failed.sheets')
    put('failed.sheets', edited)
    t.send(UP + LEFT + 'XXX\r\x7f\x7f\x7f300\r')
    shown = (t.row(18) + ' ' + t.row(19)).strip()
    expect('a file changed by another program: not written over, read anew', shown == 'Line 4 of failed.sheets '
           'changed since this run read it: the mend is not written over it, and the screen shows what the file '
           'holds now.' and content('failed.sheets') == edited and
           t.row(3) == "> Ann: in the file (the sheet's total 299)", shown)
    t.send(LEFT + 'XXX\r\x7f\x7f\x7f300\r')
    expect('a file changed by another program: the mend typed again is written, where the line stands now',
           content('failed.sheets') == edited.replace('XX9 = 299', 'XXX = 300'), content('failed.sheets'))
    resource.prlimit(t.proc.pid, resource.RLIMIT_FSIZE, (20, resource.RLIM_INFINITY))
    t.send(UP + LEFT + 'XX9\r\x7f\x7f\x7f299\r')
    resource.prlimit(t.proc.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
    t.send('\x03')
    rc = t.end()
    expect('a mend given up: status 2 (%r), said' % rc, rc == 2 and t.err() == 'skorvel-enter: gave up: the mend is '
           'not written to failed.sheets: File too large\nskorvel-enter: failed.sheets holds 1 of the 3 games, as '
           'before the mend; skorvel-enter --type failed.sheets goes on\n' and t.restored(), t.err())


def mend_edited():
    """A mend is written only over the line as the run read it, byte for
    byte: the line changed by an editor since, in its game or only in its
    line end, is never written over, and the file is read anew; a change of
    another line stays as the editor left it, and the screen shows it after
    the mend. A file that the editor leaves with an error stops the run
    until it is mended (Enter reads it again), or until Ctrl-C."""
    nines = ' '.join(['9--'] * 10)
    ann, bob = 'Ann: %s = 300\n' % STRIKES, 'Bob: %s = 90\n' % nines
    head = 'Ann\nBob\n\nmatch 0\n'
    put('edited.sheets', head + ann + bob)
    t = Run('edited.sheets')
    t.raw_mode()
    t.until('game 3 of 6')
    t.send(UP + UP)
    mend = LEFT + 'XX9\r\x7f\x7f\x7f299\r'
    said = lambda: (t.row(18) + ' ' + t.row(19)).strip()
    refused = ('Line 5 of edited.sheets changed since this run read it: the mend is not written over it, and the '
               'screen shows what the file holds now.')
    ann8 = ann.replace('XXX = 300', 'XX8 = 298')
    put('edited.sheets', head + ann8 + bob)
    t.send(mend)
    expect('edited: the mended line changed by an editor is kept, and shown', said() == refused and
           content('edited.sheets') == head + ann8 + bob and t.row(3) == "> Ann: in the file (the sheet's total 298)",
           said() + '\n' + t.screen())
    crlf = head + ann8.replace('\n', '\r\n') + bob
    put('edited.sheets', crlf)
    t.send(mend)
    expect('edited: the mended line given another line end is kept', said() == refused and
           content('edited.sheets') == crlf, said())
    bob91 = bob.replace('9-- = 90', 'X-- = 91')
    put('edited.sheets', crlf.replace(bob, bob91))
    t.send(mend)
    now = head + ann.replace('XXX = 300\n', 'XX9 = 299\r\n') + bob91
    expect('edited: another line changed by an editor is kept, the mend written',
           content('edited.sheets') == now and t.row(18) == "Ann's game of match 0 is mended in edited.sheets.",
           repr(content('edited.sheets')) + said())
    t.send(UP)
    expect('edited: the other line as the editor left it, on the screen',
           t.row(6) == "> Bob: in the file (the sheet's total 91)" and t.row(8).endswith('|     91'), t.screen())
    put('edited.sheets', now.replace('= 91', '= 92'))
    t.send(UP + LEFT + 'XXX\r\x7f\x7f\x7f300\r')
    broken = ('The mend is written. Another program changed edited.sheets, and it has 1 error, which skorvel-enter '
              'edited.sheets names: mend that, then Enter reads it again.')
    expect('edited: an error left by the editor stops the run, the mend written',
           said() == broken and content('edited.sheets') == now.replace('XX9 = 299', 'XXX = 300').replace('= 91', '= 92'),
           said())
    t.send('\r')
    expect('edited: Enter reads it again, the error still there', said() == ' '.join(broken.split(' ')[4:]) and
           t.row(20) == 'Enter: try again   Ctrl-C: give up', said())
    put('edited.sheets', head + ann + bob91)
    t.send('\r')
    expect('edited: once the editor mends it, Enter goes on', t.row(3) == "> Ann: in the file (the sheet's total 300)"
           and t.row(20).startswith('X / T - 0 to 9'), t.screen())
    put('edited.sheets', head + ann + bob91.replace('= 91', '= 92'))
    t.send(mend + '\x03')
    rc = t.end()
    expect('edited: Ctrl-C while the error stands gives up, status 2 (%r), said' % rc, rc == 2 and
           t.err() == 'skorvel-enter: gave up: another program changed edited.sheets, and it has 1 error, which '
           'skorvel-enter edited.sheets names\nskorvel-enter: once it is mended, skorvel-enter --type edited.sheets '
           'goes on\n' and t.restored(), t.err())


def relock():
    """The lock on the sheets file holds across a rewrite: the new file is
    locked and the old one let go; a second run is refused after a mend as
    before it, and so is one that opened the old file before the rewrite
    and locked it after, when it was no longer the file at the path."""
    text = 'Ann\n\nmatch 0\nAnn: X X X X X X X X X XXX = 300\n'
    put('relock.sheets', text)
    old = os.open(path('relock.sheets'), os.O_RDONLY)
    t = Run('relock.sheets')
    t.raw_mode()
    t.until('game 2 of 3')
    late = None
    if shutil.which('strace'):
        # A second run held between its open of the file and its lock.
        # A sanitizer's leak check cannot run under ptrace.
        asan = 'ASAN_OPTIONS=%s:detect_leaks=0' % os.environ.get('ASAN_OPTIONS', '')
        late = Run('relock.sheets', prefix=('env', asan, 'strace', '-f', '-qq', '-o', os.devnull, '-e',
                                          'inject=flock:delay_enter=1500000'))
        end = time.monotonic() + 10
        while time.monotonic() < end and not opened(late.proc.pid, path('relock.sheets')):
            time.sleep(0.02)
    t.send(UP + LEFT + 'XX9\r\x7f\x7f\x7f299\r')
    now = text.replace('XXX = 300', 'XX9 = 299')
    expect('relock: the mend written', content('relock.sheets') == now, content('relock.sheets'))
    try:
        fcntl.flock(old, fcntl.LOCK_EX | fcntl.LOCK_NB)
        freed = True
    except BlockingIOError:
        freed = False
    expect('relock: the old file let go, and no longer at the path',
           freed and os.fstat(old).st_ino != os.stat(path('relock.sheets')).st_ino)
    os.close(old)
    other = Run('relock.sheets')
    rc = other.end(5)
    expect('relock: a second run after the rewrite refused (%r)' % rc, rc == 2 and 'another session' in other.err()
           and other.raw == b'' and other.restored(), other.err())
    if late:
        rc = late.end(20)
        expect('relock: a run that locked the old file after the rewrite refused all the same (%r)' % rc,
               rc == 2 and 'another session' in late.err() and late.raw == b'' and late.restored(), late.err())
    else:  # CI must run it
        expect('relock: strace, to hold a second run between its open and its lock, is found', not os.environ.get('CI'))
        print('skip relock: a run that locked the old file after the rewrite (no strace)')
    t.send('\x03')
    t.end()
    t.restored()
    t = Run('relock.sheets')
    expect('relock: the run ended, the lock gone with it', t.until('game 2 of 3'), t.screen())
    t.send('\x03')
    t.end()
    t.restored()


def opened(pid, name):
    """Whether process pid or one of its children has the file name open."""
    pids = [pid]
    try:
        with open('/proc/%d/task/%d/children' % (pid, pid)) as f:
            pids += [int(p) for p in f.read().split()]
    except OSError:
        return False
    for p in pids:
        try:
            for fd in os.listdir('/proc/%d/fd' % p):
                if os.readlink('/proc/%d/fd/%s' % (p, fd)) == name:
                    return True
        except OSError:
            pass
    return False


def standings():
    """A run that goes on with a sheets file says so on its first screen,
    with the games in it; at the end the standings, each player in a
    place by pinfall ("1=" a place shared), the game totals (- for a game
    not bowled), pinfall and the average of the games bowled, truncated as
    the page has them, and the winners."""
    g300, g90, g91 = STRIKES + ' = 300', '9-- ' * 9 + '9-- = 90', '9-- ' * 9 + 'X-- = 91'
    put('ends.sheets', 'Ann\nBob\nCy\nDee\n\nmatch 0\nAnn: %s\nBob: %s\nCy: %s\nDee: %s\n\nmatch 1\nAnn: = 0\n'
        'Bob: = 0\nCy: %s\nDee: %s\n\nmatch 2\nAnn: = 0\nBob: = 0\nCy: %s\n' % (g300, g300, g90, g90, g90, g90, g91))
    t = Run('ends.sheets')
    t.raw_mode()
    expect('resumed: said on the first screen, with the games in the file',
           t.until('game 12 of 12') and t.row(18) == 'resumed: 11 of the 12 games are in ends.sheets', t.screen())
    t.send('\r\r\r')
    expect('the end: the standings wait for a key', t.proc.poll() is None, t.screen())
    t.send('\r')
    rc = t.end()
    want = ['place player        match 0  match 1  match 2  pinfall  average',
            '1=    Ann               300        -        -      300      300',
            '1=    Bob               300        -        -      300      300',
            '3     Cy                 90       90       91      271       90',
            '4     Dee                90       90        -      180       90',
            '= a place shared: the same total pinfall',
            '- a game not bowled, which the average leaves out', '',
            'winner of match 0: Ann (a tie at 300 with Bob; skorvel names the first)',
            'winner of match 1: Cy (a tie at 90 with Dee; skorvel names the first)',
            'winner of match 2: Cy', '',
            'tournament winner: Ann (a tie at 300 with Bob; skorvel names the first)']
    expect('the end: the standings in places, shared ones marked, a game not bowled as such, pinfall and the '
           'average of the games bowled, the winners (%r)' % rc,
           rc == 0 and [t.row(r) for r in range(2, 15)] == want and
           t.row(16) == 'The score file is ends.txt: skorvel ends.txt shows the report.', t.screen())
    t.restored()
    # A player who bowled no game has no average; a place not shared needs
    # no legend of its own.
    put('absent.sheets', 'Ann\nBob\n' + ''.join('\nmatch %d\nAnn: %s\nBob:\n' % (m, g90) for m in range(3)))
    t = Run('absent.sheets')
    t.raw_mode()
    want = ['place player        match 0  match 1  match 2  pinfall  average',
            '1     Ann                90       90       90      270       90',
            '2     Bob                 -        -        -        0        -',
            '- a game not bowled, which the average leaves out', '',
            'winner of match 0: Ann', 'winner of match 1: Ann', 'winner of match 2: Ann', '',
            'tournament winner: Ann', '',
            'The score file is absent.txt: skorvel absent.txt shows the report.']
    expect('the end: no average for a player who bowled no game',
           t.until('tournament winner: Ann') and [t.row(r) for r in range(2, 14)] == want, t.screen())
    t.send('\r')
    rc = t.end()
    expect('the end: no average, Enter (%r)' % rc, rc == 0 and t.restored(), t.screen())
    put('one.sheets', 'Ann\n\nmatch 0\nAnn: X\n')
    t = Run('one.sheets')
    expect('resumed: one game in the file', t.until('resumed: 1 of the 3 games is in one.sheets'), t.screen())
    t.send('1')
    expect('resumed: said until the first key', t.row(18) == '', t.screen())
    t.send('\x03')
    t.end()
    t.restored()


def interrupted_end():
    """Ctrl-C at any moment after Enter at the standings, while the run
    gives back the terminal and reads SHEETS again for its warnings, ends
    the run as Enter does: status 0, the warnings said, the terminal as it
    was; never the death by SIGINT that the terminal's Ctrl-C brings once
    the keys are no longer raw."""
    nines = ' '.join(['9--'] * 10)
    put('ctrlc.sheets', 'Ann\n\nmatch 0\nAnn: %s\n\nmatch 1\nAnn: %s = 90\n\nmatch 2\nAnn: = 0\n' % (nines, nines))
    warned = subprocess.run([ENTER, '-o', os.devnull, 'ctrlc.sheets'], cwd=TMP, stdin=subprocess.DEVNULL,
                            capture_output=True).stderr.decode()
    bad = []
    for k, gap in enumerate([0.0001] * 6 + [0, 0.0002, 0.0005, 0.001, 0.002, 0.005]):
        t = Run('ctrlc.sheets')
        t.raw_mode()
        t.until('resumed: the 3 games are all in ctrlc.sheets')
        t.settle()
        os.write(t.master, b'\r')
        time.sleep(gap)
        for _ in range(3):
            os.write(t.master, b'\x03')
            time.sleep(0.0005)
        rc = t.end()
        if rc != 0 or t.err() != warned or not t.restored():
            bad.append('run %d, Ctrl-C %.4f s after Enter: status %r, %r' % (k, gap, rc, t.err()))
    expect('Ctrl-C just after Enter at the standings, 12 times: status 0, the warnings said', not bad and
           'no total' in warned, '\n'.join(bad))


def killed_mends():
    """Mends that write the sheets file anew (a game, a name) killed by
    SIGKILL at random moments, many of them while the new file is written:
    after each kill the file is the old one or the new one, byte for byte,
    never a mix, never without a game saved, and the next run takes it and
    removes the new file that the kill left beside it."""
    rng = random.Random(24)
    os.makedirs(path('rw'), exist_ok=True)
    # Comments make the file long, and its rewrite take a while.
    head = ''.join('# %s\n' % (('comment %d ' % k) * 8) for k in range(6000))
    file = lambda name, tenth, total: '%s%s\nBob\n\nmatch 0\n%s: X X X X X X X X X %s = %d\n' % (
        head, name, name, tenth, total)
    states = [('Ann', 'XXX', 300), ('Ann', 'XX9', 299), ('Ana', 'XX9', 299), ('Ana', 'XXX', 300)]
    keys = [UP + LEFT + 'XX9\r\x7f\x7f\x7f299', UP + LEFT * 11 + 'Ana', UP + LEFT + 'XXX\r\x7f\x7f\x7f300',
            UP + LEFT * 11 + 'Ann']
    name = 'rw/kill.sheets'
    put(name, file(*states[0]))
    at, kills, torn, wait = 0, 0, 0, None
    bad = []
    for round in range(40):
        before, after = file(*states[at]), file(*states[(at + 1) % 4])
        t = Run(name)
        t.raw_mode()
        if not t.until('game 2 of 6', 20):
            bad.append('round %d: the run did not take the file: %s' % (round, t.err()))
            break
        stale = [f for f in os.listdir(path('rw')) if f.startswith('.skorvel-')]
        if stale:
            bad.append('round %d: the run left %s beside the file' % (round, stale))
            break
        t.send(keys[at])
        ino = os.stat(path(name)).st_ino
        start = time.monotonic()
        os.write(t.master, b'\r')
        if wait is None:  # the first mend is timed, not killed
            while os.stat(path(name)).st_ino == ino and time.monotonic() - start < 10:
                time.sleep(0.0005)
            wait = 2 * (time.monotonic() - start)
            t.settle()
            t.send('\x03')
        else:
            time.sleep(rng.uniform(0, wait))
            t.proc.send_signal(signal.SIGKILL)
            kills += 1
        t.end()
        t.restored()
        torn += any(f.startswith('.skorvel-') for f in os.listdir(path('rw')))
        now = content(name)
        if now not in (before, after):
            bad.append('round %d: the file is neither the old one nor the new one' % round)
            break
        at = (at + 1) % 4 if now == after else at
    t = Run(name)
    t.until('game 2 of 6', 20)
    t.send('\x03')
    t.end()
    t.restored()
    left = [f for f in os.listdir(path('rw')) if f.startswith('.skorvel-')]
    expect('%d mends killed at random moments, %d of them while the new file stood: the sheets file old or new, '
           'whole, each time, and what a kill left beside it gone with the next run' % (kills, torn),
           not bad and not left and torn > 0, '\n'.join(bad + left))


def leftovers():
    """A run removes the new files that rewrites of its sheets file left
    when a kill ended them: those named for that file, in the folder of
    the file that a link names, whose process is gone; and nothing else,
    not a run's that goes on, another file's, one of another pattern (an
    earlier version's, which names no file), a folder or a link."""
    def fnv(name):
        h = 2166136261
        for b in name.encode():
            h = ((h ^ b) * 16777619) & 0xffffffff
        return '%08x' % h
    os.makedirs(path('left'), exist_ok=True)
    put('left/club.sheets', 'Ann\n')
    gone = subprocess.Popen(['true'])
    gone.wait()
    mine, other, dead, live = fnv('club.sheets'), fnv('other.sheets'), gone.pid, os.getpid()
    removed = ['.skorvel-%s-%d-0' % (mine, dead), '.skorvel-%s-%d-17' % (mine, dead)]
    kept = ['.skorvel-%s-%d-0' % (mine, live), '.skorvel-%s-%d-0' % (other, dead), '.skorvel-%d-0' % dead,
            '.skorvel-%s-%d-0~' % (mine, dead), '.skorvel-%s-0%d-0' % (mine, dead), '.skorvel-%s-%d-05' % (mine, dead),
            '.skorvel-%s-%d-' % (mine, dead), '.skorvel-%s-0-0' % mine]
    for f in removed + kept:
        put('left/' + f, 'a rewrite cut short\n')
    os.mkdir(path('left/.skorvel-%s-%d-1' % (mine, dead)))
    os.symlink('club.sheets', path('left/.skorvel-%s-%d-2' % (mine, dead)))
    kept += ['.skorvel-%s-%d-1' % (mine, dead), '.skorvel-%s-%d-2' % (mine, dead)]
    gone_link = 'link.sheets'
    if os.path.lexists(path(gone_link)):
        os.remove(path(gone_link))
    os.symlink('left/club.sheets', path(gone_link))
    t = Run(gone_link)
    t.raw_mode()
    t.until('game 1 of 3')
    now = sorted(os.listdir(path('left')))
    t.send('\x03')
    t.end()
    t.restored()
    expect('leftovers: those of the file and of a process gone removed, through a link, the rest kept',
           now == sorted(kept + ['club.sheets']), '%r' % now)


def end_mends():
    """The standings wait for a key, and Up and Down go back from them to
    the games, from the last and from the first, to be mended as during
    the run: a mend saved comes back to the standings, the score file
    written anew from the sheets file as it stands (as skorvel-enter
    SHEETS writes it) and the standings drawn anew from it; Down past the
    last game comes back too, a mend under way dropped; Ctrl-C in a game
    gone back to stops the run. A sheets file that holds every game opens
    at the standings, says so, and its games and names are mended the same
    way; Enter ends the run."""
    nines = ' '.join(['9--'] * 10)
    put('late.sheets', 'Ann\nBob\n\nmatch 0\nAnn: %s = 300\nBob: %s = 90\n\nmatch 1\nAnn: = 0\nBob: = 0\n\n'
        'match 2\nAnn: = 0\n' % (STRIKES, nines))
    byfile = lambda: subprocess.run([ENTER, '-o', '-', 'late.sheets'], cwd=TMP, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    places = lambda: [t.row(r) for r in (3, 4)]
    t = Run('late.sheets')
    t.raw_mode()
    t.until('game 6 of 6')
    t.send('9-\r\r9\r')
    first = content('late.txt')
    expect('from the end: the standings wait, the score file written',
           t.proc.poll() is None and places() == ['1     Ann               300        -        -      300      300',
                                                  '2     Bob                90        -        9       99       49']
           and first == byfile().stdout.decode() and t.row(20).startswith('Enter: done'), t.screen())
    t.send(UP * 5)
    expect('from the end: Up, the games from the last, back to match 0',
           t.row(0).endswith('match 0, in the file') and t.row(6) == "> Bob: in the file (the sheet's total 90)" and
           t.row(23) == 'A mend saved, or Down past the last game: back to the standings', t.screen())
    t.send(LEFT * 10 + 'X\r\x7f\x7f100\r')
    mended = content('late.sheets')
    r = byfile()
    expect('from the end: a game of match 0 mended, SHEETS written anew, back at the standings, drawn anew',
           'Bob: X %s = 100\n' % ' '.join(['9--'] * 9) in mended and
           places() == ['1     Ann               300        -        -      300      300',
                        '2     Bob               100        -        9      109       54'] and
           t.row(13) == 'The score file late.txt is written anew: skorvel late.txt shows the report.' and
           t.row(14) == "Bob's game of match 0 is mended in late.sheets.", t.screen())
    expect('from the end: the score file written anew, as skorvel-enter SHEETS writes it',
           content('late.txt') == r.stdout.decode() and content('late.txt') != first, content('late.txt'))
    t.send(DOWN)
    expect('from the end: Down, the games from the first', t.row(0).endswith('match 0, in the file') and
           t.row(3).startswith('> Ann: in the file'), t.screen())
    t.send(DOWN * 5 + '-')
    expect('from the end: the last game, a mend under way', t.row(6) == '> Bob: mended, not in the file yet',
           t.screen())
    t.send(DOWN)
    expect('from the end: Down past the last game, back at the standings, the mend dropped',
           t.row(14) == "The mend of Bob's game of match 2 is dropped: late.sheets keeps it as it was." and
           content('late.sheets') == mended and content('late.txt') == r.stdout.decode(), t.screen())
    t.send(UP + '\x03')
    rc = t.end()
    expect('from the end: Ctrl-C in a game gone back to, status 130 (%r), said' % rc, rc == 130 and
           t.err() == 'skorvel-enter: stopped: late.sheets holds every game, and the score file late.txt is '
           'written from it\n' and content('late.sheets') == mended and t.restored(), t.err())

    t = Run('late.sheets')
    t.raw_mode()
    expect('a whole sheets file: the standings at once, said, waiting',
           t.until('resumed: the 6 games are all in late.sheets') and t.row(14) == 'resumed: the 6 games are all in '
           'late.sheets' and t.row(2).startswith('place') and t.proc.poll() is None, t.screen())
    t.send(DOWN + LEFT * 11 + 'Ana\r')
    r = byfile()
    expect('a whole sheets file: a name mended, back at the standings, the score file anew',
           content('late.sheets') == mended.replace('Ann', 'Ana') and t.row(3).startswith('1     Ana ') and
           t.row(14) == 'Player 1 is Ana in late.sheets now.' and content('late.txt') == r.stdout.decode() and
           'Ana' in content('late.txt'), t.screen())
    t.send('\r')
    rc = t.end()
    expect('a whole sheets file: Enter ends the run, status 0 (%r), the warnings after' % rc,
           rc == 0 and t.err() == r.stderr.decode() and 'unfinished' in t.err() and t.row(20) == '' and
           t.restored(), t.err())


whole_tournaments()
refusals()
names()
lead_bytes()
unfinished_total()
crlf()
warnings()
ties()
synced()
resizes()
narrow()
stops()
locks()
killed()
fulldisk()
failed_end()
refusals_before()
blind_total()
mend_box()
mend_saved()
mends_kept()
mend_failed()
mend_edited()
relock()
standings()
end_mends()
interrupted_end()
leftovers()
killed_mends()
sys.exit(done())
