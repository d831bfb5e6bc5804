// Small routines that every screen uses: bounded formatting, number to text, the
// existence test of a file and the "HHMM" time-of-day reader.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

#include <cstdarg>

// Formats into a buffer of `size` bytes, printf style. Size below 1: writes nothing
// and returns 0. Otherwise the result is always terminated inside the buffer: the
// length of the text when it fits with its terminator, else the text is cut to
// size - 1 bytes and size - 1 is returned.
int FormatBounded(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The same contract; the fixed-investment screens call this one.
int FormatBoundedTwin(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The va_list form behind both.
int FormatBoundedV(char* buffer, int size, const char* format, va_list args);

// The number in decimal ("%d").
CString IntToString(int number);

// 1 when the file can be opened for reading (a directory is not a file), else 0.
// Takes a Windows-style path.
BOOL FileExists(const char* path);

// Seconds since midnight of an "HHMM" text: hours from the first two characters,
// minutes from the last two, (hours * 60 + minutes) * 60. "0830" gives 30600.
// Shorter texts are read only as far as they go: the hours from the first (up to)
// two characters, the minutes from what follows them; null or "" gives 0.
int HhmmToSeconds(const char* text);
