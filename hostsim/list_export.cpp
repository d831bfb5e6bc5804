#include "hostsim/list_export.h"

#include "hostsim/sim_host.h"
#include "hostsim/list_control.h"
#include "hostsim/utf8_gbk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace hostsim {

namespace {

// The most files of one name the export tries before it gives up.
constexpr int kMaxCounter = 100000;

std::string Utf8Of(const std::string& gbk) {
    std::string out;
    if (GbkToUtf8(gbk, &out)) {
        return out;
    }
    return GbkForDisplay(gbk);
}

void AppendCsvField(std::string& out, const std::string& utf8) {
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
        out += utf8;
        return;
    }
    out += '"';
    for (char c : utf8) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

int RealCreateTemp(const std::string& dir, std::string* path) {
    std::string pattern = dir + "/.export-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = mkstemp(buffer.data());
    if (fd >= 0) {
        *path = buffer.data();
    }
    return fd;
}

long RealWrite(int fd, const char* data, size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

// The export folder: the one set, else a new one in the temporary directory (kept for the next
// exports). "" with *reason when there is none.
std::string ExportFolder(PortSettings& settings, std::string* reason) {
    if (!settings.exportDir.empty()) {
        return settings.exportDir;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    std::string pattern = base + "/orvanta-export-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        *reason = "cannot make an export folder in " + base + ": " + ErrnoText(errno);
        return std::string();
    }
    settings.exportDir = buffer.data();
    return settings.exportDir;
}

// The feature ID of the screen that holds the list ("" when the host shows no such screen).
std::string FeatureOf(SimHost& host, HWND parent) {
    for (const OpenScreen& s : host.Screens()) {
        if (s.hwnd == parent || (s.feature && s.feature->GetHwnd() == parent)) {
            return s.entryId;
        }
    }
    return std::string();
}

// Writes the whole text; false with errno set when the file did not take it all.
bool WriteAll(const ExportIo& io, int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        long n = io.write ? io.write(fd, text.data() + done, text.size() - done)
                          : RealWrite(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Gives the finished temporary file its name without replacing any file: the first free
// "<base>-<n>.csv". "" with *reason when it cannot.
std::string Publish(const std::string& dir, const std::string& base, const std::string& temp,
                    std::string* reason) {
    for (int n = 1; n <= kMaxCounter; ++n) {
        std::string target = dir + "/" + base + "-" + std::to_string(n) + ".csv";
        if (link(temp.c_str(), target.c_str()) == 0) {
            return target;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) {
            // A file system without hard links: renamed after a look, as close as it gets.
            if (Exists(target)) {
                continue;
            }
            if (rename(temp.c_str(), target.c_str()) == 0) {
                return target;
            }
        }
        *reason = "cannot name the file " + target + ": " + ErrnoText(errno);
        return std::string();
    }
    *reason = "no free file name for " + base + " in " + dir;
    return std::string();
}

} // namespace

std::string ListCsv(const ListControl& list, int* pRows) {
    const std::vector<int> columns = list.Columns();
    const std::vector<int> rows = list.ShownRows();
    if (pRows) {
        *pRows = static_cast<int>(rows.size());
    }
    auto build = [&](const std::function<std::string(const std::string&)>& convert) {
        std::string out;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            out += std::to_string(columns[i]);
        }
        out += "\r\n";
        for (int row : rows) {
            for (size_t i = 0; i < columns.size(); ++i) {
                if (i > 0) {
                    out += ',';
                }
                AppendCsvField(out, convert(list.Field(row, columns[i])));
            }
            out += "\r\n";
        }
        return out;
    };
    // Built in GBK and converted once: the bytes that need quoting are ASCII, which no GBK trail
    // byte equals, so quoting the GBK text quotes the same fields.
    std::string utf8;
    if (GbkToUtf8(build([](const std::string& gbk) { return gbk; }), &utf8)) {
        return utf8;
    }
    // Some field is not GBK: each is converted on its own, the bad bytes shown as GbkForDisplay does.
    return build(&Utf8Of);
}

std::string ExportBaseName(const std::string& featureId) {
    std::string out;
    for (char c : featureId) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || digit || c == '.' || c == '_' || c == '-') {
            out += c;
        }
    }
    // A name of dots alone would read as a folder of its own.
    if (out.find_first_not_of('.') == std::string::npos) {
        return "list";
    }
    return out;
}

LRESULT ExportList(SimHost& host, const ListControl& list, HWND parent) {
    ExportRecord record;
    PortSettings& settings = host.Settings();
    const ExportIo& io = settings.exportIo;

    std::string dir = ExportFolder(settings, &record.reason);
    if (!dir.empty() && !IsDirectory(dir)) {
        record.reason = "the export folder " + dir + " does not exist";
        dir.clear();
    }
    if (!dir.empty()) {
        int rows = 0;
        const std::string text = ListCsv(list, &rows);
        std::string temp;
        int fd = io.createTemp ? io.createTemp(dir, &temp) : RealCreateTemp(dir, &temp);
        if (fd < 0) {
            record.reason = "cannot create a file in " + dir + ": " + ErrnoText(errno);
        } else {
            bool written = WriteAll(io, fd, text);
            int error = errno;
            if (close(fd) != 0 && written) {
                written = false;
                error = errno;
            }
            if (!written) {
                record.reason = "cannot write the file in " + dir + ": " + ErrnoText(error);
            } else {
                record.file = Publish(dir, ExportBaseName(FeatureOf(host, parent)), temp, &record.reason);
                record.ok = !record.file.empty();
                record.rows = record.ok ? rows : 0;
            }
            // The temporary file never stays: published, it lives on under its name.
            if (Exists(temp)) {
                unlink(temp.c_str());
            }
        }
    }
    host.Records().exports.push_back(record);
    return record.ok ? 1 : 0;
}

} // namespace hostsim
