// The key table, expanded from the declarative list of config_key_list.h.
#include "orvanta/frame/config/config_keys.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"

#include <cstring>
#include <initializer_list>

// clang-format off
#define CFG_ALL (ConfigVariantRule{0, {nullptr, 0}, {}, 0})
// CFG_IN(1, 35, 69) gives nValue 1, anVariants {35, 69, 0, 0} and nVariants 2. The count keeps the
// zero padding from matching firm variant 0. More than CFG_MAX_RULE_VARIANTS numbers do not
// compile.
#define CFG_IN(VALUE, ...) \
    (ConfigVariantRule{VALUE, {nullptr, 0}, {__VA_ARGS__}, CFG_COUNT(__VA_ARGS__)})
#define CFG_TEXT_IN(TEXT, ...) \
    (ConfigVariantRule{0, TEXT, {__VA_ARGS__}, CFG_COUNT(__VA_ARGS__)})
#define CFG_COUNT(...) static_cast<int>(std::initializer_list<int>{__VA_ARGS__}.size())
// The ID must be 0 here, because TextOf prefers any other ID to the literal.
#define CFG_STR(TEXT) (ConfigTextDefault{TEXT, 0})
#define CFG_STRID(ID) (ConfigTextDefault{nullptr, ID})

// Fields: section, key, type, size, default, text default, rule, hook, features, target,
// and for lists: cap, item format, item size, condition.
#define CFG_INT(SECTION, KEY, DEFAULT, RULE, HOOK, ...) \
    {#SECTION, #KEY, CFGKEY_INT, 0, DEFAULT, {nullptr, 0}, RULE, HOOK, {__VA_ARGS__}, &g_##KEY, \
     0, nullptr, 0, nullptr},
// The target becomes a void pointer, so the compiler does not check its type. ReadKey casts it by
// the key type: g_KEY must be a BOOL here and a LONG under CFG_INT.
#define CFG_BOOL(SECTION, KEY, DEFAULT, RULE, HOOK, ...) \
    {#SECTION, #KEY, CFGKEY_BOOL, 0, DEFAULT, {nullptr, 0}, RULE, HOOK, {__VA_ARGS__}, &g_##KEY, \
     0, nullptr, 0, nullptr},
// SIZE must not exceed the array g_KEY, since the reader takes it as the buffer's size.
#define CFG_TEXT(SECTION, KEY, SIZE, DEFAULT, RULE, HOOK) \
    {#SECTION, #KEY, CFGKEY_TEXT, SIZE, 0, DEFAULT, RULE, HOOK, {}, g_##KEY, \
     0, nullptr, 0, nullptr},
// With no target, the value reaches only the hook.
#define CFG_INT_LOCAL(SECTION, KEY, DEFAULT, RULE, HOOK) \
    {#SECTION, #KEY, CFGKEY_INT, 0, DEFAULT, {nullptr, 0}, RULE, HOOK, {}, nullptr, \
     0, nullptr, 0, nullptr},
#define CFG_TEXT_LOCAL(SECTION, KEY, SIZE, DEFAULT, HOOK) \
    {#SECTION, #KEY, CFGKEY_TEXT, SIZE, 0, DEFAULT, CFG_ALL, HOOK, {}, nullptr, \
     0, nullptr, 0, nullptr},
// CONDITION is tested when the reader gets to this row, so the key that fills it must stand
// earlier in the list. With CAP 30, a count of 50 reads items 1 to 30 and stores 30 in TARGET.
#define CFG_LIST(SECTION, KEY, TARGET, CAP, ITEM, ITEMSIZE, CONDITION, HOOK) \
    {#SECTION, #KEY, CFGKEY_LIST, 0, 0, {nullptr, 0}, CFG_ALL, HOOK, {}, TARGET, \
     CAP, ITEM, ITEMSIZE, CONDITION},
// clang-format on

namespace {

// Row order is read order, and hooks use settings that earlier rows filled: FHFSNUM must precede
// FHFS, whose hook splits the names by that count.
const ConfigKeyDef kKeys[] = {
#include "orvanta/frame/config/config_key_list.h"
};

} // namespace

#undef CFG_ALL
#undef CFG_IN
#undef CFG_TEXT_IN
#undef CFG_COUNT
#undef CFG_STR
#undef CFG_STRID

const ConfigKeyDef* GetConfigKeyTable(int* pCount) {
    if (pCount)
        *pCount = static_cast<int>(sizeof(kKeys) / sizeof(kKeys[0]));
    return kKeys;
}

const ConfigKeyDef* FindConfigKey(LPCSTR pszSection, LPCSTR pszKey) {
    if (!pszSection || !pszKey)
        return nullptr;
    for (const ConfigKeyDef& def : kKeys) {
        if (strcmp(def.pszSection, pszSection) == 0 && strcmp(def.pszKey, pszKey) == 0)
            return &def;
    }
    return nullptr;
}

// The first match wins, so a feature named by two keys follows the earlier row.
const ConfigKeyDef* FindConfigKeyForFeature(LPCSTR pszFeature) {
    if (!pszFeature)
        return nullptr;
    for (const ConfigKeyDef& def : kKeys) {
        for (LPCSTR pszOwn : def.apszFeatures) {
            if (pszOwn && strcmp(pszOwn, pszFeature) == 0)
                return &def;
        }
    }
    return nullptr;
}

// A CFG_ALL row has nVariants 0, so the loop never runs and the key's own default holds.
BOOL ConfigRuleApplies(const ConfigKeyDef& def, LONG nFirmVariant) {
    for (int i = 0; i < def.rule.nVariants && i < CFG_MAX_RULE_VARIANTS; ++i) {
        if (def.rule.anVariants[i] == nFirmVariant)
            return TRUE;
    }
    return FALSE;
}

LONG ConfigKeyDefaultInt(const ConfigKeyDef& def, LONG nFirmVariant) {
    return ConfigRuleApplies(def, nFirmVariant) ? def.rule.nValue : def.nDefault;
}

// The string table is asked at each call, not when kKeys is built.
static CString TextOf(const ConfigTextDefault& text) {
    if (text.nStringId != 0)
        return CString(GetString(nullptr, text.nStringId));
    return CString(text.pszText ? text.pszText : "");
}

CString ConfigKeyDefaultText(const ConfigKeyDef& def, LONG nFirmVariant) {
    return TextOf(ConfigRuleApplies(def, nFirmVariant) ? def.rule.text : def.textDefault);
}
