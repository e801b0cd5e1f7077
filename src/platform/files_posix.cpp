// Files on POSIX systems.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files.h"
#include "leftover.h"

pathkind kindof(const char *path)
{
	struct stat st;
	if (stat(path, &st) != 0)
		return pnone;
	return S_ISREG(st.st_mode) ? pfile : pother;
}

bool samefile(const char *a, const char *b)
{
	struct stat sa, sb;
	return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The file being replaced: its folder, open, its name there, and the name
// of the new file beside it, which stands there while pending is set.
static int folder = -1;
static char target[4096];
static const char *base;
static char tmp[40];
static volatile std::sig_atomic_t pending;

// The signals that end a program, caught while a new file stands: each
// removes it, then ends the program as it would have (through the handler
// it had, the console's, which gives back the terminal).
static const int killers[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGXFSZ};
static struct sigaction had[std::size(killers)];
static bool caught[std::size(killers)];

// Removes the new file, then lets the signal end the program as before.
static void drop(int sig)
{
	if (pending)
		unlinkat(folder, tmp, 0);
	pending = 0;
	for (std::size_t s = 0; s < std::size(killers); s++)
		if (killers[s] == sig)
			sigaction(sig, &had[s], nullptr);
	raise(sig);  // held off until this returns, then as before
}

// Catches the signals that end the program while the new file stands,
// but those it ignores; unguard gives them back their handlers.
static void guard()
{
	struct sigaction act = {};
	act.sa_handler = drop;
	sigemptyset(&act.sa_mask);
	for (int sig : killers)
		sigaddset(&act.sa_mask, sig);
	for (std::size_t s = 0; s < std::size(killers); s++) {
		sigaction(killers[s], nullptr, &had[s]);
		caught[s] = had[s].sa_handler != SIG_IGN;
		if (caught[s])
			sigaction(killers[s], &act, nullptr);
	}
}

static void unguard()
{
	for (std::size_t s = 0; s < std::size(killers); s++)
		if (caught[s])
			sigaction(killers[s], &had[s], nullptr);
}

// The file that path names through symbolic links, into target; false
// when the links go round or run too long.
static bool follow(const char *path)
{
	if (std::strlen(path) >= sizeof target) {
		errno = ENAMETOOLONG;
		return false;
	}
	std::strcpy(target, path);
	for (int hop = 0; hop < 40; hop++) {
		char link[sizeof target];
		ssize_t n = readlink(target, link, sizeof link - 1);
		if (n < 0)
			return errno == EINVAL || errno == ENOENT;  // no link: the file itself, or no file yet
		link[n] = '\0';
		// A relative link is read from the folder that holds it.
		char *slash = std::strrchr(target, '/');
		std::size_t keep = link[0] == '/' || slash == nullptr ? 0 : static_cast<std::size_t>(slash - target + 1);
		if (keep + static_cast<std::size_t>(n) >= sizeof target) {
			errno = ENAMETOOLONG;
			return false;
		}
		std::memcpy(target + keep, link, static_cast<std::size_t>(n) + 1);
	}
	errno = ELOOP;
	return false;
}

// Opens the folder of target and points base at the name in it.
static bool openfolder()
{
	char *slash = std::strrchr(target, '/');
	base = slash != nullptr ? slash + 1 : target;
	char dir[sizeof target];
	std::size_t n = slash == nullptr ? 0 : slash == target ? 1 : static_cast<std::size_t>(slash - target);
	std::memcpy(dir, target, n);
	std::strcpy(dir + n, n == 0 ? "." : "");  // no slash: the current folder; "/x": the root
	folder = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	return folder >= 0;
}

// Gives the new file the old one's owner and group, each where the system
// lets it, and its mode but for the set-ID bits, which a file of another
// owner must not carry.
static void inherit(int fd)
{
	struct stat old;
	if (fstatat(folder, base, &old, 0) != 0 || !S_ISREG(old.st_mode))
		return;
	if (fchown(fd, old.st_uid, old.st_gid) != 0)
		(void)!fchown(fd, static_cast<uid_t>(-1), old.st_gid);
	(void)fchmod(fd, old.st_mode & (07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID)));
}

