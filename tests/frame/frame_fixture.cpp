/*
 * Supplies a recording dialog screen and the fixture that loads the module and puts that screen
 * behind one feature class. SetUp registers the dialog template and then the factory, so an entry
 * of the class opened through the host creates a CTestScreen over that template. The message map
 * leads the host's messages to handlers that append to the screen's public members, which the
 * tests read afterwards. A counter shared by the constructor and the destructor tells how many
 * screens are alive.
 */
#include "frame/frame_fixture.h"

#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/string_resources.h"

#include "host/messages.h"
#include "win/debug_output.h"
#include "win/dlgtemplate.h"

namespace frametest {

namespace {

int g_liveScreens = 0;

const DLGITEMDEF kTestItems[] = {
    EditText(kEditId, 10, 10, 80, 14),
    EditText(kSecondEditId, 10, 30, 80, 14),
    PushButton(kTradeButtonId, "下单", 10, 50, 50, 14),
    PushButton(kCancelButtonId, "取消", 70, 50, 50, 14),
};

const DLGTEMPLATEDEF kTestTemplate = {
    kTestDialogId,
    WS_CHILD | DS_CONTROL,
    0,
    0,
    0,
    300,
    200,
    "",
    nullptr,
    0,
    kTestItems,
    static_cast<UINT>(sizeof(kTestItems) / sizeof(kTestItems[0])),
};

} // namespace

BEGIN_MESSAGE_MAP(CTestScreen, CFeatureDlg)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CTestScreen::OnFeatureActivate)
ON_MESSAGE(WM_JOB_ANSWER, &CTestScreen::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_REFRESH, &CTestScreen::OnHostMsgIgnored)
ON_MESSAGE(WM_MOUSEMOVE, &CTestScreen::OnDefaultPassThrough)
ON_BN_CLICKED(kCancelButtonId, &CTestScreen::OnCloseButton)
ON_EN_SETFOCUS(kEditId, &CTestScreen::OnEditSetFocus)
END_MESSAGE_MAP()

CTestScreen::CTestScreen() {
    ++g_liveScreens;
}

CTestScreen::~CTestScreen() {
    --g_liveScreens;
}

int CTestScreen::Live() {
    return g_liveScreens;
}

void CTestScreen::EnableControls(BOOL bEnable) {
    enableCalls.push_back(bEnable);
    EnableTradeButton(bEnable);
}

LRESULT CTestScreen::OnFeatureActivate(WPARAM wParam, LPARAM lParam) {
    activations.emplace_back(wParam, lParam);
    return 0;
}

LRESULT CTestScreen::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    if (answerHandler) {
        // A test's own handler replaces the default reading altogether: lastAnswer, lastFuncNo,
        // lastTag and rows keep their old values.
        return answerHandler(*this, wParam, lParam);
    }
    CFeatureAnswer answer;
    lastAnswer = ReadFeatureAnswer(this, wParam, lParam, answer, answerTexts);
    lastFuncNo = answer.FuncNo();
    lastTag = answer.Tag();
    // Rows are read from an accepted answer only, and they add up over several answers because
    // nothing here clears them.
    if (lastAnswer == ANSWER_ACCEPTED) {
        ForEachAnswerRow(answer.Job(), [this](IKxJob* job, int) {
            rows.push_back(GetAnswerField(job, 417));
            return true;
        });
    }
    return lastAnswer;
}

LRESULT CTestScreen::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // Recorded before the base class sees the command, so a test can tell its arrival here
        // from the OnOK or OnCancel call it may lead to.
        commands.push_back(LOWORD(wParam));
    }
    return CFeatureDlg::WindowProc(message, wParam, lParam);
}

void ModuleFixture::SetUp() {
    orvtest::HostFixture::SetUp();
    ASSERT_TRUE(OrvantaModuleLoad());
    ASSERT_TRUE(RegisterDialogTemplate(GetModuleResourceInstance(), &kTestTemplate));
    SetFeatureFactory(kTestClass, &CreateFeatureObject<CTestScreen>, sizeof(CTestScreen));
    // Cleared after the load and the registrations, so that Trace() starts with what the test
    // itself causes.
    debugsink::Clear();
    UseAddin(TheApp().m_pAddin);
}

CTestScreen* ModuleFixture::Screen(IFeature* feature) {
    // The cast gives nullptr when the feature's dialog is of another class than the test's screen.
    return dynamic_cast<CTestScreen*>(CFeatureDlg::FromFeature(feature));
}

IFeatureEntry* ModuleFixture::Entry(const char* featureId) {
    return Host().FindEntry(featureId);
}

std::string ModuleFixture::Trace() {
    return debugsink::Text();
}

} // namespace frametest
