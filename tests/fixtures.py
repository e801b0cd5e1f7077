"""The shipped two-player example and files made from it, and a count of
checks, for the tests that run the built programs."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def read(*path):
    with open(os.path.join(HERE, *path), 'rb') as f:
        return f.read()


EXAMPLE = read('..', 'examples', 'two-players.txt')


def swap(old, new, data=EXAMPLE):
    """The example, or data, with its first old replaced by new."""
    assert old in data, old
    return data.replace(old, new, 1)


def upto(n):
    """The example up to and including its n-th separator line."""
    end = -1
    for _ in range(n):
        end = EXAMPLE.index(b'#\n', end + 1)
    return EXAMPLE[:end + 2]


failures = []
passed = []


def expect(what, ok, detail=''):
    """One check: ok or not, said on a line of its own, with detail if not."""
    print(('ok   ' if ok else 'FAIL ') + what + ('' if ok or not detail else '\n  ' + detail))
    (passed if ok else failures).append(what)


def done():
    """Says how many checks passed and failed; the status to end with."""
    print('%d passed, %d failed' % (len(passed), len(failures)))
    return 1 if failures else 0
