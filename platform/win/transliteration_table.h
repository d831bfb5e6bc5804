// A table in front of an ICU rule-based transliterator (the Chinese mappings
// "Hans-Hant" and "Hant-Hans"), so that most characters map by a look-up instead
// of ICU's rule matching at every position, with the same result.
//
// From the transliterator's rules the table learns which characters take part in
// a rule of more than one character or in a context ("unsafe"). Every other
// character is mapped alone: by its single-character rule (found once, through the
// transliterator itself) or not at all. No rule can match across such a character,
// and what it maps to holds no unsafe character, so the runs of unsafe characters
// between them are handed to the transliterator one by one, and the pieces put
// together are exactly what transliterating the whole text gives. Each run's
// result depends on the run alone, so short runs that come again (the same words
// in many rows) are remembered, a bounded number of them.
//
// Rules written in any other syntax (variables, quoting, escapes, classes by
// property or range, a filter, compound IDs) leave the table unusable; the whole
// text then goes to the transliterator as before.
#pragma once

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CTransliterationTable {
public:
    explicit CTransliterationTable(const icu::Transliterator& transliterator);

    bool Usable() const { return m_usable; }
    // Maps text as transliterator.transliterate(text) does; the table must be usable.
    void Map(const icu::Transliterator& transliterator, icu::UnicodeString& text) const;

private:
    enum Kind : uint8_t { kKeep = 0, kTable = 1, kUnsafe = 2 };
    bool ReadRules(const icu::Transliterator& transliterator, std::vector<char16_t>& singles);
    void MapRun(const icu::Transliterator& transliterator, const char16_t* p, int32_t n,
                icu::UnicodeString& out) const;

    static const int32_t kRememberedRunMax = 16; // units
    static const size_t kRememberedRuns = 8192;

    bool m_usable = false;
    std::vector<uint8_t> m_kind;   // by UTF-16 unit; surrogates are unsafe
    std::vector<uint32_t> m_index; // kTable units: index into m_targets
    std::vector<icu::UnicodeString> m_targets;
    // Runs of unsafe units and what they became; the table is used by one thread.
    mutable std::unordered_map<std::u16string, icu::UnicodeString> m_runs;
};
