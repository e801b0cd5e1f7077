#!/usr/bin/env python3
"""The format bounds every read, so a run costs the same whatever the size
of the score file: a valid file followed by a gigabyte of text, a first
name line of a gigabyte with no line feed, an endless file of zero bytes.

Each huge file comes through a pipe, named by its /dev/fd path, from a
writer that would go on for 1 GiB: the bytes the pipe took show how much
the program read. Peak memory is compared with a run on the small example.
A peak as GNU time measures it varies by a few hundred KiB from run to run
of the same program on the same input (where the system's libraries land,
what the machine is doing), and only ever upward: every run is made five
times and its lowest peak and time count, so that noise cannot fail the
test while a program that grows with its input still does.

The same for the checker, when it is given: its look past the end of what
skorvel reads is bounded too; and for skorvel-enter, which reads a line of
a sheets file to 512 bytes at most and a whole file to 1 MiB.

usage: bounded.py PROGRAM [CHECKER [ENTER]]
"""
import fcntl
import os
import subprocess
import sys
import tempfile
import threading
import time

from fixtures import done, expect

HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, '..', 'examples', 'two-players.txt'), 'rb') as f:
    EXAMPLE = f.read()
with open(os.path.join(HERE, 'e2e', 'two-players.out'), 'rb') as f:
    REPORT = f.read()
PROG = sys.argv[1]
CHECKER = sys.argv[2] if len(sys.argv) > 2 else None
ENTER = sys.argv[3] if len(sys.argv) > 3 else None
TMP = tempfile.mkdtemp()
GIB = 1 << 30
# The most the format lets the reader take: the count field, four names,
# and per match twelve score lines and a separator, each with its line feed.
FORMAT = 2 + 4 * 10 + 3 * (12 * 46 + 10)



TIMES = 5  # runs of each case; the lowest peak and time count


def run(argv, pass_fds=(), prog=PROG):
    """Runs the program; returns its status, output, seconds and peak KiB.

    The peak comes from GNU time, a small process that forks the program
    itself: a child of this script would count this script's memory too.
    """
    peak = os.path.join(TMP, 'peak')
    start = time.monotonic()
    with open(os.devnull, 'rb') as null:
        p = subprocess.run(['/usr/bin/time', '-f', '%M', '-o', peak, prog] + argv,
                           stdin=null, stdout=subprocess.PIPE, pass_fds=pass_fds)
    secs = time.monotonic() - start
    with open(peak) as f:
        kib = int(f.read().split()[-1])
    return p.returncode, p.stdout, secs, kib


def lowest(runs):
    """The first of the runs, with the lowest seconds and peak of them all."""
    rc, out, _, _ = runs[0]
    return rc, out, min(r[2] for r in runs), min(r[3] for r in runs)


def measured(argv, prog=PROG):
    """The program run TIMES over on the same argv, as lowest gives it."""
    return lowest([run(argv, prog=prog) for _ in range(TIMES)])


def piped(name, head, fill, prog=PROG, args=(), more=0):
    """Runs the program on head followed by fill up to 1 GiB, through a pipe,
    TIMES over, as lowest gives it; it may read more bytes than the format's
    own."""
    return lowest([piped1(name, head, fill, prog, args, more) for _ in range(TIMES)])


