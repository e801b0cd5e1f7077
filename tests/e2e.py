#!/usr/bin/env python3
"""Runs the built program on whole score files and compares every byte of
its standard output and its exit status with what it must give.

usage: e2e.py [--crlf] PROGRAM [EMULATOR ...]

--crlf expects every line feed of the output as a carriage return and a line
feed, as on a platform whose text files end their lines so. Standard input
is always /dev/null (or the platform's null device), so the key wait ends
at once.
"""
import os
import stat
import subprocess
import sys
import tempfile

from fixtures import EXAMPLE, read, swap, upto

REPORT = read('e2e', 'two-players.out')
PARSE = b'\nParsing Error:Fatal !!'
USAGE = b'\nParameter missing: Fatal!!\nUsage : SKORVEL filename'
OPEN = b'\nFile Init Error:Fatal !!'
TOOMANY = b'\nToo Many Players:Fatal !!'
NOBODY = (b'\nWinner for match 0  : \n\nWinner for match 1  : \n'
          b'\nWinner for match 2  : \n\n\nTournament Winner is : \n')


def lines(n):
    return b'\n' * n


# name, input file bytes, exit status, standard output
FILES = [
    ('two-players', EXAMPLE, 0, REPORT),
    ('one-player', read('..', 'examples', 'one-player.txt'), 0, read('e2e', 'one-player.out')),
    ('four-players-tie', read('..', 'examples', 'four-players.txt'), 0, read('e2e', 'four-players.out')),
    # A negative third ball is no ball, yet it stands in its frame's cell:
    # the open frames after it take the cells after it.
    ('negative-third-ball', swap(b'1 1 2 0\n', b'-3 1 2 0\n', swap(b'1 1 0 2\n', b'1 -1 0 2\n')), 0,
     read('e2e', 'negative-third-ball.out')),
    ('crlf', EXAMPLE.replace(b'\n', b'\r\n'), 0, REPORT),
    ('no-last-line-feed', EXAMPLE[:-1], 0, REPORT),
    ('ctrl-z-then-text', EXAMPLE + b'\x1aanything\n', 0, REPORT),
    ('text-after-end', EXAMPLE + b'more\nlines\n', 0, REPORT),
    ('no-players', b'0\n#\n#\n#\n', 0, NOBODY),
    ('empty-file', b'', 255, PARSE),
    ('count-alone', b'2', 255, lines(6) + PARSE),
    ('count-00', b'00\n#\n#\n#\n', 255, PARSE),
    ('count-minus-1', b'-1\n#\n#\n#\n', 255, PARSE),
    ('count-03', swap(b'2\n', b'03\n'), 255, lines(9) + PARSE),
    ('count-blank-2', swap(b'2\n', b' 2\n'), 255, lines(6) + PARSE),
    ('count-2-blank', swap(b'2\n', b'2 \n'), 255, lines(6) + PARSE),
    ('four-empty-players', b'4\n\n\n\n\n' + (lines(12) + b'#\n') * 3, 0, lines(36) + b''.join(
        (b'\n' + b' ' * 10 + b'   0' * 10 + b'\n') * 4 + b'\nWinner for match %d  : \n' % m
        for m in range(3)) + b'\n\nTournament Winner is : \n'),
    ('count-5', b'5\nA\n', 255, TOOMANY),
    ('count-99', b'99\n', 255, TOOMANY),
    ('name-of-9', swap(b'Alpha\n', b'Alphabets\n'), 255, lines(6) + PARSE),
    ('name-of-10', swap(b'Alpha\n', b'Alphabetic\n'), 255, lines(6) + PARSE),
    ('score-line-of-45', swap(b'3 2 0 4 1 3\n', b'3 2 0 4 1 3' + b' ' * 34 + b'\n'), 255, lines(6) + PARSE),
    ('blank-before-separator', swap(b'#\n', b' #\n'), 255, lines(6) + PARSE),
    ('empty-separator', swap(b'#\n', b'\n'), 255, lines(6) + PARSE),
    ('separator-of-9', swap(b'#\n', b'#-------8\n'), 255, lines(12) + PARSE),
    ('cut-after-second-block', upto(2), 255, lines(18) + PARSE),
    ('ctrl-z-after-second-block', upto(2) + b'\x1a' + EXAMPLE[len(upto(2)):], 255, lines(18) + PARSE),
]


