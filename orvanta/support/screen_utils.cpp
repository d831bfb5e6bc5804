/*
 * Formats text into bounded buffers, turns numbers into text, tests whether files can be read and
 * converts times of day to seconds. Both variadic formatters only gather their arguments;
 * FormatBoundedV applies the size limit for them. Nothing is kept between calls.
 */
#include "orvanta/support/screen_utils.h"

#include "win/files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

int FormatBoundedV(char* buffer, int size, const char* format, va_list args) {
    if (buffer == nullptr || size < 1) {
        return 0;
    }
    if (format == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    const int n = vsnprintf(buffer, static_cast<size_t>(size), format, args);
    if (n < 0) {
        buffer[0] = '\0'; // the format could not be applied: an empty text, still terminated
        return 0;
    }
    // vsnprintf returns the length the whole text would have had, not what it wrote. With size 8
    // and a 12-character text n is 12, the buffer holds 7 characters and 7 is returned.
    if (n >= size) {
        buffer[size - 1] = '\0';
        return size - 1;
    }
    return n;
}

int FormatBounded(char* buffer, int size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = FormatBoundedV(buffer, size, format, args);
    va_end(args);
    return n;
}

int FormatBoundedTwin(char* buffer, int size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = FormatBoundedV(buffer, size, format, args);
    va_end(args);
    return n;
}

CString IntToString(int number) {
    CString text;
    text.Format("%d", number);
    return text;
}

BOOL FileExists(const char* path) {
    const std::string target = MapWindowsPath(path);
    if (target.empty()) {
        return FALSE;
    }
    struct stat st;
    // Directories are ruled out here because fopen in read mode can succeed on one.
    if (stat(target.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        return FALSE;
    }
    FILE* f = fopen(target.c_str(), "rb");
    if (f == nullptr) {
        return FALSE;
    }
    fclose(f);
    return TRUE;
}

// Reads up to `count` characters at `p` as atoi would, without looking further.
static int ReadDecimal(const char* p, size_t count) {
    // The third byte stays zero, so atoi always finds a terminator after at most two characters.
    char part[3] = {0, 0, 0};
    memcpy(part, p, count < 2 ? count : 2);
    return atoi(part);
}

int HhmmToSeconds(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    const size_t len = strlen(text);
    const size_t hourLen = len < 2 ? len : 2;
    const int hours = ReadDecimal(text, hourLen);
    // The minutes are the last two characters, but never characters already read as the hours.
    size_t minuteStart = len >= 4 ? len - 2 : hourLen;
    // "123" reads 12 hours and, from index 2, 3 minutes: (12 * 60 + 3) * 60 = 43380.
    const int minutes = ReadDecimal(text + minuteStart, len - minuteStart);
    return (hours * 60 + minutes) * 60;
}
