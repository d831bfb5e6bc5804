// The dialog templates of the compliance subsystem: the notice, reading, consent, SMS and
// confirmation dialogs and the questionnaire screens.
#pragma once

#include "win/dlgtemplate.h"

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

// Files the compliance templates with the resource module; FALSE when one was refused.
BOOL RegisterComplianceDialogs(HINSTANCE hModule);
