// The dialog templates of the add-in frame's own screens.
#pragma once

#include "win/dlgtemplate.h"

// The ID of items that nothing refers to.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Dialog IDs.
#define IDD_DEFAULT_SCREEN 6000
#define IDD_BLANK_VIEW 101

// Control IDs of the blank page.
#define IDC_BLANKVIEW_NOTICE 6253
#define IDC_BLANKVIEW_JUMP 7407

extern const DLGTEMPLATEDEF g_DefaultScreenTemplate;
extern const DLGTEMPLATEDEF g_BlankViewTemplate;

// Files the frame's templates with the resource module; FALSE when one was refused.
BOOL RegisterFrameDialogs(HINSTANCE hModule);
