#!/usr/bin/env python3
"""skorvel-enter's score file on a real file system: -o over a file gives
the new file the old one's owner, group and mode but for the set-ID bits;
through a symbolic link it writes the file that the link names and leaves
the link; a hard link keeps the old bytes; a name of 255 bytes; a signal
during the write leaves nothing beside the file, the entry screen's final
write included; and the folder is synced after the rename.

Where strace is there (and may trace), it slows the write down so that a
signal comes in the middle of it, and shows the syncs; without it those
checks are skipped, and say so. Under wine (an EMULATOR given), the links,
the hard link and the long name: the owner, the mode and the signals are
POSIX's.

usage: files.py ENTER [EMULATOR ...]
"""
import fcntl
import os
import grp
import pwd
import resource
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

from fixtures import done, expect, read

ENTER, EMULATOR = os.path.abspath(sys.argv[1]), sys.argv[2:]
TMP = os.path.realpath(tempfile.mkdtemp())
SHEETS = read('..', 'examples', 'two-players.sheets')
SCORE = read('..', 'examples', 'two-players.txt')
OLD = b'old bytes\n'
# strace's own tracing is no leak check's business.
QUIET = dict(os.environ, ASAN_OPTIONS='detect_leaks=0')


def folder(name):
    """A new empty folder in TMP, with the sheets file beside it."""
    d = os.path.join(TMP, name)
    os.mkdir(d)
    put(os.path.join(d, '..', 'two.sheets'), SHEETS)
    return d


def put(path, data):
    with open(path, 'wb') as f:
        f.write(data)
    return path


def get(path):
    """The file's bytes, or None where there is none."""
    try:
        with open(path, 'rb') as f:
            return f.read()
    except OSError:
        return None


def linkto(path):
    """What the symbolic link at path names, or None where it is no link."""
    return os.readlink(path) if os.path.islink(path) else None


def run(argv, cwd, prog=ENTER, **kw):
    p = subprocess.run(EMULATOR + [prog] + argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=120, env=dict(os.environ, WINEDEBUG='-all'), **kw)
    return p.returncode, p.stderr.decode('utf-8', 'replace').replace('\r\n', '\n')


def names(d):
    return sorted(os.listdir(d))


def owners():
    """Owner, group and mode: the old file's, nobody's where root may give
    it away, and the mode of a program that has no business carrying its
    set-ID bits to a file of another's."""
    d = folder('owned')
    path = put(os.path.join(d, 'score.txt'), OLD)
    root = os.geteuid() == 0
    if root:
        os.chown(path, pwd.getpwnam('nobody').pw_uid, grp.getgrnam('nogroup').gr_gid)
    os.chmod(path, 0o6755)
    want = os.stat(path).st_uid, os.stat(path).st_gid
    rc, err = run(['-o', 'score.txt', '../two.sheets'], d)
    st = os.stat(path)
    expect('-o over a file of %s, mode 6755: the new file %s\'s, mode 755 (%d, %o)' % (
           'nobody:nogroup' if root else 'the user', 'nobody:nogroup' if root else 'the user', rc, st.st_mode),
           rc == 0 and get(path) == SCORE and (st.st_uid, st.st_gid) == want and st.st_mode & 0o7777 == 0o755
           and names(d) == ['score.txt'], err)
    if not root:
        return
    # Another's file in a folder that a user may write: the user cannot give
    # the new file away, so it is the user's, with the old mode.
    os.chmod(TMP, 0o755)
    os.chmod(d, 0o777)
    put(path, OLD)
    os.chown(path, 0, 0)
    os.chmod(path, 0o664)
    nobody = pwd.getpwnam('nobody')
    # The build may lie in a folder that only root may enter (a checkout
    # made in mktemp -d's): nobody runs a copy of the program in TMP.
    prog = shutil.copy(ENTER, os.path.join(TMP, os.path.basename(ENTER)))
    rc, err = run(['-o', 'score.txt', '../two.sheets'], d, prog=prog, user=nobody.pw_uid, group=nobody.pw_gid,
                  extra_groups=[])
    st = os.stat(path)
    expect('-o by nobody over root\'s file: the new file nobody\'s, mode 664 (%d, %o)' % (rc, st.st_mode),
           rc == 0 and get(path) == SCORE and (st.st_uid, st.st_gid) == (nobody.pw_uid, nobody.pw_gid)
           and st.st_mode & 0o7777 == 0o664 and names(d) == ['score.txt'], err)


