// Replacing a file's content as one step: the new bytes go into a temporary
// file of the same folder, created exclusively (never through a symbolic link
// or over a file of that name), flushed to the disk, and then renamed over the
// file. A process killed on the way leaves the old file whole; a reader sees
// the old content or the new, never a part.
#pragma once

#include <string>
#include <string_view>

namespace fileio {

// Writes bytes to the host path. True when the file holds them; else false
// with the reason in *pWhy (when given), and the old file as it was. A new
// file gets the mode 0644 less the umask; an existing one keeps its mode.
bool ReplaceFileContent(const std::string& path, std::string_view bytes, std::string* pWhy = nullptr);

} // namespace fileio
