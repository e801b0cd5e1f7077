#!/usr/bin/env python3
"""The program's console behaviour on a real pseudo-terminal: the screen is
cleared on the terminal and never through standard output, the key wait
takes one key without echo and without Enter, and the terminal's settings
afterwards are those from before.

usage: console.py PROGRAM
"""
import fcntl
import os
import select
import signal
import subprocess
import sys
import tempfile
import termios
import time

from fixtures import done, expect

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLE = os.path.join(HERE, '..', 'examples', 'two-players.txt')
with open(os.path.join(HERE, 'e2e', 'two-players.out'), 'rb') as f:
    REPORT = f.read()
CLEAR = b'\x1b[H\x1b[2J'
PROG = os.path.abspath(sys.argv[1])
TMP = tempfile.mkdtemp()


class Term:
    """A pseudo-terminal with a program running on it as its controlling
    terminal; stdout goes to the terminal or to a file."""

    def __init__(self, argv, stdout=None):
        self.master, slave = os.openpty()
        self.before = termios.tcgetattr(self.master)
        out = open(stdout, 'wb') if stdout else slave
        self.proc = subprocess.Popen(
            argv, stdin=slave, stdout=out, stderr=slave, start_new_session=True,
            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        os.close(slave)
        if stdout:
            out.close()
        self.seen = b''

    def read(self, secs=0.2):
        """What the terminal shows from now for secs seconds."""
        end = time.monotonic() + secs
        while time.monotonic() < end:
            r, _, _ = select.select([self.master], [], [], max(0, end - time.monotonic()))
            if not r:
                break
            try:
                data = os.read(self.master, 4096)
            except OSError:
                break
            if not data:
                break
            self.seen += data
        return self.seen

    def waiting(self):
        """Waits until the program has put the terminal into raw mode."""
        end = time.monotonic() + 10
        while time.monotonic() < end:
            self.read(0.02)
            if not termios.tcgetattr(self.master)[3] & termios.ECHO:
                return True
            if self.proc.poll() is not None:
                return False
        return False

    def settings(self):
        return termios.tcgetattr(self.master)

    def end(self):
        try:
            rc = self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            rc = 'hung'
        self.read(0.1)
        return rc




def key_ends_wait(name, key):
    """With stdout in a file: the clear goes to the terminal, the file is
    complete before the key, the key ends the run with status 0, unechoed,
    and the terminal's settings are restored."""
    out = os.path.join(TMP, name + '.out')
    t = Term([PROG, EXAMPLE], stdout=out)
    expect(name + ': waits for the key in raw mode', t.waiting())
    with open(out, 'rb') as f:
        expect(name + ': the report is complete before the key', f.read() == REPORT)
    expect(name + ': still waiting', t.proc.poll() is None)
    os.write(t.master, key)
    rc = t.end()
    expect(name + ': the run ends normally (status %r)' % rc, rc == 0)
    expect(name + ': the clear reached the terminal', t.seen.startswith(CLEAR))
    expect(name + ': nothing else on the terminal, the key not echoed (%r)' % t.seen,
           t.seen == CLEAR)
    with open(out, 'rb') as f:
        expect(name + ': stdout holds the report, no control codes', f.read() == REPORT)
    expect(name + ': terminal settings restored', t.settings() == t.before)


key_ends_wait('letter', b'q')
key_ends_wait('ctrl-c', b'\x03')
key_ends_wait('ctrl-z', b'\x1a')

# On the terminal itself every piece shows at once: the whole report is on
# the screen while the program waits.
t = Term([PROG, EXAMPLE])
expect('tty: waits for the key', t.waiting())
shown = t.read(0.3).replace(b'\r\n', b'\n')
expect('tty: the clear, then the whole report before the key', shown == CLEAR + REPORT)
os.write(t.master, b' ')
expect('tty: ends normally', t.end() == 0)

# A cursor key sends three bytes: the first ends the wait and the rest
# stays in the terminal's input for whoever reads it next.
rest = os.path.join(TMP, 'rest')
script = '"$0" "$1" >/dev/null; IFS= read -r line; printf %s "$line" >"$2"'
t = Term(['sh', '-c', script, PROG, EXAMPLE, rest])
expect('cursor key: waits for the key', t.waiting())
os.write(t.master, b'\x1b[A')
time.sleep(0.3)
os.write(t.master, b'\n')
expect('cursor key: the shell after it ends normally', t.end() == 0)
with open(rest, 'rb') as f:
    left = f.read()
expect('cursor key: "[A" stays unread (%r)' % left, left == b'[A')

# Ended by a signal during the wait, the program still gives the terminal
# its settings back.
for sig in (signal.SIGTERM, signal.SIGHUP):
    t = Term([PROG, EXAMPLE], stdout=os.devnull)
    expect('%s: waits for the key' % sig.name, t.waiting())
    t.proc.send_signal(sig)
    rc = t.end()
    expect('%s: ends by the signal (%r)' % (sig.name, rc), rc == -sig)
    expect('%s: terminal settings restored' % sig.name, t.settings() == t.before)

# A fatal end clears the screen and never waits.
t = Term([PROG], stdout=os.path.join(TMP, 'usage.out'))
rc = t.end()
with open(os.path.join(TMP, 'usage.out'), 'rb') as f:
    usage = f.read()
expect('usage: status 255, no wait', rc == 255)
expect('usage: the message in the file, the clear on the terminal',
       usage == b'\nParameter missing: Fatal!!\nUsage : SKORVEL filename' and t.seen == CLEAR)

sys.exit(done())
