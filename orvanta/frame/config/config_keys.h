// The key table: one record per configuration key of the client profile
// (Configs/SECTION/KEY, attribute Val), expanded from config_key_list.h. The
// configuration loader walks it in order; tests and tools may look keys up.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

enum ConfigKeyType {
    CFGKEY_INT,  // 32-bit signed, the standard decimal conversion
    CFGKEY_BOOL, // "YES", "TRUE" or "1" ignoring case
    CFGKEY_TEXT, // a text of at most nSize - 1 bytes
    CFGKEY_LIST, // a count and its numbered items (see config_key_list.h)
};

// What the loader does right after a key is read (config_loader.cpp).
enum ConfigKeyHook {
    CFG_HOOK_NONE,
    CFG_HOOK_FINANC_GROUP,    // LC: the state of "group.financ"
    CFG_HOOK_LINE_BREAKS,     // the four characters \r\n become a line break
    CFG_HOOK_DEBIT_DAY,       // DTKKXX within 1 to DTKKSX
    CFG_HOOK_RETRY_SWITCH,    // SBCFCS gives g_SBCFCSEnabled
    CFG_HOOK_REMINDER_TIME,   // g_TSFXNextTime from TSFXTIMESE
    CFG_HOOK_REMINDER_STYLE,  // TSCOLOR gives the reminder box style bits
    CFG_HOOK_DIVIDEND_COUNT,  // FHFSNUM within 0 to FHFS_MAX
    CFG_HOOK_DIVIDEND_NAMES,  // FHFS split into g_FHFS
    CFG_HOOK_COMPANY_CODES,   // LCGSDM split into g_LCGSDM
    CFG_HOOK_EXCEPT_CODES,    // EXCEPTLCGSDM split into g_EXCEPTLCGSDM
    CFG_HOOK_SERVER_FUNCTION, // a WTGN item switches on the features of its function
    CFG_HOOK_DIVIDEND_SET,    // a NUM item fills an entry of g_FHFSETS
};

// A text default: a literal, or (nStringId non-zero) a text of the string table.
struct ConfigTextDefault {
    LPCSTR pszText;
    UINT nStringId;
};

// The default that holds in a few firm variants instead of the key's own one.
#define CFG_MAX_RULE_VARIANTS 4
struct ConfigVariantRule {
    LONG nValue;            // int and bool keys
    ConfigTextDefault text; // text keys
    int anVariants[CFG_MAX_RULE_VARIANTS];
    int nVariants; // 0: no rule
};

struct ConfigKeyDef {
    LPCSTR pszSection;
    LPCSTR pszKey;
    ConfigKeyType type;
    int nSize;                     // text: the buffer size; 0 otherwise
    LONG nDefault;                 // int and bool keys; list: the count's default (0)
    ConfigTextDefault textDefault; // text keys
    ConfigVariantRule rule;
    ConfigKeyHook hook;
    LPCSTR apszFeatures[2]; // features whose state is the key's value, or null
    void* pTarget;          // LONG*, BOOL* or char[nSize]; null when the key is not kept
    // Lists only.
    int nCap;               // the count is clamped to 0..nCap
    LPCSTR pszItemFormat;   // "WTGN_%02d": the key of item n (from 1)
    int nItemSize;          // buffer size of an item's text
    const LONG* pCondition; // the list is read only while this is non-zero; null: always
};

// The table, in the order of the reads; *pCount gets the number of records.
const ConfigKeyDef* GetConfigKeyTable(int* pCount);
// The record of a key (names compared exactly, as written in the table), or null.
const ConfigKeyDef* FindConfigKey(LPCSTR pszSection, LPCSTR pszKey);
// The record of the key whose value is the state of that feature, or null.
const ConfigKeyDef* FindConfigKeyForFeature(LPCSTR pszFeature);

// 1 when the key's firm-variant rule holds in that variant.
BOOL ConfigRuleApplies(const ConfigKeyDef& def, LONG nFirmVariant);
// The default of an int or bool key in a firm variant.
LONG ConfigKeyDefaultInt(const ConfigKeyDef& def, LONG nFirmVariant);
// The default of a text key in a firm variant (string-table texts looked up now), not yet cut to
// the key's size.
CString ConfigKeyDefaultText(const ConfigKeyDef& def, LONG nFirmVariant);
