#include "orvanta/compliance/consent_doc_reader.h"

#include "mfc/afxwin.h"

#if __has_include("orvanta/compliance/read_confirm_dlg.h")
#include "orvanta/compliance/read_confirm_dlg.h"
#define CONSENT_HAS_READ_CONFIRM 1
#else
#include "orvanta/support/verify.h"
#define CONSENT_HAS_READ_CONFIRM 0
#endif

#include <utility>

namespace {

// The reading dialog of a consent document: its mode and size.
const int kConsentReadMode = 23;
const int kReadWidth = 800;
const int kReadHeight = 600;

ConsentDocReaderHook& Hook() {
    static ConsentDocReaderHook hook;
    return hook;
}

} // namespace

void SetConsentDocReaderHook(ConsentDocReaderHook hook) {
    Hook() = std::move(hook);
}

INT_PTR RunConsentDocReader(const CONSENT_DOC_READ& read) {
    if (Hook())
        return Hook()(read);
#if CONSENT_HAS_READ_CONFIRM
    // On the heap, as the dialog may be large; gone before this returns.
    CReadConfirmDlg* pDlg = new CReadConfirmDlg(read.pOwner, read.pParent);
    pDlg->m_rcWindow = CRect(0, 0, kReadWidth, kReadHeight);
    pDlg->m_strCaption = read.pszCaption ? read.pszCaption : "";
    pDlg->SetDocumentAddress(read.pszAddress);
    pDlg->m_nMode = kConsentReadMode;
    pDlg->m_nSeconds = read.nSeconds;
    const INT_PTR nResult = pDlg->DoModal();
    delete pDlg;
    return nResult;
#else
    // TODO(lead): the reading-confirmation dialog is not on this branch yet; with it merged the
    // branch above is taken. Until then a document cannot be confirmed.
    (void)kConsentReadMode;
    (void)kReadWidth;
    (void)kReadHeight;
    DebugTrace("RunConsentDocReader: no reading dialog in this build; document %d not confirmed\n",
               read.nDoc);
    return IDCANCEL;
#endif
}
