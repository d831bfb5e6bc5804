// Dialog templates of the compliance subsystem.
#include "orvanta/resources/dialogs_compliance.h"

// ---- The risk-assessment questionnaire (dialog 6039) --------------------------------------------
// The question on top, ten answer rows under it (a radio button and the host label with the
// option's text), then the next/submit button and the cancel button beside it. The radios form
// one group: the labels between them start no group, the next button ends it. The screen stacks
// the rows under the question as their texts need (CJJCP::LayoutOptions).
namespace {

#define CP_ROW(k)                                                                                            \
    AutoRadioButton(IDC_CP_OPTION_FIRST + (k), "", 20, 48 + 18 * (k), 10, 10,                                \
                    (k) == 0 ? WS_GROUP | WS_TABSTOP : 0),                                                   \
        LText(IDC_CP_LABEL_FIRST + (k), "", 32, 48 + 18 * (k), 368, 10, 0, WS_GROUP)

constexpr DLGITEMDEF kQuestionnaireItems[] = {
    LText(IDC_CP_QUESTION, "", 20, 16, 380, 24),
    CP_ROW(0),
    CP_ROW(1),
    CP_ROW(2),
    CP_ROW(3),
    CP_ROW(4),
    CP_ROW(5),
    CP_ROW(6),
    CP_ROW(7),
    CP_ROW(8),
    CP_ROW(9),
    PushButton(IDC_CP_NEXT, "下 一 题", 20, 236, 60, 16, WS_GROUP),
    PushButton(IDC_CP_CANCEL, "取 消", 90, 236, 60, 16, 0, WS_VISIBLE),
};

#undef CP_ROW

} // namespace

// A child dialog of the host's view, 420 x 300 dialog units.
const DLGTEMPLATEDEF g_QuestionnaireTemplate = {
    IDD_QUESTIONNAIRE,
    WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT,
    0,
    0,
    0,
    420,
    300,
    "",
    nullptr,
    9,
    kQuestionnaireItems,
    static_cast<UINT>(sizeof(kQuestionnaireItems) / sizeof(kQuestionnaireItems[0])),
};

namespace {

// Every template of the subsystem, in ID order; each dialog's file adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    nullptr,
    // The risk-assessment questionnaire.
    &g_QuestionnaireTemplate,
    // The extended questionnaire, the customer opinion and the risk type (dialogs_risk_assessment.cpp).
    &g_RiskOpinionTemplate,
    &g_QuestionnaireExTemplate,
    &g_RiskTypeTemplate,
};

} // namespace

BOOL RegisterComplianceDialogs(HINSTANCE hModule) {
    size_t n = 0;
    const DLGTEMPLATEDEF* list[sizeof(kTemplates) / sizeof(kTemplates[0])];
    for (const DLGTEMPLATEDEF* t : kTemplates)
        if (t)
            list[n++] = t;
    return n == 0 || RegisterDialogTemplates(hModule, list, n);
}
