// Fuzzes the bank order's text helpers with fields of any bytes: the answer code never fails;
// the prepared question text keeps no marker standing as characters of its own; a document
// split at '@' or a tab gives a title of at most 98 bytes that never ends inside a double-byte
// character and is the field's beginning, and a body that is the prepared rest of the field.
#include "orvanta/queries/bank_lc_steps.h"

#include <cstdint>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

bool IsLead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

bool IsTrail(unsigned char c) {
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

// The byte offsets at which characters start (a lead byte with a valid second byte is one
// character, any other byte one of its own).
std::string::size_type FindAtBoundary(const std::string& text, const std::string& part) {
    size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, part.size(), part) == 0) {
            return at;
        }
        const bool pair = IsLead(static_cast<unsigned char>(text[at])) && at + 1 < text.size() &&
                          IsTrail(static_cast<unsigned char>(text[at + 1]));
        at += pair ? 2 : 1;
    }
    return std::string::npos;
}

// The title is whole characters: walking it by characters ends exactly at its end.
bool WholeChars(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        const bool pair = IsLead(static_cast<unsigned char>(text[at])) && at + 1 < text.size() &&
                          IsTrail(static_cast<unsigned char>(text[at + 1]));
        at += pair ? 2 : 1;
    }
    return at == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses the separator; the rest is the field, up to its first zero.
    const char separator = (data[0] & 1) ? '\t' : '@';
    std::string field(reinterpret_cast<const char*>(data + 1), size - 1);
    field = field.c_str();

    BankLcAnswerCode(field.c_str());

    const std::string prepared(BankLcPrepareText(field.c_str(), 0).GetString());
    Check(FindAtBoundary(prepared, "<br/>") == std::string::npos);
    Check(FindAtBoundary(prepared, "<br />") == std::string::npos);

    const BANKLC_DOCUMENT doc = BankLcSplitDocument(field.c_str(), separator);
    const std::string title(doc.strTitle.GetString());
    const std::string body(doc.strBody.GetString());
    Check(title.size() <= static_cast<size_t>(kBankLcTitleMax));
    const size_t at = FindAtBoundary(field, std::string(1, separator));
    if (at != 0 && !field.empty()) {
        Check(WholeChars(title));
        Check(field.compare(0, title.size(), title) == 0);
    }
    if (at == std::string::npos) {
        Check(body.empty());
    } else {
        Check(body == std::string(BankLcPrepareText(field.substr(at + 1).c_str(), 0).GetString()));
    }
    return 0;
}
