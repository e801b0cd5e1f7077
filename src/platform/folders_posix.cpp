// Folders, identities and the scratch file on POSIX systems.
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

#include "folders.h"

bool isfolder(const char *path)
{
	struct stat st;
	return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool pattern(const char *) { return false; }

bool nightname(const char *name)
{
	std::size_t n = std::strlen(name);
	return (n >= 4 && std::strcmp(name + n - 4, ".txt") == 0) || (n > 7 && std::strcmp(name + n - 7, ".sheets") == 0);
}

static DIR *walked;
static char walkdir[pathmax];  // what each entry's path begins with

bool dirof(const char *where, char *dir)
{
	std::size_t len = std::strlen(where);
	if (len + 2 > pathmax) {
		errno = ENAMETOOLONG;
		return false;
	}
	std::snprintf(dir, pathmax, "%s%s", where, len > 0 && where[len - 1] == '/' ? "" : "/");
	return true;
}

bool walkbegin(const char *where, char *dir)
{
	if (!dirof(where, walkdir))
		return false;
	std::memcpy(dir, walkdir, std::strlen(walkdir) + 1);
	walked = opendir(where);
	return walked != nullptr;
}

// Whether the entry e of the folder walked is a folder: its own type where
// the folder tells it, else the type of what it leads to.
static bool subfolder(const dirent *e)
{
	if (e->d_type == DT_DIR)
		return true;
	if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
		return false;
	char path[pathmax];
	struct stat st;
	return std::snprintf(path, sizeof path, "%s%s", walkdir, e->d_name) < static_cast<int>(sizeof path) &&
		stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

const char *walknext()
{
	for (;;) {
		errno = 0;  // the end of readdir leaves it as it was
		const dirent *e = readdir(walked);
		if (e == nullptr)
			return nullptr;
		if (nightname(e->d_name) && !subfolder(e))
			return e->d_name;
	}
}

void walkend()
{
	if (walked != nullptr)
		closedir(walked);
	walked = nullptr;
}

entrykind whatis(const char *path, fileid &id)
{
	struct stat st;
	if (stat(path, &st) != 0) {
		int err = errno;
		if (err == ELOOP)
			return eloop;
		if (err == ENOENT && lstat(path, &st) == 0 && S_ISLNK(st.st_mode))
			return enowhere;
		errno = err;
		return efailed;
	}
	id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
	if (S_ISREG(st.st_mode))
		return efile;
	if (S_ISDIR(st.st_mode))
		return efolder;
	if (S_ISFIFO(st.st_mode))
		return efifo;
	return S_ISSOCK(st.st_mode) ? esocket : edevice;
}

bool identify(const char *path, fileid &self, fileid &folder)
{
	struct stat st;
	if (stat(path, &st) != 0)
		return false;
	self = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
	char dir[pathmax];
	const char *slash = std::strrchr(path, '/');
	std::size_t n = slash == nullptr ? 0 : slash == path ? 1 : static_cast<std::size_t>(slash - path);
	if (n >= sizeof dir)
		return false;
	std::memcpy(dir, path, n);
	std::strcpy(dir + n, n == 0 ? "." : "");
	if (stat(dir, &st) != 0)
		return false;
	folder = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
	return true;
}

std::FILE *spool() { return std::tmpfile(); }
