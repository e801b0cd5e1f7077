// What a night's path tells of its week: the date in its name, or in its
// folder's, and the name of a week without one.
#pragma once

// The date of the file at path, as yyyymmdd, 0 for none: the first date
// YYYY-MM-DD of the file's name without its folders, apart from other
// digits and on the calendar (year 0001 to 9999); failing that, the first
// of the name of the folder that holds it as path names it.
int filedate(const char *path);

// The same of a name alone (datein), and of the last folder of dir, what
// the paths of a folder's entries begin with (folderdate): the date of an
// entry nm is datein(nm), or failing that folderdate(dir).
int datein(const char *name);
int folderdate(const char *dir);

// The date that s writes as YYYY-MM-DD and nothing more, as yyyymmdd: 0
// for text of another form, -1 for one of that form that is no day of the
// calendar (the calendar of filedate).
int writtendate(const char *s);

// A date as yyyymmdd written YYYY-MM-DD into out (11 bytes).
void datetext(int date, char *out);

// The name of an undated week, into out (size bytes): the name of its
// first file, at path, without its folders and without .txt or .sheets.
void undatedname(const char *path, char *out, int size);
