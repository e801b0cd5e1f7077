// Files on POSIX systems.
#include <cerrno>
#include <cstdio>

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
	// file is made with the permissions a new file gets (the umask's).
	for (int k = 0; k < 100; k++) {
		std::snprintf(tmp, static_cast<std::size_t>(size), "%s.%ld-%d.new", path, static_cast<long>(getpid()), k);
		int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (fd >= 0) {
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
