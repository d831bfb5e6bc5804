// Named IDs of the compliance section of the string table (strings_compliance.cpp): the gate,
// the suitability check, the questionnaires and the notice, reading and consent dialogs.
#pragma once

#include "win/types.h"

// The notice and reading-confirmation dialogs.
constexpr UINT IDS_NOTICE_CAPTION = 10905;       // "系统公告"
constexpr UINT IDS_INVESTOR_UNDERTAKING = 10311; // "投资者承诺函"

// The risk-assessment questionnaire.
constexpr UINT IDS_QUERY_ONLY_NO_TRADE = 10374; // "查询模式下不能进行交易!"
constexpr UINT IDS_CP_CHOOSE_ANSWER = 10402;    // "请选择本题的答案!"
constexpr UINT IDS_CP_CAPTION_INFO = 10403;     // "信息提示"
constexpr UINT IDS_CP_SUBMIT = 10406;           // "提 交"
constexpr UINT IDS_CP_NEXT = 10407;             // "下一题"
constexpr UINT IDS_CP_NO_JOB = 10408;           // "未能获得可用的工作句柄"
constexpr UINT IDS_CP_ERROR_FORMAT = 10409;     // "错误种类:%d 错误代码:%d 错误信息:%s"
constexpr UINT IDS_CP_CONFIRM = 10924;          // "确定"

// The extended questionnaire and the assessment results.
constexpr UINT IDS_CP_FILL_IN_ANSWER = 1818;      // "请填写答案"
constexpr UINT IDS_CP_RETAKE_HINT = 10410;        // "若您对本次测评结果不满意,请重新答题."
constexpr UINT IDS_CP_DISCLOSURE_CAPTION = 10411; // "溪桐风险揭示书"
constexpr UINT IDS_CP_DISCLOSURE_DATE = 10416;    // "%Y年%m月%d日"
constexpr UINT IDS_CP_LETTER_GREETING = 12062;    // "尊敬的%s先生/(女士):\r\n\r\n"
constexpr UINT IDS_CP_LETTER_BODY =
    12069; // "    感谢您的参与！您的最新问卷测评结果为：%s \r\n\r\n测评日期：%s"
