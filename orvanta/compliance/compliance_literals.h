// Texts of the compliance dialogs and checks that are written into the code rather than the
// string table (GBK, as every narrow literal of the module).
#pragma once

namespace compliance_text {

// ---- Consent documents, SMS verification and suitability confirmation ----
// The consent dialog's refusal while documents are unticked, and its countdown.
constexpr const char kConsentTickFirst[] = "请先阅读并勾选以上内容！";
constexpr const char kSecondsLeftFormat[] = "还需要%d秒";
// A button's caption with its remaining seconds.
constexpr const char kCaptionSecondsFormat[] = "%s(%d)";
// The SMS verification went unanswered; the consent dialog's input request too.
constexpr const char kSmsVerifyTimedOut[] = "198报错";
constexpr const char kInputTimedOut[] = "超时!";
constexpr const char kSmsEnterCode[] = "请输入验证码";
constexpr const char kSmsGetCode[] = "获取验证码";
// The one-button fallback of an answer without a usable button count.
constexpr const char kConsentFallbackTitle[] = "提示信息";
constexpr const char kConsentFallbackButton[] = "取消";
// Separators of the suitability answer's texts.
constexpr const char kPartSeparator[] = "{T}";
constexpr const char kAgreeSeparator[] = "{#}";
// ---- end of consent documents, SMS verification and suitability confirmation ----

} // namespace compliance_text
