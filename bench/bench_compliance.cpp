// Google Benchmark cases of the compliance subsystem, each block on the simulated host.
#include "hostsim/sim_host.h"
#include "orvanta/support/support_init.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <unordered_map>

#include "bench_pair.h"
#include "host/ikxclient.h"
#include "host/ixmlprofile.h"

// ---- The suitability check: GetSdxControlMode ------------------------------------------------
#include "orvanta/compliance/sdx_check.h"

namespace {

// A TOTAL_SDX section of n entries in the client profile; the last one is the given value, the
// others name features of their own.
void FillSdxSection(hostsim::SimHost& host, int entries, const std::string& last) {
    hostsim::ProfileStore& client = host.Profiles().Get(hostsim::ProfileKind::kClient);
    client.SetValue("Configs/" SDX_CONFIG_SECTION "/" SDX_CONFIG_COUNT_KEY, "Val",
                    std::to_string(entries).c_str());
    for (int n = 1; n <= entries; ++n) {
        char key[32];
        snprintf(key, sizeof key, SDX_CONFIG_ENTRY_FORMAT, n);
        const std::string value =
            n == entries && !last.empty() ? last : "fund.WT_X" + std::to_string(n) + ";1";
        client.SetValue(std::string("Configs/" SDX_CONFIG_SECTION "/") + key, "Val", value.c_str());
    }
}

// The reference walk: the section's children read once from the client profile through the host's
// profile interface into a std::unordered_map (name in lower case -> its "Val"), then the count and
// every entry taken from it, split at ';' and compared ignoring case; the mode of the first match.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int SdxModeByProfile(hostsim::SimHost& host, const char* pszFeatureId) {
    IKxClient* client = host.GetClient();
    IXMLProfile* profile = client->GetProfile();
    client->Release();
    XMLNODE* section = profile->FindPath("//Configs/" SDX_CONFIG_SECTION);
    std::unordered_map<std::string, std::string> values;
    for (XMLNODE* p = section ? profile->GetFirstChild(section) : nullptr; p;
         p = profile->GetNextSibling(p)) {
        const char* name = profile->GetNodeName(p);
        const char* value = profile->GetAttribute(p, "Val");
        if (name && value)
            values.emplace(Lower(name), value);
    }
    const auto count = values.find(Lower(SDX_CONFIG_COUNT_KEY));
    const int entries = count == values.end() ? 0 : std::atoi(count->second.c_str());
    for (int n = 1; n <= entries && n <= SDX_CONFIG_MAX_ENTRIES; ++n) {
        char key[32];
        snprintf(key, sizeof key, SDX_CONFIG_ENTRY_FORMAT, n);
        const auto it = values.find(Lower(key));
        const std::string entry = it == values.end() ? std::string() : it->second;
        const size_t semi = entry.find(';');
        if (strcasecmp(entry.substr(0, semi).c_str(), pszFeatureId) == 0)
            return semi == std::string::npos ? 0 : std::atoi(entry.c_str() + semi + 1);
    }
    return 0;
}

