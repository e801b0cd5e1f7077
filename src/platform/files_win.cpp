// Files on Windows.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include "files.h"
#include "leftover.h"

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

// The errno of the system's error e.
static int errnoof(DWORD e)
{
	switch (e) {
	case ERROR_FILE_NOT_FOUND: case ERROR_PATH_NOT_FOUND: return ENOENT;
	case ERROR_ACCESS_DENIED: case ERROR_SHARING_VIOLATION: return EACCES;
	case ERROR_FILE_EXISTS: case ERROR_ALREADY_EXISTS: return EEXIST;
	case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
	case ERROR_DISK_FULL: case ERROR_HANDLE_DISK_FULL: return ENOSPC;
	case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
	default: return EIO;
	}
}

// The file being replaced, and the new file beside it, whose handle the
// system removes the file with when it is closed, by the program or at its
// end however that comes (doomed), until it is told to keep it.
static char target[4096], tmp[4096 + 32];  // long names in the \\?\ form the system gives
static HANDLE made = INVALID_HANDLE_VALUE;
static bool doomed;

// Whether the system is to remove the new file when its handle is closed.
static bool doom(bool yes)
{
	FILE_DISPOSITION_INFO d = {};
	d.DeleteFile = yes;
	return SetFileInformationByHandle(made, FileDispositionInfo, &d, sizeof d) != 0;
}

// The file that path names, through symbolic links, into target: the
// name that the system finds for the file itself (a link in wine's own
// file system is no reparse point, but this name is the file it names).
// Where there is no file yet, or no such name, path itself.
static bool follow(const char *path)
{
	if (std::strlen(path) >= sizeof target) {
		errno = ENAMETOOLONG;
		return false;
	}
	std::strcpy(target, path);
	HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
		FILE_FLAG_BACKUP_SEMANTICS, nullptr);
	if (h == INVALID_HANDLE_VALUE)
		return true;
	DWORD n = GetFinalPathNameByHandleA(h, target, sizeof target, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
	CloseHandle(h);
	if (n == 0 || n >= sizeof target)
		std::strcpy(target, path);
	return true;
}

// The length of the folder's part of target, through its last separator.
static int dirpart()
{
	const char *slash = std::strrchr(target, '\\'), *other = std::strrchr(target, '/');
	slash = other > slash ? other : slash;
	if (slash == nullptr && target[0] != '\0' && target[1] == ':')
		slash = target + 1;  // C:name, in the current folder of drive C
	return slash == nullptr ? 0 : static_cast<int>(slash - target + 1);
}

std::FILE *replacing(const char *path)
{
	if (!follow(path))
		return nullptr;
	int dir = dirpart();
	// The name's digest, the process id and a count make a name that no
	// other run uses, that says whose it is, and that fits wherever the
	// old name does.
	DWORD why = 0;
	for (int k = 0; k < 100; k++) {
		std::snprintf(tmp, sizeof tmp, "%.*s", dir, target);
		newname(tmp + dir, static_cast<int>(sizeof tmp) - dir, target + dir, static_cast<unsigned long>(_getpid()), k);
		made = CreateFileA(tmp, GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
			FILE_ATTRIBUTE_NORMAL, nullptr);
		if (made != INVALID_HANDLE_VALUE)
			break;
		why = GetLastError();
		if (why != ERROR_FILE_EXISTS && why != ERROR_ALREADY_EXISTS)
			break;
	}
	if (made == INVALID_HANDLE_VALUE) {
		errno = errnoof(why);
		return nullptr;
	}
	doomed = doom(true);
	int fd = _open_osfhandle(reinterpret_cast<intptr_t>(made), _O_WRONLY | _O_BINARY);
	std::FILE *f = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
	if (f != nullptr)
		return f;
	if (fd >= 0)
		_close(fd);
	else
		CloseHandle(made);
	DeleteFileA(tmp);
	made = INVALID_HANDLE_VALUE;
	errno = EIO;
	return nullptr;
}

// The handle that holds the lock of lockfile, and the one that holds it
// on the new file from replaced's rename on, once movelock has asked for
// it. The lock is the system's own, on a byte far past any data, so that
// no append of this run or a reader meets it.
static HANDLE lockh = INVALID_HANDLE_VALUE, newlock = INVALID_HANDLE_VALUE;
static bool moving;

