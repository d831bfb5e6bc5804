// Windows-style file paths on the Linux file system, and the few file calls the
// module makes by path.
//
// A path may use '\' or '/' as separators. A path without a drive stays relative
// (to the current directory) or absolute when it starts with a separator. A drive
// path ("C:\dir\file") is placed under the folder registered for its drive with
// SetDriveRoot; a drive without a folder, and a UNC path ("\\server\share"), map to
// nothing, and every call on them fails as for a missing file. Windows names are not
// case sensitive: when a component of the path does not exist with the exact name,
// the entry of that folder that differs only in the case of ASCII letters is used.
#pragma once

#include "win/types.h"

#include <string>

#define INVALID_FILE_ATTRIBUTES ((DWORD)0xFFFFFFFFu)
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

// The Linux path for a Windows-style one; "" when the path maps to nothing (null,
// empty, UNC, or a drive without a registered folder).
std::string MapWindowsPath(const char* windowsPath);

// Registers the Linux folder that stands for a drive letter (either case); null or ""
// removes it. No drive has a folder at start.
void SetDriveRoot(char driveLetter, const char* linuxFolder);

// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_NORMAL for a file (or
// FILE_ATTRIBUTE_READONLY when it has no write permission bit at all),
// INVALID_FILE_ATTRIBUTES when nothing is there.
DWORD GetFileAttributesA(LPCSTR path);
// Removes a file (not a folder); TRUE on success.
BOOL DeleteFileA(LPCSTR path);
// Creates one folder (its parent must exist); FALSE when it exists already or can't be made.
// The security attributes are not used.
BOOL CreateDirectoryA(LPCSTR path, void* securityAttributes);

#define GetFileAttributes GetFileAttributesA
#define DeleteFile DeleteFileA
#define CreateDirectory CreateDirectoryA
