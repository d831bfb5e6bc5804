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
// What follows the document type's name in the document-number label.
inline constexpr char kLabelColon[] = ":";

} // namespace accounts_text
