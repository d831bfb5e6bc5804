// Tag 6, the stock status at login: the record, the assessment-status file of firm variant 14,
// the time window of firm variant 18, and the reminders of every other firm.
#include "compliance/own_answers_fixture.h"

#include "orvanta/resources/strings_compliance.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace owntest;
using orvtest::Cancel;
using orvtest::Ok;

namespace {

class OwnStockAnswer : public OwnAnswersFixture {
protected:
    void TearDown() override {
        OwnAnswersFixture::TearDown();
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir);
    }
    // A data folder of its own, with or without "info_cache".
    void UseDataDir(bool withCache) {
        m_dir = std::filesystem::temp_directory_path() /
                ("own_stock_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        if (withCache)
            std::filesystem::create_directories(m_dir / "info_cache");
        Settings().dataDir = m_dir.string() + "/";
    }
    std::string InfoData() {
        std::ifstream in(m_dir / "info_cache" / "InfoData.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Stock(const char* state, const std::vector<std::pair<int, std::string>>& more = {}) {
        Row row{{FIELD_RESULT_CODE, state}};
        for (const auto& f : more)
            row.Set(f.first, f.second);
        Status(OWN_TAG_STOCK_STATUS, row, {{FIELD_KIND, "6"}});
    }

    std::filesystem::path m_dir;
};

// The have-key first, then the state, then the cleared completion mark, as the other modules of
// the terminal read them.
TEST_F(OwnStockAnswer, StoresTheStatusInItsOrder) {
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kUser)
                    .SetValue(std::string(kUser) + "_GPCPCheckRiskFlag", "HaveGPCP", "1"));
    Profile(hostsim::ProfileKind::kUser).TakeWrites();
    Stock("2");
    std::vector<std::string> writes;
    for (const hostsim::ProfileWrite& w : Profile(hostsim::ProfileKind::kUser).TakeWrites())
        if (w.op == "SetAttribute")
            writes.push_back(w.name + "=" + w.value);
    EXPECT_EQ((std::vector<std::string>{"HaveGPCPCheckRiskFlag=1", "GPCheckRiskFlag=2", "HaveGPCP=0"}),
              writes);
    EXPECT_TRUE(Boxes().empty());
}

// Firm variant 14: exactly 12 bytes, three little-endian int32 (state, field 181, the number at
// the start of field 149), written also when GPCP is 0 (then nothing is shown). A text without a
// leading number gives 0; a negative state stays negative.
TEST_F(OwnStockAnswer, AssessmentStatusFile) {
    g_FirmVariant = 14;
    UseDataDir(true);
    Stock("3", {{FIELD_RISK_LEVEL_CODE, "258"}, {FIELD_TEXT, "70000分 积极型"}});
    EXPECT_EQ(std::string("\x03\x00\x00\x00\x02\x01\x00\x00\x70\x11\x01\x00", 12), InfoData());
    Stock("-2", {{FIELD_RISK_LEVEL_CODE, "5"}, {FIELD_TEXT, "积极型"}});
    EXPECT_EQ(std::string("\xFE\xFF\xFF\xFF\x05\x00\x00\x00\x00\x00\x00\x00", 12), InfoData());
    EXPECT_TRUE(Boxes().empty());
    // With the stock assessment configured, the reminder follows the file.
    g_GPCP = 1;
    ExpectString(IDS_OWN_STOCK_NOT_ASSESSED, Cancel());
    Stock("0");
    EXPECT_EQ(std::string(12, '\0'), InfoData());
}

// Without the folder "info_cache" nothing is written and nothing is said; other firms write no
// file at all.
TEST_F(OwnStockAnswer, NoFolderNoFile) {
    g_FirmVariant = 14;
    UseDataDir(false);
    Stock("3", {{FIELD_RISK_LEVEL_CODE, "1"}});
    EXPECT_FALSE(std::filesystem::exists(m_dir / "info_cache"));
    EXPECT_EQ("3", Stored("GPCPCheckRiskFlag", "GPCheckRiskFlag"));
    g_FirmVariant = 0;
    UseDataDir(true);
    Stock("3");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "info_cache" / "InfoData.dat"));
    EXPECT_TRUE(Boxes().empty());
}

