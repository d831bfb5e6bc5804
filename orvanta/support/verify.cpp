/*
 * Formats diagnostics into fixed stack buffers, where longer texts are cut, and sends them to the
 * debugger output; a failed check is traced first and its text then passed to ShowVerifyBox.
 */
#include "orvanta/support/verify.h"

#include "orvanta/support/screen_utils.h"
#include "win/windows.h"

#include <cstdarg>

namespace {
constexpr int kTraceBufferSize = 1024;
}

void DebugTrace(const char* format, ...) {
    char buffer[kTraceBufferSize];
    va_list args;
    va_start(args, format);
    FormatBoundedV(buffer, sizeof buffer, format, args);
    va_end(args);
    OutputDebugStringA(buffer);
}

void ReportVerifyFailure(const char* file, int line, const char* condition) {
    char text[kTraceBufferSize];
    FormatBounded(text, sizeof text, "FILE:%s LINE:%d EXCEPTION: %s", file != nullptr ? file : "", line,
                  condition != nullptr ? condition : "");
    // The text goes in as an argument, never as the format, so a percent sign in a condition is
    // printed as it stands.
    DebugTrace("THREADID[%04X]CLIBVERIFY: \t%s\n", static_cast<unsigned>(GetCurrentThreadId()), text);
    ShowVerifyBox(text, "CLIBVERIFY", MB_OK | MB_ICONEXCLAMATION);
}
