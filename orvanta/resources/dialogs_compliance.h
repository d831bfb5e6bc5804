// The dialog templates of the compliance subsystem: the notice, reading, consent, SMS and
// confirmation dialogs and the questionnaire screens.
#pragma once

#include "win/dlgtemplate.h"

// ---- The risk-assessment questionnaire (dialog 6039) --------------------------------------------
#define IDD_QUESTIONNAIRE 6039
// The question text, then ten answer rows (radio 6131 + k, the option text 6141 + k, k from 0),
// then the next/submit button and the cancel button (hidden in the template).
#define IDC_CP_QUESTION 6130
#define IDC_CP_OPTION_FIRST 6131
#define IDC_CP_LABEL_FIRST 6141
#define IDC_CP_NEXT 6151
#define IDC_CP_CANCEL 6152
#define CP_OPTION_ROWS 10
extern const DLGTEMPLATEDEF g_QuestionnaireTemplate;

// Files the compliance templates with the resource module; FALSE when one was refused.
BOOL RegisterComplianceDialogs(HINSTANCE hModule);
