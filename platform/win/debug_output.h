// Debug output and the verification box: both stay inside the process.
//
// OutputDebugString hands its text to the debug-output sink, one record per
// call, byte for byte (GBK, line ends as given). The verification box (the
// plain message box a failed check shows, caption "CLIBVERIFY") never blocks:
// ShowVerifyBox records text, caption and flags and answers IDOK. With the
// environment variable ORV_DEBUG_STDERR=1 both are also echoed to standard
// error as UTF-8.
#pragma once

#include "win/recording_sink.h"
#include "win/types.h"

#include <string>

void OutputDebugStringA(LPCSTR lpOutputString);
void OutputDebugStringW(LPCWSTR lpOutputString);
inline void OutputDebugString(LPCSTR lpOutputString) {
    OutputDebugStringA(lpOutputString);
}

// Shows (records) the verification box; returns IDOK.
int ShowVerifyBox(LPCSTR lpText, LPCSTR lpCaption, UINT uType = 0x30 /* MB_OK | MB_ICONEXCLAMATION */);

namespace debugsink {

// Every OutputDebugString text since the start or the last Clear, oldest first.
RecordingSink<std::string>& Output();
// All recorded texts joined, as a debugger would show them.
std::string Text();

struct VerifyBox {
    std::string text;
    std::string caption;
    UINT type = 0;
};
RecordingSink<VerifyBox>& VerifyBoxes();

// Empties both sinks.
void Clear();

} // namespace debugsink