// The control mode read from a TOTAL_SDX section of n entries whose last one names the feature:
// the whole section is walked on every call, as the gate and the order screens call it.
void SdxModeOrv(benchmark::State& state) {
    SupportLibraryInit();
    {
        hostsim::SimHost host;
        FillSdxSection(host, static_cast<int>(state.range(0)), "fund.WT_JJSH;3");
        if (GetSdxControlMode(&host, "FUND.wt_jjsh") != 3) {
            state.SkipWithError("the last entry did not match");
        }
        for (auto _ : state) {
            benchmark::DoNotOptimize(GetSdxControlMode(&host, "FUND.wt_jjsh"));
        }
    }
    SupportLibraryShutdown();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SdxModeRef(benchmark::State& state) {
    SupportLibraryInit();
    {
        hostsim::SimHost host;
        FillSdxSection(host, static_cast<int>(state.range(0)), "fund.WT_JJSH;3");
        if (SdxModeByProfile(host, "FUND.wt_jjsh") != 3) {
            state.SkipWithError("the last entry did not match");
        }
        for (auto _ : state) {
            benchmark::DoNotOptimize(SdxModeByProfile(host, "FUND.wt_jjsh"));
        }
    }
    SupportLibraryShutdown();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// ---- The questionnaire: ShowQuestion of the last of 255 questions, and the content parser ----

#include "orvanta/compliance/questionnaire.h"
#include "orvanta/compliance/questionnaire_content.h"
#include "bench/module_bench.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/support/answer_rows.h"

#include "bench_reference.h"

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

std::vector<hostsim::Row> ContentRows(int questions = kQuestions) {
    std::vector<hostsim::Row> rows;
    for (int q = 0; q < questions; ++q) {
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
// of n questions (255 at most).
class QuestionnaireOnHost : public orvbench::ModuleBench {
public:
    explicit QuestionnaireOnHost(int questions = kQuestions)
        : ModuleBench(&RegisterQuestionnaireScreen, [questions](hostsim::SimHost& host) {
              host.Gui().SetStrict(false);
              host.Server().On(138, hostsim::RowsReply(ContentRows(questions)));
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

// One question of the content read from the kept answer into std::string: its text and options.
struct PlainQuestion {
    std::string text;
    std::vector<std::string> options;
};

// The reference reading: every row of the answer, its text, option count (std::atoi) and options
// read into std::string.
std::vector<PlainQuestion> ReadPlainQuestions(IKxJob* job) {
    std::vector<PlainQuestion> questions;
    for (BOOL b = job->FirstRow() && job->NextRow(); b && questions.size() < CP_MAX_QUESTIONS;
         b = job->NextRow()) {
        PlainQuestion q;
        q.text = orvbench::FieldOf(job, 149);
        const int options = std::atoi(orvbench::FieldOf(job, 197).c_str());
        for (int k = 0; k < options && k < CP_MAX_OPTIONS; ++k)
            q.options.push_back(orvbench::FieldOf(job, 340 + k));
        questions.push_back(std::move(q));
    }
    return questions;
}

// The questionnaire open on n questions and the investor at the last one, shown again: the kept
// content is read whole and the last question's texts set.
void ShowLastQuestionOrv(benchmark::State& state) {
    const int questions = static_cast<int>(state.range(0));
    QuestionnaireOnHost host(questions);
    CJJCP* screen = host.Questionnaire();
    if (!screen || screen->m_nQuestionCount != questions) {
        state.SkipWithError("the questionnaire did not open with its content");
        return;
    }
    screen->m_nQuestionIndex = questions - 1;
    for (auto _ : state) {
        screen->ShowQuestion(questions - 1);
        benchmark::DoNotOptimize(screen->m_nOptionCount);
    }
    if (screen->m_nOptionCount != kOptions)
        state.SkipWithError("the last question was not shown");
    state.SetItemsProcessed(state.iterations() * questions);
}

// The same content asked through the screen's port, read into std::string and the last question's
// texts set on the screen's items.
void ShowLastQuestionRef(benchmark::State& state) {
    const int questions = static_cast<int>(state.range(0));
    QuestionnaireOnHost host(questions);
    CJJCP* screen = host.Questionnaire();
    if (!screen) {
        state.SkipWithError("the questionnaire did not open");
        return;
    }
    IKxClient* client = screen->GetPort()->GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(138);
    job->Send(nullptr, 0, 0, 0);
    job->Wait(10000, 1);
    size_t shown = 0;
    for (auto _ : state) {
        const std::vector<PlainQuestion> content = ReadPlainQuestions(job);
        const PlainQuestion& q = content.back();
        SetDlgItemTextA(screen->m_hWnd, IDC_CP_QUESTION, q.text.c_str());
        for (size_t k = 0; k < q.options.size(); ++k)
            SetDlgItemTextA(screen->m_hWnd, IDC_CP_LABEL_FIRST + static_cast<int>(k), q.options[k].c_str());
        shown = q.options.size();
    }
    job->Release();
    client->Release();
    if (shown != static_cast<size_t>(kOptions))
        state.SkipWithError("the last question was not read");
    state.SetItemsProcessed(state.iterations() * questions);
}

std::vector<CTableAnswerRows::Row> ContentTable(int questions) {
    std::vector<CTableAnswerRows::Row> rows;
    for (const hostsim::Row& row : ContentRows(questions))
        rows.push_back(row.Fields());
    return rows;
}

void ParseQuestionnaireOrv(benchmark::State& state) {
    CTableAnswerRows table(ContentTable(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        QUESTIONNAIRE content;
        benchmark::DoNotOptimize(ParseQuestionnaire(table, &content));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same rows read through the same reader into std::string, the count parsed with std::atoi.
void ParseQuestionnaireRef(benchmark::State& state) {
    CTableAnswerRows table(ContentTable(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::vector<PlainQuestion> questions;
        for (BOOL b = table.FirstRow(); b && questions.size() < CP_MAX_QUESTIONS; b = table.NextRow()) {
            PlainQuestion q;
            q.text = static_cast<LPCSTR>(table.Field(149));
            const int options = std::atoi(table.Field(197));
            for (int k = 0; k < options && k < CP_MAX_OPTIONS; ++k)
                q.options.emplace_back(static_cast<LPCSTR>(table.Field(340 + k)));
            questions.push_back(std::move(q));
        }
        benchmark::DoNotOptimize(questions.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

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

// Every stage runs and passes; the suitability stage walks the whole TOTAL_SDX section (n entries,
// none naming the feature) and the gate opens.
void GatePassOrv(benchmark::State& state) {
    SupportLibraryInit();
    {
        hostsim::SimHost host;
        FillSdxSection(host, static_cast<int>(state.range(0)), "");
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
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference: the walk of the same section through the host's profile interface, which finds
// no entry for the feature.
void GatePassRef(benchmark::State& state) {
    SupportLibraryInit();
    {
        hostsim::SimHost host;
        FillSdxSection(host, static_cast<int>(state.range(0)), "");
        for (auto _ : state) {
            benchmark::DoNotOptimize(SdxModeByProfile(host, "fund.CX_UNNAMED"));
        }
    }
    SupportLibraryShutdown();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The section holds at most 999 entries; the questionnaire at most 255 questions.
[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("SdxControlModeLastEntry", SdxModeOrv, SdxModeRef, {99, 999}),
     orvbench::Pair("ShowLastQuestion", ShowLastQuestionOrv, ShowLastQuestionRef, {25, 255}),
     orvbench::Pair("ParseQuestionnaire", ParseQuestionnaireOrv, ParseQuestionnaireRef, {25, 255}),
     orvbench::Pair("GatePassUnnamedId", GatePassOrv, GatePassRef, {99, 999}), true);

} // namespace
// ---- end of the feature-open gate ----

// ---- main --------------------------------------------------------------------------------------
BENCHMARK_MAIN();
