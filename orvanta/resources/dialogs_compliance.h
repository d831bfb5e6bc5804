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
// ---- The notice and reading-confirmation dialogs ----
// The notice dialog (CNoticeDlg).
#define IDD_NOTICE 6044
#define IDC_NOTICE_TEXT 6181     // the read-only rich edit with the text
#define IDC_NOTICE_PREV 6182     // "前一则", hidden in every style
#define IDC_NOTICE_NEXT 6184     // "后一则", hidden in every style
#define IDC_NOTICE_ACCEPT 6185   // the accept button
#define IDC_NOTICE_TICK 6183     // the check box ("今日不再提示", or the agreement tick)
#define IDC_NOTICE_STATUS 6186   // the status line
#define IDC_NOTICE_READ 6187     // "我已阅读并知悉"
#define IDC_NOTICE_FULLTEXT 7386 // "查看权益须知全文"
// The reading-confirmation dialog (CReadConfirmDlg).
#define IDD_READ_CONFIRM 6057
#define IDC_READ_AGREE 7311     // the agree box
#define IDC_READ_BROWSER 6262   // the placeholder the browser takes the place of
#define IDC_READ_CONFIRM 6123   // the confirm button
#define IDC_READ_CANCEL 6063    // the cancel button
#define IDC_READ_COUNTDOWN 7317 // the countdown line
// The notice dialog's icon.
#define IDI_NOTICE 6274

// Icons are filed with the resource module under this type.
#ifndef RT_GROUP_ICON
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)
#endif

// A small icon as data: rows of pixels, one character per pixel ('.' transparent, other
// characters colour indexes into the palette).
struct ICONDEF {
    UINT id;
    int cx, cy;
    const COLORREF* palette; // indexed by the characters '0' to '9'
    const char* const* rows; // cy rows of cx characters
};

extern const DLGTEMPLATEDEF g_NoticeTemplate;
extern const DLGTEMPLATEDEF g_ReadConfirmTemplate;
extern const ICONDEF g_NoticeIcon;
// ---- Consent documents (7065), SMS verification (7066), suitability confirmation (1030) ----
#define IDD_CONSENT_DOCS 7065
#define IDC_CONSENT_BUTTON1 38820
#define IDC_CONSENT_BUTTON2 38822
#define IDC_CONSENT_BUTTON3 38823
#define IDC_CONSENT_BUTTON4 38824
#define IDC_CONSENT_BODY 38821
#define IDC_CONSENT_LINK1 38825
#define IDC_CONSENT_LINK2 6289
#define IDC_CONSENT_LINK3 38826
#define IDC_CONSENT_LINK4 38827
#define IDC_CONSENT_LINK5 38828
#define IDC_CONSENT_LINK6 38829
#define IDC_CONSENT_BROWSER 6262
#define IDC_CONSENT_AGREE1 38830      // document k's agree box: 38830 + 2k
#define IDC_CONSENT_AGREE_TEXT1 38831 // document k's agree text: 38831 + 2k
#define IDC_CONSENT_AGREE_ALL 38842
#define IDC_CONSENT_COUNTDOWN 38843

#define IDD_SMS_VERIFY 7066
#define IDC_SMS_PHONE_LABEL 7344
#define IDC_SMS_PHONE 7393
#define IDC_SMS_CODE_LABEL 7394
#define IDC_SMS_CODE 7383
#define IDC_SMS_GET_CODE 7390
#define IDC_SMS_CANCEL 7391
#define IDC_SMS_OK 7392

#define IDD_SUITABILITY_CONFIRM 1030
#define IDC_SUITCONF_TEXT 7404
#define IDC_SUITCONF_HEADING 7395
#define IDC_SUITCONF_DOC1 7397
#define IDC_SUITCONF_READ1 7398
#define IDC_SUITCONF_AGREE1 7396
#define IDC_SUITCONF_AGREE_TEXT1 7399
#define IDC_SUITCONF_DOC2 7400
#define IDC_SUITCONF_READ2 7401
#define IDC_SUITCONF_AGREE2 7402
#define IDC_SUITCONF_AGREE_TEXT2 7403
#define IDC_SUITCONF_PANEL 7405

extern const DLGTEMPLATEDEF g_ConsentDocsTemplate;
extern const DLGTEMPLATEDEF g_SmsVerifyTemplate;
extern const DLGTEMPLATEDEF g_SuitabilityConfirmTemplate;
// ---- end of consent documents, SMS verification, suitability confirmation ----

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
