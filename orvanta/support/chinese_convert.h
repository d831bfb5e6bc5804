// Conversion of a text between simplified Chinese in GBK (code page 936) and
// traditional Chinese in Big5 (code page 950), for texts shown while the host runs
// the module with a resource module of the other language.
#pragma once

#include "win/types.h"

// Converts the text in `buffer` (a buffer of `size` bytes) in place. Only the code-page
// pairs {936, 950} convert: GBK to Big5 when codePageA is 936 and forward is non-zero,
// or codePageA is 950 and forward is 0; Big5 to GBK otherwise. The text stays as it
// was when the pair is another one, when the conversion fails, or when the converted
// text with its terminator would not fit into the buffer. An unterminated buffer is
// read only up to its size.
void ConvertChineseText(char* buffer, int size, UINT codePageA, UINT codePageB, BOOL forward);

// Maps simplified characters to traditional ones and re-encodes from GBK to Big5
// ("?" for what Big5 can't hold). `length` -1 reads up to the terminator; another
// length reads that many bytes at most. Returns the bytes written to `dest`, without
// the terminator it always adds (dest of size 0 or null: 0, nothing written). Returns
// 0 for a null or empty source, and -1 (dest "") when the conversion fails or the
// result with its terminator would not fit into destSize bytes.
int GbkToBig5(const char* source, int length, char* dest, int destSize);

// The reverse: Big5 to GBK ("?" for what GBK can't hold), then traditional characters
// to simplified ones. Same results as GbkToBig5.
int Big5ToGbk(const char* source, int length, char* dest, int destSize);
