// The MFC window classes over the Win32 stand-in: module state, message maps,
// CCmdTarget, CWnd, CWinApp, the GDI classes, dialogs and controls.
#pragma once

#include "mfc/afx.h"
#include "win/windows.h"
#include "mfc/atltypes.h"
#include "mfc/module_state.h"
#include "mfc/msgmap.h"
#include "mfc/ccmdtarget.h"
#include "mfc/cgdiobject.h"
#include "mfc/cdc.h"
#include "mfc/cwnd.h"
#include "mfc/winapp.h"
#include "mfc/module_entry.h"
#include "mfc/cdialog.h"
#include "mfc/ddx.h"
#include "mfc/stdctrls.h"
