#include "compliance/gate_fixture.h"

#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/frame/default.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/support/string_table.h"

#include "win/debug_output.h"
#include "win/dlgtemplate.h"
#include "win/window.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace gatetest {

namespace {

constexpr UINT kScreenDialogId = 6002;

// The classes whose screens come later; the gate tests open the stand-in in their place.
const char* const kStandInClasses[] = {"CCX_JJZNDT", "CJJZNDTEX", "CDlg_JJZNDTZX", "CDZHT",
                                       "CDZHTEX",    "CWT_JJSH",  "CJJWT_JJZH"};

const DLGITEMDEF kScreenItems[] = {
    PushButton(6100, "确定", 10, 10, 50, 14),
};

const DLGTEMPLATEDEF kScreenTemplate = {
    kScreenDialogId,
    WS_CHILD | DS_CONTROL,
    0,
    0,
    0,
    300,
    200,
    "",
    nullptr,
    0,
    kScreenItems,
    static_cast<UINT>(sizeof(kScreenItems) / sizeof(kScreenItems[0])),
};

// One class serves for several feature classes, since it needs nothing from the real screens
// beyond being creatable.
class CGateStandInScreen : public CFeatureDlg {
public:
    BOOL CreateView(HWND hParent, UINT) override { return CFeatureDlg::CreateView(hParent, kScreenDialogId); }
};

} // namespace

void GateFixture::SetUp() {
    orvtest::HostFixture::SetUp();
    ASSERT_TRUE(OrvantaModuleLoad());
    ASSERT_TRUE(RegisterDialogTemplate(GetModuleResourceInstance(), &kScreenTemplate));
    SetStringResolver([](int id) { return std::string(GetString(nullptr, static_cast<UINT>(id))); });
    RegisterDefaultScreen();
    // These registrations must come before a test opens an entry of one of the classes.
    for (const char* pszClass : kStandInClasses)
        SetFeatureFactory(pszClass, &CreateFeatureObject<CGateStandInScreen>, sizeof(CGateStandInScreen));
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/orvgateXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    // The trailing slash matters: WriteHomeFile appends the file name directly to m_home.
    m_home = std::string(pattern) + "/";
    Settings().homeDir = m_home;
    // The settings the gate reads, as a fresh module has them.
    g_DTFXJC = g_JJCP = g_buse = 0;
    g_DZHTFXCHECK = g_DZHTWEB = 0;
    g_FirmVariant = 0;
    // A terminator in the first position is enough to make each of these buffers an empty string.
    // They are globals that outlive the fixture, so values left by an earlier test are wiped here.
    g_PLDTURL[0] = g_DZHTLINK[0] = g_TitleWord[0] = '\0';
    g_RiskExplainPending = g_RiskExplainShow = g_TZFXCPInProgress = 0;
    g_NOQUERYJJKH = g_PLJJKH = g_RGSGCPTIP = g_UrgentXML = 0;
    g_JJCPTipInfo[0] = g_JJCPYJGQ[0] = g_JJCPJJGQ[0] = g_url[0] = g_fxcsurl[0] = g_CYBCPURL[0] = '\0';
    debugsink::Clear();
    UseAddin(TheApp().m_pAddin);
}

void GateFixture::TearDown() {
    orvtest::HostFixture::TearDown();
    std::error_code ec;
    // The folder goes after the host is torn down. The error_code overload reports a failed delete
    // through ec instead of throwing, so leftovers do not fail the test.
    std::filesystem::remove_all(m_home, ec);
}

