// IControl: a control the host creates and draws ("ButtonEx", "Label",
// "CheckBoxEx", "SafeEdit", "AddinTList"), and IControlSettings: the settings
// object its initialisation answers, through which screens set its look.
#pragma once

#include "win/types.h"

class IControlSettings {
public:
    // The control's text (for a "SafeEdit", its secret text).
    virtual void SetText(LPCSTR text) = 0;
    // The text colour: 0 is the normal colour, 255 red.
    virtual void SetTextColor(COLORREF color) = 0;
    virtual void Op3(int value) = 0;
    virtual void Op7(int value) = 0;
    // A label becomes a link; clicking it opens its link text.
    virtual void EnableLink(BOOL enable) = 0;
    virtual void SetLinkText(int index, LPCSTR text) = 0;
    // A "SafeEdit"'s typed text: writes at most size bytes including the
    // terminator and answers the length copied.
    virtual int GetText(LPSTR buffer, int size) = 0;

protected:
    ~IControlSettings() = default;
};

class IControl {
public:
    virtual IControlSettings* Init(LPARAM param) = 0;
    virtual HWND GetHwnd() = 0;

protected:
    ~IControl() = default;
};
