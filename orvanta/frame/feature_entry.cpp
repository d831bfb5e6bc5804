/*
 * Turns the pick of a function entry into a call of an add-in member function or into an open
 * screen. Create lets the owning add-in settle the matter first through BeforeCreateFeature, then
 * prefers a handler, and only then goes to CreateView. That re-uses the screen passed in or makes
 * one with the class record's factory, in a fixed order: object, context, window, client,
 * activation message. A view that cannot be opened gives 0, after whatever was made for it has
 * been destroyed.
 */
#include "orvanta/frame/feature_entry.h"

#include "host/messages.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/orvanta_addin.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "mfc/module_state.h"
#include "win/message_queue.h"

namespace {

LPCSTR Safe(LPCSTR text) {
    return text ? text : "";
}

} // namespace

// The texts and the class record are kept as pointers, so they must outlive the entry.
CFeatureEntry::CFeatureEntry(COrvantaAddin* pOwner, int nType, int nLevel, LPCSTR pszFeatureId,
                             UINT_PTR nCaption, ENTRY_HANDLER pfnHandler, int nHandlerAdjust,
                             const FEATURE_CLASS* pClass, UINT nDialogId, LPCSTR pszHandlerName)
    : m_pOwner(pOwner), m_nType(nType), m_nLevel(nLevel), m_pszFeatureId(pszFeatureId), m_nCaption(nCaption),
      m_pfnHandler(pfnHandler), m_nHandlerAdjust(nHandlerAdjust), m_pClass(pClass), m_nDialogId(nDialogId),
      m_pszHandlerName(pszHandlerName) {}

CFeatureEntry::~CFeatureEntry() = default;

int CFeatureEntry::GetType() {
    return m_nType;
}

int CFeatureEntry::GetLevel() {
    return m_nLevel;
}

LPCSTR CFeatureEntry::GetName() {
    return m_pszFeatureId;
}

LPCSTR CFeatureEntry::GetCaption() {
    // Windows keeps addresses below 0x10000 unusable, so the ranges cannot overlap: 0x1234 is
    // looked up as an ID, 0x401000 is read as text.
    if (m_nCaption >= 0x10000) {
        return reinterpret_cast<LPCSTR>(m_nCaption);
    }
    return GetString(nullptr, static_cast<UINT>(m_nCaption));
}

const FEATURE_CLASS* CFeatureEntry::GetClass() {
    if (m_pClass && m_pClass->nReserved > 0) {
        return m_pClass;
    }
    return nullptr;
}

int CFeatureEntry::Create(HWND hParent, IFeature* pExisting, IFeature** ppOut) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // The screen is handed back through ppOut: without it nothing may be made.
    if (!ppOut) {
        DebugTrace("CFeatureEntry::Create(%s): no place for the screen\n", Safe(m_pszFeatureId));
        return 0;
    }
    *ppOut = nullptr;
    if (!m_pOwner) {
        return 0;
    }

    int nResult = 0;
    // A false answer ends the call with the add-in's own result; ppOut is passed along so that it
    // can hand back a screen too.
    if (!m_pOwner->BeforeCreateFeature(this, hParent, pExisting, ppOut, &nResult)) {
        return nResult;
    }

    // A handler runs whatever the entry's type is, while an entry of the handler type without one
    // is refused.
    if (m_nType == ENTRY_TYPE_HANDLER || m_pfnHandler) {
        if (!m_pfnHandler) {
            DebugTrace("CFeatureEntry::Create(%s): the handler %s is not part of the module\n",
                       Safe(m_pszFeatureId), Safe(m_pszHandlerName));
            return 0;
        }
        // pExisting has not been copied to the out screen at this point; the handler has to deal
        // with both itself.
        return (m_pOwner->*m_pfnHandler)(this, hParent, pExisting, ppOut);
    }

    *ppOut = pExisting;
    // The out screen now equals pExisting: right for a re-used screen, and null until a new one is
    // complete. Other types answer 0.
    if (m_nType == ENTRY_TYPE_MAINVIEW) {
        return CreateView(hParent, pExisting, ppOut);
    }
    return 0;
}