void GateFixture::WriteHomeFile(const std::string& name, const std::string& bytes) {
    // Binary mode writes the bytes as given, with no newline translation; an existing file of that
    // name is replaced.
    std::ofstream out(m_home + name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool GateFixture::Opens(const std::string& featureId) {
    int result = 0;
    IFeature* screen = Host().OpenEntry(featureId, &result);
    // Queued messages are handled before the answer is returned, so follow-up work has had its
    // turn when the test goes on. The code in result is dropped; only the screen pointer decides.
    Pump();
    return screen != nullptr;
}

namespace {

// The least an entry needs to be put to the check: an id as its name and the checked type. It has
// no feature class, and Create makes nothing.
class CNamedEntry : public IFeatureEntry {
public:
    explicit CNamedEntry(std::string id) : m_id(std::move(id)) {}
    int GetType() override { return GATE_CHECKED_ENTRY_TYPE; }
    int GetLevel() override { return 2; }
    // The pointer refers to m_id's own storage, so it is valid only while the entry lives.
    LPCSTR GetName() override { return m_id.c_str(); }
    LPCSTR GetCaption() override { return ""; }
    const FEATURE_CLASS* GetClass() override { return nullptr; }
    int Create(HWND, IFeature*, IFeature**) override { return 0; }

private:
    std::string m_id;
};

} // namespace

int GateFixture::Gate(const std::string& featureId) {
    // The entry is local and lasts through Pump, but not beyond this call.
    CNamedEntry entry(featureId);
    const int result = Module().BeforeCreateFeature(&entry, Host().ViewWindow(), nullptr, nullptr, nullptr);
    Pump();
    return result;
}

std::vector<std::string> GateFixture::OpenedFeatures() {
    std::vector<std::string> out;
    // Each record becomes id, slash and flag, so "fund.X" opened with flag 1 reads "fund.X/1".
    for (const hostsim::OpenedFeature& f : Records().opened)
        out.push_back(f.id + "/" + std::to_string(f.flag));
    return out;
}

void GateFixture::SetFundFlags(int have, int state, int completed, int customerType) {
    hostsim::ProfileStore& store = Profile(hostsim::ProfileKind::kUser);
    // The prefix must match the one in Stored. After SetFundFlags(1, 2, 0, 1),
    // Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag") gives "2" and the same element's "KHTYPE"
    // gives "1".
    const std::string element = "12345678_JJCPCheckRiskFlag";
    store.SetValue(element, "HaveJJCPCheckRiskFlag", std::to_string(have).c_str());
    store.SetValue(element, "JJCPCheckRiskFlag", std::to_string(state).c_str());
    store.SetValue(element, "HaveJJCP", std::to_string(completed).c_str());
    store.SetValue(element, "KHTYPE", std::to_string(customerType).c_str());
}

std::string GateFixture::Stored(const std::string& kind, const char* key) {
    const char* v = Profile(hostsim::ProfileKind::kUser).GetValue("12345678_" + kind, key);
    // The marker lets a test tell a null from the store apart from a stored empty string.
    return v ? v : "<none>";
}

std::vector<std::string> GateFixture::TitleCalls() {
    std::vector<std::string> out;
    // Arguments "5" and "abc" give "5,abc", a lone "5" gives "5," and a call without arguments
    // gives an empty string.
    for (const hostsim::NumberedCall& c : Records().Calls("Op116"))
        out.push_back(c.args.empty() ? std::string()
                                     : c.args[0] + "," + (c.args.size() > 1 ? c.args[1] : ""));
    return out;
}

void GateFixture::StandInFor(const char* screenClass) {
    SetFeatureFactory(screenClass, &CreateFeatureObject<CGateStandInScreen>, sizeof(CGateStandInScreen));
}

std::string GateFixture::Trace() {
    return debugsink::Text();
}

void GateFixture::AnswerNotice(int button) {
    // This only queues the script, so call it before the step that raises the notice. The details
    // are read ahead of the click, while the dialog is still open, and a later notice answered
    // this way overwrites them.
    Dialogs()
        .On(IDD_NOTICE)
        .Do([this](HWND hDlg) {
            char title[256] = {};
            ::GetWindowTextA(hDlg, title, sizeof title);
            m_noticeTitle = title;
            m_noticeText = TextOf(IDC_NOTICE_TEXT).c_str();
            CNoticeDlg* dlg = dynamic_cast<CNoticeDlg*>(CWnd::FromHandle(hDlg));
            // The style is 0 when the window is not backed by a CNoticeDlg object.
            m_noticeStyle = dlg ? dlg->m_nStyle : 0;
        })
        .Click(button);
}

} // namespace gatetest
