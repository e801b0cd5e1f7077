"""The shipped two-player example and files made from it, and a count of
checks, for the tests that run the built programs."""
import html.parser
import os
import subprocess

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


def onterminal(argv, cwd, stream):
    """Runs argv with standard input the null device and stream
    ('stdout' or 'stderr') a pseudo-terminal: the status, and all that
    the terminal was given."""
    master, slave = os.openpty()
    with open(os.devnull, 'rb') as null:
        streams = {'stdout': subprocess.DEVNULL, 'stderr': subprocess.DEVNULL, stream: slave}
        p = subprocess.run(argv, cwd=cwd, stdin=null, timeout=60, **streams)
    os.close(slave)
    shown = b''
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    os.close(master)
    return p.returncode, shown


def markup(page, tags):
    """A page's elements held to tags (each tag the attributes it may
    have): those that are not, and its text."""
    class Page(html.parser.HTMLParser):
        def __init__(self):
            super().__init__()
            self.strange, self.text = [], []

        def handle_starttag(self, tag, attrs):
            if tag not in tags or any(a not in tags[tag] for a, _ in attrs):
                self.strange.append((tag, attrs))

        def handle_data(self, d):
            self.text.append(d)
    parsed = Page()
    parsed.feed(page)
    return parsed.strange, ''.join(parsed.text)


class Tables(html.parser.HTMLParser):
    """A page's tables as rows of cell texts, by the table's class: with
    keep, the rows of every table of one class one after another, else
    those of its last; with soft, a soft hyphen (where a long word may
    break) kept in the text, else left out."""

    def __init__(self, keep=True, soft=False):
        super().__init__()
        self.keep, self.soft = keep, soft
        self.table, self.rows, self.cell = None, {}, None

    def handle_starttag(self, tag, attrs):
        if tag == 'table':
            self.table = dict(attrs).get('class')
            if self.keep:
                self.rows.setdefault(self.table, [])
            else:
                self.rows[self.table] = []
        elif tag == 'tr' and self.table:
            self.rows[self.table].append([])
        elif tag in ('td', 'th') and self.table:
            self.cell = ''

    def handle_endtag(self, tag):
        if tag in ('td', 'th') and self.cell is not None and self.table:
            self.rows[self.table][-1].append(self.cell)
            self.cell = None
        elif tag == 'table':
            self.table = None

    def handle_data(self, d):
        if self.cell is not None:
            self.cell += d if self.soft else d.replace('\xad', '')
