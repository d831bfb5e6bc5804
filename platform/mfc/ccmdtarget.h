// CCmdTarget: the base of every class with a message map. It dispatches
// commands and notifications (OnCmdMsg) through its own map and then its base
// classes' maps.
#pragma once

#include "mfc/cobject.h"
#include "mfc/module_state.h"
#include "mfc/msgmap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();

    // nCode: the notification code in the low word; the high word is 0 for
    // WM_COMMAND, WM_NOTIFY for notifications (pExtra is an AFX_NOTIFY) or
    // WM_REFLECT_BASE + the message for reflected ones. With pHandlerInfo only
    // reports whether a handler exists (and fills it in) without calling it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Wait cursor while something takes long: the wait cursor, then back to the arrow.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The module state that was current when the object was made.
    AFX_MODULE_STATE* m_pModuleState;

protected:
    // Runs the map entry for a window message (AfxSig_msg entries, own map
    // first); returns whether one took it, with its result in *pResult.
    BOOL DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Runs the map entry for a thread message (ON_THREAD_MESSAGE).
    BOOL DispatchThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

// The wait cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
