// IKxGUIUtility: the host's message boxes, password prompt and a few user
// interface services (host module "KxGUIUtility").
#pragma once

#include "win/types.h"

class IKxGUIUtility {
public:
    // The host's message box. buttons: 0, or comma-separated texts that only
    // relabel the buttons flags choose. Answers the pressed button's standard
    // ID (OK/Cancel boxes 1 or 2; yes/no boxes, the host's type 9 among them, 6 or 7).
    virtual int MessageBox(LPCSTR text, LPCSTR caption, UINT flags, HWND owner, LPCSTR buttons) = 0;
    // The extended box: buttons named by a comma-separated list (an empty entry
    // is no button); the first, second and third button answer 1, 2 and 4.
    virtual int MessageBoxEx(LPCSTR text, LPCSTR caption, UINT flags, HWND owner, int option,
                             LPCSTR buttons) = 0;
    // Asks the investor for the password; the add-in never sees it. 1: confirmed.
    virtual int PasswordPrompt(int reserved, LPCSTR prompt, LPCSTR title, HWND owner) = 0;
    virtual int IsQueryOnlyMode() = 0;
    // An edit of a screen got the focus.
    virtual void NotifyEditFocus() = 0;

protected:
    ~IKxGUIUtility() = default;
};
