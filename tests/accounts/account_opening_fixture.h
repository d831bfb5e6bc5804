// The account-opening screen on the simulated host: the module loaded as the terminal loads it,
// the firm variant and configuration keys of each test, answers built from field lists, and
// readers of the screen's choice lists.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "host/messages.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/types.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace accounttest {

// Items of the screen.
constexpr int kName = 6090;
constexpr int kNameShown = 6230;
constexpr int kCustomerLabel = 6203;
constexpr int kCertType = 6106;
constexpr int kCertLabel = 6087;
constexpr int kCertNo = 6206;
constexpr int kCertShown = 6229;
constexpr int kCompany = 6209;
constexpr int kCompanyLabel = 6208;
constexpr int kHolder = 6112;
constexpr int kStatement = 6114;
constexpr int kSex = 6116;
constexpr int kOpenFlag = 6118;
constexpr int kAccount = 6092;
constexpr int kAccountLabel = 6195;
constexpr int kEmail = 6093;
constexpr int kAddress = 6215;
constexpr int kMobile = 6096;
constexpr int kPostcode = 6218;
constexpr int kPhone = 6220;
constexpr int kWorkPhone = 6100;
constexpr int kHomePhone = 6102;
constexpr int kFax = 6104;
constexpr int kOccupation = 6120;
constexpr int kEducation = 6122;
constexpr int kIncome = 6108;
constexpr int kDividend = 6077;
constexpr int kDividendLabel = 6228;
constexpr int kNature = 6126;
constexpr int kOpen = 6124;
constexpr int kNotice = 6245;
constexpr int kNoticeGroup = 6246;

// A field list: one answer row.
typedef std::vector<std::pair<int, std::string>> Fields;

// What a choice list holds and shows.
struct ListState {
    std::vector<std::string> texts; // GBK
    std::vector<long> data;
    int selected = -1;
    bool enabled = false;
    bool shown = false;
};

class AccountOpeningTest : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        // The risk status the configuration asks for when it loads.
        Answer(140, {{{1223, "1"}}});
    }

    // ---- Before Load ----
    void Variant(int firmVariant) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient)
                        .SetValue("LoginInfo", "QSID", std::to_string(firmVariant).c_str()));
    }
    // Configs/SECTION/KEY of the client profile.
    void ConfigKey(const std::string& section, const std::string& key, const std::string& value) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient)
                        .SetValue("Configs/" + section + "/" + key, "Val", value.c_str()));
    }
    void Load() { LoadSettings(); }

    // Firm variant, configuration load and the screen of featureId, answered or not.
    IFeature* OpenScreen(int firmVariant = 0, const std::string& featureId = "fund.JJKH") {
        Variant(firmVariant);
        Load();
        // Firm variant 40's gate shows the investor-rights notice before a first fund account;
        // the screen's own tests open it for an investor who has one.
        if (firmVariant == 40)
            PutNamedAnswer("JJZHCX", 2126, {{{426, "000088"}}});
        return Open(featureId);
    }

    // ---- Answers ----
    static std::vector<hostsim::Row> Rows(std::initializer_list<Fields> rows) {
        std::vector<hostsim::Row> out;
        for (const Fields& fields : rows) {
            hostsim::Row row;
            for (const auto& f : fields) {
                row.Set(f.first, f.second);
            }
            out.push_back(row);
        }
        return out;
    }
    // Every request of func is answered with these rows.
    void Answer(int func, std::initializer_list<Fields> rows) {
        Server().On(func, hostsim::RowsReply(Rows(rows)));
    }
    // The companies and the registered data as the server has them.
    void AnswerCompanies() {
        Answer(2124, {{{426, "000088"}, {401, "远帆基金"}, {411, "1"}},
                      {{426, "000099"}, {401, "青岚基金"}, {411, "1"}}});
    }
    // The registered data without a document number: the customer types the name and the number.
    void AnswerRegisteredData() {
        Answer(2118, {{{950, "示例路1号"}, {454, ""}, {452, "0"}, {455, "13800006688"}}});
    }
    // A named answer the host keeps, as another screen stored it.
    void PutNamedAnswer(const std::string& name, int func, std::initializer_list<Fields> rows) {
        Server().Once(func, hostsim::RowsReply(Rows(rows)));
        IKxClient* client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFuncNo(func);
        job->Send(nullptr, 0, 0, 0);
        EXPECT_EQ(job->Wait(10000, 1), 0);
        Host().PutCachedAnswer(name.c_str(), job, 0);
        job->Release();
        client->Release();
    }

    // The registered data with every field the reading gives (17), as the demo has it.
    static Fields FullRegisteredData() {
        return {{950, "示例路1号"},
                {454, " 310101199001011234 "},
                {452, "1"},
                {129, "zm@demo.example.com"},
                {455, "13800006688"},
                {953, "200120"},
                {128, "021-55550101"},
                {467, "1"},
                {458, "2"},
                {457, "021-55550109"},
                {469, "R469"},
                {456, "021-55550102"},
                {459, "120000"},
                {952, "1"},
                {463, "021-55550103"},
                {465, "3"},
                {450, "0"}};
    }
    // The fields with these changed (an ID not among them is added at the end).
    static Fields Changed(Fields fields, std::initializer_list<std::pair<int, std::string>> changes) {
        for (const auto& change : changes) {
            bool found = false;
            for (auto& f : fields) {
                if (f.first == change.first) {
                    f.second = change.second;
                    found = true;
                }
            }
            if (!found) {
                fields.push_back(change);
            }
        }
        return fields;
    }
    // The client profile's shareholder codes (code, market), before the firm variant is set.
    void HolderCodes(std::initializer_list<std::pair<std::string, std::string>> codes) {
        std::string xml = "<ROOT><Summary UID=\"12345678\" Name=\"ZMY\"/><Gddms><Values>";
        for (const auto& c : codes) {
            xml += "<Value F123=\"" + c.first + "\" F125=\"" + c.second + "\"/>";
        }
        xml += "</Values></Gddms></ROOT>";
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).LoadUtf8(xml).ok());
    }
    // The openings sent (2118 with 113 "1").
    std::vector<hostsim::Request> Openings() {
        std::vector<hostsim::Request> out;
        for (const hostsim::Request& r : Requests(2118)) {
            if (r.Get(113) == "1") {
                out.push_back(r);
            }
        }
        return out;
    }

    // ---- The screen ----
    ListState ListOf(int id) {
        ListState state;
        HWND h = Item(id);
        if (!h) {
            ADD_FAILURE() << "no list " << id;
            return state;
        }
        const int n = static_cast<int>(::SendMessageA(h, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char text[256] = {};
            ::SendMessageA(h, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            state.texts.push_back(text);
            state.data.push_back(
                static_cast<long>(::SendMessageA(h, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
        }
        state.selected = static_cast<int>(::SendMessageA(h, CB_GETCURSEL, 0, 0));
        state.enabled = IsEnabled(id);
        state.shown = IsShown(id);
        return state;
    }
    // The user pastes text over the whole of an edit's text.
    void Paste(int id, const std::string& gbk) {
        HWND h = Item(id);
        ASSERT_NE(h, nullptr);
        ::SetFocus(h);
        ::SendMessageA(h, EM_SETSEL, 0, -1);
        ::SendMessageA(h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(gbk.c_str()));
        Pump();
    }
    // The caret's position in an edit.
    int Caret(int id) {
        DWORD start = 0, end = 0;
        ::SendMessageA(Item(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return static_cast<int>(end);
    }
    int FocusId() {
        HWND h = ::GetFocus();
        return h ? ::GetDlgCtrlID(h) : 0;
    }
};

} // namespace accounttest
