// Code-page conversions against ICU: MultiByteToWideChar / WideCharToMultiByte
// of code page 936 against ucnv "windows-936" (converter opened once) on texts of
// 1 KB to 1 MB and on 1000 short texts; GbkToBig5 against ICU's GBK to UTF-16 to
// Big5 (without the character mapping, which ICU's converters don't do).
#include "bench_pair.h"

#include "orvanta/support/chinese_convert.h"
#include "win/codepage.h"

#include <unicode/ucnv.h>

#include <string>
#include <vector>

namespace {

// GBK text of about n bytes: Chinese characters, digits and ASCII.
std::string GbkText(size_t n) {
    // The loop appends whole copies of the piece until at least n bytes are there, so the cut
    // below normally falls inside the last copy.
    static const char kPiece[] = "基金申购，份额 1234.56 元；fund ABC 赎回|";
    std::string s;
    while (s.size() < n) {
        s += kPiece;
    }
    // Cut at a character boundary.
    size_t i = 0;
    // The walk starts at byte 0 because a GBK trail byte can have the same value as an ASCII
    // character or a lead byte, so a cut point can't be judged from its neighbours alone.
    while (i < s.size() && i < n) {
        // A byte from 0x81 up leads a two-byte character. If one starts at n - 1, i ends at n + 1
        // and the text is one byte longer than asked: n = 1 gives the first character whole, 2
        // bytes.
        i += static_cast<unsigned char>(s[i]) >= 0x81 ? 2 : 1;
    }
    s.resize(i);
    return s;
}

// The converter is opened on the first call and shared by every later one. ucnv_toUChars and
// ucnv_fromUChars reset it before converting, so no state passes from one text to the next.
UConverter* Icu936() {
    static UConverter* c = [] {
        UErrorCode status = U_ZERO_ERROR;
        return ucnv_open("windows-936", &status);
    }();
    return c;
}

UConverter* Icu950() {
    static UConverter* c = [] {
        UErrorCode status = U_ZERO_ERROR;
        return ucnv_open("windows-950", &status);
    }();
    return c;
}

void ToWideOrv(benchmark::State& state) {
    const std::string text = GbkText(static_cast<size_t>(state.range(0)));
    // A GBK character takes one or two bytes and gives one UTF-16 unit, so text.size() units are
    // enough for the text; the reference needs the extra one for the terminator ICU adds when
    // there is room.
    std::vector<WCHAR> out(text.size() + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MultiByteToWideChar(936, 0, text.data(), static_cast<int>(text.size()),
                                                     out.data(), static_cast<int>(out.size())));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void ToWideRef(benchmark::State& state) {
    const std::string text = GbkText(static_cast<size_t>(state.range(0)));
    std::vector<UChar> out(text.size() + 1);
    for (auto _ : state) {
        // The status is set anew in each pass, because an ICU call returns at once when it is
        // handed a failure code.
        UErrorCode status = U_ZERO_ERROR;
        benchmark::DoNotOptimize(ucnv_toUChars(Icu936(), out.data(), static_cast<int32_t>(out.size()),
                                               text.data(), static_cast<int32_t>(text.size()), &status));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Prepares the UTF-16 input of both to-GBK cases through ICU, outside their timed loops, so that
// they convert identical text.
std::u16string Wide(const std::string& gbk) {
    std::u16string w(gbk.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = ucnv_toUChars(Icu936(), reinterpret_cast<UChar*>(w.data()), static_cast<int32_t>(w.size()),
                              gbk.data(), static_cast<int32_t>(gbk.size()), &status);
    // Drops the unused tail, as n counts the units written without the terminator.
    w.resize(static_cast<size_t>(n));
    return w;
}

void ToGbkOrv(benchmark::State& state) {
    const std::u16string wide = Wide(GbkText(static_cast<size_t>(state.range(0))));
    // Each unit takes at most two bytes in code page 936, plus one byte for ICU's terminator.
    std::vector<char> out(wide.size() * 2 + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(WideCharToMultiByte(936, 0, reinterpret_cast<LPCWSTR>(wide.data()),
                                                     static_cast<int>(wide.size()), out.data(),
                                                     static_cast<int>(out.size()), nullptr, nullptr));
    }
}

void ToGbkRef(benchmark::State& state) {
    const std::u16string wide = Wide(GbkText(static_cast<size_t>(state.range(0))));
    std::vector<char> out(wide.size() * 2 + 1);
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        benchmark::DoNotOptimize(ucnv_fromUChars(Icu936(), out.data(), static_cast<int32_t>(out.size()),
                                                 reinterpret_cast<const UChar*>(wide.data()),
                                                 static_cast<int32_t>(wide.size()), &status));
    }
}

// n short texts (10 to 30 bytes), each converted on its own.
std::vector<std::string> ShortTexts(size_t n) {
    std::vector<std::string> v;
    orvbench::Lcg rng;
    const std::string all = GbkText(64);
    for (size_t i = 0; i < n; ++i) {
        // The remainder is 0 to 20, so the length asked for is 10 to 30 bytes.
        v.push_back(GbkText(10 + rng.Next() % 21));
    }
    return v;
}

void ShortOrv(benchmark::State& state) {
    const auto texts = ShortTexts(static_cast<size_t>(state.range(0)));
    // A text of about 30 bytes gives no more units than bytes, so 64 leave room for the terminator
    // too.
    WCHAR out[64];
    for (auto _ : state) {
        for (const std::string& t : texts) {
            benchmark::DoNotOptimize(
                MultiByteToWideChar(936, 0, t.data(), static_cast<int>(t.size()), out, 64));
        }
    }
}

void ShortRef(benchmark::State& state) {
    const auto texts = ShortTexts(static_cast<size_t>(state.range(0)));
    UChar out[64];
    for (auto _ : state) {
        for (const std::string& t : texts) {
            UErrorCode status = U_ZERO_ERROR;
            benchmark::DoNotOptimize(
                ucnv_toUChars(Icu936(), out, 64, t.data(), static_cast<int32_t>(t.size()), &status));
        }
    }
}

void Big5Orv(benchmark::State& state) {
    const std::string text = GbkText(static_cast<size_t>(state.range(0)));
    std::vector<char> out(text.size() * 2 + 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GbkToBig5(text.data(), static_cast<int>(text.size()), out.data(), static_cast<int>(out.size())));
    }
}

// Goes through UTF-16 in two steps. Both share one status, so if the first fails, the second
// returns without converting; n hands over just the units written.
void Big5Ref(benchmark::State& state) {
    const std::string text = GbkText(static_cast<size_t>(state.range(0)));
    std::vector<UChar> wide(text.size() + 1);
    std::vector<char> out(text.size() * 2 + 2);
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t n = ucnv_toUChars(Icu936(), wide.data(), static_cast<int32_t>(wide.size()), text.data(),
                                  static_cast<int32_t>(text.size()), &status);
        benchmark::DoNotOptimize(
            ucnv_fromUChars(Icu950(), out.data(), static_cast<int32_t>(out.size()), wide.data(), n, &status));
    }
}

// The initializer runs before main, so the pairs are registered by the time the benchmarks are
// run; the 0 only gives the constant a value. The numbers reach the cases as state.range(0): a
// text size in bytes, but for cp936.short_texts the number of texts.
const int kRegistered = [] {
    orvbench::Pair("cp936.to_wide_bytes", ToWideOrv, ToWideRef, {1000, 10000, 100000, 1000000});
    orvbench::Pair("cp936.to_gbk_bytes", ToGbkOrv, ToGbkRef, {1000, 10000, 100000, 1000000});
    orvbench::Pair("cp936.short_texts", ShortOrv, ShortRef, {1000});
    orvbench::Pair("GbkToBig5_bytes", Big5Orv, Big5Ref, {1000, 10000, 100000});
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
