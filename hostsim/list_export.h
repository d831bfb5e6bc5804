// The host list's export (TLM_EXPORT): the rows the list shows, with its
// columns, written as a UTF-8 CSV file into the host's export folder.
//
// The file: a header line of the columns' field IDs, then one line per shown
// row (filters applied), fields quoted when they hold a comma, a quote or a
// line break; lines end with "\r\n". GBK that cannot be converted is written
// as GbkForDisplay shows it.
//
// The folder is PortSettings::exportDir; when it is empty, a new folder in the
// system's temporary directory is made on the first export and kept there.
// The file's name is the host's own: the screen's feature ID reduced to
// letters, digits, '.', '_' and '-' ("list" when nothing is left), a counter
// and ".csv"; an existing file is never replaced. The text goes to a temporary
// file in the folder first and is given its name only when it is whole, so a
// missing or read-only folder or a full disk leaves no file behind. Every
// export is recorded (PortRecords::exports) with its result.
#pragma once

#include "win/types.h"

#include <cstddef>
#include <functional>
#include <string>

namespace hostsim {

class ListControl;
class SimHost;

// The file operations of an export; tests replace them to see a read-only
// folder or a full disk. Empty functions are the real ones.
struct ExportIo {
    // Makes a new temporary file in dir: its descriptor (and *path), or -1 with errno set.
    std::function<int(const std::string& dir, std::string* path)> createTemp;
    // Writes bytes to the file: the number written, or -1 with errno set.
    std::function<long(int fd, const char* data, size_t size)> write;
};

// The CSV text of what the list shows (UTF-8); *pRows gets the number of rows.
std::string ListCsv(const ListControl& list, int* pRows = nullptr);

// The feature ID reduced to the characters of a file name ("list" when none is left).
std::string ExportBaseName(const std::string& featureId);

// Carries out TLM_EXPORT for a list whose parent window is parent: 1 when the
// file was written, 0 when it was not.
LRESULT ExportList(SimHost& host, const ListControl& list, HWND parent);

} // namespace hostsim
