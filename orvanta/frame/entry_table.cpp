// The add-in's function entries as data, in the order the host shows them.
#include "orvanta/frame/feature_entry.h"
#include "orvanta/frame/orvanta_addin.h"

namespace {

struct ENTRY_ROW {
    LPCSTR pszFeatureId;
    int nType;
    int nLevel;
    UINT nCaption; // string-table ID
    ENTRY_HANDLER pfnHandler;
    LPCSTR pszHandlerName;
    LPCSTR pszClassName;
    UINT nDialogId;
};

constexpr int G = ENTRY_LEVEL_GROUP;

// A handler entry whose handler is a member of the add-in object.
#define HANDLER_ENTRY(id, level, caption, fn)                                                                \
    { id, ENTRY_TYPE_HANDLER, level, caption, &COrvantaAddin::fn, #fn, nullptr, 0 }
// A handler entry whose handler the module does not hold: it refuses to open.
#define HANDLER_ENTRY_ABSENT(id, level, caption, fn)                                                         \
    { id, ENTRY_TYPE_HANDLER, level, caption, nullptr, #fn, nullptr, 0 }
// A view entry: its screen class and dialog template.
#define VIEW_ENTRY(id, level, caption, cls, dialog)                                                          \
    { id, ENTRY_TYPE_MAINVIEW, level, caption, nullptr, nullptr, #cls, dialog }

const ENTRY_ROW g_entryRows[] = {
    HANDLER_ENTRY_ABSENT("group.fund", G, 10002, OnFundGroupEntry),
    HANDLER_ENTRY_ABSENT("group.financ", G, 10003, OnFinancGroupEntry),
    HANDLER_ENTRY_ABSENT("group.banklc", G, 10003, OnEntryAlwaysOpen),
    HANDLER_ENTRY_ABSENT("financ.OnLCCX", 1, 10004, OnEntryAlwaysOpen),
    HANDLER_ENTRY_ABSENT("fund.JJFXJBCX", 1, 10005, OnRiskLevelQuery),
    HANDLER_ENTRY_ABSENT("financ.FXCSNLCP", 2, 10006, OnOpenRiskTestUrl),
    HANDLER_ENTRY_ABSENT("financ.FXCPCXDY", 1, 10007, OnOpenRiskResultUrl),
    HANDLER_ENTRY_ABSENT("BVJHZCXZ", 2, 12010, OnCollectiveAssetNotice),
    VIEW_ENTRY("BlankView", 2, 10057, CDlg_BlankView, 101),
    VIEW_ENTRY("FundBlankView", 2, 10057, CDlg_BlankView, 101),
    VIEW_ENTRY("fund.WT_JJRG", 2, 10008, CDLG_JJRG, 6001),
    VIEW_ENTRY("fund.WT_JJSG", 2, 10009, CDLG_JJRG, 6001),
    VIEW_ENTRY("fund.WT_JJSH", 2, 10010, CWT_JJSH, 6015),
    VIEW_ENTRY("fund.WT_YYRG", 2, 10011, CDLG_JJRG, 6001),
    VIEW_ENTRY("fund.WT_YYSG", 2, 10012, CDLG_JJRG, 6001),
    VIEW_ENTRY("fund.WT_YYSH", 2, 10013, CWT_JJSH, 6015),
    VIEW_ENTRY("fund.WT_WTCD", 2, 10014, CJJWT_WTCD, 6024),
    VIEW_ENTRY("fund.WT_JJZH", 2, 10015, CJJWT_JJZH, 6026),
    VIEW_ENTRY("fund.WT_JJFHSZ", 2, 10016, CJJFHSZ, 6028),
    VIEW_ENTRY("fund.CX_JJZNDT", 2, 10017, CCX_JJZNDT, 6043),
    VIEW_ENTRY("fund.CX_JJZNDTSH", 2, 10018, CCX_JJZNDT, 6043),
    VIEW_ENTRY("fund.WT_JJZNDTEX", 2, 10019, CJJZNDTEX, 6273),
    VIEW_ENTRY("fund.WT_JJZNDTZX", 2, 10019, CDlg_JJZNDTZX, 7058),
    VIEW_ENTRY("fund.CX_JJFECX", 1, 10020, CCX_JJFE, 6011),
    VIEW_ENTRY("fund.CX_WTCX", 1, 10021, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_CJCX", 1, 10022, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_DRWTCX", 1, 10023, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_LSWTCX", 1, 10024, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_DRCJCX", 1, 10025, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_LSCJCX", 1, 10026, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_FJYDRWT", 1, 10027, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_FJYWTCX", 1, 10028, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_JJDMCX", 1, 10029, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_JJGSCX", 1, 10030, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_JJZHCX", 1, 10031, CCX_WTCX, 6017),
    VIEW_ENTRY("CX_TZFXXXCX", 1, 10032, CCX_WTCX, 6017),
    VIEW_ENTRY("CX_FXXXCX", 1, 10032, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_FXXXCX", 1, 10032, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_FXPPJJDMCX", 1, 10033, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_JJFHMXCX", 1, 10034, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_JJXSRCX", 0, 10035, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_JJDZDCX", 1, 10036, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_JJJGDCX", 1, 10037, CCX_WTCX, 6017),
    VIEW_ENTRY("CX_TLHSYL", 1, 10037, CCX_WTCX, 6017),
    VIEW_ENTRY("CX_TLREDSYL", 1, 10037, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.JJKH", 2, 10038, CJJKH, 6032),
    VIEW_ENTRY("fund.JJXGZL", 2, 10039, CJJXXXG, 6296),
    VIEW_ENTRY("fund.XGJJZL", 2, 10039, CJJKH, 6032),
    VIEW_ENTRY("fund.JJKH_OTHER", 2, 10038, CJJKH_OTHER, 6036),
    VIEW_ENTRY("fund.JJCP", 2, 10040, CJJCP, 6039),
    VIEW_ENTRY("FXXXCP", 2, 38774, CJJCP, 6039),
    VIEW_ENTRY("JJCPEX", 2, 10040, CJJCPEX, 7061),
    VIEW_ENTRY("fund.JGBJJCP", 2, 10041, CJJCP, 6039),
    VIEW_ENTRY("fund.PLJJKH", 2, 10042, CPLJJKH, 6045),
    VIEW_ENTRY("DZHF", 2, 10040, CJJCPEX, 7061),
    VIEW_ENTRY("fund.DEFAULT", 2, 10043, CDEFAULT, 6000),
    VIEW_ENTRY("financ.LCRG", 2, 10044, CDLG_JJRG, 6001),
    VIEW_ENTRY("financ.CYLC", 2, 10045, CDLG_JJRG, 6001),
    VIEW_ENTRY("financ.TCLC", 2, 10046, CWT_JJSH, 6015),
    VIEW_ENTRY("financ.LCCD", 2, 10047, CJJWT_WTCD, 6024),
    VIEW_ENTRY("financ.LCFHSZ", 2, 10048, CJJFHSZ, 6028),
    VIEW_ENTRY("financ.LCFECX", 1, 10049, CCX_WTCX, 6017),
    VIEW_ENTRY("financ.LCDRWT", 1, 10050, CCX_WTCX, 6017),
    VIEW_ENTRY("financ.LCLSWT", 1, 10051, CCX_WTCX, 6017),
    VIEW_ENTRY("financ.LCCJCX", 1, 10052, CCX_WTCX, 6017),
    VIEW_ENTRY("financ.LCDMCX", 1, 10053, CCX_WTCX, 6017),
    VIEW_ENTRY("financ.LCZHCX", 1, 10054, CCX_WTCX, 6017),
    VIEW_ENTRY("financ.LCKH", 2, 10055, CJJKH, 6032),
    VIEW_ENTRY("financ.LCCP", 2, 10056, CJJCP, 6039),
    VIEW_ENTRY("financ.DQDECXEX", 2, 10019, CCX_JJZNDT, 6043),
    VIEW_ENTRY("financ.DQDEKTEX", 2, 10019, CJJZNDTEX, 6273),
    VIEW_ENTRY("financ.LCZH", 2, 10019, CJJWT_JJZH, 6026),
    VIEW_ENTRY("CYBCP", 2, 10057, CJJCP, 6039),
    VIEW_ENTRY("CX_CYBFXXXCX", 1, 10058, CCX_WTCX, 6017),
    VIEW_ENTRY("banklc.WT_JJRG", 2, 10008, CDlg_BankLC, 1032),
    VIEW_ENTRY("banklc.WT_JJSG", 2, 10008, CDlg_BankLC, 1032),
    VIEW_ENTRY("banklc.WT_JJSH", 2, 10010, CDlg_BankLC, 1032),
    VIEW_ENTRY("banklc.WT_WTCD", 2, 10014, CJJWT_WTCD, 6024),
    VIEW_ENTRY("CX_YHLCDMCX", 1, 10038, CCX_WTCXSND, 1031),
    VIEW_ENTRY("CX_YHLCWTCX", 1, 10038, CCX_WTCXSND, 1031),
    VIEW_ENTRY("CX_YHLCLSWTCX", 1, 10038, CCX_WTCXSND, 1031),
    VIEW_ENTRY("CX_YHLCFECX", 1, 10038, CCX_WTCXSND, 1031),
    VIEW_ENTRY("CX_YHLCCJCX", 1, 10031, CCX_WTCXSND, 1031),
    VIEW_ENTRY("CX_YHLCLSCJCX", 1, 10031, CCX_WTCXSND, 1031),
    VIEW_ENTRY("DZHT", 1, 10059, CDZHT, 6275),
    VIEW_ENTRY("DZHTEX", 1, 10059, CDZHTEX, 7057),
    VIEW_ENTRY("DZHTNEW", 1, 10059, CDZHTNEW, 7000),
    VIEW_ENTRY("QZDZHT", 1, 10060, CDZHT, 6275),
    VIEW_ENTRY("DZHTJY", 1, 10061, CJJWT_WTCD, 6024),
    VIEW_ENTRY("CX_DZHTLS", 1, 10062, CCX_WTCX, 6017),
    VIEW_ENTRY("CX_DZHTZT", 1, 10063, CCX_WTCX, 6017),
    VIEW_ENTRY("CP_TZFXCP", 1, 10063, CJJCP, 6039),
    VIEW_ENTRY("CX_QXXX", 1, 10063, CCX_WTCX, 6017),
    VIEW_ENTRY("ZZJHJY", 1, 10061, CJJWT_WTCD, 6024),
    VIEW_ENTRY("ZZJHBLDSZ", 1, 10061, CDlgzzjh, 7062),
    VIEW_ENTRY("ZZJHZTWH", 1, 10061, CDlgzzjh, 7062),
    VIEW_ENTRY("ZZJHYLZJSZ", 1, 10061, CDlgzzjh, 7062),
    VIEW_ENTRY("fund.ZTG", 1, 10061, CDlg_Ztg, 7067),
    HANDLER_ENTRY_ABSENT("OstraJy.M33_FN2", 2, 10009, RedirectToFundPurchase),
    HANDLER_ENTRY_ABSENT("OstraJy.M33_FN3", 2, 10010, RedirectToFundRedemption),
    HANDLER_ENTRY_ABSENT("OstraJy.M34_FN2", 2, 10009, RedirectToFundPurchase),
    HANDLER_ENTRY_ABSENT("OstraJy.M34_FN3", 2, 10010, RedirectToFundRedemption),
    HANDLER_ENTRY_ABSENT("OstraJy.M35_FN2", 2, 10009, RedirectToWealthJoin),
    HANDLER_ENTRY_ABSENT("OstraJy.M35_FN3", 2, 10010, RedirectToWealthExit),
    HANDLER_ENTRY_ABSENT("OstraJy.M36_FN2", 2, 10009, RedirectToWealthJoin),
    HANDLER_ENTRY_ABSENT("OstraJy.M36_FN3", 2, 10010, RedirectToWealthExit),
    HANDLER_ENTRY_ABSENT("CPFXTS", 2, 10057, OnInvestorRightsNotice),
    HANDLER_ENTRY_ABSENT("TCKHXZ", 2, 10057, OnInvestorRightsNotice),
    HANDLER_ENTRY_ABSENT("QSGZHGXY", 2, 10057, OnRepoAgreementNotice),
};

#undef HANDLER_ENTRY
#undef HANDLER_ENTRY_ABSENT
#undef VIEW_ENTRY

constexpr int kRowCount = static_cast<int>(sizeof(g_entryRows) / sizeof(g_entryRows[0]));
static_assert(kRowCount == 109, "the entry table has 109 rows");

} // namespace

int GetEntryTableSize() {
    return kRowCount;
}

void BuildEntryTable(COrvantaAddin* pOwner) {
    for (const ENTRY_ROW& row : g_entryRows) {
        const FEATURE_CLASS* record = row.pszClassName ? FindFeatureClass(row.pszClassName) : nullptr;
        BuildFeatureEntry(pOwner, row.nType, row.nLevel, row.pszFeatureId, row.nCaption, row.pfnHandler, 0,
                          record, row.nDialogId, row.pszHandlerName);
    }
}
