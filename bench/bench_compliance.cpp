// Google Benchmark cases of the compliance subsystem, each block on the simulated host.
#include "hostsim/sim_host.h"
#include "orvanta/support/support_init.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

// ---- The suitability check: GetSdxControlMode ------------------------------------------------
#include "orvanta/compliance/sdx_check.h"

namespace {

// The control mode read from a TOTAL_SDX section of 99 entries whose last one names the feature:
// the whole section is walked on every call, as the gate and the order screens call it.
void BM_SdxControlModeLastOf99(benchmark::State& state) {
    SupportLibraryInit();
    {
        hostsim::SimHost host;
        hostsim::ProfileStore& client = host.Profiles().Get(hostsim::ProfileKind::kClient);
        const int entries = 99;
        client.SetValue("Configs/" SDX_CONFIG_SECTION "/" SDX_CONFIG_COUNT_KEY, "Val",
                        std::to_string(entries).c_str());
        for (int n = 1; n <= entries; ++n) {
            char key[32];
            snprintf(key, sizeof key, SDX_CONFIG_ENTRY_FORMAT, n);
            const std::string value =
                n == entries ? "fund.WT_JJSH;3" : "fund.WT_X" + std::to_string(n) + ";1";
            client.SetValue(std::string("Configs/" SDX_CONFIG_SECTION "/") + key, "Val", value.c_str());
        }
        if (GetSdxControlMode(&host, "FUND.wt_jjsh") != 3) {
            state.SkipWithError("the last entry did not match");
        }
        for (auto _ : state) {
            benchmark::DoNotOptimize(GetSdxControlMode(&host, "FUND.wt_jjsh"));
        }
    }
    SupportLibraryShutdown();
}
BENCHMARK(BM_SdxControlModeLastOf99);

} // namespace

// ---- The questionnaire: ShowQuestion of the last of 255 questions, and the content parser ----

#include "orvanta/compliance/questionnaire.h"
#include "orvanta/compliance/questionnaire_content.h"
#include "bench/module_bench.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/answer_rows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kQuestions = CP_MAX_QUESTIONS;
constexpr int kOptions = 4;

std::string QuestionText(int q) {
    return std::to_string(q + 1) +
           ". 您在投资中能够接受的最大亏损比例是多少？请根据实际情况选择最符合的一项。";
}

std::string OptionText(int q, int k) {
    return std::string(1, static_cast<char>('A' + k)) + ". 第" + std::to_string(q + 1) +
           "题的选项，亏损比例在" + std::to_string(k * 10) + "%以内";
}

std::vector<hostsim::Row> ContentRows() {
    std::vector<hostsim::Row> rows;
    for (int q = 0; q < kQuestions; ++q) {
        hostsim::Row row;
        row.Set(149, QuestionText(q));
        row.Set(197, std::to_string(kOptions));
        row.Set(1228, "0");
        for (int k = 0; k < kOptions; ++k)
            row.Set(340 + k, OptionText(q, k));
        rows.push_back(row);
    }
    return rows;
}

// The module linked in, attached to a simulated host, with the questionnaire open on a content
// of 255 questions.
class QuestionnaireOnHost : public orvbench::ModuleBench {
public:
    QuestionnaireOnHost()
        : ModuleBench(&RegisterQuestionnaireScreen, [](hostsim::SimHost& host) {
              host.Gui().SetStrict(false);
              host.Server().On(138, hostsim::RowsReply(ContentRows()));
          }) {
        g_FirmVariant = 0;
        g_QueryOnlyMode = FALSE;
        g_JJCPSelectFirst = 1;
        Open("fund.JJCP");
        m_screen = dynamic_cast<CJJCP*>(CFeatureDlg::FromFeature(m_host->GetActiveFeature()));
    }
    CJJCP* Questionnaire() const { return m_screen; }

private:
    CJJCP* m_screen = nullptr;
};

void BM_ShowLastQuestionOf255(benchmark::State& state) {
    QuestionnaireOnHost host;
    CJJCP* screen = host.Questionnaire();
    if (!screen || screen->m_nQuestionCount != kQuestions) {
        state.SkipWithError("the questionnaire did not open with its content");
        return;
    }
    // The investor is at the last question.
    screen->m_nQuestionIndex = kQuestions - 1;
    for (auto _ : state) {
        screen->ShowQuestion(kQuestions - 1);
        benchmark::DoNotOptimize(screen->m_nOptionCount);
    }
    if (screen->m_nOptionCount != kOptions)
        state.SkipWithError("the last question was not shown");
    state.SetItemsProcessed(state.iterations() * kQuestions);
}
BENCHMARK(BM_ShowLastQuestionOf255)->Unit(benchmark::kMicrosecond);

void BM_ParseQuestionnaireOf255(benchmark::State& state) {
    std::vector<CTableAnswerRows::Row> rows;
    for (const hostsim::Row& row : ContentRows())
        rows.push_back(row.Fields());
    CTableAnswerRows table(rows);
    for (auto _ : state) {
        QUESTIONNAIRE content;
        benchmark::DoNotOptimize(ParseQuestionnaire(table, &content));
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
}
BENCHMARK(BM_ParseQuestionnaireOf255)->Unit(benchmark::kMicrosecond);

} // namespace

// ---- The feature-open gate: one pass for an unnamed ID under 99 SDX entries ----------------

#include "orvanta/compliance/gate.h"

namespace {

// A dialog entry of a feature ID that no stage names.
class CUnnamedEntry : public IFeatureEntry {
public:
    int GetType() override { return GATE_CHECKED_ENTRY_TYPE; }
    int GetLevel() override { return 2; }
    LPCSTR GetName() override { return "fund.CX_UNNAMED"; }
    LPCSTR GetCaption() override { return ""; }
    const FEATURE_CLASS* GetClass() override { return nullptr; }
    int Create(HWND, IFeature*, IFeature**) override { return 0; }
};

// Every stage runs and passes; the suitability stage walks the whole TOTAL_SDX section (99
// entries, none naming the feature) and the gate opens.
void BM_GatePassUnnamedIdWith99SdxEntries(benchmark::State& state) {
    SupportLibraryInit();
    {
        hostsim::SimHost host;
        hostsim::ProfileStore& client = host.Profiles().Get(hostsim::ProfileKind::kClient);
        const int entries = 99;
        client.SetValue("Configs/" SDX_CONFIG_SECTION "/" SDX_CONFIG_COUNT_KEY, "Val",
                        std::to_string(entries).c_str());
        for (int n = 1; n <= entries; ++n) {
            char key[32];
            snprintf(key, sizeof key, SDX_CONFIG_ENTRY_FORMAT, n);
            const std::string value = "fund.WT_X" + std::to_string(n) + ";1";
            client.SetValue(std::string("Configs/" SDX_CONFIG_SECTION "/") + key, "Val", value.c_str());
        }
        CUnnamedEntry entry;
        if (RunFeatureGate(nullptr, &host, &host.Gui(), &entry, host.ViewWindow()) != 1)
            state.SkipWithError("the gate did not open the feature");
        for (auto _ : state) {
            benchmark::DoNotOptimize(RunFeatureGate(nullptr, &host, &host.Gui(), &entry, host.ViewWindow()));
        }
        if (!host.Requests().empty())
            state.SkipWithError("the gate sent a request");
    }
    SupportLibraryShutdown();
}
BENCHMARK(BM_GatePassUnnamedIdWith99SdxEntries)->Unit(benchmark::kMicrosecond);

} // namespace
// ---- end of the feature-open gate ----

// ---- main --------------------------------------------------------------------------------------
BENCHMARK_MAIN();