def piped1(name, head, fill, prog, args, more):
    """One run of piped."""
    r, w = os.pipe()
    room = fcntl.fcntl(w, fcntl.F_GETPIPE_SZ) if hasattr(fcntl, 'F_GETPIPE_SZ') else 1 << 16
    sent = [0]

    def writer():
        chunk = fill * ((1 << 16) // len(fill))
        try:
            os.write(w, head)
            sent[0] = len(head)
            while sent[0] < GIB:
                sent[0] += os.write(w, chunk)
        except OSError:  # the program is done and the pipe is closed
            pass
        os.close(w)

    t = threading.Thread(target=writer)
    t.start()
    result = run(list(args) + ['/dev/fd/%d' % r], pass_fds=(r,), prog=prog)
    os.close(r)
    t.join(60)
    # What the pipe took is what the program read plus what the pipe holds.
    expect('%s: read at most what the format allows (%d bytes through the pipe)'
           % (name, sent[0]), sent[0] <= len(head) + FORMAT + more + 8192 + room)
    return result


base = measured([os.path.join(HERE, '..', 'examples', 'two-players.txt')])
expect('small example: the report', base[:2] == (0, REPORT))

rc, out, secs, kib = piped('text after the end', EXAMPLE, b'more text\n')
expect('text after the end: the report (status %d)' % rc, (rc, out) == (0, REPORT))
checks = [('text after the end', secs, kib)]

rc, out, secs, kib = piped('endless first name', b'1\n', b'A')
expect('endless first name: the parsing error after three line breaks',
       (rc, out) == (255, b'\n\n\n\nParsing Error:Fatal !!'))
checks.append(('endless first name', secs, kib))

rc, out, secs, kib = measured(['/dev/zero'])
expect('/dev/zero: the parsing error', (rc, out) == (255, b'\nParsing Error:Fatal !!'))
checks.append(('/dev/zero', secs, kib))


def bounded(checks, base):
    for name, secs, kib in checks:
        expect('%s: %.2f s, small example %.2f s' % (name, secs, base[2]), secs < base[2] + 2)
        expect('%s: peak %d KiB, small example %d KiB' % (name, kib, base[3]),
               kib <= base[3] * 1.1 + 256)


bounded(checks, base)

if CHECKER:
    # The checker looks a few pages past the third separator line for text,
    # and a few lines past skorvel's stop for the separator it expected.
    MORE = 4096 + 24 * 46
    sheet = ['--sheet']
    base = measured(sheet + [os.path.join(HERE, '..', 'examples', 'two-players.txt')], prog=CHECKER)
    expect('checker, small example: no error', base[0] == 0 and b'0 errors' in base[1])
    checks = []
    for name, head, fill, status, says in (
            ('checker, text after the end', EXAMPLE, b'more text\n', 0, b'text after the third separator'),
            ('checker, blank lines after the end', EXAMPLE, b'\n', 0, b'0 warnings'),
            ('checker, endless first name', b'1\n', b'A', 1, b'longer than 8 bytes'),
            ('checker, endless score line', b'1\nAnn\n', b'1 ', 1, b'longer than 44 characters')):
        rc, out, secs, kib = piped(name, head, fill, prog=CHECKER, args=sheet, more=MORE)
        expect('%s: status %d' % (name, rc), rc == status and says in out)
        checks.append((name, secs, kib))
    rc, out, secs, kib = measured(sheet + ['/dev/zero'], prog=CHECKER)
    expect('checker, /dev/zero: status %d' % rc, rc == 1)
    checks.append(('checker, /dev/zero', secs, kib))
    bounded(checks, base)

if ENTER:
    sheets = os.path.join(HERE, '..', 'examples', 'two-players.sheets')
    base = measured([sheets], prog=ENTER)
    expect('skorvel-enter, small example: status 0', base[0] == 0)
    checks = []
    for name, head, fill, says in (
            ('skorvel-enter, endless line', b'Alpha\n\nmatch 0\nAlpha: ', b'X ', b'far longer than any line'),
            ('skorvel-enter, endless comments', b'Alpha\n', b'# more\n', b'far longer than any sheets file')):
        rc, out, secs, kib = piped(name, head, fill, prog=ENTER, more=1 << 20)
        expect('%s: status %d' % (name, rc), rc == 1 and out == b'')
        checks.append((name, secs, kib))
    rc, out, secs, kib = measured(['/dev/zero'], prog=ENTER)
    expect('skorvel-enter, /dev/zero: status %d' % rc, rc == 1 and out == b'')
    checks.append(('skorvel-enter, /dev/zero', secs, kib))
    bounded(checks, base)

sys.exit(done())
