/*
 * Fills a consent record from the rows of an answer. ParseConsentAnswer empties the record, takes
 * the layout, view mode and size from the first row, and takes one button's kind, token, check
 * list, target and seconds from each row. The number of buttons comes from the layout text and not
 * from the number of rows, so a button without a row keeps the values that Clear gave it. When
 * that number is zero, a layout with a single button takes its place.
 */
#include "orvanta/compliance/consent_answer.h"

#include "host/protocol.h"
#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/text_utils.h"

#include <algorithm>
#include <cstring>

namespace {

// Parts 2, 5, 6, 8 and 9 of the layout text are read into this many bytes.
const int kPartBytes = 4096 - 1;
// Each value of field 1227 is read into this many bytes.
const int kParamValueBytes = 256 - 1;

// The parts of the layout text.
enum {
    // These numbers are passed to GetCharField, which is called with positions counted from 1;
    // part 1 is not read.
    PART_DOC_NAMES = 2,
    PART_DOC_LINKS = 3,
    PART_BODY = 4,
    PART_BUTTON_COUNT = 5,
    PART_CAPTIONS = 6,
    PART_TITLE = 7,
    PART_AGREE_TEXTS = 8,
    PART_SECONDS = 9
};
// The value of part 8 and part 9 that stands for the whole dialog (after the six documents).
const int kWholeDialogValue = 7;

// Works on a copy and removes spaces only, so a tab or line break at either end stays.
CString Trimmed(const CString& text) {
    CString t(text);
    t.Trim(' ');
    return t;
}

// For example -5 becomes 0, which the dialog treats as no reading time, and a value above the
// limit becomes SDX_MAX_READING_SECONDS.
int ClampSeconds(LONG nSeconds) {
    return static_cast<int>(std::clamp<LONG>(nSeconds, 0, SDX_MAX_READING_SECONDS));
}

// A size value of field 1227: negative is "not given", beyond the screen the screen.
int ClampSize(LONG nValue, int nMax) {
    if (nValue < 0)
        return 0;
    // A limit of 0 or less switches the upper bound off. With a limit of 1920, 5000 becomes 1920
    // and 800 stays 800.
    return nMax > 0 && nValue > nMax ? nMax : static_cast<int>(nValue);
}

// Without bCut the part keeps its full length, and the caller has to bound it when it copies it.
CString Part(const CString& text, int nPart, bool bCut) {
    const CString part = GetCharField(text, nPart, compliance_text::kPartSeparator);
    return bCut ? CutWholeChars(part, kPartBytes) : part;
}

// Needs a cleared record: nDocs is counted up from its present value, and the agree texts and
// times are written only when their part is not empty.
void ReadLayout(const CString& text, SdxConsentRecord& r) {
    const CString names = Part(text, PART_DOC_NAMES, true);
    // The addresses are held whole: the reading dialog must open exactly what the server named.
    const CString links = Part(text, PART_DOC_LINKS, false);
    // The first empty name ends the list, so "A,,C" gives one document. Name and address are
    // paired by position n.
    for (int n = 1; n <= SDX_MAX_DOCS && !names.IsEmpty(); ++n) {
        const CString name = Trimmed(GetCharField(names, n, ","));
        if (name.IsEmpty())
            break;
        CopyWholeChars(r.docs[n - 1].szDocName, SDX_DOC_NAME_SIZE, name);
        r.docs[n - 1].strDocLink = GetCharField(links, n, ",");
        ++r.nDocs;
    }

    CopyWholeChars(r.szBody, SDX_BODY_SIZE, Part(text, PART_BODY, false));
    const LONG nButtons = AtolOrZero(Part(text, PART_BUTTON_COUNT, true));
    // A count of 9 becomes 4 and a negative one becomes 0, which leads ParseConsentAnswer to its
    // one-button layout.
    r.nButtons = static_cast<int>(std::clamp<LONG>(nButtons, 0, SDX_MAX_BUTTONS));
    const CString captions = Part(text, PART_CAPTIONS, true);
    for (int n = 1; n <= r.nButtons; ++n)
        CopyWholeChars(r.szCaption[n - 1], SDX_CAPTION_SIZE, Trimmed(GetCharField(captions, n, ",")));
    CopyWholeChars(r.szTitle, SDX_TITLE_SIZE, Trimmed(Part(text, PART_TITLE, false)));

    const CString agree = Part(text, PART_AGREE_TEXTS, true);
    if (!agree.IsEmpty()) {
        for (int n = 1; n <= SDX_MAX_DOCS; ++n)
            CopyWholeChars(r.szDocAgreeText[n - 1], SDX_DOC_AGREE_SIZE,
                           Trimmed(GetCharField(agree, n, compliance_text::kAgreeSeparator)));
        CopyWholeChars(r.szAgreeAllText, SDX_AGREE_ALL_SIZE,
                       GetCharField(agree, kWholeDialogValue, compliance_text::kAgreeSeparator));
    }
    // For example "10,0,5,0,0,0,60" gives the first document 10 seconds, the third 5 and the whole
    // dialog 60.
    const CString seconds = Part(text, PART_SECONDS, true);
    if (!seconds.IsEmpty()) {
        for (int n = 1; n <= SDX_MAX_DOCS; ++n)
            r.nDocSeconds[n - 1] = ClampSeconds(AtolOrZero(GetCharField(seconds, n, ",")));
        r.nTotalSeconds = ClampSeconds(AtolOrZero(GetCharField(seconds, kWholeDialogValue, ",")));
    }
}

// The n-th ','-value of field 1227, as a number.
LONG ParamValue(const CString& param, int n) {
    return AtolOrZero(CutWholeChars(GetCharField(param, n, ","), kParamValueBytes));
}

} // namespace

