#include "orvanta/compliance/consent_doc_reader.h"

#include "mfc/afxwin.h"

#include "orvanta/compliance/read_confirm_dlg.h"

#include <memory>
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
    // On the heap, as the dialog may be large; gone before this returns.
    auto pDlg = std::make_unique<CReadConfirmDlg>(read.pOwner, read.pParent);
    pDlg->m_rcWindow = CRect(0, 0, kReadWidth, kReadHeight);
    pDlg->m_strCaption = read.pszCaption ? read.pszCaption : "";
    pDlg->SetDocumentAddress(read.pszAddress);
    pDlg->m_nMode = kConsentReadMode;
    pDlg->m_nSeconds = read.nSeconds;
    return pDlg->DoModal();
}
