// The host's skin utility. It draws nothing: it counts the calls and answers
// what the test sets (0 by default, so the screens paint as they would alone).
#pragma once

#include "host/ikxskinutility.h"

namespace hostsim {

class SimSkinUtility final : public IKxSkinUtility {
public:
    BOOL EraseBackground(HWND hwnd, HDC hdc) override;
    BOOL CtlColor(HWND control, HDC hdc, UINT ctlType, HBRUSH* brush) override;

    void SetEraseResult(BOOL result) { m_eraseResult = result; }
    // Non-null: CtlColor answers non-zero with this brush.
    void SetCtlColorBrush(HBRUSH brush) { m_brush = brush; }
    int EraseCalls() const { return m_eraseCalls; }
    int CtlColorCalls() const { return m_ctlColorCalls; }
    HWND LastEraseWindow() const { return m_lastErase; }
    HWND LastCtlColorWindow() const { return m_lastCtlColor; }
    UINT LastCtlColorType() const { return m_lastType; }

private:
    BOOL m_eraseResult = FALSE;
    HBRUSH m_brush = nullptr;
    int m_eraseCalls = 0;
    int m_ctlColorCalls = 0;
    HWND m_lastErase = nullptr;
    HWND m_lastCtlColor = nullptr;
    UINT m_lastType = 0;
};

} // namespace hostsim
