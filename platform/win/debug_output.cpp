/*
 * Collects debug text and failed-check boxes in two sinks that live in the process. Wide text is
 * turned into GBK and passed to the narrow function, so both forms end up in the Output sink
 * through one path. The optional echo converts a copy to UTF-8, while the sinks keep the bytes
 * they were given.
 */
#include "win/debug_output.h"

#include "win/codepage_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool EchoToStderr() {
    // Decided at the first call; changing the variable later has no effect.
    static const bool echo = [] {
        const char* v = std::getenv("ORV_DEBUG_STDERR");
        return v != nullptr && std::strcmp(v, "1") == 0;
    }();
    return echo;
}

// GBK text as UTF-8 for the terminal; invalid bytes show as "?".
std::string ToUtf8(const std::string& gbk) {
    std::u16string wide;
    std::string out;
    DWORD error = 0;
    bool used = false;
    // Goes through UTF-16: code page 936 in, 65001 out. If either step fails, the original bytes
    // are echoed instead of nothing.
    if (!orv_codepage::Decode(936, gbk.data(), static_cast<int>(gbk.size()), false, wide, error) ||
        !orv_codepage::Encode(65001, wide.data(), static_cast<int>(wide.size()), false, true, nullptr, out,
                              used, error)) {
        return gbk;
    }
    return out;
}

} // namespace

void OutputDebugStringA(LPCSTR lpOutputString) {
    std::string text = lpOutputString != nullptr ? lpOutputString : "";
    if (EchoToStderr()) {
        std::fprintf(stderr, "%s", ToUtf8(text).c_str());
    }
    // The move comes last because the echo above still needs the text. A null pointer is recorded
    // as an empty string.
    debugsink::Output().Record(std::move(text));
}

void OutputDebugStringW(LPCWSTR lpOutputString) {
    std::string text;
    if (lpOutputString != nullptr) {
        std::u16string wide(lpOutputString);
        bool used = false;
        DWORD error = 0;
        orv_codepage::Encode(936, wide.data(), static_cast<int>(wide.size()), false, true, nullptr, text,
                             used, error);
    }
    OutputDebugStringA(text.c_str());
}

int ShowVerifyBox(LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    debugsink::VerifyBox box;
    box.text = lpText != nullptr ? lpText : "";
    box.caption = lpCaption != nullptr ? lpCaption : "";
    box.type = uType;
    if (EchoToStderr()) {
        std::fprintf(stderr, "[%s] %s\n", ToUtf8(box.caption).c_str(), ToUtf8(box.text).c_str());
    }
    debugsink::VerifyBoxes().Record(std::move(box));
    return 1; // IDOK
}

namespace debugsink {

RecordingSink<std::string>& Output() {
    static RecordingSink<std::string> sink;
    return sink;
}

std::string Text() {
    std::string all;
    for (const auto& s : Output().Records()) {
        all += s;
    }
    return all;
}

RecordingSink<VerifyBox>& VerifyBoxes() {
    static RecordingSink<VerifyBox> sink;
    return sink;
}

void Clear() {
    Output().Clear();
    VerifyBoxes().Clear();
}

} // namespace debugsink