def links():
    """Symbolic links: the file each names is written, in its own folder,
    and each link stays; a hard link is another name of the old file,
    which keeps the old bytes."""
    for n, (what, made, links, out, real) in enumerate([
            ('a link beside its file', ['real.txt'], [('link.txt', 'real.txt')], 'link.txt', 'real.txt'),
            ('a link into another folder', ['other/real.txt'], [('link.txt', 'other/real.txt')], 'link.txt',
             'other/real.txt'),
            ('a link read from its own folder', ['real.txt'], [('sub/link', '../real.txt')], 'sub/link', 'real.txt'),
            ('a link by an absolute name', ['other/real.txt'], [('link.txt', '@/other/real.txt')], 'link.txt',
             'other/real.txt'),
            ('a link to a link', ['other/real.txt'], [('link.txt', 'sub/l2'), ('sub/l2', '../other/real.txt')],
             'link.txt', 'other/real.txt'),
            # Windows finds no file through a link to none.
            ('a link to no file yet', [], [('link.txt', 'other/new.txt')], 'link.txt', 'other/new.txt')]):
        if EMULATOR and not made:
            continue
        d = folder('links%d' % n)
        for sub in ('other', 'sub'):
            os.mkdir(os.path.join(d, sub))
        for f in made:
            put(os.path.join(d, f), OLD)
        for name, to in links:
            os.symlink(to.replace('@', d), os.path.join(d, name))
        before = {sub: names(os.path.join(d, sub)) for sub in ('.', 'other', 'sub')}
        rc, err = run(['-o', out, '../two.sheets'], d)
        after = {sub: names(os.path.join(d, sub)) for sub in ('.', 'other', 'sub')}
        if not made:
            before['other'] = ['new.txt']
        expect('-o through %s: the file it names written, the link left (%d)' % (what, rc),
               rc == 0 and get(os.path.join(d, real)) == SCORE and after == before and
               all(linkto(os.path.join(d, name)) == to.replace('@', d) for name, to in links), err)
    d = folder('hard')
    put(os.path.join(d, 'score.txt'), OLD)
    os.link(os.path.join(d, 'score.txt'), os.path.join(d, 'hard.txt'))
    rc, err = run(['-o', 'score.txt', '../two.sheets'], d)
    expect('-o over a file with a hard link: the link keeps the old bytes (%d)' % rc,
           rc == 0 and get(os.path.join(d, 'score.txt')) == SCORE and get(os.path.join(d, 'hard.txt')) == OLD
           and names(d) == ['hard.txt', 'score.txt'], err)
    if EMULATOR:
        return
    d = folder('loop')
    os.symlink('b', os.path.join(d, 'a'))
    os.symlink('a', os.path.join(d, 'b'))
    rc, err = run(['-o', 'a', '../two.sheets'], d)
    expect('-o through links that go round: status 2, said (%d)' % rc,
           rc == 2 and err == 'skorvel-enter: -o: a: Too many levels of symbolic links\n'
           and names(d) == ['a', 'b'], err)


def long_name():
    """A name of 255 bytes, the most a file system takes: the new file's
    own name fits too."""
    d = folder('long')
    name = 'a' * 251 + '.txt'
    for what, old in (('new', None), ('over an old one', OLD)):
        if old:
            put(os.path.join(d, name), old)
        rc, err = run(['-o', name, '../two.sheets'], d)
        expect('-o a name of 255 bytes, %s (%d)' % (what, rc),
               rc == 0 and get(os.path.join(d, name)) == SCORE and names(d) == [name], err)


