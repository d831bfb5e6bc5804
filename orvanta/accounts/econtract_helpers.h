// What the e-contract signing screens share: the row a list reports, the row of a kept answer,
// the assessment check before a product's documents are fetched, and the reading dialog for a
// server document.
#pragma once

#include "mfc/afxwin.h"

#include <initializer_list>

// The host list of the products every signing screen shows on its left.
#define LIST_ID_PRODUCTS 100

class CAnswerRows;
class CHostControl;
class IAddin;
class IAddinPort;

// Moves to row nRow (from 0) of the answer; FALSE when the answer has no such row.
BOOL SeekRow(CAnswerRows& rows, int nRow);

// The investor's fund assessment (CheckRiskFlag): when it is missing or expired, the screen's own
// box tells so and the assessment opens; TRUE then, and the screen goes no further.
BOOL RefuseWithoutAssessment(CWnd* pScreen, IAddinPort* pPort);

// The host's view in screen coordinates; FALSE without a main window.
BOOL ViewRectOnScreen(IAddinPort* pPort, CRect& rc);

// A server document in the reading-confirmation dialog (owned by the add-in, over the host's main
// window, covering rc): the text is shown as text, the title as its second text; the reading time
// is given only in mode 6. TRUE on IDOK; FALSE without a main window.
BOOL ShowEContractReading(IAddin* pOwner, IAddinPort* pPort, LPCSTR pszText, LPCSTR pszTitle, int nMode,
                          int nSeconds, const CRect& rc);

// A field of a request: a text, or a number given as a number.
struct EContractField {
    int nId;
    LPCSTR pszText;
    int nValue = 0;
    BOOL bNumber = FALSE;
};
inline EContractField NumberField(int nId, int nValue) {
    return EContractField{nId, nullptr, nValue, TRUE};
}

// A new job with the function and the fields, sent to the window (WM_JOB_ANSWER, the tag).
// Traced by function and tag only: product codes and parameters stay out of the trace. FALSE
// when no job could be made or sent.
BOOL SendEContractRequest(HWND hWnd, IAddinPort* pPort, int nFuncNo, int nTag,
                          std::initializer_list<EContractField> fields);

// Creates the products list of a signing screen at its place (0, 25, 250, 500) and lets it learn
// the columns of the products' answer (160) from a job that is never sent. FALSE when the host
// made no list.
BOOL CreateProductsList(CHostControl& list, IAddinPort* pPort, HWND hParent);
