// Dialog templates of the extended questionnaire (7061), the customer-opinion dialog (7055) and
// the risk-type result dialog (7063).
#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/resources/dialogs_compliance.h"

namespace {

// ---- The extended questionnaire (dialog 7061) ---------------------------------------------------
// The question on top with the free-text edit under it (hidden until a free-text question), then
// ten answer rows: a radio button and a check box in the same place (a question shows one kind),
// and the host label with the option's text; the next/submit and the cancel button last. The
// radios form one group: the check boxes and labels between them start no group, the next button
// ends it.
#define CPEX_ROW(k)                                                                                          \
    AutoRadioButton(IDC_CP_OPTION_FIRST + (k), "", 14, 72 + 18 * (k), 10, 10,                                \
                    (k) == 0 ? WS_GROUP | WS_TABSTOP : 0),                                                   \
        AutoCheckBox(IDC_CP_CHECK_FIRST + (k), "", 14, 72 + 18 * (k), 10, 10),                               \
        LText(IDC_CP_LABEL_FIRST + (k), "", 28, 72 + 18 * (k), 378, 10, 0, WS_GROUP)

constexpr DLGITEMDEF kQuestionnaireExItems[] = {
    LText(IDC_CP_QUESTION, "", 14, 12, 392, 24),
    EditText(IDC_CP_ANSWER_TEXT, 14, 42, 392, 16, ES_AUTOHSCROLL, WS_VISIBLE),
    CPEX_ROW(0),
    CPEX_ROW(1),
    CPEX_ROW(2),
    CPEX_ROW(3),
    CPEX_ROW(4),
    CPEX_ROW(5),
    CPEX_ROW(6),
    CPEX_ROW(7),
    CPEX_ROW(8),
    CPEX_ROW(9),
    PushButton(IDC_CP_NEXT, "下 一 题", 14, 260, 60, 16, WS_GROUP),
    PushButton(IDC_CP_CANCEL, "取 消", 84, 260, 60, 16, 0, WS_VISIBLE),
};

#undef CPEX_ROW

// ---- The customer-opinion dialog (dialog 7055) --------------------------------------------------
constexpr DLGITEMDEF kRiskOpinionItems[] = {
    AutoRadioButton(IDC_OPINION_AGREE, compliance_text::kCpOpinionAgree, 12, 12, 280, 12,
                    WS_GROUP | WS_TABSTOP),
    AutoRadioButton(IDC_OPINION_BEYOND, compliance_text::kCpOpinionAgreeBeyond, 12, 30, 280, 12),
    DefPushButton(IDOK, compliance_text::kCpButtonOk, 170, 56, 50, 14, WS_GROUP),
    PushButton(IDCANCEL, compliance_text::kCpButtonCancel, 230, 56, 50, 14),
};

// ---- The risk-type result dialog (dialog 7063) --------------------------------------------------
constexpr DLGITEMDEF kRiskTypeItems[] = {
    LText(IDC_RISK_TYPE_TEXT, "", 12, 10, 276, 36),
    LText(IDC_RISK_TYPE_PROMPT, compliance_text::kCpRiskTypePrompt, 12, 52, 276, 20),
    AutoCheckBox(IDC_RISK_TYPE_FIRST + 0, compliance_text::kCpRiskTypeConservative, 12, 78, 50, 12, WS_GROUP),
    AutoCheckBox(IDC_RISK_TYPE_FIRST + 1, compliance_text::kCpRiskTypeSteady, 66, 78, 50, 12),
    AutoCheckBox(IDC_RISK_TYPE_FIRST + 2, compliance_text::kCpRiskTypeActive, 120, 78, 50, 12),
    AutoCheckBox(IDC_RISK_TYPE_FIRST + 3, compliance_text::kCpRiskTypeEnterprising, 174, 78, 50, 12),
    AutoCheckBox(IDC_RISK_TYPE_FIRST + 4, compliance_text::kCpRiskTypeAggressive, 228, 78, 56, 12),
    PushButton(IDOK, compliance_text::kCpButtonOk, 124, 100, 50, 16, WS_GROUP),
};

} // namespace

// A child dialog of the host's view, 420 x 300 dialog units, as dialog 6039.
const DLGTEMPLATEDEF g_QuestionnaireExTemplate = {
    IDD_QUESTIONNAIRE_EX,
    WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT,
    0,
    0,
    0,
    420,
    300,
    "",
    nullptr,
    9,
    kQuestionnaireExItems,
    DlgItemCount(kQuestionnaireExItems),
};

// A small modal dialog; the screen places it over the host's view.
const DLGTEMPLATEDEF g_RiskOpinionTemplate = {
    IDD_RISK_OPINION,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    0,
    300,
    80,
    compliance_text::kCpOpinionCaption,
    nullptr,
    9,
    kRiskOpinionItems,
    DlgItemCount(kRiskOpinionItems),
};

// A modal dialog with a close box and no cancel button, centred on the questionnaire.
const DLGTEMPLATEDEF g_RiskTypeTemplate = {
    IDD_RISK_TYPE,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    0,
    300,
    124,
    compliance_text::kCpRiskTypeCaption,
    nullptr,
    9,
    kRiskTypeItems,
    DlgItemCount(kRiskTypeItems),
};
