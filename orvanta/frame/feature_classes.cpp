/*
 * Holds a writable table of screen class records and finds them by index or by exact name. Lookups
 * hand out pointers into the table itself, not copies. SetFeatureFactory goes through
 * FindFeatureClass and changes the record in place, so whoever already holds that record's pointer
 * sees the new factory too.
 */
#include "orvanta/frame/feature_classes.h"

#include "orvanta/support/verify.h"

#include <cstring>

namespace {

// The screen classes, in the table's order. Factories are given by the screen
// classes themselves (SetFeatureFactory) or written into the record.
FEATURE_CLASS g_featureClasses[] = {
    {"CCX_JJFE", 0, 0, nullptr},       {"CCX_JJZNDT", 0, 0, nullptr}, {"CCX_WTCX", 0, 0, nullptr},
    {"CCX_WTCXSND", 0, 0, nullptr},    {"CDEFAULT", 0, 0, nullptr},   {"CDlg_BankLC", 0, 0, nullptr},
    {"CDlg_BlankView", 0, 0, nullptr}, {"CDLG_JJRG", 0, 0, nullptr},  {"CDlg_JJZNDTZX", 0, 0, nullptr},
    {"CDlg_Ztg", 0, 0, nullptr},       {"CDlgzzjh", 0, 0, nullptr},   {"CDZHT", 0, 0, nullptr},
    {"CDZHTEX", 0, 0, nullptr},        {"CDZHTNEW", 0, 0, nullptr},   {"CJJCP", 0, 0, nullptr},
    {"CJJCPEX", 0, 0, nullptr},        {"CJJFHSZ", 0, 0, nullptr},    {"CJJKH", 0, 0, nullptr},
    {"CJJKH_OTHER", 0, 0, nullptr},    {"CJJWT_JJZH", 0, 0, nullptr}, {"CJJWT_WTCD", 0, 0, nullptr},
    {"CJJXXXG", 0, 0, nullptr},        {"CJJZNDTEX", 0, 0, nullptr},  {"CPLJJKH", 0, 0, nullptr},
    {"CWT_JJSH", 0, 0, nullptr},
};

// Taken from the array, so a row added above is counted by itself; with the rows as they stand it
// is 25.
constexpr int kClassCount = static_cast<int>(sizeof(g_featureClasses) / sizeof(g_featureClasses[0]));

} // namespace

int GetFeatureClassCount() {
    return kClassCount;
}

FEATURE_CLASS* GetFeatureClassAt(int nIndex) {
    if (nIndex < 0 || nIndex >= kClassCount) {
        return nullptr;
    }
    return &g_featureClasses[nIndex];
}

FEATURE_CLASS* FindFeatureClass(LPCSTR pszClassName) {
    if (!pszClassName) {
        return nullptr;
    }
    for (FEATURE_CLASS& record : g_featureClasses) {
        // The comparison is case-sensitive: "CDLG_JJRG" finds its record, "CDlg_JJRG" does not.
        if (std::strcmp(record.pszClassName, pszClassName) == 0) {
            return &record;
        }
    }
    return nullptr;
}

FEATURE_FACTORY SetFeatureFactory(LPCSTR pszClassName, FEATURE_FACTORY pfnCreate, size_t nObjectSize) {
    FEATURE_CLASS* record = FindFeatureClass(pszClassName);
    if (!record) {
        // A null name also ends up here, since FindFeatureClass answers null for it.
        DebugTrace("SetFeatureFactory: no screen class \"%s\"\n", pszClassName ? pszClassName : "(null)");
        return nullptr;
    }
    FEATURE_FACTORY previous = record->pfnCreate;
    record->pfnCreate = pfnCreate;
    // A size passed along with a null factory is dropped, which keeps the size at 0 for a class
    // without a factory.
    record->nObjectSize = pfnCreate ? nObjectSize : 0;
    return previous;
}
