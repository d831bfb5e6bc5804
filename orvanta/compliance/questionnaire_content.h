// The content of a risk-assessment questionnaire as the trading server sends it (the answer of
// request 138): one row per question, in question order, question 0 first, with
//   149   the question text,
//   197   the number of options as decimal text,
//   340+k the text of option k (k from 0 to 9),
//   1228  the answer kind as decimal text (read by the extended questionnaire).
//
// ParseQuestionnaire turns the rows into questions and decides what the screens may rely on: at
// most 255 questions (the answer string holds 511 characters, two per answer), 0 to 10 options per
// question, texts of at most 1023 bytes cut at a character boundary. It only reads the rows; what
// it had to mend is reported in the result, for the caller to trace.
#pragma once

#include "mfc/cstring.h"
#include "orvanta/support/plain_text_html.h"

#include <vector>

class CAnswerRows;

#define CP_MAX_OPTIONS 10    // answer rows of the screen; the option fields stop at 349
#define CP_MAX_QUESTIONS 255 // answers that fit the answer string
#define CP_TEXT_MAX 1023     // bytes of a text shown (the screens read into 1024-byte buffers)
#define CP_ANSWERS_SIZE 512  // the answer string with its terminator

// The answer kinds of field 1228.
enum CPAnswerKind {
    ANSWER_KIND_INVALID = -1, // field 1228 is not a decimal number: no kind the screens know
    ANSWER_SINGLE = 0,        // one choice among radio buttons (also when the field is missing)
    ANSWER_MULTIPLE = 1,      // several choices among check boxes
    ANSWER_TEXT = 3,          // a free text
};

struct QUESTIONNAIRE_QUESTION {
    CString strText;
    int nOptionCount = 0; // 0 to CP_MAX_OPTIONS
    CString strOptions[CP_MAX_OPTIONS];
    int nAnswerKind = ANSWER_SINGLE;
    bool bKindMissing = true; // field 1228 is missing or empty (nAnswerKind then reads ANSWER_SINGLE)

    // What the parser mended in this question's row.
    int nOptionCountGiven = 0;   // the count as the row gave it (0 when missing or not a number)
    bool bCountInvalid = false;  // field 197 is there but not a decimal number
    bool bCountNegative = false; // taken as 0
    bool bOptionsCut = false;    // more than CP_MAX_OPTIONS: cut to CP_MAX_OPTIONS
    bool bTextsCut = false;      // a text of the row was longer than CP_TEXT_MAX bytes
};

struct QUESTIONNAIRE {
    std::vector<QUESTIONNAIRE_QUESTION> questions; // at most CP_MAX_QUESTIONS
    int nRows = 0;                                 // rows of the answer
    // Rows past CP_MAX_QUESTIONS, left out.
    int RowsDropped() const {
        return nRows > static_cast<int>(questions.size()) ? nRows - static_cast<int>(questions.size()) : 0;
    }
};

// Reads every row of the content into *pContent (emptied first); answers the number of questions.
int ParseQuestionnaire(CAnswerRows& rows, QUESTIONNAIRE* pContent);

// A decimal count as the server writes it: optional blanks, an optional sign, digits, optional
// blanks. TRUE with the value (saturated to the int range) when the text is such a number; FALSE
// (and 0) otherwise. "" is not a number.
BOOL ParseDecimalField(LPCSTR pszText, int* pnValue);

// The text cut to at most nMaxBytes bytes without splitting a GBK character: a lead byte
// (0x81-0xFE) followed by a trail byte (0x40-0xFE except 0x7F) is one character; any other byte
// is one. *pbCut (when given) tells whether anything was cut.
inline CString CutTextAtCharBoundary(const CString& strText, int nMaxBytes, bool* pbCut = nullptr) {
    return CutAtCharBoundary(strText, nMaxBytes, GBK_PAIR_TRAIL_BYTE, pbCut);
}