// The character arrays are emptied by their first byte alone; the bytes after it stay.
void SdxConsentRecord::Clear() {
    nButtons = nPressed = nDocs = 0;
    for (int i = 0; i < SDX_MAX_BUTTONS; ++i) {
        nKind[i] = nButtonSeconds[i] = 0;
        szCaption[i][0] = '\0';
        strToken[i].Empty();
        strCheckList[i].Empty();
        strTarget[i].Empty();
    }
    for (int i = 0; i < SDX_MAX_DOCS; ++i) {
        docs[i].szDocName[0] = '\0';
        docs[i].strDocLink.Empty();
        szDocAgreeText[i][0] = '\0';
        nDocSeconds[i] = 0;
    }
    szAgreeAllText[0] = szTitle[0] = szRawText[0] = szBody[0] = '\0';
    nViewMode = nWidth = nHeight = nTotalSeconds = 0;
}

void ParseConsentAnswer(CAnswerRows& rows, SdxConsentRecord& r, const ConsentSizeLimit& limit) {
    r.Clear();
    const int nRows = std::min(rows.GetRowCount(), SDX_MAX_BUTTONS);
    int i = 0;
    // With no rows the cursor is not touched and the record stays cleared. Row i and button i
    // advance together.
    for (BOOL bRow = nRows > 0 && rows.FirstRow(); bRow && i < nRows; bRow = rows.NextRow(), ++i) {
        const CString param = rows.Field(FIELD_PARAM_TEXT);
        if (i == 0) {
            const CString text = rows.Field(FIELD_TEXT);
            CopyWholeChars(r.szRawText, SDX_RAW_TEXT_SIZE, text);
            ReadLayout(text, r);
            r.nViewMode = static_cast<int>(AtolOrZero(rows.Field(FIELD_KIND)));
            r.nWidth = ClampSize(ParamValue(param, 1), limit.nMaxWidth);
            r.nHeight = ClampSize(ParamValue(param, 2), limit.nMaxHeight);
        }
        // Each row carries its own button's wait as the third value. It is not bounded here; the
        // dialog takes 0 or less as no wait.
        r.nButtonSeconds[i] = static_cast<int>(ParamValue(param, 3));
        r.nKind[i] = static_cast<int>(AtolOrZero(rows.Field(FIELD_RESULT_CODE)));
        r.strToken[i] = rows.Field(FIELD_FLOW_TOKEN);
        r.strCheckList[i] = rows.Field(FIELD_CHECK_LIST);
        r.strTarget[i] = rows.Field(FIELD_PAGE_ID);
    }

    if (r.nButtons <= 0) {
        // No usable button count: the whole text under a plain title, with one way out.
        CString whole;
        // The loop above has moved the cursor, so it goes back to the first row to fetch the text
        // again.
        if (nRows > 0 && rows.FirstRow())
            whole = rows.Field(FIELD_TEXT);
        CopyWholeChars(r.szBody, SDX_BODY_SIZE, whole);
        CopyWholeChars(r.szTitle, SDX_TITLE_SIZE, compliance_text::kConsentFallbackTitle);
        // Kind, token, check list and target of the first button stay as its row gave them.
        r.nButtons = 1;
        CopyWholeChars(r.szCaption[0], SDX_CAPTION_SIZE, compliance_text::kConsentFallbackButton);
    }
}
