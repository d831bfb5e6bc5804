// Calls the stand-in does not carry out: a Win32 call with an argument the
// platform has no behaviour for (a SystemParametersInfoA action other than the
// work area, a GetSystemMetrics index it does not know ...) answers as the
// call fails and is recorded here, so that a strict test fails on it and a gap
// shows when a screen first needs it, instead of passing silently.
#pragma once

#include "win/recording_sink.h"

#include <string>

namespace unsupported {

struct Call {
    std::string call;   // "SystemParametersInfoA"
    std::string detail; // "action 0x0029"
};

RecordingSink<Call>& Calls();
void Record(const char* call, std::string detail);
// "SystemParametersInfoA (action 0x0029)".
std::string Describe(const Call& c);

} // namespace unsupported
