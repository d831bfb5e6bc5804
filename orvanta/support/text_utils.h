// Small helpers on zero-terminated byte texts (GBK in this module). They all work
// byte by byte: a separator byte that happens to be the second byte of a GBK
// character counts as a separator, exactly as the callers expect.
//
// Every routine that fills a buffer takes its size and never writes outside it:
// a size of 0 leaves the buffer untouched, a size of 1 gives the empty text.
#pragma once

#include "win/types.h"

// 1 when the text matches the pattern: '*' any run of bytes (also none), '?' exactly
// one byte, anything else itself (case-sensitive). A null pattern matches everything;
// a null text is taken as "".
BOOL WildcardMatch(const char* text, const char* pattern);

// Removes leading and trailing blanks (0x20 only) in place; returns the text (null stays null).
char* TrimSpaces(char* text);

// The decimal value as atol reads it (white space, sign, digits); 0 for null or no digits.
// Values outside the 32-bit range are clamped to it.
LONG AtolOrZero(const char* text);

// 1 for "YES"/"TRUE" in any case or exactly "1"; 0 otherwise and for null.
BOOL ParseBool(const char* text);

// Writes "YES" or "NO" into the buffer, cut to its size and terminated; returns the buffer.
char* FormatBool(BOOL value, char* buffer, int bufferSize);

// Non-overlapping occurrences of part in text, counted from the left; 0 for a null or empty part.
int CountSubstrings(const char* text, const char* part);

// Copies field number `field` (counted from 1; 1 or less means the first) of a list
// separated by the byte `separator` into dest (at most destSize - 1 bytes, always
// terminated when destSize >= 1) and returns dest. A missing or empty field gives "".
char* GetField(const char* source, char* dest, int destSize, int field, char separator);

// The same with a separator of one or more bytes; an empty or null separator gives "".
char* GetFieldStr(const char* source, char* dest, int destSize, int field, const char* separator);
