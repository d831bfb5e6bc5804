// Texts of the account screens that are written into the code rather than the string table
// (GBK, as every narrow literal of the module): feature IDs, answer names and punctuation.
#pragma once

namespace accounts_text {

// The entries of the account-opening screen.
inline constexpr char kFundOpening[] = "fund.JJKH";
inline constexpr char kFundDataChange[] = "fund.XGJJZL";
inline constexpr char kWealthOpening[] = "financ.LCKH";
// The host's named answer of the fund companies (2124).
inline constexpr char kCompaniesAnswer[] = "JJGSCX";
// The simple opening's fund companies (2124), shared with the customer-data change screen.
inline constexpr char kSimpleCompaniesAnswer[] = "JJGSDM";
// The fund accounts (2126) and the fund codes (2116) the host keeps; an opening drops them.
inline constexpr char kFundAccountsAnswer[] = "JJZHCX";
inline constexpr char kFundCodesAnswer[] = "JJDMCX";
// The e-contract signing screens: the products kept as "HYLB" ("DZHTEX") or "HYLBCache"
// ("DZHTNEW"), the document list as "XYSCache".
inline constexpr char kSignableProducts[] = "HYLB";
inline constexpr char kSignableProductsCache[] = "HYLBCache";
inline constexpr char kDocumentListCache[] = "XYSCache";
// What a sign or end answer without a message of its own shows.
inline constexpr char kRequestSubmitted[] = "您的请求已提交成功";
// The titles of the ordered documents without a configured one.
inline constexpr char kBusinessAgreementTitle[] = "业务约定书";
inline constexpr char kEContractTitle[] = "电子合同书";
// The end confirmation: its tip key and the text without one; firm 33's risk question buttons.
inline constexpr char kEndTipKey[] = "DZHTEX_dzhtjchy";
inline constexpr char kEndQuestion[] = "您确定要解约吗？";
inline constexpr char kRiskButtons33[] = "签署,取消";
// ---- The customer-data change screen ----
// The registered customer data of every fund company (2122 reading), as the host keeps it.
inline constexpr char kRegisteredDataAnswer[] = "JJGSXGZL";

// What follows the document type's name in the document-number label.
inline constexpr char kLabelColon[] = ":";

} // namespace accounts_text
