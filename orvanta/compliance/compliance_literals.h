// Texts of the compliance dialogs and checks that are written into the code rather than the
// string table (GBK, as every narrow literal of the module).
#pragma once

namespace compliance_text {

// The suitability check (sdx_check.cpp, sdx_dialog_bridge.cpp).
// The exchanges of one check went on too long (SDX_MAX_EXCHANGES).
inline constexpr char kSdxTooManyExchanges[] = "适当性检查交互次数过多，请稍后重试。";
// The password prompt of answer code 10.
inline constexpr char kSdxPasswordPrompt[] = "请输入密码";
inline constexpr char kSdxPasswordTitle[] = "密码检验";
// No answer in time to the follow-up request of a kind-2 button.
inline constexpr char kSdxFollowUpTimeout[] = "198报错";
// The one button of a consent answer without a usable button count.
inline constexpr char kSdxFallbackButton[] = "取消";

// The answers of the add-in's own requests (own_answers.cpp and the files of its tags).
// The button list of firm variant 30's risk-level message.
inline constexpr char kOwnLevelButtons[] = "确认,以后不再提示";
// The button lists of firm variant 34's system-assessment letter: with the choice to confirm, and
// for an investor not assessed yet.
inline constexpr char kOwnLetterSystemButtons[] = ",,开始问卷测评";
inline constexpr char kOwnLetterStartButton[] = "开始问卷测评";
// Firm variant 30's risk-level message, formatted with the level's name (two blanks at the end).
inline constexpr char kOwnLevelText[] = "尊敬的客户，您的最新的风险评级是：%s  ";

} // namespace compliance_text
