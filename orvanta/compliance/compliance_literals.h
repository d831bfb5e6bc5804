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

// The answers of the add-in's own requests (own_answers.cpp and the files of its tags).
// The button list of firm variant 30's risk-level message.
inline constexpr char kOwnLevelButtons[] = "确认,以后不再提示";
// The button lists of firm variant 34's system-assessment letter: with the choice to confirm, and
// for an investor not assessed yet.
inline constexpr char kOwnLetterSystemButtons[] = ",,开始问卷测评";
inline constexpr char kOwnLetterStartButton[] = "开始问卷测评";
// Firm variant 30's risk-level message, formatted with the level's name (two blanks at the end).
inline constexpr char kOwnLevelText[] = "尊敬的客户，您的最新的风险评级是：%s  ";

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

// ---- The feature-open gate ----
// The title of the reading dialog before the fixed-investment plan screen.
constexpr const char kGatePlanNoticeTitle[] = "提示信息";
// ---- end of the feature-open gate ----

// ---- The login-time checks and the handler entries ----
// The items of the login-time suitability check, each with its own comma.
inline constexpr char kLoginCheckItemAccount[] = "SDX.CHECK_RISK_ACCOUNT,";
inline constexpr char kLoginCheckItemCert[] = "SDX.CHECK_EFT_CERT,";
inline constexpr char kLoginCheckItemProduct[] = "SDX.CHECK_RISK_PRODUCTCODE,";
inline constexpr char kLoginCheckItemEvaluation[] = "SDX.CHECK_AUTO_EVALUATION,";
inline constexpr char kLoginCheckPage[] = "PC.Page.Login";
// The notice files of the handler entries, in the terminal's directory.
inline constexpr char kCollectiveAssetFile[] = "jhzc.txt";
inline constexpr char kRiskNoticeFile[] = "jjfxts.txt";
inline constexpr char kInvestorRightsFile[] = "JJTZXZ.html";
inline constexpr char kRepoAgreementFile[] = "gzhgxy.txt";
// The captions of the investor-rights notice and the repurchase agreement.
inline constexpr char kInvestorRightsCaption[] = "苍梧证券公司证券投资基金投资人权益须知";
inline constexpr char kRepoAgreementCaption[] = "国债回购协议";

// ---- Gate stages: account opening, trade screens and assessment entries ----
// The buttons of the "assess now or later" box (Contract 4: relabels OK and Cancel only).
constexpr const char kGateAssessNowOrLater[] = "现在测评,以后测评";
// The button of firm variant 7's assessment prompt.
constexpr const char kGateStartAssessment[] = "现在开始测评";
// The title of the investor-rights notice of firm variant 40.
constexpr const char kGateRightsNoticeTitle[] = "苍梧证券公司证券投资基金投资人权益须知";
// The flow token and the word of the recorded acceptance.
constexpr const char kGateRightsFlowToken[] = "JijinQYXZ";
constexpr const char kGateAccepted[] = "接受";
// ---- end of the gate stages ----

} // namespace compliance_text
