// Files on POSIX systems.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files.h"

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

std::FILE *beside(const char *path, char *tmp, int size)
{
	// The process id and a count make a name that no other run uses; the
	// file is made with the permissions a new file gets (the umask's), or
	// those of the file it is to replace.
	struct stat old;
	bool had = stat(path, &old) == 0;
	for (int k = 0; k < 100; k++) {
		std::snprintf(tmp, static_cast<std::size_t>(size), "%s.%ld-%d.new", path, static_cast<long>(getpid()), k);
		int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (fd >= 0) {
			if (had)
				(void)fchmod(fd, old.st_mode & 07777);
			std::FILE *f = fdopen(fd, "wb");
			if (f == nullptr) {
				close(fd);
				unlink(tmp);
			}
			return f;
		}
		if (errno != EEXIST)
			return nullptr;
	}
	return nullptr;
}

bool synced(std::FILE *f)
{
	if (std::fflush(f) != 0)
		return false;
	// A pipe or a terminal has no disk to wait for.
	return fsync(fileno(f)) == 0 || errno == EINVAL || errno == EROFS;
}

bool replace(const char *from, const char *to)
{
	return std::rename(from, to) == 0;
}

// Puts the directory that holds path on the disk, so that a file just made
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

int append(const char *path, const char *s, int n, int &done)
{
	bool made = false;
	int fd = open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
	if (fd < 0 && errno == ENOENT) {
		fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		made = fd >= 0;
	}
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
	while (err == 0 && fsync(fd) != 0)
		if (errno != EINTR)
			err = errno;
	if (close(fd) != 0 && err == 0 && errno != EINTR)
		err = errno;
	if (made)
		syncdir(path);
	return err;
}
