#!/usr/bin/env python3
"""The Windows console under wine on a pseudo-terminal: the report is on the
screen before the wait, the wait takes one key (Ctrl-C and a cursor key
included) and the run ends with status 0, and a standard output redirected
to a file gets no escape sequence from the clear.

Wine draws its console on the terminal with escape sequences of its own: a
blank run becomes a cursor move, and the clear through the console API a
blanked row for every row and the cursor sent home. The screen is read back
through those.

usage: console_win.py PROGRAM EMULATOR ...
"""
import fcntl
import os
import re
import select
import subprocess
import sys
import termios
import time

from fixtures import HERE, done, expect

PROG, EMULATOR = os.path.abspath(sys.argv[1]), sys.argv[2:]
EXAMPLE = os.path.join(HERE, '..', 'examples', 'one-player.txt')
TAIL = 'Winner for match 2  : Morgan\n\n\nTournament Winner is : Morgan\n'


def screen(raw):
    """The text that wine's escape sequences draw, cursor moves as blanks."""
    text = raw.decode('latin-1').replace('\r', '')
    text = re.sub(r'\x1b\[(\d*)C', lambda m: ' ' * int(m.group(1) or 1), text)
    return re.sub(r'\x1b\[[?0-9;]*[A-Za-z]', '', text)


def run(key, stdout=None, wait=20):
    """Runs the program on a terminal; returns whether it was still waiting
    once the report was on the screen, its status after key, and what the
    terminal showed."""
    master, slave = os.openpty()
    out = open(stdout, 'wb') if stdout else slave
    proc = subprocess.Popen(EMULATOR + [PROG, EXAMPLE], stdin=slave, stdout=out, stderr=slave,
                            env=dict(os.environ, WINEDEBUG='-all'), start_new_session=True,
                            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
    os.close(slave)
    if stdout:
        out.close()
    seen = b''

    def read(secs, until=None):
        nonlocal seen
        end = time.monotonic() + secs
        while time.monotonic() < end and not (until and until(seen)):
            r, _, _ = select.select([master], [], [], 0.05)
            if r:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    return
                if not data:
                    return
                seen += data

    shown = (lambda s: TAIL in screen(s)) if not stdout else None
    read(wait, shown)
    read(1)  # a moment more, in which the program must go on waiting
    waiting = proc.poll() is None
    os.write(master, key)
    try:
        rc = proc.wait(20)
    except subprocess.TimeoutExpired:
        proc.kill()
        rc = 'still waiting'
    read(0.5)
    os.close(master)
    return waiting, rc, seen


waiting, rc, seen = run(b'x')
drawn = screen(seen)
expect('the report on the screen before the key', TAIL in drawn, repr(drawn[-300:]))
expect('still waiting once the report is there', waiting)
expect('one key ends the wait, status %s' % rc, rc == 0)
expect('the clear blanks the screen and sends the cursor home before the report',
       re.search(rb'(\x1b\[K\r?\r?\n){20,}.*\x1b\[H', seen, re.S) is not None and
       seen.rindex(b'\x1b[H') < seen.index(b'Morgan'))
waiting, rc, seen = run(b'\x03')
expect('Ctrl-C is a key: status %s' % rc, waiting and rc == 0)
waiting, rc, seen = run(b'\x1b[A')
expect('a cursor key ends the wait: status %s' % rc, waiting and rc == 0)
out = os.path.join(os.environ.get('TMPDIR', '/tmp'), 'skorvel-console-win-%d.out' % os.getpid())
waiting, rc, seen = run(b'x', stdout=out, wait=8)
with open(out, 'rb') as f:
    data = f.read()
os.remove(out)
with open(os.path.join(HERE, 'e2e', 'one-player.out'), 'rb') as f:
    report = f.read().replace(b'\n', b'\r\n')
expect('standard output to a file: the report alone, no escape sequence, status %s' % rc,
       waiting and rc == 0 and data == report, repr(data[:80]))
sys.exit(done())
