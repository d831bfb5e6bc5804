// Named IDs of the trading section of the string table (strings_trading.cpp): the texts the
// order screens share. Each screen's own texts join this section with the screen.
#pragma once

#include "win/types.h"

// The query-only guard of every order screen.

// The risk-match question after an order answer.
constexpr UINT IDS_RISK_QUESTION = 10308;         // "该基金有风险，是否继续%s?"
constexpr UINT IDS_RISK_CAPTION = 10309;          // "风险提示"
constexpr UINT IDS_RISK_DECLINED = 10310;         // "%s交易已取消!"
constexpr UINT IDS_RISK_BUTTONS_REASSESS = 12070; // "继续交易,,重新测评"
constexpr UINT IDS_RISK_CAPTION_CONFIRM = 12013;  // "投资者风险承受能力确认书"
constexpr UINT IDS_RISK_CAPTION_DISCLOSE = 12014; // "风险提示书"
