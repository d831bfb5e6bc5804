// The conversion screen's constants and small helpers, shared by its files (jjwt_jjzh*.cpp).
#pragma once

#include "host/ikxjob.h"
#include "mfc/cstring.h"
#include "orvanta/support/string_table.h"
#include "win/types.h"
#include "win/window.h"

namespace jjzh_screen {

inline constexpr int kCodeLength = 6;
inline constexpr int kFieldBytes = 31;
inline constexpr int kTextBytes = 511;
inline constexpr int kLookupWaitMs = 10000;
inline constexpr WPARAM kOptionColumnsOnly = 16;
inline constexpr WPARAM kOptionShowAnswer = 1;
inline constexpr int kListTop = 35;
inline constexpr int kVariantSourceFromList = 33;
inline constexpr int kVariantLargeRowHidden = 16;
inline constexpr int kVariantRiskRow = 37;
inline constexpr int kVariantChargeFree = 12;
inline constexpr int kVariantCustomerRisk = 61;
inline constexpr int kVariantNoTimeQuestion = 23;
inline constexpr int kVariantAssessed = 32;
inline constexpr int kVariantAcceptedText = 18;
inline constexpr int kVariantOwnFailureText = 40;
inline constexpr int kBizTypeConvert = 7;
inline constexpr UINT kConfirmFlags = 0x100021;
inline constexpr COLORREF kListColour = 0xFF0000;
inline constexpr COLORREF kRed = 255;
inline constexpr char kColumns[] = "402,403,";
inline constexpr char kRiskLinesFmt[] = "产品风险: %s\r\n客户风险: %s\r\n";

// Moves to the answer's first row (the cursor starts before it); FALSE without one.
inline BOOL FirstRow(IKxJob* pJob) {
    return pJob && pJob->FirstRow() && pJob->NextRow() ? TRUE : FALSE;
}

// The string-table format nFormatId with the one value.
inline CString Fmt(UINT nFormatId, LPCSTR pszValue) {
    CString s;
    s.Format(GetString(nullptr, nFormatId), pszValue ? pszValue : "");
    return s;
}

} // namespace jjzh_screen
