// Reading the key table from the client profile's Configs section, with what
// the loader derives from each key right after it is read.
#include "orvanta/frame/config/config_key_reader.h"

#include "orvanta/resources/strings_frame.h"
#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "mfc/cstring.h"
#include "orvanta/frame/config/config_features.h"
#include "orvanta/frame/config/config_keys.h"
#include "orvanta/frame/config/config_loader.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/screen_utils.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "win/codepage.h"

#include <cstring>
#include <vector>

namespace {

void SetState(IAddinPort* pPort, LPCSTR pszFeature, int nState) {
    pPort->SetFeatureState(pszFeature, nState, 0);
}

// A text cut at a byte count may end in the first byte of a two-byte character; that lone byte is
// dropped, so that every setting holds whole characters.
void DropSplitCharacter(char* pszText) {
    size_t nLength = strlen(pszText);
    size_t i = 0;
    while (i < nLength) {
        if (IsDBCSLeadByteEx(936, static_cast<BYTE>(pszText[i]))) {
            if (i + 1 >= nLength) {
                pszText[i] = '\0';
                return;
            }
            i += 2;
        } else {
            ++i;
        }
    }
}

// Copies a text into a buffer of nSize bytes, cut to whole characters.
void StoreText(char* pszBuffer, int nSize, LPCSTR pszText) {
    if (nSize < 1)
        return;
    pszBuffer[0] = '\0';
    strncat(pszBuffer, pszText ? pszText : "", static_cast<size_t>(nSize - 1));
    DropSplitCharacter(pszBuffer);
}

// Field nField (from 1) of a comma-separated text into a table entry.
void StoreField(char* pszEntry, int nEntrySize, LPCSTR pszText, int nField) {
    GetField(pszText, pszEntry, nEntrySize, nField, ',');
    DropSplitCharacter(pszEntry);
}

// Company codes: fields 1, 2 ... fill the entries until the first empty field or a full table.
void FillCodes(LPCSTR pszText, char (*table)[LCGSDM_ENTRY_SIZE], LONG* pnCount) {
    LONG n = 0;
    while (n < LCGSDM_MAX) {
        char szCode[LCGSDM_ENTRY_SIZE];
        StoreField(szCode, sizeof(szCode), pszText, n + 1);
        if (szCode[0] == '\0')
            break;
        memcpy(table[n], szCode, sizeof(szCode));
        ++n;
    }
    *pnCount = n;
}

void RunIntHook(ConfigReadContext& ctx, const ConfigKeyDef& def, LONG nValue) {
    switch (def.hook) {
    case CFG_HOOK_FINANC_GROUP: {
        // The host may have the wealth group on its own terms.
        int a = ctx.pClient->Op8(500);
        int b = ctx.pClient->Op8(281);
        SetState(ctx.pPort, "group.financ", a >= 1 || b >= 1 ? 0 : nValue);
        break;
    }
    case CFG_HOOK_DEBIT_DAY:
        // The lowest debit day lies in 1 to DTKKSX (and is DTKKSX when that is below 1).
        if (g_DTKKXX < 1)
            g_DTKKXX = 1;
        if (g_DTKKXX >= g_DTKKSX)
            g_DTKKXX = g_DTKKSX;
        break;
    case CFG_HOOK_RETRY_SWITCH:
        g_SBCFCSEnabled = g_SBCFCS > 0;
        break;
    case CFG_HOOK_REMINDER_TIME:
        g_TSFXNextTime = HhmmToSeconds(g_TSFXTIMESE);
        break;
    case CFG_HOOK_REMINDER_STYLE:
        if (ctx.pdwReminderStyle) {
            if (g_TSCOLOR == 0)
                *ctx.pdwReminderStyle = 0;
            else if (g_TSCOLOR == 1)
                *ctx.pdwReminderStyle = REMINDER_STYLE_COLOR1;
            else if (g_TSCOLOR == 2)
                *ctx.pdwReminderStyle = REMINDER_STYLE_COLOR2;
        }
        break;
    case CFG_HOOK_DIVIDEND_COUNT:
        // At most the table's entries; a negative count means none of its own (2 names).
        if (g_FHFSNUM > FHFS_MAX)
            g_FHFSNUM = FHFS_MAX;
        if (g_FHFSNUM < 0)
            g_FHFSNUM = 0;
        break;
    default:
        break;
    }
}

void RunTextHook(ConfigReadContext& ctx, const ConfigKeyDef& def, char* pszText, int nSize) {
    switch (def.hook) {
    case CFG_HOOK_LINE_BREAKS: {
        // The profile writes a line break as the four characters \r\n.
        CString strText(pszText);
        if (strText.Replace("\\r\\n", "\r\n") > 0)
            StoreText(pszText, nSize, strText);
        break;
    }
    case CFG_HOOK_DIVIDEND_NAMES: {
        CString strNames(pszText);
        if (strNames.IsEmpty())
            strNames = GetString(nullptr, IDS_DIVIDEND_METHODS_DEFAULT);
        int nCount = g_FHFSNUM == 0 ? 2 : g_FHFSNUM;
        for (int i = 0; i < nCount && i < FHFS_MAX; ++i)
            StoreField(g_FHFS[i], FHFS_ENTRY_SIZE, strNames, i + 1);
        break;
    }
    case CFG_HOOK_COMPANY_CODES:
        FillCodes(pszText, g_LCGSDM, &g_LCGSDMCount);
        break;
    case CFG_HOOK_EXCEPT_CODES:
        FillCodes(pszText, g_EXCEPTLCGSDM, &g_EXCEPTLCGSDMCount);
        break;
    default:
        break;
    }
    (void)ctx;
}

void RunItemHook(ConfigReadContext& ctx, const ConfigKeyDef& def, int nItem, LPCSTR pszText) {
    switch (def.hook) {
    case CFG_HOOK_SERVER_FUNCTION: {
        // The entry's first field is a server function number; the rest is not used.
        char szNumber[64];
        GetField(pszText, szNumber, sizeof(szNumber), 1, ',');
        const ServerFunctionFeatures* pFunction = FindServerFunction(AtolOrZero(szNumber));
        if (pFunction) {
            for (LPCSTR pszFeature : pFunction->apszFeatures) {
                if (pszFeature)
                    SetState(ctx.pPort, pszFeature, 1);
            }
        }
        break;
    }
    case CFG_HOOK_DIVIDEND_SET:
        if (nItem >= 1 && nItem <= FHFSETS_MAX)
            StoreField(g_FHFSETS[nItem - 1], FHFSETS_ENTRY_SIZE, pszText, 1);
        break;
    default:
        break;
    }
}

void ReadList(ConfigReadContext& ctx, const ConfigKeyDef& def) {
    if (def.pCondition && *def.pCondition == 0)
        return;
    LONG nCount = 0;
    ctx.configs.ReadConfigInt(def.pszSection, def.pszKey, &nCount, def.nDefault);
    if (nCount < 0)
        nCount = 0;
    if (nCount > def.nCap)
        nCount = def.nCap;
    if (def.pTarget)
        *static_cast<LONG*>(def.pTarget) = nCount;
    std::vector<char> item(static_cast<size_t>(def.nItemSize));
    for (int n = 1; n <= nCount; ++n) {
        CString strKey;
        strKey.Format(def.pszItemFormat, n);
        ctx.configs.ReadConfigString(def.pszSection, strKey, item.data(), def.nItemSize, "");
        RunItemHook(ctx, def, n, item.data());
    }
}

void ReadKey(ConfigReadContext& ctx, const ConfigKeyDef& def) {
    switch (def.type) {
    case CFGKEY_INT: {
        LONG nValue = 0;
        ctx.configs.ReadConfigInt(def.pszSection, def.pszKey, &nValue,
                                  ConfigKeyDefaultInt(def, g_FirmVariant));
        if (def.pTarget)
            *static_cast<LONG*>(def.pTarget) = nValue;
        RunIntHook(ctx, def, nValue);
        break;
    }
    case CFGKEY_BOOL: {
        BOOL bValue = FALSE;
        ctx.configs.ReadConfigBool(def.pszSection, def.pszKey, &bValue,
                                   ConfigKeyDefaultInt(def, g_FirmVariant));
        if (def.pTarget)
            *static_cast<BOOL*>(def.pTarget) = bValue;
        RunIntHook(ctx, def, bValue);
        break;
    }
    case CFGKEY_TEXT: {
        // Texts that are not kept are read into a buffer of their own size.
        std::vector<char> scratch;
        char* pszText = static_cast<char*>(def.pTarget);
        if (!pszText) {
            scratch.resize(static_cast<size_t>(def.nSize));
            pszText = scratch.data();
        }
        CString strDefault = ConfigKeyDefaultText(def, g_FirmVariant);
        ctx.configs.ReadConfigString(def.pszSection, def.pszKey, pszText, def.nSize, strDefault);
        DropSplitCharacter(pszText);
        RunTextHook(ctx, def, pszText, def.nSize);
        break;
    }
    case CFGKEY_LIST:
        ReadList(ctx, def);
        break;
    }
}

} // namespace

void ReadConfigKeys(ConfigReadContext& ctx) {
    int nCount = 0;
    const ConfigKeyDef* pKeys = GetConfigKeyTable(&nCount);
    for (int i = 0; i < nCount; ++i)
        ReadKey(ctx, pKeys[i]);
}
