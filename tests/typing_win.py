#!/usr/bin/env python3
"""skorvel-enter --type on the Windows console, under wine on a
pseudo-terminal: a short tournament typed key by key (a name in UTF-8, a
refused ball, Backspace across a box, a wrong total mended, an unfinished
game), stopped with Ctrl-C and gone on with in a second run, gives the
sheets file and the score file that the same keys give on POSIX; and the
arrow keys: a box mended, a game in the file and a name mended, each
written into the sheets file anew, whose lock holds across it.

The standings wait for Enter, and a game mended from them writes the
score file anew.

Wine draws its console on the terminal with escape sequences of its own;
the screen is read back as console_win.py reads it.

usage: typing_win.py ENTER EMULATOR ...
"""
import fcntl
import os
import re
import select
import subprocess
import sys
import tempfile
import termios
import time

import tournaments as tn
from fixtures import done, expect

PROG, EMULATOR = os.path.abspath(sys.argv[1]), sys.argv[2:]
TMP = tempfile.mkdtemp()
SHEETS = os.path.join(TMP, 'club.sheets')


def screen(raw):
    """The text that wine's escape sequences draw, cursor moves as blanks."""
    text = raw.decode('utf-8', 'replace').replace('\r', '')
    text = re.sub(r'\x1b\[(\d*)C', lambda m: ' ' * int(m.group(1) or 1), text)
    return re.sub(r'\x1b\[[?0-9;]*[A-Za-z]', '', text)