static bool lockbyte(HANDLE h)
{
	OVERLAPPED at = {};
	at.Offset = 0xfffffffe;
	at.OffsetHigh = 0x7fffffff;
	return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

void movelock(std::FILE *) { moving = lockh != INVALID_HANDLE_VALUE && made != INVALID_HANDLE_VALUE; }

// A handle of the file at path, for reading and shared every way, with
// the lock taken; INVALID_HANDLE_VALUE when it cannot be had.
static HANDLE lockopen(const char *path)
{
	HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
		OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
	if (h != INVALID_HANDLE_VALUE && !lockbyte(h)) {
		CloseHandle(h);
		h = INVALID_HANDLE_VALUE;
	}
	return h;
}

// The new file locked through a handle of its own, as lockfile's: for
// reading and shared every way, so that the appends and the next
// replacement open it as they opened the old one. The new file's own
// handle shares no writing, and the system opens no file that is to be
// removed when it is closed: so this comes once it is to be kept.
static void locknew() { newlock = lockopen(tmp); }

// The new file renamed over the old one: 0, or the system's error.
static DWORD renameover()
{
	// rename() refuses a target that exists; this takes its place, and with
	// write-through the folder is on the disk when it returns.
	const DWORD how = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
	if (MoveFileExA(tmp, target, how))
		return 0;
	// A system that renames over no open file refuses while the old file's
	// lock is held: it is let go first there, the new file locked already.
	DWORD why = GetLastError();
	if (why == ERROR_ACCESS_DENIED && newlock != INVALID_HANDLE_VALUE) {
		CloseHandle(lockh);
		lockh = INVALID_HANDLE_VALUE;
		if (MoveFileExA(tmp, target, how))
			why = 0;
		else  // the old file stays, and its lock is taken again
			lockh = lockopen(target);
	}
	return why;
}

// The new file's lock, where it has one, made the lock once the file is
// renamed (ok), else let go.
static void handover(bool ok)
{
	if (newlock == INVALID_HANDLE_VALUE)
		return;
	if (ok && lockh != INVALID_HANDLE_VALUE)
		CloseHandle(lockh);
	if (ok)
		lockh = newlock;
	else
		CloseHandle(newlock);
	newlock = INVALID_HANDLE_VALUE;
}

bool replaced(std::FILE *f, bool ok)
{
	int e = errno;
	if (ok && std::fflush(f) != 0) {
		ok = false;
		e = errno;
	}
	if (ok && !FlushFileBuffers(made)) {  // on the disk
		ok = false;
		e = errnoof(GetLastError());
	}
	if (ok && doomed && !doom(false)) {  // kept from here on, to be renamed
		ok = false;
		e = errnoof(GetLastError());
	}
	if (ok && moving)
		locknew();
	moving = false;
	if (std::fclose(f) != 0 && ok) {
		ok = false;
		e = errno;
	}
	made = INVALID_HANDLE_VALUE;
	DWORD why = ok ? renameover() : 0;
	if (why != 0) {
		ok = false;
		e = errnoof(why);
	}
	if (!ok)
		DeleteFileA(tmp);
	handover(ok);
	errno = e;
	return ok;
}

// Whether the process of id pid has ended, or never was; one that cannot
// be asked (another user's) runs.
static bool exited(DWORD pid)
{
	HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
	if (h == nullptr)
		return GetLastError() == ERROR_INVALID_PARAMETER;
	DWORD code = STILL_ACTIVE;
	bool done = GetExitCodeProcess(h, &code) && code != STILL_ACTIVE;
	CloseHandle(h);
	return done;
}

int sweep(const char *path)
{
	if (lockh == INVALID_HANDLE_VALUE || !follow(path))
		return 0;
	int dir = dirpart(), gone = 0;
	char head[32], pattern[sizeof target + 40], name[sizeof target + MAX_PATH];
	int len = newhead(head, sizeof head, target + dir);
	std::snprintf(pattern, sizeof pattern, "%.*s%s*", dir, target, head);
	WIN32_FIND_DATAA f;
	HANDLE h = FindFirstFileA(pattern, &f);
	for (bool more = h != INVALID_HANDLE_VALUE; more; more = FindNextFileA(h, &f) != 0) {
		DWORD pid = std::strncmp(f.cFileName, head, static_cast<std::size_t>(len)) == 0 ? static_cast<DWORD>(newpid(f.cFileName + len, 0xffffffffu)) : 0;
		if (pid == 0 || pid == GetCurrentProcessId() || !exited(pid) ||
			(f.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
			continue;
		std::snprintf(name, sizeof name, "%.*s%s", dir, target, f.cFileName);
		gone += DeleteFileA(name) != 0;
	}
	if (h != INVALID_HANDLE_VALUE)
		FindClose(h);
	return gone;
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
	// FlushFileBuffers: on the disk; a device such as NUL has none to wait for.
	bool disk = GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) == FILE_TYPE_DISK;
	if (err == 0 && disk && _commit(fd) != 0)
		err = errno;
	if (_close(fd) != 0 && err == 0)
		err = errno;
	return err;
}

lockhow lockfile(const char *path)
{
	DWORD a = GetFileAttributesA(path);
	if (a != INVALID_FILE_ATTRIBUTES && (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
		return lnotfile;
	// A run that writes the file anew locks the new file before it renames
	// it over the old one, and lets the old one go after: a lock got on the
	// old file then is on a file that the path no longer names, and the
	// path is tried again, a few times, as it may be replaced again.
	for (int tries = 0;; tries++) {
		HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
			OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
		if (h == INVALID_HANDLE_VALUE) {
			errno = errnoof(GetLastError());
			return lfailed;
		}
		if (GetFileType(h) != FILE_TYPE_DISK) {  // NUL, a console, a pipe
			CloseHandle(h);
			return lnotfile;
		}
		// The handle stays open, and the lock held, until the program
		// ends; the system lets it go then.
		bool got = lockbyte(h);
		if (!got && GetLastError() == ERROR_LOCK_VIOLATION) {
			CloseHandle(h);
			return lbusy;
		}
		BY_HANDLE_FILE_INFORMATION mine, there;
		bool same = GetFileInformationByHandle(h, &mine) && identity(path, there) &&
			mine.dwVolumeSerialNumber == there.dwVolumeSerialNumber && mine.nFileIndexHigh == there.nFileIndexHigh &&
			mine.nFileIndexLow == there.nFileIndexLow;
		if (!same) {
			CloseHandle(h);
			if (tries < 20)
				continue;
			return lbusy;  // replaced again and again: another run is at it
		}
		if (got)
			lockh = h;
		return lheld;
	}
}
