// Reading a suitability answer into an SdxConsentRecord.
//
// The answer's first four rows describe the buttons (row i button i). The first
// row's field 149 holds the layout in parts separated by "{T}": 2 the document
// names and 3 their addresses (','-separated), 4 the body, 5 the button count, 6
// the captions (','), 7 the title, 8 the agree wordings ("{#}": six documents,
// then the main agree box) and 9 the reading times (',': six documents, then the
// overall time). Every split keeps Chinese characters whole.
//
// Bad values get a clear meaning: a missing, zero or negative button count gives
// the one-button fallback (the whole text as the body, the title "提示信息", one
// button "取消"); more than four buttons are four, more than six documents six;
// reading times are held between 0 and 3600 seconds; a negative size counts as
// not given and a size beyond the screen is lowered to it.
#pragma once

#include "orvanta/compliance/sdx_consent_record.h"
#include "orvanta/support/answer_rows.h"

// The largest dialog the answer may ask for (the full screen), in pixels.
struct ConsentSizeLimit {
    int nMaxWidth;
    int nMaxHeight;
};

// Clears the record and fills it from the rows. Touches nothing but the record
// and the rows' cursor.
void ParseConsentAnswer(CAnswerRows& rows, SdxConsentRecord& record, const ConsentSizeLimit& limit);
