// The suitability check on the simulated host: the module linked into the test program and
// attached, a scripted server for request 198, the check run as a caller runs it, and the
// dialog hooks answering for the consent and SMS dialogs.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "orvanta/compliance/sdx_check.h"
#include "orvanta/compliance/sdx_dialog_bridge.h"
#include "orvanta/frame/orvanta_app.h"

#include "host/protocol.h"
#include "mfc/afxwin.h"
#include "mfc/module_state.h"
#include "win/debug_output.h"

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

// What a consent or SMS dialog was given, as the hook saw it.
struct DialogCall {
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

class SdxFixture : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_TRUE(OrvantaModuleLoad());
        UseAddin(TheApp().m_pAddin);
        debugsink::Clear();
    }
    void TearDown() override {
        SetSdxDialogHooks({});
        HostFixture::TearDown();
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

    // The consent dialog presses button `pressed` (-1: closed without a button) with IDOK (or result).
    void PressConsent(int pressed, INT_PTR result = IDOK) {
        SdxDialogHooks hooks;
        hooks.consent = [this, pressed, result](const SdxDialogRequest& request, int* pnPressed) {
            m_dialogs.push_back(Seen(request));
            *pnPressed = pressed;
            return result;
        };
        hooks.sms = [this](const SdxDialogRequest& request) {
            ADD_FAILURE() << "the SMS dialog opened";
            m_dialogs.push_back(Seen(request));
            return static_cast<INT_PTR>(IDCANCEL);
        };
        SetSdxDialogHooks(std::move(hooks));
    }
    // The SMS dialog ends with result.
    void AnswerSms(INT_PTR result) {
        SdxDialogHooks hooks;
        hooks.sms = [this, result](const SdxDialogRequest& request) {
            m_dialogs.push_back(Seen(request));
            return result;
        };
        hooks.consent = [this](const SdxDialogRequest& request, int*) {
            ADD_FAILURE() << "the consent dialog opened";
            m_dialogs.push_back(Seen(request));
            return static_cast<INT_PTR>(IDCANCEL);
        };
        SetSdxDialogHooks(std::move(hooks));
    }
    // Neither dialog may open.
    void NoDialogs() {
        SdxDialogHooks hooks;
        hooks.sms = [](const SdxDialogRequest&) {
            ADD_FAILURE() << "the SMS dialog opened";
            return static_cast<INT_PTR>(IDCANCEL);
        };
        hooks.consent = [](const SdxDialogRequest&, int*) {
            ADD_FAILURE() << "the consent dialog opened";
            return static_cast<INT_PTR>(IDCANCEL);
        };
        SetSdxDialogHooks(std::move(hooks));
    }

    static DialogCall Seen(const SdxDialogRequest& request) {
        DialogCall call;
        call.owner = request.pOwner;
        call.parent = request.pParent ? request.pParent->GetSafeHwnd() : nullptr;
        call.answer = request.pAnswer ? request.pAnswer->Get() : nullptr;
        call.itemCode = request.strItemCode.GetString();
        call.pageId = request.strPageId.GetString();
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
