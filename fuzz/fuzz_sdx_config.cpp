// Fuzzes the suitability check's configuration reader (ParseSdxEntry and the loop over SDX_GN)
// with any count and any entry bytes, against a plain reference: the first entry whose feature ID
// (31 bytes at most, up to ';') equals the asked one ignoring ASCII case gives the decimal value
// of its field 2; at most 999 entries are read, in order, none after the match, none for a count
// of 0 or less. Also the splitting and cutting of answer texts: parts and cuts stay inside the
// text and within their size.
//
// Input: two bytes of count (signed, little-endian), then lines: the feature ID, then the entries.
#include "orvanta/compliance/sdx_check.h"
#include "orvanta/compliance/sdx_text.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

std::string Field(const std::string& text, int n) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        const size_t p = text.find(';', start);
        if (p == std::string::npos) {
            return std::string();
        }
        start = p + 1;
    }
    const size_t end = text.find(';', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) {
            return false;
        }
    }
    return true;
}

int ReferenceMode(const std::string& entry) {
    const std::string mode = Field(entry, 2).substr(0, SDX_CONFIG_ENTRY_SIZE - 1);
    const long long v = strtoll(mode.c_str(), nullptr, 10);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

void FuzzConfig(int count, const std::string& featureId, const std::vector<std::string>& entries) {
    std::vector<int> read;
    auto reader = [&](int n) {
        read.push_back(n);
        // The profile read keeps 31 bytes of an entry; a missing entry reads "".
        const std::string& e = n <= static_cast<int>(entries.size()) ? entries[n - 1] : std::string();
        return CString(e.substr(0, SDX_CONFIG_ENTRY_SIZE - 1).c_str());
    };
    const int mode = FindSdxControlMode(count, reader, featureId.c_str());

    int expected = 0;
    int expectedReads = 0;
    const int limit = count <= 0 ? 0 : (count > SDX_CONFIG_MAX_ENTRIES ? SDX_CONFIG_MAX_ENTRIES : count);
    for (int n = 1; n <= limit; ++n) {
        ++expectedReads;
        std::string e = n <= static_cast<int>(entries.size()) ? entries[n - 1] : std::string();
        e = e.substr(0, SDX_CONFIG_ENTRY_SIZE - 1);
        if (SameIgnoringCase(Field(e, 1).substr(0, SDX_CONFIG_ENTRY_SIZE - 1), featureId)) {
            expected = ReferenceMode(e);
            break;
        }
    }
    Check(mode == expected);
    Check(static_cast<int>(read.size()) == expectedReads);
    for (size_t i = 0; i < read.size(); ++i) {
        Check(read[i] == static_cast<int>(i) + 1);
    }

    for (const std::string& e : entries) {
        const SdxEntry parsed = ParseSdxEntry(e.c_str());
        Check(strlen(parsed.szFeatureId) < sizeof(parsed.szFeatureId));
        Check(parsed.szFeatureId == Field(e, 1).substr(0, SDX_CONFIG_ENTRY_SIZE - 1));
    }
}

void FuzzText(const std::string& text, int size) {
    const CString cut = SdxCutText(text.c_str(), size);
    Check(cut.GetLength() <= (size < 0 ? 0 : size));
    Check(text.compare(0, cut.GetLength(), cut.GetString()) == 0);
    for (const char* separator : {"{T}", ",", "@", "{#}"}) {
        for (int part = 0; part < 10; ++part) {
            const CString p = SdxTextPart(text.c_str(), part, separator);
            Check(text.find(p.GetString()) != std::string::npos);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const int16_t count = static_cast<int16_t>(data[0] | (data[1] << 8));
    // Texts end at a NUL, as the profile's values do.
    std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
    body = body.substr(0, body.find('\0'));
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t p = body.find('\n', start);
        lines.push_back(body.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) {
            break;
        }
        start = p + 1;
    }
    const std::string featureId = lines[0];
    const std::vector<std::string> entries(lines.begin() + 1, lines.end());
    FuzzConfig(count, featureId, entries);
    FuzzText(body, count);
    return 0;
}
