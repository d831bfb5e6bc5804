// The add-in's function entries as data, in the order the host shows them.
// Each view entry names its screen class (its files are named after it, see
// feature_classes.h) and its dialog template, with a gloss of what it is.
#include "orvanta/frame/feature_entry.h"
#include "orvanta/frame/orvanta_addin.h"
#include "orvanta/resources/strings_frame.h"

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
    HANDLER_ENTRY("group.fund", G, IDS_ENTRY_FUND_GROUP, OnFundGroupEntry),
    HANDLER_ENTRY("group.financ", G, IDS_ENTRY_FINANC_GROUP, OnFinancGroupEntry),
    HANDLER_ENTRY("group.banklc", G, IDS_ENTRY_FINANC_GROUP, OnEntryAlwaysOpen),
    HANDLER_ENTRY("financ.OnLCCX", 1, IDS_ENTRY_FINANC_QUERY, OnEntryAlwaysOpen),
    HANDLER_ENTRY("fund.JJFXJBCX", 1, IDS_ENTRY_FUND_RISK_LEVEL_QUERY, OnRiskLevelQuery),
    HANDLER_ENTRY("financ.FXCSNLCP", 2, IDS_ENTRY_RISK_TEST, OnOpenRiskTestUrl),
    HANDLER_ENTRY("financ.FXCPCXDY", 1, IDS_ENTRY_RISK_RESULT_QUERY, OnOpenRiskResultUrl),
    HANDLER_ENTRY("BVJHZCXZ", 2, IDS_ENTRY_COLLECTIVE_ASSET_NOTICE, OnCollectiveAssetNotice),
    // an empty page of the fund group
    VIEW_ENTRY("BlankView", 2, IDS_ENTRY_GEM_ASSESSMENT, CDlg_BlankView, 101),
    // the fund page: a notice and a button that opens the fund web page
    VIEW_ENTRY("FundBlankView", 2, IDS_ENTRY_GEM_ASSESSMENT, CDlg_BlankView, 101),
    // fund subscription order (during the offer period)
    VIEW_ENTRY("fund.WT_JJRG", 2, IDS_ENTRY_FUND_SUBSCRIBE, CDLG_JJRG, 6001),
    // fund purchase order
    VIEW_ENTRY("fund.WT_JJSG", 2, IDS_ENTRY_FUND_PURCHASE, CDLG_JJRG, 6001),
    // fund redemption order
    VIEW_ENTRY("fund.WT_JJSH", 2, IDS_ENTRY_FUND_REDEEM, CWT_JJSH, 6015),
    // reserved fund subscription
    VIEW_ENTRY("fund.WT_YYRG", 2, IDS_ENTRY_RESERVE_SUBSCRIBE, CDLG_JJRG, 6001),
    // reserved fund purchase
    VIEW_ENTRY("fund.WT_YYSG", 2, IDS_ENTRY_RESERVE_PURCHASE, CDLG_JJRG, 6001),
    // reserved fund redemption
    VIEW_ENTRY("fund.WT_YYSH", 2, IDS_ENTRY_RESERVE_REDEEM, CWT_JJSH, 6015),
    // cancel open orders
    VIEW_ENTRY("fund.WT_WTCD", 2, IDS_ENTRY_ORDER_CANCEL, CJJWT_WTCD, 6024),
    // switch between funds of one company
    VIEW_ENTRY("fund.WT_JJZH", 2, IDS_ENTRY_FUND_CONVERT, CJJWT_JJZH, 6026),
    // choose the dividend method of a fund
    VIEW_ENTRY("fund.WT_JJFHSZ", 2, IDS_ENTRY_FUND_DIVIDEND_SETTING, CJJFHSZ, 6028),
    // query and manage smart fixed-investment plans
    VIEW_ENTRY("fund.CX_JJZNDT", 2, IDS_ENTRY_SMART_FIXED_INVEST, CCX_JJZNDT, 6043),
    // query and manage fixed-redemption plans
    VIEW_ENTRY("fund.CX_JJZNDTSH", 2, IDS_ENTRY_SMART_FIXED_REDEEM, CCX_JJZNDT, 6043),
    // open a fixed-investment plan
    VIEW_ENTRY("fund.WT_JJZNDTEX", 2, IDS_ENTRY_FIXED_INVEST, CJJZNDTEX, 6273),
    // fixed-investment plans, the newer screen
    VIEW_ENTRY("fund.WT_JJZNDTZX", 2, IDS_ENTRY_FIXED_INVEST, CDlg_JJZNDTZX, 7058),
    VIEW_ENTRY("fund.CX_JJFECX", 1, IDS_ENTRY_FUND_SHARES_QUERY, CCX_JJFE,
               6011), // query the fund shares held
    // query orders
    VIEW_ENTRY("fund.CX_WTCX", 1, IDS_ENTRY_ORDER_QUERY, CCX_WTCX, 6017),
    // query deals
    VIEW_ENTRY("fund.CX_CJCX", 1, IDS_ENTRY_DEAL_QUERY, CCX_WTCX, 6017),
    // query today's orders
    VIEW_ENTRY("fund.CX_DRWTCX", 1, IDS_ENTRY_TODAY_ORDER_QUERY, CCX_WTCX, 6017),
    // query past orders
    VIEW_ENTRY("fund.CX_LSWTCX", 1, IDS_ENTRY_HISTORY_ORDER_QUERY, CCX_WTCX, 6017),
    // query today's deals
    VIEW_ENTRY("fund.CX_DRCJCX", 1, IDS_ENTRY_TODAY_DEAL_QUERY, CCX_WTCX, 6017),
    // query past deals
    VIEW_ENTRY("fund.CX_LSCJCX", 1, IDS_ENTRY_HISTORY_DEAL_QUERY, CCX_WTCX, 6017),
    // query today's non-trading orders
    VIEW_ENTRY("fund.CX_FJYDRWT", 1, IDS_ENTRY_NONTRADE_TODAY_ORDER, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_FJYWTCX", 1, IDS_ENTRY_NONTRADE_ORDER_QUERY, CCX_WTCX,
               6017), // query non-trading orders
    // query fund codes
    VIEW_ENTRY("fund.CX_JJDMCX", 1, IDS_ENTRY_FUND_CODE_QUERY, CCX_WTCX, 6017),
    // query fund companies
    VIEW_ENTRY("fund.CX_JJGSCX", 1, IDS_ENTRY_FUND_COMPANY_QUERY, CCX_WTCX, 6017),
    // query fund accounts
    VIEW_ENTRY("fund.CX_JJZHCX", 1, IDS_ENTRY_FUND_ACCOUNT_QUERY, CCX_WTCX, 6017),
    // query the investor's risk information
    VIEW_ENTRY("CX_TZFXXXCX", 1, IDS_ENTRY_RISK_INFO_QUERY, CCX_WTCX, 6017),
    // query the investor's risk information
    VIEW_ENTRY("CX_FXXXCX", 1, IDS_ENTRY_RISK_INFO_QUERY, CCX_WTCX, 6017),
    // query the investor's risk information
    VIEW_ENTRY("fund.CX_FXXXCX", 1, IDS_ENTRY_RISK_INFO_QUERY, CCX_WTCX, 6017),
    // query the fund codes that match the investor's risk level
    VIEW_ENTRY("fund.CX_FXPPJJDMCX", 1, IDS_ENTRY_RISK_MATCH_CODE_QUERY, CCX_WTCX, 6017),
    VIEW_ENTRY("fund.CX_JJFHMXCX", 1, IDS_ENTRY_DIVIDEND_DETAIL_QUERY, CCX_WTCX,
               6017), // query dividend details
    // query fund sellers
    VIEW_ENTRY("fund.CX_JJXSRCX", 0, IDS_ENTRY_FUND_SELLER_QUERY, CCX_WTCX, 6017),
    // query fund account statements
    VIEW_ENTRY("fund.CX_JJDZDCX", 1, IDS_ENTRY_FUND_STATEMENT_QUERY, CCX_WTCX, 6017),
    // query fund delivery notes
    VIEW_ENTRY("fund.CX_JJJGDCX", 1, IDS_ENTRY_FUND_DELIVERY_QUERY, CCX_WTCX, 6017),
    // query a bond repo yield table
    VIEW_ENTRY("CX_TLHSYL", 1, IDS_ENTRY_FUND_DELIVERY_QUERY, CCX_WTCX, 6017),
    // query a repo yield table
    VIEW_ENTRY("CX_TLREDSYL", 1, IDS_ENTRY_FUND_DELIVERY_QUERY, CCX_WTCX, 6017),
    // open a fund account
    VIEW_ENTRY("fund.JJKH", 2, IDS_ENTRY_FUND_ACCOUNT_OPEN, CJJKH, 6032),
    // change the investor's fund account data
    VIEW_ENTRY("fund.JJXGZL", 2, IDS_ENTRY_FUND_DATA_CHANGE, CJJXXXG, 6296),
    // change the investor's fund account data (account-opening screen)
    VIEW_ENTRY("fund.XGJJZL", 2, IDS_ENTRY_FUND_DATA_CHANGE, CJJKH, 6032),
    // open a fund account at another company
    VIEW_ENTRY("fund.JJKH_OTHER", 2, IDS_ENTRY_FUND_ACCOUNT_OPEN, CJJKH_OTHER, 6036),
    // risk assessment questionnaire
    VIEW_ENTRY("fund.JJCP", 2, IDS_ENTRY_FUND_ASSESSMENT, CJJCP, 6039),
    // stock risk assessment questionnaire
    VIEW_ENTRY("FXXXCP", 2, IDS_ENTRY_STOCK_ASSESSMENT, CJJCP, 6039),
    // risk assessment questionnaire, the newer screen
    VIEW_ENTRY("JJCPEX", 2, IDS_ENTRY_FUND_ASSESSMENT, CJJCPEX, 7061),
    // risk assessment questionnaire for institutions
    VIEW_ENTRY("fund.JGBJJCP", 2, IDS_ENTRY_INSTITUTION_ASSESSMENT, CJJCP, 6039),
    // open fund accounts at several companies at once
    VIEW_ENTRY("fund.PLJJKH", 2, IDS_ENTRY_BATCH_ACCOUNT_OPEN, CPLJJKH, 6045),
    // risk assessment questionnaire, the newer screen (answer review)
    VIEW_ENTRY("DZHF", 2, IDS_ENTRY_FUND_ASSESSMENT, CJJCPEX, 7061),
    // the default placeholder screen
    VIEW_ENTRY("fund.DEFAULT", 2, IDS_ENTRY_DEFAULT, CDEFAULT, 6000),
    VIEW_ENTRY("financ.LCRG", 2, IDS_ENTRY_FINANC_SUBSCRIBE, CDLG_JJRG,
               6001), // wealth-product subscription order
    // join a wealth product
    VIEW_ENTRY("financ.CYLC", 2, IDS_ENTRY_FINANC_JOIN, CDLG_JJRG, 6001),
    // leave a wealth product
    VIEW_ENTRY("financ.TCLC", 2, IDS_ENTRY_FINANC_EXIT, CWT_JJSH, 6015),
    // cancel open wealth-product orders
    VIEW_ENTRY("financ.LCCD", 2, IDS_ENTRY_FINANC_CANCEL, CJJWT_WTCD, 6024),
    // choose the dividend method of a wealth product
    VIEW_ENTRY("financ.LCFHSZ", 2, IDS_ENTRY_FINANC_DIVIDEND_SETTING, CJJFHSZ, 6028),
    // query the wealth-product shares held
    VIEW_ENTRY("financ.LCFECX", 1, IDS_ENTRY_FINANC_SHARES_QUERY, CCX_WTCX, 6017),
    // query today's wealth-product orders
    VIEW_ENTRY("financ.LCDRWT", 1, IDS_ENTRY_FINANC_TODAY_ORDER, CCX_WTCX, 6017),
    // query past wealth-product orders
    VIEW_ENTRY("financ.LCLSWT", 1, IDS_ENTRY_FINANC_HISTORY_ORDER, CCX_WTCX, 6017),
    // query wealth-product deals
    VIEW_ENTRY("financ.LCCJCX", 1, IDS_ENTRY_FINANC_DEAL_QUERY, CCX_WTCX, 6017),
    // query wealth-product codes
    VIEW_ENTRY("financ.LCDMCX", 1, IDS_ENTRY_FINANC_CODE_QUERY, CCX_WTCX, 6017),
    VIEW_ENTRY("financ.LCZHCX", 1, IDS_ENTRY_FINANC_ACCOUNT_QUERY, CCX_WTCX,
               6017), // query wealth-product accounts
    // open a wealth-product account
    VIEW_ENTRY("financ.LCKH", 2, IDS_ENTRY_FINANC_ACCOUNT_OPEN, CJJKH, 6032),
    // wealth-product risk assessment
    VIEW_ENTRY("financ.LCCP", 2, IDS_ENTRY_FINANC_ASSESSMENT, CJJCP, 6039),
    // query and manage wealth-product fixed-investment plans
    VIEW_ENTRY("financ.DQDECXEX", 2, IDS_ENTRY_FIXED_INVEST, CCX_JJZNDT, 6043),
    // open a wealth-product fixed-investment plan
    VIEW_ENTRY("financ.DQDEKTEX", 2, IDS_ENTRY_FIXED_INVEST, CJJZNDTEX, 6273),
    // switch between wealth products
    VIEW_ENTRY("financ.LCZH", 2, IDS_ENTRY_FIXED_INVEST, CJJWT_JJZH, 6026),
    // growth-board (ChiNext) risk assessment questionnaire
    VIEW_ENTRY("CYBCP", 2, IDS_ENTRY_GEM_ASSESSMENT, CJJCP, 6039),
    // query growth-board risk information
    VIEW_ENTRY("CX_CYBFXXXCX", 1, IDS_ENTRY_GEM_RISK_INFO_QUERY, CCX_WTCX, 6017),
    // bank wealth-product subscription
    VIEW_ENTRY("banklc.WT_JJRG", 2, IDS_ENTRY_FUND_SUBSCRIBE, CDlg_BankLC, 1032),
    // bank wealth-product purchase
    VIEW_ENTRY("banklc.WT_JJSG", 2, IDS_ENTRY_FUND_SUBSCRIBE, CDlg_BankLC, 1032),
    // bank wealth-product redemption
    VIEW_ENTRY("banklc.WT_JJSH", 2, IDS_ENTRY_FUND_REDEEM, CDlg_BankLC, 1032),
    // cancel open bank wealth-product orders
    VIEW_ENTRY("banklc.WT_WTCD", 2, IDS_ENTRY_ORDER_CANCEL, CJJWT_WTCD, 6024),
    // query bank wealth-product codes
    VIEW_ENTRY("CX_YHLCDMCX", 1, IDS_ENTRY_FUND_ACCOUNT_OPEN, CCX_WTCXSND, 1031),
    // query bank wealth-product orders
    VIEW_ENTRY("CX_YHLCWTCX", 1, IDS_ENTRY_FUND_ACCOUNT_OPEN, CCX_WTCXSND, 1031),
    // query past bank wealth-product orders
    VIEW_ENTRY("CX_YHLCLSWTCX", 1, IDS_ENTRY_FUND_ACCOUNT_OPEN, CCX_WTCXSND, 1031),
    // query the bank wealth-product shares held
    VIEW_ENTRY("CX_YHLCFECX", 1, IDS_ENTRY_FUND_ACCOUNT_OPEN, CCX_WTCXSND, 1031),
    // query bank wealth-product deals
    VIEW_ENTRY("CX_YHLCCJCX", 1, IDS_ENTRY_FUND_ACCOUNT_QUERY, CCX_WTCXSND, 1031),
    VIEW_ENTRY("CX_YHLCLSCJCX", 1, IDS_ENTRY_FUND_ACCOUNT_QUERY, CCX_WTCXSND,
               1031), // query past bank wealth-product deals
    // sign electronic contracts
    VIEW_ENTRY("DZHT", 1, IDS_ENTRY_ECONTRACT_SIGN, CDZHT, 6275),
    // sign electronic contracts, the newer screen
    VIEW_ENTRY("DZHTEX", 1, IDS_ENTRY_ECONTRACT_SIGN, CDZHTEX, 7057),
    // sign electronic contracts, the newest screen
    VIEW_ENTRY("DZHTNEW", 1, IDS_ENTRY_ECONTRACT_SIGN, CDZHTNEW, 7000),
    // electronic contracts that must be signed
    VIEW_ENTRY("QZDZHT", 1, IDS_ENTRY_ECONTRACT_FORCED_SIGN, CDZHT, 6275),
    // cancel an electronic contract
    VIEW_ENTRY("DZHTJY", 1, IDS_ENTRY_ECONTRACT_CANCEL, CJJWT_WTCD, 6024),
    // query the electronic-contract history
    VIEW_ENTRY("CX_DZHTLS", 1, IDS_ENTRY_ECONTRACT_HISTORY_QUERY, CCX_WTCX, 6017),
    // query the state of electronic contracts
    VIEW_ENTRY("CX_DZHTZT", 1, IDS_ENTRY_ECONTRACT_STATE_QUERY, CCX_WTCX, 6017),
    // investor risk assessment questionnaire
    VIEW_ENTRY("CP_TZFXCP", 1, IDS_ENTRY_ECONTRACT_STATE_QUERY, CJJCP, 6039),
    // query the investor's permissions
    VIEW_ENTRY("CX_QXXX", 1, IDS_ENTRY_ECONTRACT_STATE_QUERY, CCX_WTCX, 6017),
    // cancel a collective asset plan order
    VIEW_ENTRY("ZZJHJY", 1, IDS_ENTRY_ECONTRACT_CANCEL, CJJWT_WTCD, 6024),
    // collective asset plan: reserve-amount setting
    VIEW_ENTRY("ZZJHBLDSZ", 1, IDS_ENTRY_ECONTRACT_CANCEL, CDlgzzjh, 7062),
    // collective asset plan: state maintenance
    VIEW_ENTRY("ZZJHZTWH", 1, IDS_ENTRY_ECONTRACT_CANCEL, CDlgzzjh, 7062),
    // collective asset plan: reserved-fund setting
    VIEW_ENTRY("ZZJHYLZJSZ", 1, IDS_ENTRY_ECONTRACT_CANCEL, CDlgzzjh, 7062),
    // custody transfer of fund shares
    VIEW_ENTRY("fund.ZTG", 1, IDS_ENTRY_ECONTRACT_CANCEL, CDlg_Ztg, 7067),
    HANDLER_ENTRY("OstraJy.M33_FN2", 2, IDS_ENTRY_FUND_PURCHASE, RedirectToFundPurchase),
    HANDLER_ENTRY("OstraJy.M33_FN3", 2, IDS_ENTRY_FUND_REDEEM, RedirectToFundRedemption),
    HANDLER_ENTRY("OstraJy.M34_FN2", 2, IDS_ENTRY_FUND_PURCHASE, RedirectToFundPurchase),
    HANDLER_ENTRY("OstraJy.M34_FN3", 2, IDS_ENTRY_FUND_REDEEM, RedirectToFundRedemption),
    HANDLER_ENTRY("OstraJy.M35_FN2", 2, IDS_ENTRY_FUND_PURCHASE, RedirectToWealthJoin),
    HANDLER_ENTRY("OstraJy.M35_FN3", 2, IDS_ENTRY_FUND_REDEEM, RedirectToWealthExit),
    HANDLER_ENTRY("OstraJy.M36_FN2", 2, IDS_ENTRY_FUND_PURCHASE, RedirectToWealthJoin),
    HANDLER_ENTRY("OstraJy.M36_FN3", 2, IDS_ENTRY_FUND_REDEEM, RedirectToWealthExit),
    HANDLER_ENTRY("CPFXTS", 2, IDS_ENTRY_GEM_ASSESSMENT, OnInvestorRightsNotice),
    HANDLER_ENTRY("TCKHXZ", 2, IDS_ENTRY_GEM_ASSESSMENT, OnInvestorRightsNotice),
    HANDLER_ENTRY("QSGZHGXY", 2, IDS_ENTRY_GEM_ASSESSMENT, OnRepoAgreementNotice),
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
