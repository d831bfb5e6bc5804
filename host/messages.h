// Window messages between the host and the add-in's screens, and the commands
// of the host's list control "AddinTList". Fixed numbers, never registered.
#pragma once

#include "win/types.h"

// Host -> screens.
#define WM_JOB_ANSWER (WM_USER + 5000)       // 6024; wParam: the key given to Send; lParam: the tag
#define WM_FEATURE_ACTIVATE (WM_USER + 5001) // 6025; (1, 1) created; (0, client changed) re-used
#define WM_ACCOUNT_CHANGED (WM_USER + 5002)  // 6026
#define WM_FEATURE_REFRESH (WM_USER + 5008)  // 6032

// List control -> its parent.
// wParam: the list's control ID, or the number sent with the command form;
// lParam: text starting with the row number ("-1": none), or the ticked rows "r1,r2,".
#define WM_LIST_ROW_ACTIVATE (WM_USER + 8020) // 9044
#define WM_LIST_ROW_COUNT (WM_USER + 8021)    // 9045; wParam: the number of rows shown
// wParam: the list's control ID, lParam: the row number, the separator and the
// row's values; for an editable cell wParam "top,bottom,left,right" and lParam "kind,row".
#define WM_LIST_CELL_LINK (WM_USER + 8023) // 9047

// Commands to the list.
#define TLM_SETJOB (WM_USER + 8000)        // 9024; (job or 0, 0 | 1)
#define TLM_SETOPTION (WM_USER + 8001)     // 9025; (option bits, on)
#define TLM_SETCOLUMN (WM_USER + 8002)     // 9026; (field ID, 10000 or 10001, text or colour)
#define TLM_SETFLAGS2 (WM_USER + 8003)     // 9027; (x, 1 | 0) ticks or unticks every row
#define TLM_EXPORT (WM_USER + 8004)        // 9028; (0, 0)
#define TLM_SETSTYLEVALUE (WM_USER + 8022) // 9046; (style value or text, 0 or a second value)
#define TLM_GETCURSEL (WM_USER + 8024)     // 9048; -> the selected row or -1
#define TLM_EDITROW (WM_USER + 8025)       // 9049; (0, row)
#define TLM_MSG8026 (WM_USER + 8026)       // 9050
#define TLM_MSG8028 (WM_USER + 8028)       // 9052

// The pseudo field IDs of TLM_SETCOLUMN.
#define TLM_COLUMN_LIST 10000  // lParam: the field IDs to show, "402,403,"
#define TLM_COLUMN_COLOR 10001 // lParam: the text colour