int CFeatureEntry::CreateView(HWND hParent, IFeature* pExisting, IFeature** ppOut) {
    if (!m_pClass) {
        return 0;
    }

    if (pExisting) {
        // The host brings back a screen that is open already.
        if (pExisting->GetEntry() != this) {
            pExisting->SetEntry(this);
        }
        HWND hWnd = pExisting->GetHwnd();
        // A screen that is not one of this module's gives null here and is activated with "client
        // unchanged" (0).
        CFeatureDlg* pSelf = CFeatureDlg::FromFeature(pExisting->GetSelf());
        // The message is posted, not sent, so the screen handles it after this call. Its wParam is
        // 0 for a re-used screen and 1 for a new one.
        LPARAM lChanged = pSelf ? pSelf->RefreshClient() : 0;
        ::PostMessage(hWnd, WM_FEATURE_ACTIVATE, 0, lChanged);
        return 1;
    }

    if (!m_pClass->pfnCreate) {
        DebugTrace("CFeatureEntry::Create(%s): the screen class %s is not part of the module\n",
                   Safe(m_pszFeatureId), Safe(m_pClass->pszClassName));
        return 0;
    }
    IFeature* pFeature = m_pClass->pfnCreate();
    if (!pFeature) {
        DebugTrace("CFeatureEntry::Create(%s): no screen of class %s could be made\n", Safe(m_pszFeatureId),
                   Safe(m_pClass->pszClassName));
        return 0;
    }
    CFeatureDlg* pScreen = CFeatureDlg::FromFeature(pFeature);
    if (!pScreen) {
        // A factory must make a screen of this module.
        DebugTrace("CFeatureEntry::Create(%s): the factory of %s made no screen\n", Safe(m_pszFeatureId),
                   Safe(m_pClass->pszClassName));
        // Without a CFeatureDlg there is no context to fill, so the object is removed through its
        // own interface.
        pFeature->Destroy();
        return 0;
    }

    FEATURE_CONTEXT& context = pScreen->GetContext();
    // The context must be complete before CreateView: creating the window already runs WindowProc
    // and OnInitDialog, which may use the host.
    InitHostServices(&context.services, m_pOwner->GetPort());
    context.pOwner = m_pOwner;
    context.pEntry = this;

    if (!pScreen->CreateView(hParent, m_nDialogId)) {
        DebugTrace("CFeatureEntry::Create(%s): the window of dialog %u could not be made\n",
                   Safe(m_pszFeatureId), m_nDialogId & 0xFFFF);
        // Destroy also deletes the object, so pFeature is dead from here on; the out screen is
        // still null.
        pScreen->Destroy();
        return 0;
    }

    *ppOut = pFeature;
    HWND hWnd = pScreen->GetHwnd();
    // Records the client to compare with when the screen is re-used. The result is not needed, as
    // a new screen is always told 1.
    pScreen->RefreshClient();
    ::PostMessage(hWnd, WM_FEATURE_ACTIVATE, 1, 1);
    return 1;
}

CFeatureEntry* BuildFeatureEntry(COrvantaAddin* pOwner, int nType, int nLevel, LPCSTR pszFeatureId,
                                 UINT_PTR nCaption, ENTRY_HANDLER pfnHandler, int nHandlerAdjust,
                                 const FEATURE_CLASS* pClass, UINT nDialogId, LPCSTR pszHandlerName) {
    CFeatureEntry* pEntry = new CFeatureEntry(pOwner, nType, nLevel, pszFeatureId, nCaption, pfnHandler,
                                              nHandlerAdjust, pClass, nDialogId, pszHandlerName);
    // Without an owner the returned pointer is the only hold on the entry.
    if (pOwner) {
        pOwner->AddEntry(pEntry);
    }
    return pEntry;
}