std::FILE *replacing(const char *path)
{
	if (!follow(path) || !openfolder())
		return nullptr;
	guard();
	// The name's digest, the process id and a count make a name that no
	// other run uses, that says whose it is, and that fits wherever the
	// old name does.
	for (int k = 0; k < 100; k++) {
		newname(tmp, sizeof tmp, base, static_cast<unsigned long>(getpid()), k);
		pending = 1;
		int fd = openat(folder, tmp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (fd >= 0) {
			inherit(fd);
			std::FILE *f = fdopen(fd, "wb");
			if (f != nullptr)
				return f;
			int e = errno;
			close(fd);
			errno = e;
			break;
		}
		pending = 0;
		if (errno != EEXIST)
			break;
	}
	int e = errno;
	if (pending)
		unlinkat(folder, tmp, 0);
	pending = 0;
	unguard();
	close(folder);
	folder = -1;
	errno = e;
	return nullptr;
}

// The descriptor that holds the lock of lockfile, and the one that holds
// it on the new file between movelock and replaced.
static int lockfd = -1, newlock = -1;

void movelock(std::FILE *f)
{
	if (lockfd < 0)
		return;
	// flock's lock is the open file's, and stays while a descriptor of it
	// is open: replaced closes f, its copy keeps the lock.
	newlock = dup(fileno(f));
	if (newlock < 0)
		return;
	int r;
	while ((r = flock(newlock, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR)
		;
	if (r != 0) {
		close(newlock);
		newlock = -1;
	}
}

// After a replacement: the lock stays on the file at the path.
static void lockmoved(bool renamed)
{
	if (newlock < 0)
		return;
	close(renamed ? lockfd : newlock);
	if (renamed)
		lockfd = newlock;
	newlock = -1;
}

bool replaced(std::FILE *f, bool ok)
{
	int e = errno;
	if (ok && (std::fflush(f) != 0 || (fsync(fileno(f)) != 0 && errno != EINVAL))) {
		ok = false;
		e = errno;
	}
	if (std::fclose(f) != 0 && ok) {
		ok = false;
		e = errno;
	}
	if (ok && renameat(folder, tmp, folder, base) != 0) {
		ok = false;
		e = errno;
	}
	if (ok) {
		pending = 0;
		// The rename stays on the disk once its folder is there; where a
		// file system cannot sync a folder, it is done all the same.
		(void)fsync(folder);
	} else {
		unlinkat(folder, tmp, 0);
		pending = 0;
	}
	lockmoved(ok);
	unguard();
	close(folder);
	folder = -1;
	errno = e;
	return ok;
}

int sweep(const char *path)
{
	if (lockfd < 0 || !follow(path) || !openfolder())
		return 0;
	char head[32];
	int len = newhead(head, sizeof head, base), gone = 0;
	int fd = dup(folder);
	DIR *d = fd >= 0 ? fdopendir(fd) : nullptr;
	if (d == nullptr && fd >= 0)
		close(fd);
	for (dirent *e; d != nullptr && (e = readdir(d)) != nullptr;) {
		if (std::strncmp(e->d_name, head, static_cast<std::size_t>(len)) != 0)
			continue;
		auto pid = static_cast<pid_t>(newpid(e->d_name + len, 0x7fffffff));
		struct stat st;
		// A process that is gone; one of another user's that runs says
		// EPERM, and is left as one that runs.
		if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH)
			continue;
		if (fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
			unlinkat(folder, e->d_name, 0) == 0)
			gone++;
	}
	if (d != nullptr)
		closedir(d);
	close(folder);
	folder = -1;
	return gone;
}

// Puts the folder that holds path on the disk, so that a file just made
// there stays there.
static void syncdir(const char *path)
{
	char dir[4096];
	const char *slash = std::strrchr(path, '/');
	std::size_t n = slash ? static_cast<std::size_t>(slash - path) : 0;
	if (n >= sizeof dir)
		return;
	std::memcpy(dir, path, n);
	std::strcpy(dir + n, n == 0 ? (slash ? "/" : ".") : "");
	int fd = open(dir, O_RDONLY | O_CLOEXEC);
	if (fd >= 0) {
		fsync(fd);
		close(fd);
	}
}

// Opens path with flags, or makes it where nothing is there; made says
// which. The descriptor, or -1 with errno set.
static int openmade(const char *path, int flags, bool &made)
{
	made = false;
	int fd = open(path, flags);
	if (fd < 0 && errno == ENOENT) {
		fd = open(path, flags | O_CREAT | O_EXCL, 0666);
		made = fd >= 0;
	}
	return fd;
}

int append(const char *path, const char *s, int n, int &done)
{
	bool made;
	int fd = openmade(path, O_WRONLY | O_APPEND | O_CLOEXEC, made);
	if (fd < 0)
		return errno;
	int err = 0;
	while (done < n && err == 0) {
		ssize_t w = write(fd, s + done, static_cast<std::size_t>(n - done));
		if (w > 0)
			done += static_cast<int>(w);
		else if (w == 0 || errno != EINTR)
			err = w == 0 ? EIO : errno;
	}
	// A device such as the null device has no disk to wait for.
	while (err == 0 && fsync(fd) != 0 && errno != EINVAL)
		if (errno != EINTR)
			err = errno;
	if (close(fd) != 0 && err == 0 && errno != EINTR)
		err = errno;
	if (made)
		syncdir(path);
	return err;
}

// Whether the open file fd is the file that path names now.
static bool atpath(int fd, const char *path)
{
	struct stat a, b;
	return fstat(fd, &a) == 0 && stat(path, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

lockhow lockfile(const char *path)
{
	// A run that writes the file anew locks the new file before it renames
	// it over the old one, and lets the old one go after: a lock got on the
	// old file then is on a file that the path no longer names, and the
	// path is tried again, a few times, as it may be replaced again.
	for (int tries = 0;; tries++) {
		// Without waiting: a pipe put there is refused, not waited on.
		bool made;
		int fd = openmade(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, made);
		if (fd < 0)
			return errno == EISDIR ? lnotfile : lfailed;
		struct stat st;
		if (fstat(fd, &st) != 0) {
			int e = errno;
			close(fd);
			errno = e;
			return lfailed;
		}
		if (!S_ISREG(st.st_mode)) {
			close(fd);
			return lnotfile;
		}
		// flock, not fcntl: a lock of fcntl goes with the first close of any
		// descriptor of the file, and each append opens and closes one. The
		// descriptor stays open, and the lock held, until the program ends.
		int r;
		while ((r = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR)
			;
		if (r != 0 && errno == EWOULDBLOCK) {
			close(fd);
			return lbusy;
		}
		if (!atpath(fd, path)) {
			close(fd);
			if (tries < 20)
				continue;
			return lbusy;  // replaced again and again: another run is at it
		}
		// Any other failure is a file system without locks (ENOLCK on a
		// network file system without its lock service): the games are
		// kept all the same, without the lock.
		if (made)
			syncdir(path);
		if (r == 0)
			lockfd = fd;
		return lheld;
	}
}
