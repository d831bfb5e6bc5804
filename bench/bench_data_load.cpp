// Loading data against parsing it alone: a trading-server scenario (server.json)
// of n answer rows against nlohmann-json parsing the same text, and a profile of
// n elements (and one with a single value of n * 100 bytes) against pugixml.
#include "bench_pair.h"

#include "hostsim/profile_store.h"
#include "hostsim/scenario.h"
#include "hostsim/trading_server.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <malloc.h>

#include <cstdio>
#include <string>

namespace {

// Heap bytes in use (glibc), to tell what a loaded store holds.
double HeapInUse() {
    // The figure covers the whole process, so callers subtract two readings. As doubles, these can
    // be subtracted without unsigned wraparound.
    return static_cast<double>(mallinfo2().uordblks);
}

// Builds one answer for function 2116 with n rows; n = 0 leaves an empty but valid rows array.
std::string ScenarioJson(size_t n) {
    std::string s = "{\"answers\": [{\"func\": 2116, \"rows\": [";
    // Large enough for any i: a row has 57 fixed characters and i twice, at most 97 with 20-digit
    // numbers.
    char row[160];
    for (size_t i = 0; i < n; ++i) {
        // The comma goes before each row but the first, since JSON allows none after the last. Row
        // 1234 gets "F1234", "000234" and "fund 1234", so the 426 values repeat every 1000 rows.
        snprintf(row, sizeof row,
                 "%s{\"402\": \"F%zu\", \"426\": \"%06zu\", \"403\": \"fund %zu\", \"181\": 1}",
                 i ? ", " : "", i, i % 1000, i);
        s += row;
    }
    s += "]}]}";
    return s;
}

// Each element has its own name, U0, U1 and so on, while Val wraps after 1000: U1234 has Val
// "000234".
std::string ProfileXml(size_t n) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><Users>";
    char e[160];
    for (size_t i = 0; i < n; ++i) {
        snprintf(e, sizeof e, "<U%zu Name=\"user %zu\" Flag=\"1\" Val=\"%06zu\"/>", i, i, i % 1000);
        s += e;
    }
    s += "</Users></ROOT>";
    return s;
}

// Puts all the size into one attribute, so the cost of a long value shows apart from that of many
// elements: n = 1000 gives 100,000 bytes of 'x', which need no escaping.
std::string BigValueXml(size_t n) {
    std::string s = "<ROOT><Configs><Big Val=\"";
    s.append(n * 100, 'x');
    s += "\"/></Configs></ROOT>";
    return s;
}

void ScenarioOrv(benchmark::State& state) {
    const std::string text = ScenarioJson(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        // A new server in each pass makes every load start from an empty one; building and
        // destroying it is part of the time.
        hostsim::TradingServer server;
        std::string error;
        if (!hostsim::LoadScenarioText(server, text, &error)) {
            // SkipWithError does not leave the loop by itself, so the break must follow.
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // The memory is measured outside the timed loop. The text is already allocated and drops out
    // of the difference, while the server is built after this reading and still alive at the
    // second, so all it holds on the heap counts.
    const double before = HeapInUse();
    hostsim::TradingServer server;
    hostsim::LoadScenarioText(server, text, nullptr);
    state.counters["held_per_file_byte"] = (HeapInUse() - before) / static_cast<double>(text.size());
}

void ScenarioRef(benchmark::State& state) {
    const std::string text = ScenarioJson(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    const double before = HeapInUse();
    // Kept in a variable so that the parsed tree is still allocated when the heap is read again.
    nlohmann::json j = nlohmann::json::parse(text);
    state.counters["held_per_file_byte"] = (HeapInUse() - before) / static_cast<double>(text.size());
}

// The text maker is a template argument, so one body serves both the many-element and the
// single-value profile.
template <std::string (*kMake)(size_t)> void ProfileOrv(benchmark::State& state) {
    const std::string text = kMake(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        hostsim::ProfileStore store;
        hostsim::ProfileResult r = store.LoadUtf8(text);
        if (!r.ok()) {
            state.SkipWithError(r.message.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    const double before = HeapInUse();
    hostsim::ProfileStore store;
    store.LoadUtf8(text);
    state.counters["held_per_file_byte"] = (HeapInUse() - before) / static_cast<double>(text.size());
}

template <std::string (*kMake)(size_t)> void ProfileRef(benchmark::State& state) {
    const std::string text = kMake(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document doc;
        // load_buffer parses a private copy and leaves the text unchanged, so each pass can read
        // the same string.
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    const double before = HeapInUse();
    pugi::xml_document doc;
    doc.load_buffer(text.data(), text.size());
    // Divided by the text size, so that results for different n compare directly: 2.0 means two
    // heap bytes held for each input byte.
    state.counters["held_per_file_byte"] = (HeapInUse() - before) / static_cast<double>(text.size());
}

const int kRegistered = [] {
    orvbench::Pair("load.scenario_rows", ScenarioOrv, ScenarioRef);
    orvbench::Pair("load.profile_elements", ProfileOrv<ProfileXml>, ProfileRef<ProfileXml>);
    orvbench::Pair("load.profile_value_x100B", ProfileOrv<BigValueXml>, ProfileRef<BigValueXml>);
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
