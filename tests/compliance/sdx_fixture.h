// The suitability check on the simulated host: the module linked into the test program and
// attached, a scripted server for request 198, the check run as a caller runs it, and the
// consent and SMS dialogs answered as the investor answers them (the fixture's Dialogs() script).
// A dialog the script has no step for ends unattended, which fails the test.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "orvanta/compliance/sdx_check.h"
#include "orvanta/compliance/consent_docs_dlg.h"
#include "orvanta/compliance/sms_verify_dlg.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/frame/orvanta_app.h"

#include "host/protocol.h"
#include "mfc/afxwin.h"
#include "mfc/module_state.h"
#include "win/debug_output.h"
#include "win/dialog.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sdxtest {

using hostsim::Row;
using orvtest::Text;

// One answer row of request 198.
inline Row Answer(const std::string& code, const std::string& text = "", const std::string& list = "",
                  const std::string& token = "") {
    Row row{{FIELD_RESULT_CODE, code}, {FIELD_TEXT, text}};
    if (!list.empty())
        row.Set(FIELD_CHECK_LIST, list);
    if (!token.empty())
        row.Set(FIELD_FLOW_TOKEN, token);
    return row;
}

// A consent button's row: kind, token, check list, target.
inline Row Button(int kind, const std::string& token, const std::string& list,
                  const std::string& target = "") {
    return Row{{FIELD_RESULT_CODE, std::to_string(kind)},
               {FIELD_FLOW_TOKEN, token},
               {FIELD_CHECK_LIST, list},
               {FIELD_PAGE_ID, target}};
}

// The first-row text of a consent answer with n buttons and their captions.
inline std::string ConsentText(int buttons, const std::string& captions) {
    return "x{T}{T}{T}请阅读{T}" + std::to_string(buttons) + "{T}" + captions + "{T}标题";
}

// A consent answer: one row per button, the first one also carrying the text (count buttons,
// these captions; count -1: as many as rows).
inline hostsim::Reply ConsentReply(std::vector<Row> buttons, const std::string& captions, int count = -1) {
    if (buttons.empty())
        buttons.push_back(Row{{FIELD_RESULT_CODE, "0"}});
    buttons[0].Set(FIELD_TEXT, ConsentText(count < 0 ? static_cast<int>(buttons.size()) : count, captions));
    return hostsim::RowsReply(std::move(buttons));
}

// What a consent or SMS dialog was given, as it showed up.
struct DialogCall {
    UINT templateId = 0;
    IAddin* owner = nullptr;
    HWND parent = nullptr;
    IKxJob* answer = nullptr;
    std::string itemCode;
    std::string pageId;
    int rows = 0;             // rows of the answer
    std::string firstText;    // field 149 of the answer's first row
    bool moduleState = false; // the module's state was the current one
    size_t stateDepth = 0;
};

// The consent dialog's buttons, from the left.
constexpr int kConsentButtons[SDX_MAX_BUTTONS] = {IDC_CONSENT_BUTTON1, IDC_CONSENT_BUTTON2,
                                                  IDC_CONSENT_BUTTON3, IDC_CONSENT_BUTTON4};
// The consent dialog's buttons become usable this long after it opened.
constexpr int kConsentStartMs = 100;
// The code the investor types into the SMS dialog.
constexpr char kSmsCode[] = "246810";

// What the dialog on screen was given: its owner add-in, parent, answer and request fields,
// and the module state current while it is up.
inline DialogCall SeenDialog(HWND h) {
    DialogCall call;
    CHostModalDlg* dlg = dynamic_cast<CHostModalDlg*>(CWnd::FromHandle(h));
    EXPECT_NE(nullptr, dlg) << "the dialog on screen has no dialog object";
    if (!dlg)
        return call;
    call.templateId = static_cast<UINT>(reinterpret_cast<uintptr_t>(dlg->m_lpszTemplateName));
    call.owner = dlg->GetContext().pOwner;
    call.parent = dlg->m_pParentWnd ? dlg->m_pParentWnd->GetSafeHwnd() : nullptr;
    CKxJobPtr* answer = nullptr;
    if (auto* consent = dynamic_cast<CConsentDocsDlg*>(dlg)) {
        answer = consent->m_pAnswer;
        call.itemCode = consent->m_strItemCode.GetString();
        call.pageId = consent->m_strPageId.GetString();
    } else if (auto* sms = dynamic_cast<CSmsVerifyDlg*>(dlg)) {
        answer = sms->m_pAnswer;
        call.itemCode = sms->m_strItemCode.GetString();
        call.pageId = sms->m_strPageId.GetString();
    }
    call.answer = answer ? answer->Get() : nullptr;
    call.rows = call.answer ? call.answer->GetRowCount() : 0;
    if (call.rows > 0) {
        call.answer->FirstRow();
        call.answer->NextRow();
        char text[512] = "";
        call.answer->GetField(FIELD_TEXT, text, sizeof text, 0);
        call.firstText = text;
    }
    call.moduleState = AfxGetModuleState() == AfxGetStaticModuleState();
    call.stateDepth = AfxGetModuleStateDepth();
    return call;
}

