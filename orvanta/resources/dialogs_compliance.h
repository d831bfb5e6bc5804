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

// Files the compliance templates with the resource module; FALSE when one was refused.
BOOL RegisterComplianceDialogs(HINSTANCE hModule);
