/*
 * Keeps one process-wide sink of unsupported calls, created on first use, and turns an entry into
 * readable text.
 */
#include "win/unsupported.h"

#include <utility>

namespace unsupported {

RecordingSink<Call>& Calls() {
    static RecordingSink<Call> sink;
    return sink;
}

void Record(const char* call, std::string detail) {
    Calls().Record(Call{call, std::move(detail)});
}

std::string Describe(const Call& c) {
    return c.detail.empty() ? c.call : c.call + " (" + c.detail + ")";
}

} // namespace unsupported
