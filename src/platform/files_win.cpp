// Files on Windows.
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include "files.h"

pathkind kindof(const char *path)
{
	DWORD a = GetFileAttributesA(path);
	if (a == INVALID_FILE_ATTRIBUTES)
		return pnone;
	return a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE) ? pother : pfile;
}

// The volume and the index that tell a file apart from every other.
static bool identity(const char *path, BY_HANDLE_FILE_INFORMATION &info)
{
	HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
		OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
	if (h == INVALID_HANDLE_VALUE)
		return false;
	bool ok = GetFileInformationByHandle(h, &info) != 0;
	CloseHandle(h);
	return ok;
}

bool samefile(const char *a, const char *b)
{
	BY_HANDLE_FILE_INFORMATION ia, ib;
	return identity(a, ia) && identity(b, ib) && ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
		ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

std::FILE *beside(const char *path, char *tmp, int size)
{
	for (int k = 0; k < 100; k++) {
		std::snprintf(tmp, static_cast<std::size_t>(size), "%s.%d-%d.new", path, _getpid(), k);
		int fd = _open(tmp, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
		if (fd >= 0) {
			std::FILE *f = _fdopen(fd, "wb");
			if (f == nullptr) {
				_close(fd);
				_unlink(tmp);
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
	return _commit(_fileno(f)) == 0 || errno == EBADF;
}

bool replace(const char *from, const char *to)
{
	// rename() refuses a target that exists; this one takes its place.
	if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
		return true;
	errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
	return false;
}

int append(const char *path, const char *s, int n, int &done)
{
	int fd = _open(path, _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
	if (fd < 0)
		return errno;
	int err = 0;
	while (done < n && err == 0) {
		int w = _write(fd, s + done, static_cast<unsigned>(n - done));
		if (w > 0)
			done += w;
		else
			err = w == 0 ? EIO : errno;
	}
	if (err == 0 && _commit(fd) != 0)  // FlushFileBuffers: on the disk
		err = errno;
	if (_close(fd) != 0 && err == 0)
		err = errno;
	return err;
}
