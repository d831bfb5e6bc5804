// Texts of the compliance dialogs and checks that are written into the code rather than the
// string table (GBK, as every narrow literal of the module).
#pragma once

namespace compliance_text {

// The suitability check (sdx_check.cpp; kSdxNoAnswer also in the SMS dialog).
// The exchanges of one check went on too long (SDX_MAX_EXCHANGES).
inline constexpr char kSdxTooManyExchanges[] = "适当性检查交互次数过多，请稍后重试。";
// The password prompt of answer code 10.
inline constexpr char kSdxPasswordPrompt[] = "请输入密码";
inline constexpr char kSdxPasswordTitle[] = "密码检验";
// No answer in time to a request 198 the investor's action sent: the follow-up request of a
// kind-2 consent button, the SMS verification.
inline constexpr char kSdxNoAnswer[] = "198报错";
// ---- The notice and reading-confirmation dialogs ----
// The check box of a notice that is agreed to only after ticking (style 12).
inline constexpr char kNoticeAgreementTick[] = "我已阅读,并同意该协议!";
// The agree box of the reading dialog's timed mode 5 in firm variant 40.
inline constexpr char kReadAgreeShort[] = "我已阅读以上内容";
// The agree box and confirm button of the timed mode 6 in firm variant 33.
inline constexpr char kReadAgreeWholeText[] = "我已阅读并知晓文本的全部内容";
inline constexpr char kReadConfirmSign[] = "签署";
// The agree box of the timed mode 6 in the other firm variants of its list.
inline constexpr char kReadAgreeUnderstood[] = "本人已认真阅读并理解上述内容并同意";
// ---- Consent documents, SMS verification and suitability confirmation ----
// The consent dialog's refusal while documents are unticked, and its countdown.
constexpr const char kConsentTickFirst[] = "请先阅读并勾选以上内容！";
constexpr const char kSecondsLeftFormat[] = "还需要%d秒";
// A button's caption with its remaining seconds.
constexpr const char kCaptionSecondsFormat[] = "%s(%d)";
// The consent dialog's input request went unanswered (the SMS verification: kSdxNoAnswer).
constexpr const char kInputTimedOut[] = "超时!";
constexpr const char kSmsEnterCode[] = "请输入验证码";
constexpr const char kSmsGetCode[] = "获取验证码";
// The one-button fallback of an answer without a usable button count (its button's caption is
// the only "取消" literal: the check reads the pressed button from the dialog's record).
constexpr const char kConsentFallbackTitle[] = "提示信息";
constexpr const char kConsentFallbackButton[] = "取消";
// Separators of the suitability answer's texts.
constexpr const char kPartSeparator[] = "{T}";
constexpr const char kAgreeSeparator[] = "{#}";
// ---- end of consent documents, SMS verification and suitability confirmation ----

} // namespace compliance_text
