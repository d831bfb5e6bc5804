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

#include "win/messages.h"
#include "win/richedit.h"

namespace {

template <size_t N> constexpr UINT CountOf(const DLGITEMDEF (&)[N]) {
    return static_cast<UINT>(N);
}

// ---- The notice and reading-confirmation dialogs ----
constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The notice: the text above, the buttons of every style in one row below it; each style shows
// the ones it needs.
constexpr DLGITEMDEF kNoticeItems[] = {
    DlgControl(IDC_NOTICE_TEXT, RICHEDIT_CLASSA, "", 0, 0, 287, 114,
               WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL |
                   ES_READONLY),
    PushButton(IDC_NOTICE_PREV, "前一则", 198, 124, 35, 14, 0, WS_VISIBLE),
    PushButton(IDCANCEL, "关闭", 252, 123, 35, 14),
    PushButton(IDC_NOTICE_NEXT, "后一则", 148, 120, 35, 14, 0, WS_VISIBLE),
    PushButton(IDC_NOTICE_ACCEPT, "升级", 75, 123, 35, 14, 0, WS_VISIBLE),
    AutoCheckBox(IDC_NOTICE_TICK, "今日不再提示", 173, 123, 64, 10, 0, WS_VISIBLE),
    LText(IDC_NOTICE_STATUS, "", 5, 125, 142, 8),
    PushButton(IDC_NOTICE_READ, "我已阅读并知悉", 37, 123, 68, 14, 0, WS_VISIBLE),
    PushButton(IDC_NOTICE_FULLTEXT, "查看权益须知全文", 105, 123, 74, 14, 0, WS_VISIBLE),
};

// The reading confirmation: the browser takes the place of the static 6262.
constexpr DLGITEMDEF kReadConfirmItems[] = {
    AutoCheckBox(IDC_READ_AGREE, "我已阅读合同全文及风险揭示书，并同意签署集合理财电子合同", 4, 159, 242, 10,
                 0, WS_VISIBLE),
    LText(IDC_READ_BROWSER, "", 79, 7, 282, 113),
    PushButton(IDC_READ_CONFIRM, "确认", 248, 155, 50, 14),
    PushButton(IDC_READ_CANCEL, "取消", 313, 155, 50, 14),
    LText(IDC_READ_COUNTDOWN, "", 5, 145, 108, 8, 0, WS_VISIBLE),
};

// A document with a folded corner and two lines of text.
constexpr COLORREF kNoticeIconPalette[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 64, 160),
                                           RGB(192, 192, 192)};
constexpr const char* kNoticeIconRows[] = {
    "................", "..0000000000....", "..0111111110....", "..01111111100...",
    "..011111111110..", "..011111111110..", "..012222222210..", "..011111111110..",
    "..012222222210..", "..011111111110..", "..012222221110..", "..011111111110..",
    "..011111111130..", "..011111111110..", "..000000000000..", "................",
};

} // namespace

const DLGTEMPLATEDEF g_NoticeTemplate = {
    IDD_NOTICE, kModalStyle, 0, 0, 0, 293, 141, "", "宋体", 9, kNoticeItems, CountOf(kNoticeItems),
};

const DLGTEMPLATEDEF g_ReadConfirmTemplate = {
    IDD_READ_CONFIRM,           kModalStyle, 0, 0, 0, 365, 173, "开户信息提示", "宋体", 9, kReadConfirmItems,
    CountOf(kReadConfirmItems),
};

const ICONDEF g_NoticeIcon = {IDI_NOTICE, 16, 16, kNoticeIconPalette, kNoticeIconRows};

namespace {

// Every template of the subsystem, in ID order; each dialog's file adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    nullptr,
    // The risk-assessment questionnaire.
    &g_QuestionnaireTemplate,
    // The notice and reading-confirmation dialogs.
    &g_NoticeTemplate,
    &g_ReadConfirmTemplate,
    // Consent documents, SMS verification and suitability confirmation (dialogs_consent.cpp).
    &g_SuitabilityConfirmTemplate, // 1030
    &g_ConsentDocsTemplate,        // 7065
    &g_SmsVerifyTemplate,          // 7066
    // End of consent documents, SMS verification and suitability confirmation.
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
    BOOL ok = n == 0 || RegisterDialogTemplates(hModule, list, n);
    // The icons of the subsystem's dialogs.
    if (!SetModuleResource(hModule, RT_GROUP_ICON, g_NoticeIcon.id, &g_NoticeIcon))
        ok = FALSE;
    return ok;
}
