// The one step of the consent-documents dialog that opens a document for
// reading: a reading-confirmation dialog (mode 23, 800 x 600 pixels) with the
// document's name as caption, its address and its minimum reading time.
#pragma once

#include "win/types.h"

#include <functional>

class CWnd;
class IAddin;

struct CONSENT_DOC_READ {
    IAddin* pOwner;    // the consent dialog's owner add-in
    CWnd* pParent;     // the window that owns the reading dialog
    int nDoc;          // the document, 0 to 5
    LPCSTR pszCaption; // its name
    LPCSTR pszAddress; // its address (already passed by the navigation policy)
    int nSeconds;      // its minimum reading time
};

// Runs the reading dialog; IDOK when the investor confirmed the document.
INT_PTR RunConsentDocReader(const CONSENT_DOC_READ& read);

// Replaces the reading dialog (an empty function restores it); for tests.
typedef std::function<INT_PTR(const CONSENT_DOC_READ& read)> ConsentDocReaderHook;
void SetConsentDocReaderHook(ConsentDocReaderHook hook);
