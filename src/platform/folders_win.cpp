// Folders, patterns, identities and the scratch file on Windows. Names are
// in the code page of the system, as the C library passes the arguments
// and opens the files.
#include <cerrno>
#include <cstring>

#include <windows.h>

#include "folders.h"

bool isfolder(const char *path)
{
	DWORD a = GetFileAttributesA(path);
	return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool pattern(const char *arg) { return std::strpbrk(arg, "*?") != nullptr; }

bool nightname(const char *name)
{
	std::size_t n = std::strlen(name);
	return (n >= 4 && _stricmp(name + n - 4, ".txt") == 0) || (n > 7 && std::strcmp(name + n - 7, ".sheets") == 0);
}

// Whether c ends the folder's part of a path.
static bool separator(char c) { return c == '\\' || c == '/' || c == ':'; }

// The length of the folder's part of path, up to and with its last separator.
static std::size_t folderpart(const char *path)
{
	std::size_t n = std::strlen(path);
	while (n > 0 && !separator(path[n - 1]))
		n--;
	return n;
}

static HANDLE walked = INVALID_HANDLE_VALUE;
static WIN32_FIND_DATAA found;
static bool walkdir, pending;  // a folder walked, not a pattern; found holds a file not yet given

bool dirof(const char *where, char *dir)
{
	// A folder stands for its .txt and .sheets files, the letters of .txt
	// in either case as Windows takes them; a pattern for the files it
	// matches.
	bool folder = !pattern(where);
	std::size_t len = std::strlen(where), n = folder ? len : folderpart(where);
	if (len + 3 > pathmax) {
		errno = ENAMETOOLONG;
		return false;
	}
	std::memcpy(dir, where, n);
	dir[n] = '\0';
	if (folder && n > 0 && !separator(where[n - 1]))
		std::strcat(dir, "\\");
	return true;
}

bool walkbegin(const char *where, char *dir)
{
	char search[pathmax];
	if (!dirof(where, dir))
		return false;
	walkdir = !pattern(where);
	std::snprintf(search, sizeof search, "%s%s", walkdir ? dir : where, walkdir ? "*" : "");
	walked = FindFirstFileA(search, &found);
	pending = walked != INVALID_HANDLE_VALUE;
	DWORD why = pending ? 0 : GetLastError();
	// A pattern that matches nothing is a walk without files.
	if (!pending && (walkdir || why != ERROR_FILE_NOT_FOUND)) {
		errno = why == ERROR_ACCESS_DENIED ? EACCES : ENOENT;
		return false;
	}
	return true;
}

const char *walknext()
{
	errno = 0;
	while (walked != INVALID_HANDLE_VALUE && (pending || FindNextFileA(walked, &found))) {
		pending = false;
		if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
			continue;
		if (!walkdir || nightname(found.cFileName))
			return found.cFileName;
	}
	if (walked != INVALID_HANDLE_VALUE && GetLastError() != ERROR_NO_MORE_FILES)
		errno = EIO;
	return nullptr;
}

void walkend()
{
	if (walked != INVALID_HANDLE_VALUE)
		FindClose(walked);
	walked = INVALID_HANDLE_VALUE;
}

// The volume and the index of the file open as h.
static fileid idof(HANDLE h, bool &ok)
{
	BY_HANDLE_FILE_INFORMATION info;
	ok = GetFileInformationByHandle(h, &info) != 0;
	if (!ok)
		return {0, 0};
	return {info.dwVolumeSerialNumber, static_cast<unsigned long long>(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
}

// What path names opened for no reading nor writing, a link followed and a
// folder too; INVALID_HANDLE_VALUE when it cannot be.
static HANDLE reach(const char *path)
{
	return CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
		FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The volume and the index of what path names.
static bool identity(const char *path, fileid &id)
{
	HANDLE h = reach(path);
	if (h == INVALID_HANDLE_VALUE)
		return false;
	bool ok;
	id = idof(h, ok);
	CloseHandle(h);
	return ok;
}

entrykind whatis(const char *path, fileid &id)
{
	DWORD a = GetFileAttributesA(path);  // of a link itself, not of what it leads to
	HANDLE h = reach(path);
	if (h == INVALID_HANDLE_VALUE) {
		DWORD why = GetLastError();
		if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
			return why == ERROR_CANT_RESOLVE_FILENAME ? eloop : enowhere;
		errno = why == ERROR_ACCESS_DENIED || why == ERROR_SHARING_VIOLATION ? EACCES : ENOENT;
		return efailed;
	}
	bool ok;
	DWORD type = GetFileType(h);
	id = idof(h, ok);
	CloseHandle(h);
	if (!ok) {  // a device may have no identity to give
		errno = EACCES;
		return efailed;
	}
	if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0)
		return efolder;
	if (type == FILE_TYPE_PIPE)
		return efifo;
	return type == FILE_TYPE_DISK ? efile : edevice;
}

bool identify(const char *path, fileid &self, fileid &folder)
{
	char dir[pathmax];
	std::size_t n = folderpart(path);
	if (n + 2 > sizeof dir)
		return false;
	std::memcpy(dir, path, n);
	std::strcpy(dir + n, ".");  // "C:\" and "C:" alike then name a folder
	return identity(path, self) && identity(dir, folder);
}

std::FILE *spool()
{
	char dir[MAX_PATH + 1], name[MAX_PATH + 1];
	// GetTempFileName makes the file; "D" has it taken away once it is closed.
	if (GetTempPathA(sizeof dir, dir) == 0 || GetTempFileNameA(dir, "skv", 0, name) == 0) {
		errno = EACCES;
		return nullptr;
	}
	return std::fopen(name, "w+bD");
}
