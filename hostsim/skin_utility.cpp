/*
 * Counts each call and keeps its window before answering as preset, so CtlColor leaves a record
 * even when no brush is set.
 */
#include "hostsim/skin_utility.h"

namespace hostsim {

BOOL SimSkinUtility::EraseBackground(HWND hwnd, HDC) {
    ++m_eraseCalls;
    m_lastErase = hwnd;
    return m_eraseResult;
}

BOOL SimSkinUtility::CtlColor(HWND control, HDC, UINT ctlType, HBRUSH* brush) {
    ++m_ctlColorCalls;
    m_lastCtlColor = control;
    m_lastType = ctlType;
    if (!m_brush) {
        return FALSE;
    }
    if (brush) {
        *brush = m_brush;
    }
    return TRUE;
}

} // namespace hostsim