def main():
    args = sys.argv[1:]
    crlf = args[:1] == ['--crlf']
    if crlf:
        args = args[1:]
    prog = args[:1]
    emulator = args[1:]
    tmp = tempfile.mkdtemp()
    failed, ran = [], []

    def check(name, argv, status, want, stdout=None):
        """Runs the program with argv and checks its status and output."""
        ran.append(name)
        if crlf:
            want = want.replace(b'\n', b'\r\n')
        out_path = os.path.join(tmp, name + '.out')
        with open(os.devnull, 'rb') as null, open(out_path, 'wb') as out:
            try:
                rc = subprocess.run(emulator + prog + argv, stdin=null,
                                    stdout=stdout or out, timeout=60).returncode
            except subprocess.TimeoutExpired:
                failed.append(name)
                print('FAIL %s: no end within 60 s' % name)
                return
        with open(out_path, 'rb') as f:
            got = f.read()
        if stdout is None and got != want or rc != status:
            failed.append(name)
            print('FAIL %s: status %d, want %d' % (name, rc, status))
            print('  want %r' % want)
            print('  got  %r' % got)
        else:
            print('ok   %s' % name)

    def unchanged(name, path, data, before):
        """Fails name if the score file's bytes or modification time changed."""
        with open(path, 'rb') as f:
            if f.read() != data or os.stat(path).st_mtime_ns != before.st_mtime_ns:
                failed.append(name)
                print('FAIL %s: the score file changed' % name)

    def onfile(name, data, status, want, filename=None):
        """Runs the program on a score file of these bytes, which must not change."""
        path = os.path.join(tmp, filename or name + '.txt')
        with open(path, 'wb') as f:
            f.write(data)
        os.chmod(path, 0o444)  # a read-only file reads like any other
        before = os.stat(path)
        check(name, [path], status, want)
        unchanged(name, path, data, before)

    for case in FILES:
        onfile(*case)

    example = os.path.join(tmp, 'two-players.txt')
    before = os.stat(example)
    missing = os.path.join(tmp, 'does-not-exist.txt')
    check('no-argument', [], 255, USAGE)
    check('two-arguments', [example, example], 255, USAGE)
    check('missing-file', [missing], 255, OPEN)
    check('directory', [tmp], 255, OPEN)
    # The path is used as given: a blank in it is part of the one argument.
    onfile('name-with-blank', EXAMPLE, 0, REPORT, filename='two players.txt')
    if hasattr(os, 'geteuid') and os.geteuid() != 0:  # root reads any file
        locked = os.path.join(tmp, 'locked.txt')
        with open(locked, 'wb') as f:
            f.write(EXAMPLE)
        os.chmod(locked, 0)
        check('unreadable-file', [locked], 255, OPEN)
    if hasattr(os, 'pipe') and not emulator:
        # A reader that went away: the same, not death by SIGPIPE.
        r, w = os.pipe()
        os.close(r)
        check('stdout-closed-pipe', [example], 1, b'', stdout=w)
        os.close(w)
    if os.path.exists('/dev/full') and not emulator:
        # Standard output refuses every write: the run still ends, with 1.
        with open('/dev/full', 'wb') as full:
            check('stdout-full', [example], 1, b'', stdout=full)

    # The usage error with a score file named: the file is not touched.
    unchanged('two-arguments', example, EXAMPLE, before)

    print('%d passed, %d failed' % (len(ran) - len(set(failed)), len(set(failed))))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
