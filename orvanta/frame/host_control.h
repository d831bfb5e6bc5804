// Host-drawn controls: buttons, labels, check boxes, the secure password edit
// and the list grid that the host creates and draws, so that the screens look
// like the rest of the terminal.
//
// CHostControl is the window object that stands for one such control. The
// host's control window becomes the object's own window handle directly: it
// is neither subclassed nor entered into the map of permanent window objects,
// so the object can show, move, enable and retitle it while its messages go to
// the host's code and its notifications to the parent dialog.
//
// A screen declares its host controls as members and, in its data exchange or
// dialog initialisation, replaces the placeholder item of the same ID with
// each one whose window handle is still null:
//
//     if (!m_btnJump.GetSafeHwnd())
//         m_btnJump.ReplaceDlgItem(GetPort(), m_hWnd, 7407);
//
// The placeholder stays, and works as an ordinary control, when the host
// cannot create its control.
#pragma once

#include "host/iaddinport.h"
#include "host/icontrol.h"

#include "mfc/afxwin.h"

// The class names of the host's controls.
#define HOST_CLASS_BUTTON "ButtonEx"
#define HOST_CLASS_LIST "AddinTList"
#define HOST_CLASS_LABEL "Label"
#define HOST_CLASS_CHECKBOX "CheckBoxEx"
#define HOST_CLASS_SAFEEDIT "SafeEdit"

class CHostControl : public CWnd {
public:
    explicit CHostControl(LPCSTR pszClassName);
    // Destroys the control through the port that made it.
    ~CHostControl() override;

    // Replaces the parent's child nID (the placeholder) by a host control with
    // the same ID at the same place, with the placeholder's style and text
    // (at most 259 characters). The new control takes the placeholder's place
    // in the Z (and tab) order; the placeholder is destroyed. FALSE, with the
    // placeholder left as it is, when there is no such child, its rectangle
    // is empty or the control cannot be created.
    virtual BOOL ReplaceDlgItem(IAddinPort* pPort, HWND hParent, UINT nID);
    // Asks the port for a control of this object's class as a child of
    // hParent (rect in the parent's client coordinates). A control the object
    // holds already is destroyed first, through the port that made it. FALSE
    // without a port or when the host refuses.
    virtual BOOL Create(IAddinPort* pPort, HWND hParent, const RECT& rect, UINT nID, DWORD dwStyle,
                        LPCSTR pszText);

    // Destroys the control (and its window) through the port that made it.
    // Nothing when the object holds none.
    void DestroyControl();

    const CString& GetClassName() const { return m_strClassName; }
    IAddinPort* GetPort() const { return m_pPort; }
    IControl* GetControl() const { return m_pControl; }

protected:
    CString m_strClassName;
    IAddinPort* m_pPort;
    IControl* m_pControl;

private:
    // The class library's window creation does not apply to host controls.
    using CWnd::Create;
};

// A host control with a settings object: the four kinds below. The control
// is initialised with m_nInitParam right after creation, and the settings
// object that answers sets its look (text, text colour, further attributes).
class CHostControlEx : public CHostControl {
public:
    explicit CHostControlEx(LPCSTR pszClassName);

    // CHostControl::ReplaceDlgItem, then the control's initialisation.
    BOOL ReplaceDlgItem(IAddinPort* pPort, HWND hParent, UINT nID) override;
    BOOL Create(IAddinPort* pPort, HWND hParent, const RECT& rect, UINT nID, DWORD dwStyle,
                LPCSTR pszText) override;
    // A visible child (WS_CHILD | WS_VISIBLE) with an empty text, then the
    // control's initialisation.
    virtual BOOL CreateVisible(IAddinPort* pPort, HWND hParent, const RECT& rect, UINT nID);

    // The settings object of the current control; null while there is none.
    IControlSettings* GetSettings() const { return m_pControl ? m_nInitResult : nullptr; }

    LONG m_nInitParam;
    IControlSettings* m_nInitResult;

private:
    void InitControl();
};

class CHostButton : public CHostControlEx {
public:
    CHostButton() : CHostControlEx(HOST_CLASS_BUTTON) {}
};

class CHostLabel : public CHostControlEx {
public:
    CHostLabel() : CHostControlEx(HOST_CLASS_LABEL) {}
};

class CHostCheckBox : public CHostControlEx {
public:
    CHostCheckBox() : CHostControlEx(HOST_CLASS_CHECKBOX) {}
};

// The trading-password edit. Its text never passes through a trace line, a
// log or a recorded message; a copy read from it is to be wiped after use
// (CSecretBuffer, secure_wipe.h).
class CHostSafeEdit : public CHostControlEx {
public:
    CHostSafeEdit() : CHostControlEx(HOST_CLASS_SAFEEDIT) {}

    // Copies the typed secret into pBuffer (at most nSize bytes with the
    // terminator) and answers its length; 0 (and "" when there is room)
    // without a control.
    int ReadSecret(LPSTR pBuffer, int nSize) const;
    // Empties the edit.
    void ClearSecret();
};
