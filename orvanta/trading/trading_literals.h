// Texts of the trading screens that are written into the code rather than the string table
// (GBK, as every narrow literal of the module): request values, cache names, file names and the
// few captions and button lists that a firm variant builds into its screens.
#pragma once

namespace trading_text {

// The check list every suitability-checked order carries in FIELD_CHECK_LIST.
inline constexpr const char kOrderCheckList[] = "SDX.ORDER";
// The check list handed to the suitability check of a product.
inline constexpr const char kProductCheckList[] = "SDX.CHECK_RISK_PRODUCTCODE,";
// The page ID of the suitability check: this format with the screen's feature ID.
inline constexpr const char kSdxPageIdFormat[] = "PC.%s";

// Names under which the host keeps the answers of the standard lists.
inline constexpr const char kFundAccounts[] = "JJZHCX";
inline constexpr const char kWealthAccounts[] = "LCZHCX";
inline constexpr const char kFundCodes[] = "JJDMCX";
inline constexpr const char kWealthCodes[] = "LCDMCX";
inline constexpr const char kFundCompanies[] = "JJGSCX";
inline constexpr const char kFundHoldings[] = "JJFECX";
inline constexpr const char kWealthHoldings[] = "LCFECX";
inline constexpr const char kFundRiskLevels[] = "JJFXJB";
inline constexpr const char kFixedInvestPlans[] = "DTSZCX";
inline constexpr const char kFixedRedeemPlans[] = "SHSZCX";
inline constexpr const char kWealthFixedPlans[] = "LCCPSZCX";
inline constexpr const char kFixedInvestProducts[] = "DTSGPZ";
inline constexpr const char kFixedRedeemProducts[] = "DTSHPZ";
inline constexpr const char kWealthFixedProducts[] = "LCDTSGPZ";
inline constexpr const char kFundCancelOrders[] = "JJCDCX";
inline constexpr const char kWealthCancelOrders[] = "LCCDCX";
inline constexpr const char kContractCancelList[] = "DZHTCDCX";
inline constexpr const char kZzjhContractList[] = "ZZJHJYCX";
inline constexpr const char kHoldingsByFunction[] = "2106";
// The bank wealth-product orders: this prefix and the function number ("%ld").
inline constexpr const char kBankOrdersCachePrefix[] = "qvlv6stdgpcx_";

// The category of a bank wealth-product cancellation in its confirmation.
inline constexpr const char kBankCancelCategory[] = "银行撤单";

// One company left out of a list by the host list's field filter: "-" code ",".
inline constexpr const char kExclusionEntryFormat[] = "-%s,";

// The risk-match question of firm variant 30 when the answer carries no text of its own: the
// question with 31 blanks after it.
inline constexpr const char kRiskQuestionVariant30[] =
    "该基金有风险，是否继续%s?                               ";
// Its buttons: confirm, cancel, confirm and never ask again.
inline constexpr const char kRiskButtonsVariant30[] = "确认交易,取消交易,确认交易并不再提示";

// Files of the terminal's directory that the screens read.
inline constexpr const char kOrderTipsFile[] = "jjwttip.txt";
inline constexpr const char kRedeemTipsFile[] = "jjshtip.txt";
inline constexpr const char kNonTradingTimeFile[] = "jjjysjts.txt";
inline constexpr const char kCommitmentLetterFile[] = "TZZCNH.txt";

// The fund risk-assessment feature an order may open.
inline constexpr const char kAssessmentFeature[] = "fund.JJCP";

// ---- The order-cancellation screen ----
// The confirmation of a bank wealth-product cancellation (category, business, code, name, order).
inline constexpr const char kBankCancelConfirmFormat[] =
    "操作类别: %s\t\t\r\n买卖方向: %s\r\n产品代码: %s\r\n产品名称: %s\r\n委托编号: %s\r\n";
// The list's row conditions: field 168 "1"; the trades of today left out (167 "-1", 152 up to 0).
inline constexpr const char kCancelFilterOne[] = "1";
inline constexpr const char kCancelFilterNotMinusOne[] = "-1";
inline constexpr const char kCancelFilterUpToZero[] = "[-INFINITE,0]";
// Where the system profile keeps whether orders with trades of today are left out.
inline constexpr const char kSysSetSection[] = "SysSet";
inline constexpr const char kSysOtherSection[] = "OTHER";
inline constexpr const char kNoCancelAfterTradeKey[] = "DRCJNOCD";
// The op mode of an e-contract termination.
inline constexpr const char kContractTerminateOpMode[] = "1";

// ---- The redemption screen ----
// The source names of a holding another screen passes: the host's trading module and the holdings
// query screen.
inline constexpr const char kPassedFromTrading[] = "OstraJy";
inline constexpr const char kPassedFromHoldings[] = "JJFE";
// Firm variant 33 calls the wealth-product exit a wealth redemption in its confirmation.
inline constexpr const char kWealthExitName[] = "退出理财";
inline constexpr const char kWealthRedeemName[] = "理财赎回";
// The code prefix of the collective wealth products (g_ZGHSONLYSZ).
inline constexpr const char kCollectiveWealthPrefix[] = "A3";

// ---- The custody-transfer screen ----
// The order stops while the counterpart seat is empty.
inline constexpr const char kSeatMissing[] = "对方席位号不能为空!";
// Firm variant 77 pre-fills the seat with the firm's name until the fund information arrives.
inline constexpr const char kVariant77Seat[] = "澜屿证券";
// The fund information lists no exchange account of the investor.
inline constexpr const char kNoExchangeAccount[] =
    "您还没有进行场内账户登记，请至“账户登\r\n记”菜单进行场内账户登记方可进行操作";
// The business type of a custody transfer (FIELD_BIZ_TYPE, and the suitability check's screen mode).
inline constexpr int kCustodyBizType = 40;

// ---- The fixed-investment plan list ----
// The parameter sets the list leaves for the plan dialog and the extended order screens, and the
// tag every set is begun with.
inline constexpr const char kPlanModifySet[] = "JJZNDTXG";
inline constexpr const char kPlanReentrySet[] = "JJDEDTSZCX";
inline constexpr const char kPlanSetTag[] = "1234";
// The features the list opens.
inline constexpr const char kPlanScreenVariant32[] = "fund.WT_JJZNDTZX";
inline constexpr const char kPlanModifyFeature[] = "fund.JJZNDT";
inline constexpr const char kPlanFundReentry[] = "fund.WT_JJZNDTEX";
inline constexpr const char kPlanWealthReentry[] = "financ.DQDEKTEX";
// The notices before the plan dialog.
inline constexpr const char kPlanDisclosureFile[] = "jjdtfxjss.txt";
inline constexpr const char kPlanAgreementFileFormat[] = "xcjjzndtfx%d.txt";
inline constexpr const char kPlanTipsFile[] = "jjzndt_tss.txt";
// The revoke button's text, and the end texts of a fund plan's record.
inline constexpr const char kPlanRevokeText[] = "解约";
inline constexpr const char kPlanEndByTotal[] = "总额到期";
inline constexpr const char kPlanEndByDate[] = "日期到期";
// The request values of the plan query and the disclosure state.
inline constexpr const char kPlanQueryAll[] = "-1";
inline constexpr const char kPlanQueryMarketV36[] = "0";

// ---- The value-added plan screen ----
// The key of the screen's tip in the terminal's trading tips (ReadTradeTip).
inline constexpr const char kZzjhTipsKey[] = "ZZJHYLZJSZ_TipInfo";
inline constexpr const char kZzjhCurrency[] = "人民币";
inline constexpr const char kZzjhEnterFunds[] = "请输入要预留的资金(输入0表示全额不预留)";
inline constexpr const char kZzjhConfirmFunds[] = "操作类别: 预留资金设置\r\n修改预留资金: %s\r\n";
inline constexpr const char kZzjhSubmitted[] = "您的请求已提交成功";

} // namespace trading_text

// ---- The fixed-investment application screen (CDlg_JJZNDTZX) ----
namespace trading_text {
// The customer statement shown before an application, a document of the terminal's directory.
inline constexpr const char kPlanStatementFile[] = "jjzndtfx3.txt";
// The second expiry condition of the application: the end date counted in periods.
inline constexpr const char kExpiryByPeriods[] = "定投期数";
} // namespace trading_text
