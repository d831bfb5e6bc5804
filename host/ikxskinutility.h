// IKxSkinUtility: the host's skin, which paints backgrounds and control colours
// (host module "KxSkinUtility").
#pragma once

#include "win/types.h"

class IKxSkinUtility {
public:
    // Non-zero when the host painted the window's background.
    virtual BOOL EraseBackground(HWND hwnd, HDC hdc) = 0;
    // Non-zero when the host chose the colours; *brush receives the brush.
    virtual BOOL CtlColor(HWND control, HDC hdc, UINT ctlType, HBRUSH* brush) = 0;

protected:
    ~IKxSkinUtility() = default;
};