def signals():
    """A signal that ends the program in the middle of the write: nothing is
    left beside the file, which keeps its old bytes. A file that may grow no
    more (RLIMIT_FSIZE) sends SIGXFSZ at the write itself; strace holds the
    write back long enough for a SIGTERM."""
    d = folder('xfsz')
    put(os.path.join(d, 'score.txt'), OLD)
    limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (20, resource.RLIM_INFINITY))
    rc, err = run(['-o', 'score.txt', '../two.sheets'], d, preexec_fn=limit)
    expect('SIGXFSZ in the write: the program ends by it, nothing left beside the old file (%d)' % rc,
           rc == -signal.SIGXFSZ and names(d) == ['score.txt'] and get(os.path.join(d, 'score.txt')) == OLD,
           repr(names(d)))
    if not STRACE:
        print('skip SIGTERM in a write held back by strace, and the folder\'s sync: no strace that may trace')
        return
    d = folder('term')
    put(os.path.join(d, 'score.txt'), OLD)
    p = subprocess.Popen(held() + [ENTER, '-o', 'score.txt', '../two.sheets'], cwd=d, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=QUIET)
    beside = appears(d, ['score.txt'])
    os.kill(tracee(p.pid), signal.SIGTERM)
    rc = p.wait(30)
    expect('SIGTERM in the write: the program ends by it, the file beside removed, the old file kept (%d)' % rc,
           beside and rc == -signal.SIGTERM and names(d) == ['score.txt'] and get(os.path.join(d, 'score.txt')) == OLD,
           repr(names(d)) + p.stderr.read().decode())

    # The entry screen's last write, the last game typed: the terminal's
    # settings come back too.
    d = folder('typed')
    put(os.path.join(d, 'club.sheets'), b'Ann\n\nmatch 0\nAnn: X\n\nmatch 1\nAnn: X\n')
    put(os.path.join(d, 'club.txt'), OLD)
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack('HHHH', 24, 80, 0, 0))
    before = termios.tcgetattr(master)
    p = subprocess.Popen(held() + [ENTER, '--type', 'club.sheets'], cwd=d, stdin=slave, stdout=slave,
                         stderr=subprocess.PIPE, env=QUIET, start_new_session=True,
                         preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
    end = time.monotonic() + 20
    while time.monotonic() < end and termios.tcgetattr(master)[3] & termios.ECHO:
        drain(master, 0.05)
    os.write(master, b'X' * 12 + b'\r300\r')
    beside = appears(d, ['club.sheets', 'club.txt'], master)
    os.kill(tracee(p.pid), signal.SIGTERM)
    end = time.monotonic() + 30
    while p.poll() is None and time.monotonic() < end:
        drain(master, 0.05)
    if p.poll() is None:
        p.kill()
    rc = p.wait()
    expect('SIGTERM in the entry screen\'s last write: nothing left beside, the game kept, the terminal as it '
           'was (%d)' % rc, beside and rc == -signal.SIGTERM and names(d) == ['club.sheets', 'club.txt'] and
           get(os.path.join(d, 'club.txt')) == OLD and get(os.path.join(d, 'club.sheets')).endswith(
           b'\nmatch 2\nAnn: X X X X X X X X X XXX = 300\n') and termios.tcgetattr(master) == before,
           repr(names(d)) + p.stderr.read().decode())
    os.close(master)
    os.close(slave)

    # The folder is synced once the new file has its name, so that the
    # rename itself is on the disk.
    d = folder('sync')
    put(os.path.join(d, 'score.txt'), OLD)
    log = os.path.join(TMP, 'strace.log')
    p = subprocess.run([STRACE, '-y', '-qq', '-o', log, '-e', 'trace=fsync,rename,renameat,renameat2', ENTER, '-o',
                        'score.txt', '../two.sheets'], cwd=d, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, env=QUIET, timeout=60)
    calls = [line for line in get(log).decode().splitlines() if '= 0' in line]
    renamed = [i for i, line in enumerate(calls) if line.startswith('rename') and '"score.txt"' in line]
    expect('the folder synced after the rename (%d)' % p.returncode, p.returncode == 0 and renamed != [] and
           any(line.startswith('fsync(') and '<%s>)' % d in line for line in calls[renamed[-1] + 1:]),
           '\n'.join(calls))


def held():
    """strace holding back the write: the first change of a file's mode,
    which the new file gets at once, waits 3 seconds."""
    return [STRACE, '-qq', '-o', os.devnull, '-e', 'trace=fchmod', '-e', 'inject=fchmod:delay_enter=3000000']


def tracee(pid):
    """The program that strace (pid) runs."""
    end = time.monotonic() + 10
    while time.monotonic() < end:
        with open('/proc/%d/task/%d/children' % (pid, pid)) as f:
            kids = f.read().split()
        if kids:
            return int(kids[0])
        time.sleep(0.01)
    return pid


def appears(d, had, master=None):
    """Waits until a file other than those it had stands in folder d."""
    end = time.monotonic() + 20
    while time.monotonic() < end:
        if names(d) != had:
            return True
        if master is not None:
            drain(master, 0.01)
        else:
            time.sleep(0.01)
    return False


def drain(master, secs):
    """Reads what the program writes on its terminal, so that it never waits."""
    if select.select([master], [], [], secs)[0]:
        try:
            os.read(master, 65536)
        except OSError:
            pass


def traces():
    """strace, where it is there and may trace here."""
    path = shutil.which('strace')
    if path is None:
        return None
    ok = subprocess.run([path, '-qq', '-o', os.devnull, 'true'], stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL).returncode == 0
    return path if ok else None


STRACE = None if EMULATOR else traces()
if not EMULATOR:
    owners()
links()
long_name()
if not EMULATOR:
    signals()
sys.exit(done())
