// Named IDs of the compliance section of the string table (strings_compliance.cpp): the gate,
// the suitability check, the questionnaires and the notice, reading and consent dialogs.
#pragma once

#include "win/types.h"

// The notice and reading-confirmation dialogs.
constexpr UINT IDS_NOTICE_CAPTION = 10905;        // "系统公告"
constexpr UINT IDS_INVESTOR_UNDERTAKING = 10311;  // "投资者承诺函"

// The assessment prompt that the risk-information query shows as well.
constexpr UINT IDS_ASSESS_NOW_PROMPT = 10104; // "您尚未进行风险承受能力评估，是否马上进行评估？"
