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
// ---- The customer-data change screen ----
// The registered customer data of every fund company (2122 reading), as the host keeps it.
inline constexpr char kRegisteredDataAnswer[] = "JJGSXGZL";

// What follows the document type's name in the document-number label.
inline constexpr char kLabelColon[] = ":";

} // namespace accounts_text
