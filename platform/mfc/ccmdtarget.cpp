/*
 * Looks up handlers by walking message maps, from the object's own map through pfnGetBaseMap to
 * its base classes until that pointer is null. Commands, window messages and thread messages have
 * separate walks, which differ in the entry kinds they accept and in what they match. In each, a
 * handler that returns false lets the search go on, so a later entry or a base class can still
 * take the message. The wait cursor functions at the end set the cursor directly and keep no
 * state.
 */
#include "mfc/ccmdtarget.h"

#include "win/cursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // Holds just the terminator that stops the entry loops; the null base pointer in the map ends
    // the chain here.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

CCmdTarget::CCmdTarget() : m_pModuleState(AfxGetModuleState()) {}

namespace {

// Keeps window and thread message entries out of command routing, even where their message number
// would match.
bool IsCommandKind(UINT sig) {
    return sig == AfxSig_cmd || sig == AfxSig_notify || sig == AfxSig_reflect;
}

} // namespace

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // Undoes the packing of nCode: 0x004E0005 gives message 0x004E (WM_NOTIFY) and code 5, while a
    // plain 5 gives WM_COMMAND and code 5.
    const UINT kind = HIWORD(static_cast<UINT>(nCode));
    const UINT message = kind == 0 ? WM_COMMAND : kind;
    const UINT code = LOWORD(static_cast<UINT>(nCode));
    const UINT id = LOWORD(nID);
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
            // nID to nLastID is an inclusive range, so one entry can serve several ids.
            if (!IsCommandKind(e->nSig) || e->nMessage != message || e->nCode != code || id < e->nID ||
                id > e->nLastID) {
                continue;
            }
            // Stops at the first match without asking the handler, which might still have declined
            // the call.
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pEntry = e;
                return TRUE;
            }
            AFX_MSGCALL call{message, 0, 0, id, code, pExtra, 0};
            if (e->pfn(this, call)) {
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CCmdTarget::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
            if (e->nSig != AfxSig_msg || e->nMessage != message) {
                continue;
            }
            AFX_MSGCALL call{message, wParam, lParam, 0, 0, nullptr, 0};
            if (e->pfn(this, call)) {
                // *pResult is written only when a handler took the message; otherwise the caller's
                // value stays.
                if (pResult) {
                    *pResult = call.result;
                }
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CCmdTarget::DispatchThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
            if (e->nSig != AfxSig_thread || e->nMessage != message) {
                continue;
            }
            AFX_MSGCALL call{message, wParam, lParam, 0, 0, nullptr, 0};
            if (e->pfn(this, call)) {
                return TRUE;
            }
        }
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}
// Sets the arrow outright rather than the cursor shown before.
void CCmdTarget::EndWaitCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}
void CCmdTarget::RestoreWaitCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

CWaitCursor::CWaitCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}
// Nested objects are not counted: when an inner one ends the arrow appears, and the outer one can
// call Restore.
CWaitCursor::~CWaitCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}
void CWaitCursor::Restore() {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}
