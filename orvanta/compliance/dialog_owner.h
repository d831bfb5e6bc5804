// The window that owns the compliance dialogs the suitability check and the
// consent dialog open.
#pragma once

#include "win/types.h"

class IAddinPort;

// The host's main window when IAddinPort::HasWebView is non-zero; otherwise the
// page window that IAddinPort::OpenHostPage leaves in its block, or the main
// window when it leaves none. Null without a port or a window.
HWND FindDialogOwner(IAddinPort* pPort);
