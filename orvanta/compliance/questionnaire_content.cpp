/*
 * Turns the rows of a content answer into questions whose option counts and texts are bounded.
 * ParseQuestionnaire walks the rows and hands each one to ReadQuestion, which takes texts through
 * ReadText and numbers through ParseDecimalField. A bad value does not stop the walk: the row
 * stays a question with a replacement value, and flags on the question tell what was changed. A
 * caller that wants to know of bad data must look at those flags, not at the returned count.
 */
#include "orvanta/compliance/questionnaire_content.h"

#include "host/protocol.h"
#include "orvanta/support/answer_rows.h"

#include <climits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

CString ReadText(CAnswerRows& rows, int nFieldId, bool* pbCut) {
    bool bCut = false;
    CString text = CutTextAtCharBoundary(rows.Field(nFieldId), CP_TEXT_MAX, &bCut);
    // Set but not cleared here, so one flag gathers the cuts of the question text and its options.
    if (bCut)
        *pbCut = true;
    return text;
}

void ReadQuestion(CAnswerRows& rows, QUESTIONNAIRE_QUESTION* q) {
    q->strText = ReadText(rows, FIELD_TEXT, &q->bTextsCut);

    const CString count = rows.Field(FIELD_OPTION_COUNT);
    int n = 0;
    if (!count.IsEmpty() && !ParseDecimalField(count, &n)) {
        q->bCountInvalid = true;
        n = 0;
    }
    q->nOptionCountGiven = n;
    if (n < 0) {
        q->bCountNegative = true;
        n = 0;
    } else if (n > CP_MAX_OPTIONS) {
        // A count of "12" leaves nOptionCountGiven at 12 but reads ten options.
        q->bOptionsCut = true;
        n = CP_MAX_OPTIONS;
    }
    q->nOptionCount = n;
    for (int k = 0; k < n; ++k)
        q->strOptions[k] = ReadText(rows, FIELD_OPTION_FIRST + k, &q->bTextsCut);

    const CString kind = rows.Field(FIELD_1228);
    int nKind = ANSWER_SINGLE;
    q->bKindMissing = kind.IsEmpty();
    // A failed parse writes 0, which is ANSWER_SINGLE, so the invalid kind must be put in
    // afterwards.
    if (!kind.IsEmpty() && !ParseDecimalField(kind, &nKind))
        nKind = ANSWER_KIND_INVALID;
    q->nAnswerKind = nKind;
}

} // namespace

BOOL ParseDecimalField(LPCSTR pszText, int* pnValue) {
    *pnValue = 0;
    if (!pszText)
        return FALSE;
    const char* p = pszText;
    while (IsBlank(*p))
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-') {
        bNegative = *p == '-';
        ++p;
    }
    if (*p < '0' || *p > '9')
        return FALSE;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Once value exceeds INT_MAX + 1, further digits are consumed but not added, so it cannot
        // overflow; "2147483648" ends as INT_MAX, "-2147483648" as exactly INT_MIN.
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (*p - '0');
    }
    while (IsBlank(*p))
        ++p;
    if (*p != '\0')
        return FALSE;
    if (bNegative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    *pnValue = static_cast<int>(value);
    return TRUE;
}

int ParseQuestionnaire(CAnswerRows& rows, QUESTIONNAIRE* pContent) {
    pContent->questions.clear();
    pContent->nRows = rows.GetRowCount();
    if (pContent->nRows < 0)
        pContent->nRows = 0;
    if (!rows.FirstRow())
        return 0;
    do {
        if (static_cast<int>(pContent->questions.size()) >= CP_MAX_QUESTIONS)
            break;
        pContent->questions.emplace_back();
        ReadQuestion(rows, &pContent->questions.back());
    } while (rows.NextRow());
    // Rows the reader walked past the count it gave (a count that lies) are not questions either.
    if (pContent->nRows < static_cast<int>(pContent->questions.size()))
        pContent->nRows = static_cast<int>(pContent->questions.size());
    return static_cast<int>(pContent->questions.size());
}
