// Fuzzes the parser of the questionnaire content with answers of any shape: any number of rows,
// any fields, option counts and kinds of any text, texts of any bytes and length. Checks what the
// screens rely on: at most 255 questions, 0 to 10 options each, every text a prefix of what the
// server sent, at most 1023 bytes, cut only where a whole character ends, and counts that agree
// with a plain reading of the decimal text.
#include "orvanta/compliance/questionnaire_content.h"
#include "orvanta/support/answer_rows.h"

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

// The fields a row may carry: the question's own and one the parser does not read.
const int kFields[] = {149, 197, 340, 341, 342, 343, 344, 345, 346, 347, 348, 349, 1228, 402};

// A plain reading of a decimal count: blanks, a sign, digits, blanks; saturated.
bool ReferenceDecimal(const std::string& text, long long* value) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const size_t digits = i;
    long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (v < 10000000000LL)
            v = v * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digits)
        return false;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i != text.size())
        return false;
    *value = negative ? -v : v;
    return true;
}

// The text as the parser keeps it: a prefix, at most the limit, cut only between characters.
void CheckText(const CString& kept, const std::string& given) {
    const std::string k(kept.GetString(), static_cast<size_t>(kept.GetLength()));
    // The row reader hands texts over as C strings: the server's text ends at its first NUL.
    const std::string sent = given.substr(0, given.find('\0'));
    Check(k.size() <= CP_TEXT_MAX);
    Check(sent.compare(0, k.size(), k) == 0);
    if (k.size() == sent.size())
        return;
    Check(sent.size() > CP_TEXT_MAX);
    // Walk the characters of what was sent: the cut is at a character's end, and the next
    // character would not have fitted.
    size_t i = 0;
    while (i < k.size()) {
        const unsigned char c = static_cast<unsigned char>(sent[i]);
        const unsigned char t = i + 1 < sent.size() ? static_cast<unsigned char>(sent[i + 1]) : 0;
        const bool pair =
            c >= 0x81 && c <= 0xFE && i + 1 < sent.size() && t >= 0x40 && t <= 0xFE && t != 0x7F;
        i += pair ? 2 : 1;
    }
    Check(i == k.size());
    const unsigned char c = static_cast<unsigned char>(sent[i]);
    const unsigned char t = i + 1 < sent.size() ? static_cast<unsigned char>(sent[i + 1]) : 0;
    const bool pair = c >= 0x81 && c <= 0xFE && i + 1 < sent.size() && t >= 0x40 && t <= 0xFE && t != 0x7F;
    Check(i + (pair ? 2 : 1) > CP_TEXT_MAX);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Rows are separated by 0x1E, fields by 0x1F; a field's first byte picks its ID, a second
    // byte (when 0xFF) repeats the field's text up to a long one, so that the limits are reached.
    std::vector<CTableAnswerRows::Row> rows;
    rows.emplace_back();
    std::string field;
    auto flushField = [&]() {
        if (field.empty())
            return;
        const int id = kFields[static_cast<unsigned char>(field[0]) % (sizeof(kFields) / sizeof(kFields[0]))];
        std::string text = field.substr(1);
        if (!text.empty() && static_cast<unsigned char>(text[0]) == 0xFF) {
            std::string unit = text.substr(1);
            text.clear();
            if (!unit.empty()) {
                while (text.size() < 1100)
                    text += unit;
            }
        }
        rows.back().push_back({id, text});
        field.clear();
    };
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\x1E') {
            flushField();
            rows.emplace_back();
        } else if (c == '\x1F') {
            flushField();
        } else {
            field.push_back(c);
        }
    }
    flushField();
    // Many rows from a short input: a leading 0x1D byte repeats the first row 300 times.
    if (size > 0 && data[0] == 0x1D && !rows.empty()) {
        const CTableAnswerRows::Row first = rows.front();
        for (int i = 0; i < 300; ++i)
            rows.push_back(first);
    }

    const std::vector<CTableAnswerRows::Row> given = rows;
    CTableAnswerRows table(rows);
    QUESTIONNAIRE content;
    const int count = ParseQuestionnaire(table, &content);
    const int expected =
        static_cast<int>(given.size()) < CP_MAX_QUESTIONS ? static_cast<int>(given.size()) : CP_MAX_QUESTIONS;
    Check(count == expected);
    Check(static_cast<int>(content.questions.size()) == count);
    Check(content.nRows == static_cast<int>(given.size()));

    for (int q = 0; q < count; ++q) {
        const QUESTIONNAIRE_QUESTION& question = content.questions[static_cast<size_t>(q)];
        const CTableAnswerRows::Row& row = given[static_cast<size_t>(q)];
        // The first value of each field is the one read.
        auto find = [&row](int id) -> const std::string* {
            for (const auto& f : row)
                if (f.first == id)
                    return &f.second;
            return nullptr;
        };
        static const std::string kEmpty;
        const std::string* text = find(149);
        CheckText(question.strText, text ? *text : kEmpty);

        Check(question.nOptionCount >= 0 && question.nOptionCount <= CP_MAX_OPTIONS);
        const std::string* countText = find(197);
        const std::string sentCount = countText ? countText->substr(0, countText->find('\0')) : kEmpty;
        long long value = 0;
        if (sentCount.empty()) {
            Check(question.nOptionCount == 0 && !question.bCountInvalid);
        } else if (!ReferenceDecimal(sentCount, &value)) {
            Check(question.nOptionCount == 0 && question.bCountInvalid);
        } else {
            const long long clamped = value < 0 ? 0 : (value > CP_MAX_OPTIONS ? CP_MAX_OPTIONS : value);
            Check(question.nOptionCount == clamped);
            Check(question.bOptionsCut == (value > CP_MAX_OPTIONS));
            Check(question.bCountNegative == (value < 0));
        }
        for (int k = 0; k < CP_MAX_OPTIONS; ++k) {
            if (k < question.nOptionCount) {
                const std::string* option = find(340 + k);
                CheckText(question.strOptions[k], option ? *option : kEmpty);
            } else {
                Check(question.strOptions[k].IsEmpty());
            }
        }
    }
    return 0;
}
