/*
 * Sets up and drives a simulated host for tests, with a private home directory for each test.
 * Profile values are written first and then read by a configuration load. Answers reach a test in
 * two ways: as a job it waits on, or as a window message whose wParam leads back to the job. Jobs
 * are reference counted, so each helper here gives up its own reference or hands it to the caller.
 */
#include "trading_fixture.h"

#include "host/messages.h"

#include "orvanta/frame/config/config_loader.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/support_init.h"

#include "hostsim/user.h"
#include "win/clock.h"

#include <filesystem>
#include <fstream>

namespace orvtest {

namespace {

CStringTable& Table() {
    static CStringTable table;
    return table;
}

// Answers nothing: the loader's own requests are not what these tests look at.
class QuietSink final : public IJobSink {
public:
    void OnJobAnswer(LPARAM, int, IKxJob*) override {}
};
// At namespace scope, so the address given to the loader stays valid after LoadConfig returns.
QuietSink g_sink;

} // namespace

void TradingFixture::SetUp() {
    HostFixture::SetUp();
    SupportLibraryInit();
    SetCurrentStringTable(&Table(), GetModuleResourceInstance(), "noname", STRING_TABLE_CAPACITY);
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                (std::string("orv_trading_") + info->test_suite_name() + "_" + info->name());
    // Clears what a run that ended before TearDown left behind, so the test starts with an empty
    // directory.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The trailing slash matters because HomeFile appends the bare file name to this string.
    m_home = dir.string() + "/";
    Settings().homeDir = m_home;
}

void TradingFixture::TearDown() {
    // The host goes down first, while the string table and the home directory still exist.
    HostFixture::TearDown();
    SetCurrentStringTable(nullptr, nullptr, "noname", STRING_TABLE_CAPACITY);
    SupportLibraryShutdown();
    std::error_code ec;
    // The error_code overload reports a failed delete through ec instead of throwing out of
    // TearDown.
    std::filesystem::remove_all(m_home, ec);
}

void TradingFixture::Variant(int firmVariant) {
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient)
                    .SetValue("LoginInfo", "QSID", std::to_string(firmVariant).c_str()));
}

void TradingFixture::Key(const std::string& section, const std::string& key, const std::string& gbkValue) {
    // Section "A" with key "B" is written under "Configs/A/B". A failed ASSERT leaves only this
    // helper; the test body goes on.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient)
                    .SetValue("Configs/" + section + "/" + key, "Val", gbkValue.c_str()));
}

void TradingFixture::LoadConfig() {
    LoadConfiguration(&Host(), &g_sink, &m_style);
    Pump();
}

IKxJob* TradingFixture::MakeAnswer(int func, const std::vector<hostsim::Row>& rows, int errorKind) {
    hostsim::Reply reply =
        errorKind ? hostsim::ErrorReply(errorKind, -1, "refused") : hostsim::RowsReply(rows);
    // The reply must be registered before Send, so the server has it when func arrives.
    Server().Once(func, reply);
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->Reset(0);
    job->SetFuncNo(func);
    job->Send(nullptr, 0, 0, 0);
    // EXPECT rather than ASSERT: after a failed wait the client is still released and the job
    // still returned.
    EXPECT_EQ(job->Wait(10000, 1), 0);
    client->Release();
    return job;
}

void TradingFixture::PutNamed(const std::string& name, int func, const std::vector<hostsim::Row>& rows) {
    IKxJob* job = MakeAnswer(func, rows);
    Host().PutCachedAnswer(name.c_str(), job, 0);
    job->Release();
}

// Numbers start at 0: n = 3 calls fn(0), fn(1), fn(2).
std::vector<hostsim::Row> TradingFixture::Rows(int n, const std::function<hostsim::Row(int)>& fn) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        rows.push_back(fn(k));
    return rows;
}

HWND TradingFixture::AnswerScreen(std::function<void(WPARAM, LPARAM, IKxJob*)> fn) {
    m_addin = std::make_unique<TestAddin>();
    TestEntry& e = m_addin->AddView("t.order");
    // fn is captured by copy because the handler runs after this call has returned; m_addin keeps
    // the add-in alive for the same reason.
    e.SetScreenHandler([this, fn](TestFeature&, UINT msg, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (msg != WM_JOB_ANSWER)
            return std::nullopt;
        IKxJob* job = Host().GetAnswerJob(w);
        fn(w, l, job);
        // Released once fn returns, so fn must not keep the bare pointer.
        if (job)
            job->Release();
        return 0;
    });
    UseAddin(m_addin.get());
    IFeature* screen = Open("t.order");
    return screen ? screen->GetHwnd() : nullptr;
}

void TradingFixture::SendTo(HWND window, int func, int tag, int key) {
    IKxClient* client = Host().GetClient();
    ASSERT_NE(client, nullptr);
    IKxJob* job = client->CreateJob(0, 0);
    job->Reset(0);
    job->SetFuncNo(func);
    job->Send(window, WM_JOB_ANSWER, tag, key);
    job->Release();
    client->Release();
}

void TradingFixture::Clock(int year, int month, int day, int hour, int minute, int second) {
    vclock::Set(year, month, day, hour, minute, second);
}

void TradingFixture::Op39(int seconds) {
    ASSERT_NE(Host().CurrentUser(), nullptr);
    Host().CurrentUser()->SetOp39(seconds);
}

void TradingFixture::HomeFile(const std::string& name, const std::string& bytes) {
    // Binary mode keeps "\n" and GBK bytes unchanged; an existing file is overwritten.
    std::ofstream out(m_home + name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> TradingFixture::ComboItems(HWND combo) {
    std::vector<std::string> out;
    const int n = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        const int len = static_cast<int>(::SendMessageA(combo, CB_GETLBTEXTLEN, i, 0));
        // A length of 3 gives 4 bytes, one for the terminator; CB_ERR (-1) counts as 0 and gives
        // 1.
        std::string text(static_cast<size_t>(len > 0 ? len : 0) + 1, '\0');
        ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        // Cuts at the first null, since the reported length may exceed the text.
        text.resize(std::char_traits<char>::length(text.c_str()));
        out.push_back(text);
    }
    return out;
}

void TradingFixture::ReportRows(const std::string& text, WPARAM wParam) {
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, wParam, reinterpret_cast<LPARAM>(text.c_str()));
    Pump();
}

std::vector<hostsim::ListCommand> TradingFixture::ListCommandsOf(int listId, UINT message) {
    std::vector<hostsim::ListCommand> out;
    // An unknown listId gives an empty vector, just like a list that never got the message.
    if (hostsim::ListControl* list = List(listId)) {
        for (const hostsim::ListCommand& c : list->Commands()) {
            if (c.message == message)
                out.push_back(c);
        }
    }
    return out;
}

} // namespace orvtest
