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

// The extended questionnaire and the assessment results (questionnaire_ex.cpp,
// questionnaire_result.cpp, risk_opinion_dlg.cpp, risk_type_dlg.cpp and their templates).
// The letter's buttons in the host's extended box: only the third, which answers 4.
inline constexpr char kCpLetterButtons[] = ",,重新问卷测评";
// A free-text answer may hold neither of the answer string's separators.
inline constexpr char kCpTextSeparatorRefused[] = "答案中不能包含“;”或“#”";
// An answer that does not fit the room left in the answer string (511 characters): a free text left
// in the edit by an earlier question, or any answer after a free text that took the room.
inline constexpr char kCpAnswerTooLong[] = "答案过长，超出了可提交的长度";
// The customer-opinion dialog.
inline constexpr char kCpOpinionCaption[] = "客户意见";
inline constexpr char kCpOpinionAgree[] = "我同意风险测试结果";
inline constexpr char kCpOpinionAgreeBeyond[] =
    "我同意风险测试结果，但我要求投资超越我风险能力的金融产品并知晓相关风险";
// The risk-type result dialog: its caption, prompt and the five types ("激进型 " with its blank).
inline constexpr char kCpRiskTypeCaption[] = "测评结果显示";
inline constexpr char kCpRiskTypePrompt[] =
    "如果您不同意评估结果，请将您认为更能描述您的投资个性的选项告诉我们：";
inline constexpr char kCpRiskTypeConservative[] = "保守型";
inline constexpr char kCpRiskTypeSteady[] = "稳健性";
inline constexpr char kCpRiskTypeActive[] = "积极型";
inline constexpr char kCpRiskTypeEnterprising[] = "进取型";
inline constexpr char kCpRiskTypeAggressive[] = "激进型 ";
inline constexpr char kCpButtonOk[] = "确定";
inline constexpr char kCpButtonCancel[] = "取消";

} // namespace compliance_text