class Run:
    """The program under wine on a terminal of its own."""

    def __init__(self, *args):
        self.master, slave = os.openpty()
        self.proc = subprocess.Popen(EMULATOR + [PROG, '--type', *(args or ['club.sheets'])], cwd=TMP, stdin=slave,
                                     stdout=slave, stderr=slave, env=dict(os.environ, WINEDEBUG='-all'),
                                     start_new_session=True,
                                     preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        self.slave = slave  # kept open: see typing.py
        self.seen = b''

    def until(self, text, secs=30):
        """Reads until the screen shows text; whether it does."""
        end = time.monotonic() + secs
        while text not in screen(self.seen) and time.monotonic() < end:
            r, _, _ = select.select([self.master], [], [], 0.05)
            if r:
                self.seen += os.read(self.master, 65536)
        return text in screen(self.seen)

    def send(self, keys, then):
        os.write(self.master, keys.encode())
        return self.until(then)

    def end(self, secs=30):
        try:
            rc = self.proc.wait(secs)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            rc = 'still waiting'
        while select.select([self.master], [], [], 0.2)[0]:  # what it wrote last
            try:
                self.seen += os.read(self.master, 65536)
            except OSError:
                break
        os.close(self.master)
        os.close(self.slave)
        return rc


t = Run()
expect('the roster asked for', t.until('How many players (1 to 4)?', 60), repr(screen(t.seen)[-300:]))
t.send('1\rZoë\r', 'Zoë, frame 1, first ball: 10 pins stand')
expect('a refused ball said', t.send('75', 'frame 1: only 3 pins stand'))
expect('Backspace across a box', t.send('2-X7\x7f\x7f', 'Zoë, frame 2, first ball: 10 pins stand'))
t.send('X' * 10 + '8\r278\r', 'The sheet says 278')
expect('a wrong total refused', 'the balls make 277' in screen(t.seen))
expect('the game saved once mended', t.send('\x7f9\r278\r', 'match 1, game 2 of 3'))
expect('an unfinished game asked once more', t.send('9-\r', 'unfinished: Enter again to keep it as it is'))
t.send('\r\r', 'match 2, game 3 of 3')
os.write(t.master, b'X\x03')
rc = t.end()
expect('Ctrl-C: status 130 (%s)' % rc, rc == 130)
kept = 'Zoë\n\nmatch 0\nZoë: 72- X X X X X X X X XX9 = 278\n\nmatch 1\nZoë: 9-\n'
with open(SHEETS, encoding='utf-8') as f:
    expect('Ctrl-C: the two games typed kept', f.read() == kept)

t = Run()
expect('the next run goes on with the third game', t.until('match 2, game 3 of 3', 60))
expect('the standings wait for a key', t.send('5/5\r\r\r', 'Enter: done   Up: back to the games')
       and t.proc.poll() is None)
games = [[[[7, 2, 0]] + [[10]] * 8 + [[10, 10, 9]]], [[[9, 0]]], [[[5, 5], [5]]]]
with open(os.path.join(TMP, 'club.txt'), 'rb') as f:
    expect('the score file', f.read() == tn.scorefile(['Zoë'], games).encode())
# Down from the standings to the first game, its tenth box typed anew and
# saved: back at the standings, the score file written anew.
t.send('\x1b[B\x1b[DXXX\r', "Zoë's total on the sheet (Enter alone when it has none): 278")
expect('a game mended from the standings', t.send('\x7f\x7f\x7f279\r', 'The score file club.txt is written anew'))
os.write(t.master, b'\r')
rc = t.end()
expect('the tournament ends with status 0 (%s)' % rc, rc == 0)
with open(SHEETS, encoding='utf-8') as f:
    expect('the sheets file, LF line ends, the game mended',
           f.read() == kept.replace('XX9 = 278', 'XXX = 279') + '\nmatch 2\nZoë: 5/ 5\n')
games[0][0][9] = [10, 10, 10]
with open(os.path.join(TMP, 'club.txt'), 'rb') as f:
    expect('the score file written anew', f.read() == tn.scorefile(['Zoë'], games).encode())

def put(name, text):
    with open(os.path.join(TMP, name), 'wb') as f:
        f.write(text.encode())


# A second run on the sheets file that a first is typing into: refused at
# once with status 2; the first goes on.
put('lock.sheets', 'Ann\n')
t = Run('lock.sheets')
t.until('Ann, frame 1, first ball', 60)
other = Run('lock.sheets')
rc = other.end()
expect('a second run on one sheets file: status 2 (%s), said' % rc, rc == 2 and 'skorvel-enter: lock.sheets: another '
       'session of skorvel-enter --type is typing into it' in screen(other.seen).replace('\n', ''),
       repr(screen(other.seen)))
expect('a second run refused: the first goes on', t.send('X' * 12 + '\r300\r', 'match 1, game 2 of 3'))
os.write(t.master, b'\x03')
rc = t.end()
with open(os.path.join(TMP, 'lock.sheets'), encoding='utf-8') as f:
    expect('a second run refused: the first kept its game (%s)' % rc,
           rc == 130 and f.read() == 'Ann\n\nmatch 0\nAnn: X X X X X X X X X XXX = 300\n')

# A folder and the null device keep no games: refused at once.
for name in ('NUL', '.'):
    t = Run(name)
    rc = t.end()
    expect('--type %s: status 2 (%s), said' % (name, rc), rc == 2 and 'skorvel-enter: %s: no regular file' % name
           in screen(t.seen).replace('\n', ''),
           repr(screen(t.seen)))

# A byte-order mark alone, as an editor saves an empty file: the roster
# asked for, and written after the mark; then a lead byte of UTF-8 that
# Ctrl-C follows ends the run at the first Ctrl-C.
put('bom.sheets', '\ufeff')
t = Run('bom.sheets')
expect('a byte-order mark alone: the roster asked for', t.until('How many players (1 to 4)?', 60))
t.send('1\rAnn\r', 'The roster is in bom.sheets.')
os.write(t.master, b'\xc3\x03')
rc = t.end(20)
with open(os.path.join(TMP, 'bom.sheets'), encoding='utf-8') as f:
    expect('a byte-order mark alone: the roster after it; a lead byte, then Ctrl-C: status 130 (%s)' % rc,
           rc == 130 and f.read() == '\ufeffAnn\n')

# A score file that cannot be written once every game is in: the last
# match on the screen, each game of it in the file; Ctrl-C gives up.
put('one.sheets', 'Ann\n\nmatch 0\nAnn: X\n\nmatch 1\nAnn: 9-\n\nmatch 2\nAnn: 9- = 9\n')
t = Run('-o', 'nofolder/x.txt', 'one.sheets')
expect('the score file not written: said, the last match on the screen',
       t.until('The score file is not written', 60) and 'Ann: in the file (the sheet\'s total 9)' in screen(t.seen),
       repr(screen(t.seen)[-600:]))
os.write(t.master, b'\x03')
rc = t.end()
expect('the score file not written: Ctrl-C gives up, status 2 (%s)' % rc, rc == 2)

# The arrows, as the console gives them: a box of the game being typed
# typed anew, a game in the file and a name mended.
UP, RIGHT, LEFT = '\x1b[A', '\x1b[C', '\x1b[D'
MEND = os.path.join(TMP, 'mend.sheets')
with open(MEND, 'wb') as f:
    f.write(b'Ann\r\nBob\r\n\r\nmatch 0\r\nAnn: X X X X X X X X X XXX = 300\r\n')
t = Run('mend.sheets')
expect('mend: the run goes on with the second game', t.until('match 0, game 2 of 6', 60))
t.send('X7/53-X' + LEFT + LEFT, 'Bob, frame 3 holds 5 3 -')
expect('mend: Left and Right, a box typed anew', t.send('6/' + LEFT + RIGHT + 'X', 'Bob, frame 6, first ball: 10 pins'))
expect('mend: Up, the game in the file', t.send(UP + LEFT + 'XX9\r', "Ann's total on the sheet (Enter alone when it "
                                                "has none): 300"))
expect('mend: the game mended, written anew', t.send('\x7f\x7f\x7f299\r', "Ann's game of match 0 is mended in "
                                                   "mend.sheets."))
expect('mend: the name mended', t.send(LEFT * 6 + 'Rob\r', 'Player 2 is Rob in mend.sheets now.'))
other = Run('mend.sheets')
expect('mend: a second run refused after the rewrite',
       other.until('another session of skorvel-enter --type is typing', 60) and other.end() == 2)
t.send('\r\r\r', 'match 1, game 3 of 6')
os.write(t.master, b'\x03')
rc = t.end()
with open(MEND, 'rb') as f:
    kept = f.read()
expect('mend: the sheets file as mended, CR LF kept (%s)' % rc, rc == 130 and kept == b'Ann\r\nRob\r\n\r\n'
       b'match 0\r\nAnn: X X X X X X X X X XX9 = 299\r\nRob: X 7/ 6/ X X\r\n', repr(kept))
expect('mend: nothing left beside it', not [n for n in os.listdir(TMP) if n.startswith('.skorvel-')],
       repr(os.listdir(TMP)))


def fnv(name):
    h = 2166136261
    for b in name.encode():
        h = ((h ^ b) * 16777619) & 0xffffffff
    return '%08x' % h


# What a rewrite that a kill ended left beside the sheets file: the next
# run removes the new files named for it whose process is gone, and keeps
# another file's and an earlier version's.
gone, kept = ['.skorvel-%s-4000000-0' % fnv('mend.sheets')], ['.skorvel-%s-4000000-0' % fnv('other.sheets'),
                                                               '.skorvel-4000000-0']
for name in gone + kept:
    put(name, 'a rewrite cut short\n')
t = Run('mend.sheets')
t.until('match 1, game 3 of 6', 60)
os.write(t.master, b'\x03')
t.end()
expect('leftovers: those of the file and of a process gone removed, the others kept',
       sorted(n for n in os.listdir(TMP) if n.startswith('.skorvel-')) == sorted(kept), repr(os.listdir(TMP)))

# A new sheets file is not named like a score file.
t = Run('new.txt')
rc = t.end()
expect('--type new.txt, a new file: status 2 (%s), said, nothing made' % rc, rc == 2 and 'a new sheets file is not '
       'named like a score file' in screen(t.seen).replace('\n', '') and not os.path.exists(os.path.join(TMP, 'new.txt')),
       repr(screen(t.seen)))
sys.exit(done())
