#include "win/files.h"

#include "win/errors.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <vector>

namespace {

std::map<char, std::string>& DriveRoots() {
    static std::map<char, std::string> roots;
    return roots;
}

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualNoCaseAscii(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of `folder` whose name equals `name` but for the case of ASCII letters;
// the first in byte order when there are several, "" when there is none.
std::string FindNoCase(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return std::string();
    }
    std::string best;
    while (dirent* e = readdir(dir)) {
        if (EqualNoCaseAscii(name, e->d_name) && (best.empty() || best.compare(e->d_name) > 0)) {
            best = e->d_name;
        }
    }
    closedir(dir);
    return best;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Sets the last error from errno after a failed file call.
void SetLastErrorFromErrno() {
    switch (errno) {
    case ENOENT:
        SetLastError(ERROR_FILE_NOT_FOUND);
        break;
    case ENOTDIR:
        SetLastError(ERROR_PATH_NOT_FOUND);
        break;
    case EEXIST:
        SetLastError(ERROR_ALREADY_EXISTS);
        break;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        SetLastError(ERROR_ACCESS_DENIED);
        break;
    case ENAMETOOLONG:
        SetLastError(ERROR_INVALID_NAME);
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        break;
    }
}

} // namespace

void SetDriveRoot(char driveLetter, const char* linuxFolder) {
    const char key = UpperAscii(driveLetter);
    if (linuxFolder == nullptr || *linuxFolder == '\0') {
        DriveRoots().erase(key);
    } else {
        DriveRoots()[key] = linuxFolder;
    }
}

std::string MapWindowsPath(const char* windowsPath) {
    if (windowsPath == nullptr || *windowsPath == '\0') {
        return std::string();
    }
    const char* p = windowsPath;
    std::string result;
    if (IsSeparator(p[0]) && IsSeparator(p[1])) {
        return std::string(); // UNC paths and device names have no place here
    }
    const bool hasDrive = ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) && p[1] == ':';
    if (hasDrive) {
        auto it = DriveRoots().find(UpperAscii(p[0]));
        if (it == DriveRoots().end()) {
            return std::string();
        }
        result = it->second;
        if (result.size() > 1 && result.back() == '/') {
            result.pop_back();
        }
        p += 2;
        if (result != "/") {
            result += '/';
        }
    } else if (IsSeparator(*p)) {
        result = "/";
    }

    // Split the rest into components; empty ones (doubled separators) drop out.
    std::vector<std::string> parts;
    std::string cur;
    bool trailingSeparator = false;
    for (; *p != '\0'; ++p) {
        if (IsSeparator(*p)) {
            if (!cur.empty()) {
                parts.push_back(cur);
                cur.clear();
            }
            trailingSeparator = true;
        } else {
            cur += *p;
            trailingSeparator = false;
        }
    }
    if (!cur.empty()) {
        parts.push_back(cur);
    }

    // Resolve each component against the folder found so far, as long as that folder exists.
    bool resolving = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string name = part;
        if (resolving && part != "." && part != "..") {
            if (!Exists(result + part)) {
                const std::string folder = result.empty() ? std::string(".") : result;
                std::string found = IsDirectory(folder) ? FindNoCase(folder, part) : std::string();
                if (!found.empty()) {
                    name = found;
                } else {
                    resolving = false; // a new name: the rest is taken as written
                }
            }
        }
        result += name;
        if (i + 1 < parts.size() || trailingSeparator) {
            result += '/';
        }
    }
    if (result.empty()) {
        result.push_back('.'); // "C:" style inputs already set the root; a bare "." stays the current folder
    }
    return result;
}

DWORD GetFileAttributesA(LPCSTR path) {
    const std::string target = MapWindowsPath(path);
    struct stat st;
    if (target.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    if (stat(target.c_str(), &st) != 0) {
        SetLastErrorFromErrno();
        return INVALID_FILE_ATTRIBUTES;
    }
    if (S_ISDIR(st.st_mode)) {
        return FILE_ATTRIBUTE_DIRECTORY;
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return FILE_ATTRIBUTE_READONLY; // no write permission for anyone: the read-only mark
    }
    return FILE_ATTRIBUTE_NORMAL;
}

BOOL DeleteFileA(LPCSTR path) {
    const std::string target = MapWindowsPath(path);
    if (target.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (IsDirectory(target)) {
        SetLastError(ERROR_ACCESS_DENIED); // folders are not files
        return FALSE;
    }
    if (unlink(target.c_str()) != 0) {
        SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL CreateDirectoryA(LPCSTR path, void* securityAttributes) {
    (void)securityAttributes;
    const std::string target = MapWindowsPath(path);
    if (target.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (mkdir(target.c_str(), 0755) != 0) {
        if (errno == ENOENT) {
            SetLastError(ERROR_PATH_NOT_FOUND); // the parent folder is missing
        } else {
            SetLastErrorFromErrno();
        }
        return FALSE;
    }
    return TRUE;
}
