/*
 * Sorts UTF-16 units into three kinds once, in the constructor, and then maps texts by those
 * kinds. ReadRules marks the units of phrases and contexts and collects the one-character rules;
 * only after that does the constructor run each collected character through ICU, so the check on
 * its result sees the marks from all rules. Map cuts a text into kept stretches, table hits and
 * unsafe runs, and MapRun sends the runs to ICU or its cache. The table keeps no reference to the
 * transliterator, so Map needs the one it was built from.
 */
#include "win/transliteration_table.h"

namespace {

bool IsSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDFFF;
}

// The ASCII a rule's source may hold besides its characters: a context's braces
// and the brackets of a set that lists its members one by one.
bool IsContextSyntax(char16_t u) {
    return u == u'{' || u == u'}' || u == u'[' || u == u']';
}

} // namespace

CTransliterationTable::CTransliterationTable(const icu::Transliterator& transliterator)
    : m_kind(0x10000, kKeep), m_index(0x10000, 0) {
    // With both halves of a surrogate pair unsafe, Map's run loop cannot split a supplementary
    // character.
    for (char32_t u = 0xD800; u <= 0xDFFF; ++u) {
        m_kind[u] = kUnsafe;
    }
    std::vector<char16_t> singles;
    if (!ReadRules(transliterator, singles)) {
        return;
    }
    for (char16_t c : singles) {
        // A character that also occurs in a phrase needs ICU's matching; one that is already
        // kTable was listed twice.
        if (m_kind[c] == kUnsafe || m_kind[c] == kTable) {
            continue;
        }
        icu::UnicodeString mapped(static_cast<UChar>(c));
        transliterator.transliterate(mapped);
        bool clean = true;
        for (int32_t i = 0; i < mapped.length() && clean; ++i) {
            clean = m_kind[mapped.charAt(i)] != kUnsafe;
        }
        if (!clean) {
            // What it becomes could be the context of the next rule: leave it to ICU.
            m_kind[c] = kUnsafe;
        } else if (mapped.length() != 1 || mapped.charAt(0) != c) {
            // A character that maps to itself stays kKeep, so Map can copy it in bulk with its
            // neighbours.
            m_kind[c] = kTable;
            m_index[c] = static_cast<uint32_t>(m_targets.size());
            m_targets.push_back(mapped);
        }
    }
    m_usable = true;
}

bool CTransliterationTable::ReadRules(const icu::Transliterator& transliterator,
                                      std::vector<char16_t>& singles) {
    if (transliterator.getFilter() != nullptr || transliterator.countElements() != 0) {
        return false;
    }
    icu::UnicodeString rules;
    // Passing false asks for unescaped characters; a backslash escape would fail the ASCII tests
    // below.
    transliterator.toRules(rules, false);
    const icu::UnicodeString arrow(u" > ");
    int32_t at = 0;
    const int32_t end = rules.length();
    while (at < end) {
        int32_t stop = rules.indexOf(u'\n', at);
        if (stop < 0) {
            stop = end;
        }
        const int32_t lineStart = at;
        at = stop + 1;
        if (stop == lineStart) {
            continue;
        }
        // "source > target;" with the target made of characters only.
        if (rules.charAt(stop - 1) != u';') {
            return false;
        }
        const int32_t gt = rules.indexOf(arrow, lineStart, stop - lineStart);
        // Refuses a line without an arrow (-1) as well as one with an empty source.
        if (gt <= lineStart) {
            return false;
        }
        for (int32_t i = gt + arrow.length(); i < stop - 1; ++i) {
            if (rules.charAt(i) < 0x80) {
                return false;
            }
        }
        bool syntax = false;
        int32_t chars = 0;
        for (int32_t i = lineStart; i < gt; ++i) {
            const char16_t u = rules.charAt(i);
            if (u < 0x80) {
                if (!IsContextSyntax(u)) {
                    return false;
                }
                syntax = true;
            } else {
                ++chars;
            }
        }
        // A supplementary character counts as two units here, so its rule goes on to the marking
        // loop.
        if (!syntax && chars == 1 && !IsSurrogate(rules.charAt(lineStart))) {
            singles.push_back(rules.charAt(lineStart));
            continue;
        }
        // A phrase or a rule with a context: each of its characters stays with ICU.
        for (int32_t i = lineStart; i < gt; ++i) {
            const char16_t u = rules.charAt(i);
            if (u >= 0x80) {
                m_kind[u] = kUnsafe;
            }
        }
    }
    return true;
}

void CTransliterationTable::Map(const icu::Transliterator& transliterator, icu::UnicodeString& text) const {
    const int32_t n = text.length();
    const char16_t* p = text.getBuffer();
    // ICU gives no buffer for a bogus string; the text is then left as it is.
    if (p == nullptr) {
        return;
    }
    icu::UnicodeString out;
    out.getBuffer(n + 16);
    out.releaseBuffer(0);
    int32_t i = 0;
    while (i < n) {
        const int32_t start = i;
        const uint8_t kind = m_kind[p[i]];
        if (kind == kTable) {
            out.append(m_targets[m_index[p[i]]]);
            ++i;
            continue;
        }
        while (i < n && m_kind[p[i]] == kind) {
            ++i;
        }
        if (kind == kKeep) {
            out.append(p + start, i - start);
            continue;
        }
        MapRun(transliterator, p + start, i - start, out);
    }
    // Assigned only at the end, because p points into the buffer of text during the loop.
    text = out;
}

void CTransliterationTable::MapRun(const icu::Transliterator& transliterator, const char16_t* p, int32_t n,
                                   icu::UnicodeString& out) const {
    if (n > kRememberedRunMax) {
        icu::UnicodeString run(p, n);
        transliterator.transliterate(run);
        out.append(run);
        return;
    }
    std::u16string key(p, static_cast<size_t>(n));
    auto it = m_runs.find(key);
    if (it != m_runs.end()) {
        out.append(it->second);
        return;
    }
    icu::UnicodeString run(p, n);
    transliterator.transliterate(run);
    out.append(run);
    // Nothing is evicted: once 8192 runs are held, new ones are still mapped but not remembered.
    if (m_runs.size() < kRememberedRuns) {
        m_runs.emplace(std::move(key), std::move(run));
    }
}
