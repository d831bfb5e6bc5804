// Fuzzes the bank order's text helpers with fields of any bytes: the answer code never fails;
// the prepared question text keeps no marker standing as characters of its own; a document
// split at '@' or a tab gives a title of at most 98 bytes that never ends inside a double-byte
// character and is the field's beginning, and a body that is the prepared rest of the field.
#include "fuzz_gbk.h"

#include "orvanta/queries/bank_lc_steps.h"

#include <cstdint>
#include <string>

namespace {

using fuzzgbk::Check;
using fuzzgbk::NextChar;

// The first place where the part stands at the start of a character, or npos.
std::string::size_type FindAtBoundary(const std::string& text, const std::string& part) {
    for (size_t at = 0; at < text.size(); at = NextChar(text, at)) {
        if (text.compare(at, part.size(), part) == 0) {
            return at;
        }
    }
    return std::string::npos;
}

// Walking the text by characters ends exactly at its end.
bool WholeChars(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        at = NextChar(text, at);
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
