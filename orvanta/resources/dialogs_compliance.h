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

// ---- The extended questionnaire (dialog 7061) ---------------------------------------------------
// The items of dialog 6039 in other places, a check box beside each answer row (7371 + k) for
// multiple-choice questions and the free-text edit 6220 (hidden) under the question.
#define IDD_QUESTIONNAIRE_EX 7061
#define IDC_CP_CHECK_FIRST 7371
#define IDC_CP_ANSWER_TEXT 6220
extern const DLGTEMPLATEDEF g_QuestionnaireExTemplate;

// ---- The customer-opinion dialog (dialog 7055) --------------------------------------------------
#define IDD_RISK_OPINION 7055
#define IDC_OPINION_AGREE 7314  // first of the group
#define IDC_OPINION_BEYOND 7315 // agrees, and asks for products beyond the assessed level
extern const DLGTEMPLATEDEF g_RiskOpinionTemplate;

// ---- The risk-type result dialog (dialog 7063) --------------------------------------------------
#define IDD_RISK_TYPE 7063
#define IDC_RISK_TYPE_TEXT 7381   // the result text
#define IDC_RISK_TYPE_PROMPT 7382 // the prompt
#define IDC_RISK_TYPE_FIRST 7376  // five check boxes, 7376 to 7380
#define RISK_TYPE_COUNT 5
extern const DLGTEMPLATEDEF g_RiskTypeTemplate;

// Files the compliance templates with the resource module; FALSE when one was refused.
BOOL RegisterComplianceDialogs(HINSTANCE hModule);