class SdxFixture : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_TRUE(OrvantaModuleLoad());
        UseAddin(TheApp().m_pAddin);
        debugsink::Clear();
    }

    // The check as the gate runs it for a feature, with the caller's token.
    int Check(const std::string& pageId, CString* token, const std::string& list = SDX_CHECK_ACCOUNT,
              const std::string& itemCode = "", const std::string& f393 = "",
              const std::string& paramText = "", const std::string& screenMode = "") {
        return RunSdxCheck(&Host().Gui(), Addin(), &Host(), Host().MainWindow(), itemCode.c_str(),
                           f393.c_str(), screenMode.c_str(), FIELD_125_ALL, list.c_str(), pageId.c_str(), 0,
                           token, paramText.c_str());
    }
    int Check(const std::string& pageId = "PC.fund.WT_JJSG") {
        CString token;
        return Check(pageId, &token);
    }

    // The next consent dialog: what it was given is kept in m_dialogs, then the investor waits
    // until the buttons are usable and presses button `pressed` (from 0). With -1 no button is
    // pressed: the dialog is ended from outside with `result`, as when the host takes it down.
    ui::Script& PressConsent(int pressed, INT_PTR result = IDOK) {
        ui::Script& step =
            Dialogs().On(IDD_CONSENT_DOCS).Do([this](HWND h) { m_dialogs.push_back(Seen(h)); });
        if (pressed >= 0)
            return step.Advance(kConsentStartMs).Click(kConsentButtons[pressed]);
        return step.Do([result](HWND h) { ::EndDialog(h, result); });
    }
    // The next SMS dialog: kept in m_dialogs, then IDOK types the code and presses "确定" (the
    // server answers the verification without a text), IDCANCEL presses "取消", and any other
    // result ends the dialog from outside with it.
    ui::Script& AnswerSms(INT_PTR result) {
        ui::Script& step = Dialogs().On(IDD_SMS_VERIFY).Do([this](HWND h) { m_dialogs.push_back(Seen(h)); });
        if (result == IDOK)
            return step
                .Do([this](HWND) {
                    Server().Once(FUNC_SDX_CHECK, hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "0"}}}));
                })
                .Type(IDC_SMS_CODE, kSmsCode)
                .Click(IDC_SMS_OK);
        if (result == IDCANCEL)
            return step.Click(IDC_SMS_CANCEL);
        return step.Do([result](HWND h) { ::EndDialog(h, result); });
    }

    // What the dialog on screen was given (SeenDialog).
    static DialogCall Seen(HWND h) { return SeenDialog(h); }

    // The eight fields of an exchange, in the order every exchange sends them.
    static std::vector<hostsim::FieldValue> Fields(const std::string& itemCode, const std::string& f393,
                                                   const std::string& page, const std::string& list,
                                                   const std::string& screenMode,
                                                   const std::string& paramText, const std::string& token) {
        return {Text(FIELD_ITEM_CODE, itemCode),   Text(FIELD_393, f393),
                Text(FIELD_125, "\xFF"),           Text(FIELD_PAGE_ID, page),
                Text(FIELD_CHECK_LIST, list),      Text(FIELD_SCREEN_MODE, screenMode),
                Text(FIELD_PARAM_TEXT, paramText), Text(FIELD_FLOW_TOKEN, token)};
    }

    std::vector<DialogCall> m_dialogs;
};

} // namespace sdxtest