// Firm variant 18, window "0830" to "1530", user offset 0: at 10:00 the box offers OK and Cancel
// and only OK opens "CP_TZFXCP"; at 16:00 the box only informs and "CP_TZFXCP" opens after it.
// The day of the week changes only the workday flag; the user's offset moves the time of day.
TEST_F(OwnStockAnswer, Variant18TimeWindow) {
    g_FirmVariant = 18;
    g_GPCP = 1;
    OWN_SET_TEXT(g_GPCPTipInfo, "请完成股票风险测评");
    struct Case {
        const char* date;
        const char* time;
        int offset;
        const char* state;
        UINT flags;
        hostsim::BoxAnswer answer;
        bool opens;
        DWORD workday;
    };
    const Case cases[] = {
        {"2026-01-07", "10:00", 0, "0", 0x41, Ok(), true, 1},
        {"2026-01-07", "10:00", 0, "3", 0x41, Cancel(), false, 1},
        {"2026-01-07", "16:00", 0, "0", 0x40, Ok(), true, 1},
        {"2026-01-10", "10:00", 0, "0", 0x41, Cancel(), false, 0}, // Saturday
        {"2026-01-11", "16:00", 0, "3", 0x40, Ok(), true, 0},      // Sunday
        {"2026-01-07", "16:00", -3 * 3600, "0", 0x41, Cancel(), false, 1},
        {"2026-01-07", "08:30", 0, "0", 0x40, Ok(), true, 1}, // the bounds are outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time + " " + c.state);
        SetClock(c.date, c.time);
        Host().CurrentUser()->SetOp39(c.offset);
        Addin().m_dwWorkday = 7;
        Records().opened.clear();
        ExpectBox("请完成股票风险测评", c.answer);
        Stock(c.state);
        EXPECT_EQ(c.flags, Boxes().back().flags);
        EXPECT_EQ(c.opens ? std::vector<std::string>{"CP_TZFXCP/0"} : std::vector<std::string>{}, Opened());
        EXPECT_EQ(c.workday, Addin().m_dwWorkday);
    }
    // Another state: the common rule (nothing for 1).
    Stock("1");
    EXPECT_EQ(7u, Boxes().size());
}

// Every other firm: state 0 reminds (GPCPTipInfo, else 12020) with the reminder box flag set while
// the box is open; OK or Cancel clear it, OK opens "CP_TZFXCP", Cancel in firm variant 45 adds a
// word; state 3 shows 12022. GPCP 0 shows nothing.
TEST_F(OwnStockAnswer, Reminders) {
    struct Case {
        LONG variant;
        LONG gpcp;
        const char* tip;
        const char* state;
        UINT textId; // 0 with a tip: the tip; 0 without: no box
        hostsim::BoxAnswer answer;
        bool opens;
        UINT afterCancel;
    };
    const Case cases[] = {
        {0, 1, "", "0", IDS_OWN_STOCK_NOT_ASSESSED, Ok(), true, 0},
        {0, 1, "请尽快测评", "0", 0, Cancel(), false, 0},
        {45, 1, "", "0", IDS_OWN_STOCK_NOT_ASSESSED, Cancel(), false, IDS_OWN_STOCK_LATER_VARIANT45},
        {45, 1, "", "0", IDS_OWN_STOCK_NOT_ASSESSED, Ok(), true, 0},
        {0, 1, "请尽快测评", "3", IDS_OWN_STOCK_EXPIRED, Ok(), true, 0},
        {45, 1, "", "3", IDS_OWN_STOCK_EXPIRED, Cancel(), false, 0},
        {0, 1, "", "1", 0, Ok(), false, 0},
        {0, 0, "", "0", 0, Ok(), false, 0},
        {0, 0, "", "3", 0, Ok(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " " + c.state + " " + c.tip);
        g_FirmVariant = c.variant;
        g_GPCP = c.gpcp;
        OWN_SET_TEXT(g_GPCPTipInfo, c.tip);
        Records().opened.clear();
        const size_t boxes = Boxes().size();
        const bool box = c.textId != 0 || c.tip[0] != '\0';
        const bool shows = box && c.gpcp != 0 && std::string(c.state) != "1";
        if (shows) {
            hostsim::BoxExpectation e;
            e.text = c.textId ? GetString(nullptr, c.textId) : c.tip;
            e.answer = c.answer;
            if (std::string(c.state) == "0")
                e.whileOpen = [this] { EXPECT_EQ(1u, Addin().m_dwReminderBox); };
            Expect(e);
        }
        if (c.afterCancel)
            ExpectString(c.afterCancel, Ok());
        Stock(c.state);
        EXPECT_EQ(boxes + (shows ? 1 : 0) + (c.afterCancel ? 1 : 0), Boxes().size());
        if (shows) {
            EXPECT_EQ(0x41u, Boxes()[boxes].flags);
        }
        EXPECT_EQ(0u, Addin().m_dwReminderBox);
        EXPECT_EQ(c.opens ? std::vector<std::string>{"CP_TZFXCP/0"} : std::vector<std::string>{}, Opened());
    }
}

} // namespace
