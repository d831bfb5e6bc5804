// SdxConsentRecord: what the consent-documents dialog reads from a suitability
// answer (documents, body, buttons, reading times) and where it leaves the
// button the investor pressed. The caller creates it with new (the constructor
// clears it; it holds owned texts, so it is never filled with memset), hands it
// to the dialog, reads nPressed and the pressed button's kind, token, check list
// and target after the dialog ends, and deletes it.
//
// Display texts keep fixed sizes and are cut to whole characters; the texts the
// server needs back (tokens, check lists), the targets and the document
// addresses are held whole.
#pragma once

#include "mfc/cstring.h"

// How many buttons and documents the dialog has room for.
constexpr int SDX_MAX_BUTTONS = 4;
constexpr int SDX_MAX_DOCS = 6;
// Sizes of the display texts, with their terminators.
constexpr int SDX_CAPTION_SIZE = 64;
constexpr int SDX_DOC_NAME_SIZE = 1024;
constexpr int SDX_DOC_AGREE_SIZE = 1024;
constexpr int SDX_AGREE_ALL_SIZE = 256;
constexpr int SDX_TITLE_SIZE = 256;
constexpr int SDX_RAW_TEXT_SIZE = 40960;
constexpr int SDX_BODY_SIZE = 40960;
// The longest reading time the server may ask for, in seconds.
constexpr int SDX_MAX_READING_SECONDS = 3600;

// The values of nViewMode the dialog tells apart.
constexpr int SDX_VIEW_TEXT = 0;    // the body is text
constexpr int SDX_VIEW_ADDRESS = 1; // the body is an address the browser opens
constexpr int SDX_VIEW_INPUT = 3;   // the body is an empty box the investor types into
// (any other value: the body is HTML the browser shows)

struct SdxConsentDoc {
    char szDocName[SDX_DOC_NAME_SIZE]; // the name on the link
    CString strDocLink;                // the address the reading dialog opens
};

struct SdxConsentRecord {
    SdxConsentRecord() { Clear(); }
    // Every number 0 and every text empty.
    void Clear();

    int nButtons;                        // 0 to 4
    int nPressed;                        // the button pressed last, 0 to 3; -1 before one
    int nDocs;                           // 0 to 6
    int nKind[SDX_MAX_BUTTONS];          // field 1223 of each button's row
    int nButtonSeconds[SDX_MAX_BUTTONS]; // resend time: third value of field 1227
    char szCaption[SDX_MAX_BUTTONS][SDX_CAPTION_SIZE];
    CString strToken[SDX_MAX_BUTTONS];     // field 1284
    CString strCheckList[SDX_MAX_BUTTONS]; // field 1217
    CString strTarget[SDX_MAX_BUTTONS];    // field 362: a feature ID, or "@address@"
    SdxConsentDoc docs[SDX_MAX_DOCS];
    char szDocAgreeText[SDX_MAX_DOCS][SDX_DOC_AGREE_SIZE]; // empty keeps the template's text
    int nDocSeconds[SDX_MAX_DOCS];                         // minimum reading time, 0 to 3600 s
    char szAgreeAllText[SDX_AGREE_ALL_SIZE];               // the main agree box; empty hides it
    char szTitle[SDX_TITLE_SIZE];
    char szRawText[SDX_RAW_TEXT_SIZE]; // field 149 of the first row
    char szBody[SDX_BODY_SIZE];
    int nViewMode;       // field 234 of the first row
    int nWidth, nHeight; // pixels; 0 = not given
    int nTotalSeconds;   // overall reading time, 0 to 3600 s
};
