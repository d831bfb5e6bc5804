// Debug trace lines and the verification reporter of the support library.
#pragma once

#include "win/types.h"

// Formats into a 1024-byte buffer (cut to 1023 bytes, always terminated) and passes
// the text to the debug output.
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reports a failed check: the text "FILE:%s LINE:%d EXCEPTION: %s" goes to the debug
// output as "THREADID[%04X]CLIBVERIFY: \t%s\n" and into the verification box (caption
// "CLIBVERIFY", MB_OK | MB_ICONEXCLAMATION). It stops nothing: the caller gives up the
// guarded operation itself. A null file or condition is shown as "".
void ReportVerifyFailure(const char* file, int line, const char* condition);
