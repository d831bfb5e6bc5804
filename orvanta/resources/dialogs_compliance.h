// The dialog templates of the compliance subsystem: the notice, reading, consent, SMS and
// confirmation dialogs and the questionnaire screens.
#pragma once

#include "win/dlgtemplate.h"

// Files the compliance templates with the resource module; FALSE when one was refused.
BOOL RegisterComplianceDialogs(HINSTANCE hModule);
