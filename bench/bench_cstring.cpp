// CString on GBK text against std::string: Format (n calls), Find of every
// occurrence of a pattern in a text of n bytes (an ASCII separator and a GBK
// word), Replace of a separator, and Tokenize of "|"-separated fields.
#include "bench_pair.h"

#include "mfc/cstring.h"

#include <cstdio>
#include <string>

namespace {

// Appends whole pieces until the text has at least n bytes, so the result can run past n by up to
// one piece less a byte, and no two-byte character is cut at the end. An n of 0 gives an empty
// string. Each piece holds three bars and one 份额.
std::string GbkFields(size_t n) {
    static const char kPiece[] = "基金申购|000088|份额 1234.56|元;";
    std::string s;
    while (s.size() < n) {
        s += kPiece;
    }
    return s;
}

void FormatOrv(benchmark::State& state) {
    const long n = state.range(0);
    for (auto _ : state) {
        CString s;
        for (long i = 0; i < n; ++i) {
            s.Format("%s|%06ld|%.2f", "基金申购", i, 1234.5);
            benchmark::DoNotOptimize(s.GetLength());
        }
    }
}

void FormatRef(benchmark::State& state) {
    const long n = state.range(0);
    for (auto _ : state) {
        std::string s;
        for (long i = 0; i < n; ++i) {
            // With a null buffer and size 0, snprintf writes nothing and returns the length needed
            // without the terminator: for any i here, the bytes of the name plus 15, as in
            // "|000007|1234.50".
            int len = snprintf(nullptr, 0, "%s|%06ld|%.2f", "基金申购", i, 1234.5);
            s.resize(static_cast<size_t>(len));
            // The size passed counts the terminator, which lands on the string's own closing null;
            // with s.size() alone the last digit would be cut off.
            snprintf(s.data(), s.size() + 1, "%s|%06ld|%.2f", "基金申购", i, 1234.5);
            benchmark::DoNotOptimize(s.size());
        }
    }
}

template <const char* kPattern> void FindOrv(benchmark::State& state) {
    const CString text(GbkFields(static_cast<size_t>(state.range(0))).c_str());
    for (auto _ : state) {
        int count = 0;
        // Each search starts one past the last hit, so the same hit is not counted twice; a
        // negative result ends the loop.
        for (int i = text.Find(kPattern); i >= 0; i = text.Find(kPattern, i + 1)) {
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}

template <const char* kPattern> void FindRef(benchmark::State& state) {
    const std::string text = GbkFields(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        int count = 0;
        for (size_t i = text.find(kPattern); i != std::string::npos; i = text.find(kPattern, i + 1)) {
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}

// The patterns are named arrays because a string literal cannot be a template argument, while an
// array with static storage can.
constexpr char kBar[] = "|";
constexpr char kWord[] = "份额";

void ReplaceOrv(benchmark::State& state) {
    const CString text(GbkFields(static_cast<size_t>(state.range(0))).c_str());
    for (auto _ : state) {
        // The copy is made inside the loop because Replace changes the string; a second pass over
        // the same one would find no bars left.
        CString s = text;
        benchmark::DoNotOptimize(s.Replace("|", ";"));
    }
}

void ReplaceRef(benchmark::State& state) {
    const std::string text = GbkFields(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        std::string s = text;
        // One byte replaces one byte, so the length stays the same. In GBK the bar's value can
        // also be the second byte of a character, but the characters in this text have both bytes
        // at 0xA1 or above, so a byte search meets only real separators.
        for (size_t i = s.find('|'); i != std::string::npos; i = s.find('|', i + 1)) {
            s[i] = ';';
        }
        benchmark::DoNotOptimize(s.data());
    }
}

void TokenizeOrv(benchmark::State& state) {
    const CString text(GbkFields(static_cast<size_t>(state.range(0))).c_str());
    for (auto _ : state) {
        int count = 0;
        int pos = 0;
        // The end shows in pos, which Tokenize moves past each token and sets to -1 once none is
        // left, so pos is tested before the token is counted.
        for (CString t = text.Tokenize("|", pos); pos >= 0; t = text.Tokenize("|", pos)) {
            count += t.GetLength();
        }
        benchmark::DoNotOptimize(count);
    }
}

void TokenizeRef(benchmark::State& state) {
    const std::string text = GbkFields(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        int count = 0;
        size_t pos = 0;
        while (pos < text.size()) {
            // Runs of bars are skipped, as Tokenize does, so empty fields give no token: "a||b"
            // yields "a" from 0 to 1, then "b" from 3 to 4.
            size_t b = text.find_first_not_of('|', pos);
            if (b == std::string::npos) {
                break;
            }
            size_t e = text.find('|', b);
            if (e == std::string::npos) {
                e = text.size();
            }
            std::string t = text.substr(b, e - b);
            count += static_cast<int>(t.size());
            // Stops on the bar itself, which the next skip passes over; after the last field, e is
            // the text size and the loop ends.
            pos = e;
        }
        benchmark::DoNotOptimize(count);
    }
}

// The lambda runs while globals are initialised, so the pairs are set up before main starts.
const int kRegistered = [] {
    orvbench::Pair("CString.Format_calls", FormatOrv, FormatRef);
    orvbench::Pair("CString.Find_ascii_bytes", FindOrv<kBar>, FindRef<kBar>);
    orvbench::Pair("CString.Find_gbk_bytes", FindOrv<kWord>, FindRef<kWord>);
    orvbench::Pair("CString.Replace_bytes", ReplaceOrv, ReplaceRef);
    orvbench::Pair("CString.Tokenize_bytes", TokenizeOrv, TokenizeRef);
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
