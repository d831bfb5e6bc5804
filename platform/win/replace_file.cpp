/*
 * Swaps in new file content by writing a temporary neighbour and renaming it over the target. The
 * temporary lies in the same folder because rename cannot cross file systems. Each failure after
 * its creation removes it again.
 */
#include "win/replace_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fileio {

namespace {

bool Fail(std::string* pWhy, const std::string& what) {
    // Reads errno, so it must run before any clean-up call that could change it.
    if (pWhy) {
        *pWhy = what + ": " + std::strerror(errno);
    }
    return false;
}

std::string FolderOf(const std::string& path) {
    // "a/b.txt" gives "a", "/b.txt" gives "/", and "b.txt" gives ".".
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

bool ReplaceFileContent(const std::string& path, std::string_view bytes, std::string* pWhy) {
    // mkstemp opens with O_CREAT | O_EXCL: a name that exists, a link included, is never used.
    std::string temp = path + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return Fail(pWhy, path);
    }
    temp = name.data();
    struct stat st;
    mode_t mode = 0;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is put back at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // With a umask of 027 this gives 0640.
        mode = 0644 & ~mask;
    }
    // mkstemp creates the file as 0600, hence the fchmod. The flush comes before the rename, so
    // the name never leads to unwritten data after a crash.
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept because close may overwrite the errno of the step that failed.
    const int writeErrno = errno;
    if (::close(fd) != 0 || !written) {
        errno = written ? errno : writeErrno;
        Fail(pWhy, temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Fail(pWhy, path);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is on the disk once the folder is.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace fileio
