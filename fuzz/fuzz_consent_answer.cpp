// Fuzzes the reading of a suitability answer into the consent record: up to six
// rows of the fields the parser reads, with texts of any bytes (the "{T}", "{#}"
// and ',' separators and GBK lead bytes made likely), and checks what the record
// promises: 1 to 4 buttons, 0 to 6 documents, every display text terminated
// inside its size and ending on a whole character, reading times within an hour,
// sizes within the screen, and the texts the server needs back held whole.
#include "host/protocol.h"
#include "orvanta/compliance/consent_answer.h"
#include "orvanta/support/answer_rows.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

void Check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_pos < m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // A text made of pieces: separators, digits, GBK characters, stray bytes, long runs.
    std::string Text() {
        static const char* const kPieces[] = {"{T}",   "{#}",   ",",    "@",           "|",        "-",
                                              "7",     "12",    "3600", "99999999999", "\xB0\xA1", "\x81{",
                                              "\x81T", "\x81@", "\xFF", " ",           "a"};
        std::string out;
        const int n = Byte() % 48;
        for (int i = 0; i < n && More(); ++i) {
            const uint8_t b = Byte();
            if (b < 200) {
                out += kPieces[b % (sizeof(kPieces) / sizeof(kPieces[0]))];
            } else if (b < 250) {
                out += static_cast<char>(Byte());
            } else {
                out.append(static_cast<size_t>(Byte()) * 200 + 1, static_cast<char>(0x80 | Byte()));
            }
        }
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

bool EndsWhole(const char* text, size_t size) {
    const size_t n = strnlen(text, size);
    if (n >= size) {
        return false; // not terminated inside its size
    }
    size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const unsigned char t = static_cast<unsigned char>(text[i + 1]);
        i += (c >= 0x81 && c <= 0xFE && t >= 0x40 && t <= 0xFE && t != 0x7F) ? 2 : 1;
    }
    return i == n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const int fields[] = {FIELD_TEXT,       FIELD_KIND,       FIELD_PARAM_TEXT, FIELD_RESULT_CODE,
                          FIELD_FLOW_TOKEN, FIELD_CHECK_LIST, FIELD_PAGE_ID};
    std::vector<CTableAnswerRows::Row> rows(in.Byte() % 7);
    for (CTableAnswerRows::Row& row : rows) {
        const uint8_t present = in.Byte();
        for (size_t f = 0; f < sizeof(fields) / sizeof(fields[0]); ++f) {
            if (present & (1u << f)) {
                row.push_back({fields[f], in.Text()});
            }
        }
    }
    const ConsentSizeLimit limit{1024, 740};
    auto record = std::make_unique<SdxConsentRecord>();
    CTableAnswerRows table(rows);
    ParseConsentAnswer(table, *record, limit);
    const SdxConsentRecord& r = *record;

    Check(r.nButtons >= 1 && r.nButtons <= SDX_MAX_BUTTONS);
    Check(r.nDocs >= 0 && r.nDocs <= SDX_MAX_DOCS);
    Check(r.nTotalSeconds >= 0 && r.nTotalSeconds <= SDX_MAX_READING_SECONDS);
    Check(r.nWidth >= 0 && r.nWidth <= limit.nMaxWidth && r.nHeight >= 0 && r.nHeight <= limit.nMaxHeight);
    for (int i = 0; i < SDX_MAX_BUTTONS; ++i) {
        Check(EndsWhole(r.szCaption[i], SDX_CAPTION_SIZE));
        // A token, check list and target are the row's field as it came.
        if (i < static_cast<int>(rows.size())) {
            for (const auto& field : rows[static_cast<size_t>(i)]) {
                if (field.first == FIELD_FLOW_TOKEN) {
                    Check(std::string(r.strToken[i].GetString()) ==
                          field.second.substr(0, field.second.find('\0')));
                }
            }
        } else {
            Check(r.strToken[i].IsEmpty() && r.strCheckList[i].IsEmpty() && r.strTarget[i].IsEmpty());
        }
    }
    for (int i = 0; i < SDX_MAX_DOCS; ++i) {
        Check(EndsWhole(r.docs[i].szDocName, SDX_DOC_NAME_SIZE));
        Check(EndsWhole(r.szDocAgreeText[i], SDX_DOC_AGREE_SIZE));
        Check(r.nDocSeconds[i] >= 0 && r.nDocSeconds[i] <= SDX_MAX_READING_SECONDS);
        if (i < r.nDocs) {
            Check(r.docs[i].szDocName[0] != '\0');
        } else {
            Check(r.docs[i].szDocName[0] == '\0' && r.docs[i].strDocLink.IsEmpty());
        }
    }
    Check(EndsWhole(r.szAgreeAllText, SDX_AGREE_ALL_SIZE));
    Check(EndsWhole(r.szTitle, SDX_TITLE_SIZE));
    Check(EndsWhole(r.szRawText, SDX_RAW_TEXT_SIZE));
    Check(EndsWhole(r.szBody, SDX_BODY_SIZE));
    return 0;
}
