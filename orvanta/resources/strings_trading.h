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

// ---- The subscription and purchase screen (dialog 6001) ----
// Relabelled rows of the modes.
constexpr UINT IDS_PUR_AMOUNT_PURCHASE = 10328;   // "申购金额:"
constexpr UINT IDS_PUR_PRODUCT_CODE = 10329;      // "产品代码:"
constexpr UINT IDS_PUR_PRODUCT_NAME = 10330;      // "产品名称:"
constexpr UINT IDS_PUR_PRODUCT_NAV = 10331;       // "产品净值:"
constexpr UINT IDS_PUR_AMOUNT_JOIN = 10332;       // "参与金额:"
constexpr UINT IDS_PUR_PRODUCT_HINT = 10333;      // "可双击下面列表行来选择产品代码"
constexpr UINT IDS_PUR_AMOUNT_WEALTH_SUB = 10334; // "认购金额:"
// The list's title, the lost code list, the customer's risk level.
constexpr UINT IDS_PUR_LIST_TITLE = 10326;     // "基金代码"
constexpr UINT IDS_PUR_CODE_LIST_LOST = 10325; // "JobHandler已损坏"
constexpr UINT IDS_PUR_CAPTION_INFO = 10287;   // "信息提示"
constexpr UINT IDS_PUR_CUSTOMER_RISK = 10327; // "\r\n   您的风险承受能力评级为:%s，%s。\r\n   ..."
// The dividend and charge choices.
constexpr UINT IDS_PUR_DIVIDEND_REINVEST = 10230; // "红利转投"
constexpr UINT IDS_PUR_DIVIDEND_CASH = 10231;     // "现金分红"
constexpr UINT IDS_PUR_CHARGE_FRONT = 10234;      // "前端收费"
constexpr UINT IDS_PUR_CHARGE_BACK = 10235;       // "后端收费"
constexpr UINT IDS_PUR_CHARGE_CLASS_C = 10236;    // "C类收费"
// The risk levels of the query bar (item data 0 to 5).
constexpr UINT IDS_PUR_RISK_LEVEL_NONE = 10237;   // "无风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_LOW = 10238;    // "低风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_LOWER = 10239;  // "较低风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_MIDDLE = 10240; // "中等风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_HIGHER = 10241; // "较高风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_HIGH = 10242;   // "高风险等级"
// The code input's refusals.
constexpr UINT IDS_PUR_NO_CODE_LIST = 10286; // "找不到基金代码相关信息"
constexpr UINT IDS_PUR_PRODUCT_NOT_LISTED = 10288; // "没有产品代码为%s的相关信息，请检查基金代码输入"
constexpr UINT IDS_PUR_FUND_NOT_LISTED = 10289; // "没有基金代码为%s的相关信息，请检查基金代码输入"

// ---- The order-cancellation screen ----
constexpr UINT IDS_CANCEL_CHOOSE_BANK = 1820; // "请选择您要撤消的交易单!\r\n"
constexpr UINT IDS_CANCEL_NO_JOB = 10700;     // "未能获得可用的工作句柄"
constexpr UINT IDS_CANCEL_CAPTION = 10701;    // "信息提示"
constexpr UINT IDS_CANCEL_FAILED_VARIANT40 = 10702; // "基金撤单请求处理失败,证券系统返回的原因是:\r\n%s"
constexpr UINT IDS_CANCEL_ERROR = 10703;            // "错误种类:%d 错误代码:%d 错误信息:%s"
constexpr UINT IDS_CANCEL_SUBMITTED = 10704;        // "撤单已提交"
constexpr UINT IDS_CANCEL_SUBMITTED_REASON = 10705; // "%s\r\n\r\n证券系统返回的原因:\r\n%s"
constexpr UINT IDS_CANCEL_APPLIED = 10706;          // "您的申请已提交"
constexpr UINT IDS_CANCEL_SUMMARY = 10707; // "撤单请求发送完成，总撤单次数%d,成功次数%d,失败次数%d"
constexpr UINT IDS_CANCEL_SUMMARY_TERMINATE = 10708; // "撤单请求发送完成，总解约次数%d,成功次数%d,失败次数%d"
constexpr UINT IDS_CANCEL_NO_STORED_LIST = 10709;    // "JobHandler已损坏"
constexpr UINT IDS_CANCEL_CATEGORY_CONTRACT = 10710; // "合约解约"
constexpr UINT IDS_CANCEL_CONFIRM_CONTRACT =
    10711; // "操作类别: %s\t\t\r\n产品代码: %s\r\n产品名称: %s\r\n流水号: %s\r\n"
constexpr UINT IDS_CANCEL_CATEGORY_FUND = 10712; // "基金撤单"
constexpr UINT IDS_CANCEL_CONFIRM_FUND = 10713; // "操作类别: %s\t\t\r\n买卖方向: %s\r\n基金代码: %s\r\n..."
constexpr UINT IDS_CANCEL_CATEGORY_WEALTH = 10714; // "理财撤单"
constexpr UINT IDS_CANCEL_CONFIRM_WEALTH = 10715; // "操作类别: %s\t\t\r\n买卖方向: %s\r\n产品代码: %s\r\n..."
constexpr UINT IDS_CANCEL_DECLINED = 10716; // "撤单操作已取消"
constexpr UINT IDS_CANCEL_NON_TRADING =
    10717; // "现为非交易时段，您的委托将被系统作为下一交易时段的正式委托，..."
constexpr UINT IDS_CANCEL_CHOOSE_CONTRACT = 10718; // "请选择你要撤消的合约单!"
constexpr UINT IDS_CANCEL_CHOOSE_FUND =
    10719; // "请选择你要撤消的开放式基金交易单!\r\n您可以在此页面双击记录..."
constexpr UINT IDS_CANCEL_CONFIRM_BATCH = 10720; // "共有%d笔委托需要撤单,请确认"
constexpr UINT IDS_CANCEL_ROW_COUNT = 10721;     // "共%d条"
constexpr UINT IDS_CANCEL_CONFIRM_ZZJH = 38799; // "操作类别: %s\t\t\r\n产品代码: %s\r\n产品名称: %s\r\n"
constexpr UINT IDS_CANCEL_BUTTON_TERMINATE = 38800; // "解 约"

// The redemption screen (CWT_JJSH), with the title of the investor-rights notice of firm variant 25.
constexpr UINT IDS_JJSH_CHARGE_FRONT = 10925; // "前端收费"
constexpr UINT IDS_JJSH_CHARGE_BACK = 10926;  // "后端收费"
constexpr UINT IDS_JJSH_CHARGE_C = 10927;     // "C类收费"
constexpr UINT IDS_JJSH_NON_TRADING =
    10928; // "现为非交易时段，您的委托将被系统作为下一交易时段的正式委托，非交易时段进行委托存在一定风险，请确认是否继续?"
constexpr UINT IDS_JJSH_ENTER_CODE = 10929;       // "请输入基金代码!"
constexpr UINT IDS_JJSH_CODE_LENGTH = 10930;      // "基金代码长度不对!"
constexpr UINT IDS_JJSH_CAPTION_TIP_INFO = 10931; // "提示信息"
constexpr UINT IDS_JJSH_ENTER_SHARES = 10932;     // "请输入赎回份额!"
constexpr UINT IDS_JJSH_SHARES_INVALID = 10933;   // "输入的赎回份额无效!"
constexpr UINT IDS_JJSH_OVER_HOLDING = 10934;     // "赎回份额大于已有份额,交易可能不会成功"
constexpr UINT IDS_JJSH_CHOOSE_LARGE = 10935;     // "请您选择巨额方式!"
constexpr UINT IDS_JJSH_LINE_LARGE_FMT = 10936;   // "赎回方式: %s\r\n"
constexpr UINT IDS_JJSH_LARGE_CANCEL = 10937;     // "赎回取消"
constexpr UINT IDS_JJSH_LINE_LARGE_DELAY16 = 10938;  // "赎回方式: 未赎回部分自动延迟\r\n"
constexpr UINT IDS_JJSH_LINE_LARGE_POSTPONE = 10939; // "赎回方式: 赎回顺延\r\n"
constexpr UINT IDS_JJSH_LINE_CHARGE_FRONT = 10940;   // "收费方式: 前端收费\r\n"
constexpr UINT IDS_JJSH_LINE_CHARGE_C = 10941;       // "收费方式: C类收费\r\n"
constexpr UINT IDS_JJSH_LINE_CHARGE_BACK = 10942;    // "收费方式: 后端收费\r\n"
constexpr UINT IDS_JJSH_DATE_INVALID = 10943;        // "请输入有效的开始日期!"
constexpr UINT IDS_JJSH_WEALTH_ONLY_A3 = 10944;      // "理财菜单仅支持集合理财产品!"
constexpr UINT IDS_JJSH_GO_TO_BRANCH = 10945;        // "请到营业部办理相关业务!"
constexpr UINT IDS_JJSH_LINE_WEALTH_ACCOUNT = 10946; // "理财账户: %s\r\n"
constexpr UINT IDS_JJSH_LINE_FUND_ACCOUNT = 10947;   // "基金账户: %s\r\n"
constexpr UINT IDS_JJSH_CONFIRM_FUND =
    10948; // "操作类别: 基金赎回\r\n基金代码: %s\r\n基金名称: %s\r\n赎回..."
constexpr UINT IDS_JJSH_CONFIRM_RESERVE =
    10949; // "操作类别: 预约赎回\r\n基金代码: %s\r\n基金名称: %s\r\n赎回..."
constexpr UINT IDS_JJSH_CONFIRM_WEALTH =
    10950; // "操作类别: 退出理财\r\n产品代码: %s\r\n产品名称: %s\r\n退出..."
constexpr UINT IDS_JJSH_INTRO_WEALTH =
    10951; // "确认以下数据前,请仔细核对理财账号与理财产品代码是否匹配!\r\n\r\n%s"
constexpr UINT IDS_JJSH_CAPTION_WEALTH = 10952; // "理财产品交易确认"
constexpr UINT IDS_JJSH_INTRO_FUND =
    10953; // "确认以下数据前,请仔细核对基金账号与基金代码是否匹配!\r\n\r\n%s"
constexpr UINT IDS_JJSH_CAPTION_FUND = 10954; // "基金交易确认"
constexpr UINT IDS_JJSH_NO_CLIENT = 10955;    // "客户句柄异常"
constexpr UINT IDS_JJSH_CAPTION_INFO = 10956; // "信息提示"
constexpr UINT IDS_JJSH_NO_HOLDINGS = 10957;  // "找不到基金份额相关信息"
constexpr UINT IDS_JJSH_NOT_HELD_PRODUCT = 10958; // "没有产品代码为%s的相关信息，请检查基金代码输入"
constexpr UINT IDS_JJSH_NOT_HELD_FUND = 10959; // "没有基金代码为%s的相关信息，请检查基金代码输入"
constexpr UINT IDS_JJSH_NO_JOB = 10960;   // "未能获得可用的工作句柄"
constexpr UINT IDS_JJSH_FAILED16 = 10961; // "您的申请处理失败，原因是:\r\n%s"
constexpr UINT IDS_JJSH_FAILED40 = 10962; // "基金赎回请求处理失败，证券系统返回的原因:\r\n%s"
constexpr UINT IDS_JJSH_ERROR_FMT = 10963;      // "错误种类:%d 错误代码:%d 错误信息:%s"
constexpr UINT IDS_JJSH_LABEL_PREV_NAV = 10964; // "前日净值:"
constexpr UINT IDS_JJSH_SENT = 10965;           // "此次基金赎回委托发送成功,委托编号:%s"
constexpr UINT IDS_JJSH_SENT16 = 10966;         // "您的申请已提交,合同号是%s"
constexpr UINT IDS_JJSH_SENT18 =
    10967; // "本次委托已受理，请两个工作日后（QD基金三个工作日）查询基金公司确认情况!"
constexpr UINT IDS_JJSH_SENT32_TAIL =
    10968; // "\r\n\r\n本次委托已受理。蓼汀证券受理的各类基金交易委托，均以该基金注册登..."
constexpr UINT IDS_JJSH_CAPTION_ORDER = 10969;      // "委托提示"
constexpr UINT IDS_JJSH_JOB_BROKEN = 10970;         // "JobHandler已损坏"
constexpr UINT IDS_JJSH_LIST_STYLE = 10971;         // "基金份额"
constexpr UINT IDS_JJSH_LABEL_PRODUCT_CODE = 10972; // "产品代码:"
constexpr UINT IDS_JJSH_LABEL_PRODUCT_NAME = 10973; // "产品名称:"
constexpr UINT IDS_JJSH_LABEL_PRODUCT_NAV = 10974;  // "产品净值:"
constexpr UINT IDS_JJSH_LABEL_EXITABLE = 10975;     // "可退份额:"
constexpr UINT IDS_JJSH_LABEL_EXIT_SHARES = 10976;  // "退出份额:"
constexpr UINT IDS_JJSH_LIST_HINT_PRODUCT = 10977;  // "可双击下面列表行来选择产品代码"
constexpr UINT IDS_JJSH_LARGE_AUTO_CANCEL = 10978;  // "未赎回部分自动撤销"
constexpr UINT IDS_JJSH_LARGE_AUTO_DELAY = 10979;   // "未赎回部分自动延迟"
constexpr UINT IDS_JJSH_LABEL_LARGE16 = 10980;      // "巨额赎回标志:"
constexpr UINT IDS_JJSH_LARGE_POSTPONE = 10981;     // "赎回顺延"

// ---- The subscription and purchase screen: the order submission and its answers ----
// Assessment and notice steps.
constexpr UINT IDS_PUR_NOT_ASSESSED = 10243; // "尊敬的投资者，您尚未进行风险承受能力等级测评..."
constexpr UINT IDS_PUR_ASSESSMENT_EXPIRED =
    38815; // "尊敬的投资者，您最近一次进行的风险承受能力等级测评结果已过期..."
constexpr UINT IDS_PUR_NOT_ASSESSED_USER = 10268; // "该客户[%s]还没有进行基金投资抗风险级别评定..."
constexpr UINT IDS_PUR_NON_TRADING_TIME =
    10244; // "现为非交易时段，您的委托将被系统作为下一交易时段的正式委托..."
// Code and amount checks.
constexpr UINT IDS_PUR_ENTER_CODE = 10245;          // "请输入基金代码"
constexpr UINT IDS_PUR_CODE_INCOMPLETE = 10246;     // "请输入完整的基金代码"
constexpr UINT IDS_PUR_CODE_TOO_LONG = 10247;       // "基金代码长度不对!"
constexpr UINT IDS_PUR_SUB_AMOUNT_INVALID = 10248;  // "输入的认购金额无效！"
constexpr UINT IDS_PUR_SUB_AMOUNT_EMPTY = 10249;    // "请输入认购金额"
constexpr UINT IDS_PUR_BUY_AMOUNT_INVALID = 10250;  // "输入的申购金额无效！"
constexpr UINT IDS_PUR_BUY_AMOUNT_EMPTY = 10251;    // "请输入申购金额"
constexpr UINT IDS_PUR_JOIN_AMOUNT_INVALID = 10252; // "输入的参与金额无效！"
constexpr UINT IDS_PUR_JOIN_AMOUNT_EMPTY = 10253;   // "请输入参与金额"
constexpr UINT IDS_PUR_WEALTH_ONLY_A3 = 10255;      // "理财菜单仅支持集合理财产品!"
constexpr UINT IDS_PUR_GO_TO_BRANCH = 10256;        // "请到营业部办理相关业务!"
// Account, charge and warning lines.
constexpr UINT IDS_PUR_WEALTH_ACCOUNT_LINE = 10257; // "理财账户: %s"
constexpr UINT IDS_PUR_FUND_ACCOUNT_LINE = 10258;   // "基金账户: %s"
constexpr UINT IDS_PUR_NO_FUND_ACCOUNT = 10259; // "您没有开立该基金的基金账户，请开立%s账户!"
constexpr UINT IDS_PUR_CHARGE_LINE_FRONT = 10260;   // "收费方式: 前端收费\r\n"
constexpr UINT IDS_PUR_CHARGE_LINE_BACK = 10261;    // "收费方式: 后端收费\r\n"
constexpr UINT IDS_PUR_CHARGE_LINE_CLASS_C = 10262; // "收费方式: C类收费\r\n"
constexpr UINT IDS_PUR_WARN_SUB = 10263;            // "认购金额大于可用资金,"
constexpr UINT IDS_PUR_WARN_JOIN = 10264;           // "参与金额大于可用资金,"
constexpr UINT IDS_PUR_WARN_BUY = 10265;            // "申购金额大于可用资金,"
constexpr UINT IDS_PUR_WARN_TAIL = 10266;           // "交易可能不会成功!"
constexpr UINT IDS_PUR_FUND_RISK_LEAD = 38816;      // "基金风险:"
constexpr UINT IDS_PUR_RISK_LINES = 1847;           // "产品风险: %s\r\n客户风险: %s\r\n%s"
// The confirmation bodies, titles and introductions.
constexpr UINT IDS_PUR_BODY_SUB_REFERRER = 10269;
constexpr UINT IDS_PUR_BODY_SUB_DIVIDEND = 10270;
constexpr UINT IDS_PUR_BODY_SUB = 10271;
constexpr UINT IDS_PUR_BODY_BUY_REFERRER = 10272;
constexpr UINT IDS_PUR_BODY_BUY_DIVIDEND = 10273;
constexpr UINT IDS_PUR_BODY_BUY = 10274;
constexpr UINT IDS_PUR_BODY_JOIN_REFERRER = 10275;
constexpr UINT IDS_PUR_BODY_JOIN = 10276;
constexpr UINT IDS_PUR_BODY_WEALTH_SUB = 10277;
constexpr UINT IDS_PUR_BODY_RESERVE_BUY = 10278;
constexpr UINT IDS_PUR_BODY_RESERVE_SUB = 10279;
constexpr UINT IDS_PUR_TITLE_WEALTH = 10280; // "理财产品交易确认"
constexpr UINT IDS_PUR_INTRO_WEALTH =
    10281; // "确认以下数据前,请仔细核对理财账号与理财产品代码是否匹配!\r\n\r\n%s"
constexpr UINT IDS_PUR_TITLE_FUND = 10282; // "基金交易确认"
constexpr UINT IDS_PUR_INTRO_FUND = 10283; // "确认以下数据前,请仔细核对基金账号与基金代码是否匹配!\r\n\r\n%s"
constexpr UINT IDS_PUR_DEFAULT_DIVIDEND = 38782; // "默认方式"
constexpr UINT IDS_PUR_AFTER_HOURS = 10284; // "本日交易时间结束，该笔委托做为下一交易日委托!"
constexpr UINT IDS_PUR_CANCELLED = 10285; // "您已取消了此笔委托操作!"
// The answers.
constexpr UINT IDS_PUR_NO_JOB = 10290;           // "未能获得可用的工作句柄"
constexpr UINT IDS_PUR_NO_TRADE_ACCOUNT = 10291; // "交易帐户不存在"
constexpr UINT IDS_PUR_WORD_SUB = 10293;         // "认购"
constexpr UINT IDS_PUR_WORD_BUY = 10294;         // "申购"
constexpr UINT IDS_PUR_DIVIDEND_REFUSED_32 = 10299; // "\r\n开放式基金分红设置已提交,证券系统返回的原因:%s"
constexpr UINT IDS_PUR_ACCEPTED_NOTE_32 = 10300; // "\r\n\r\n本次委托已受理。..."
constexpr UINT IDS_PUR_DIVIDEND_REFUSED = 10301; // "\r\n开放式基金分红设置已提交,证券系统返回的原因:\r\n%s"
constexpr UINT IDS_PUR_FAILED_16 = 10302; // "您的申请处理失败，原因是:\r\n%s"
constexpr UINT IDS_PUR_FAILED_40 = 10303; // "基金%s请求处理失败，证券系统返回的原因:\r\n%s"
constexpr UINT IDS_PUR_ERROR_FORMAT = 10304;      // "错误种类:%d 错误代码:%d 错误信息:%s"
constexpr UINT IDS_PUR_PREVIOUS_NAV = 10306;      // "前日净值:"
constexpr UINT IDS_PUR_OPEN_FUND_ACCOUNT = 10307; // "您需要开通%s的基金帐号,是否现在开通？"
constexpr UINT IDS_PUR_LETTER_DATE = 10312;       // "%Y年%m月%d日"
constexpr UINT IDS_PUR_ACCEPTED_18 =
    10314; // "本次委托已受理，请两个工作日后（QD基金三个工作日）查询基金公司确认情况!"
constexpr UINT IDS_PUR_OP_SUB = 10315;          // "基金认购"
constexpr UINT IDS_PUR_OP_BUY = 10316;          // "基金申购"
constexpr UINT IDS_PUR_OP_RESERVE_BUY = 10317;  // "基金预约申购"
constexpr UINT IDS_PUR_OP_RESERVE_SUB = 10318;  // "基金预约认购"
constexpr UINT IDS_PUR_OP_JOIN = 10319;         // "参与理财"
constexpr UINT IDS_PUR_RESULT = 10320;          // "%s已提交,合同号是%s"
constexpr UINT IDS_PUR_RESULT_16 = 10321;       // "您的申请已提交,合同号是%s"
constexpr UINT IDS_PUR_DIVIDEND_SENT = 10323;   // "\r\n开放式基金分红设置已提交,合同号是%s"
constexpr UINT IDS_PUR_DIVIDEND_NOTE_4 = 10324; // "\r\n\r\n分红方式修改结果以基金公司为准"
constexpr UINT IDS_PUR_ESIGN_FIRST =
    12038; // "本产品使用电子合同，请先到开户营业部临柜签署《电子签名约定书》"
constexpr UINT IDS_PUR_ECONTRACT_SIGN = 12039; // "参与本产品需签署电子合同，请点击“确认”签署本产品电子合同."
constexpr UINT IDS_PUR_DIVIDEND_SENT_61 = 12041; // "\r\n开放式基金分红设置已提交。"

// ---- Firm variant 27: the trade account (the contact-information and ID-number dialogs) ----
// The contact dialog's checks: caption 10222, the message of the first that fails.
constexpr UINT IDS_CONTACT_PHONE_EMPTY = 10221;    // "电话号码不能为空!"
constexpr UINT IDS_CONTACT_CAPTION = 10222;        // "添加信息提示"
constexpr UINT IDS_CONTACT_PHONE_BAD = 10223;      // "请填写正确的电话号码!"
constexpr UINT IDS_CONTACT_MOBILE_EMPTY = 10224;   // "手机号码不能为空!"
constexpr UINT IDS_CONTACT_MOBILE_BAD = 10225;     // "请填写正确的手机号码!"
constexpr UINT IDS_CONTACT_EMAIL_EMPTY = 10226;    // "Email不能为空!"
constexpr UINT IDS_CONTACT_EMAIL_BAD = 10227;      // "请证券填写Email!"
constexpr UINT IDS_CONTACT_ADDRESS_EMPTY = 10228;  // "地址不能为空!"
constexpr UINT IDS_CONTACT_POSTCODE_EMPTY = 10229; // "邮政编码不能为空!"
// The ID dialog's refusal of an empty number.
constexpr UINT IDS_ID_NUMBER_EMPTY = 10401; // "请输入身份证号码!"
// The automatic opening of a missing trade account after a refused order.
constexpr UINT IDS_PUR_OPEN_TRADE_ACCOUNT = 10292; // "基金%s已提交%s%s\r\n\r\n您希望立即开户并继续基金%s吗?"
constexpr UINT IDS_PUR_SERVER_REASON = 10295; // ",证券系统返回的原因:\r\n"
constexpr UINT IDS_PUR_OPEN_CAPTION = 10296;  // "开放基金"
constexpr UINT IDS_PUR_OPEN_CONFIRM =
    10297; // "确认以下数据前,请仔细核对基金账号与基金代码是否匹配!\r\n\r\n操作类别: ..."
constexpr UINT IDS_PUR_OPEN_CONFIRM_CAPTION = 10298; // "您确认要立即自动开户并进行下列基金%s吗?"

// ---- The conversion screen (CJJWT_JJZH) ----
constexpr UINT IDS_ZH_CHARGE_FRONT = 10660; // "前端收费"
constexpr UINT IDS_ZH_CHARGE_BACK = 10661;  // "后端收费"
constexpr UINT IDS_ZH_CHARGE_C = 10662;     // " C类收费"
constexpr UINT IDS_ZH_NON_TRADING = 10663; // "现为非交易时段，您的委托将被系统作为下一交易时段"
constexpr UINT IDS_ZH_ENTER_SOURCE = 10664;     // "请输入转出代码"
constexpr UINT IDS_ZH_SOURCE_LENGTH = 10665;    // "转出代码长度不对!"
constexpr UINT IDS_ZH_CAPTION_TIP_INFO = 10666; // "提示信息"
constexpr UINT IDS_ZH_ENTER_TARGET = 10667;     // "请输入转入代码"
constexpr UINT IDS_ZH_TARGET_LENGTH = 10668;    // "转入代码长度不对!"
constexpr UINT IDS_ZH_GO_TO_BRANCH = 10669;     // "请到营业部办理相关业务!"
constexpr UINT IDS_ZH_OVER_MAX = 10670; // "转换份额超过最大可转换份额，请重新输入转换份额!"
constexpr UINT IDS_ZH_ENTER_SHARES = 10671;        // "请输入转换份额!"
constexpr UINT IDS_ZH_SHARES_INVALID = 10672;      // "输入的转换份额无效!"
constexpr UINT IDS_ZH_SAME_CODE = 10673;           // "转入代码和转出代码相同,请重新输入!"
constexpr UINT IDS_ZH_LINE_LARGE_FMT = 10674;      // "赎回方式: %s"
constexpr UINT IDS_ZH_LARGE_CANCEL_WORD = 10675;   // "赎回取消"
constexpr UINT IDS_ZH_LARGE_POSTPONE_WORD = 10676; // "赎回顺延"
constexpr UINT IDS_ZH_LINE_CHARGE_FMT = 10677;     // "收费方式: %s"
constexpr UINT IDS_ZH_CHARGE_C_WORD = 10678;       // "C类收费"
constexpr UINT IDS_ZH_LINE_ACCOUNT_FMT = 10679;    // "转换基金账户: %s"
constexpr UINT IDS_ZH_NOT_ASSESSED = 10680; // "该客户[%s]还没有进行基金投资抗风险级别评定，"
constexpr UINT IDS_ZH_CONFIRM_FUND = 10681; // "操作类别: 基金转换转换基金: %sr"
constexpr UINT IDS_ZH_INTRO_FUND = 10682; // "确认以下数据前,请仔细核对基金账号与基金代码是否"
constexpr UINT IDS_ZH_CAPTION_CONFIRM = 10683; // "基金交易确认"
constexpr UINT IDS_ZH_NO_HOLDINGS = 10684;     // "找不到基金份额相关信息"
constexpr UINT IDS_ZH_CAPTION_INFO = 10685;    // "信息提示"
constexpr UINT IDS_ZH_NOT_HELD = 10686; // "没有基金代码为%s的相关信息，请检查基金代码输入"
constexpr UINT IDS_ZH_NO_JOB = 10687;    // "未能获得可用的工作句柄"
constexpr UINT IDS_ZH_FAILED18 = 10688;  // "%s,开放式基金转换未提交"
constexpr UINT IDS_ZH_FAILED16 = 10689;  // "您的申请处理失败，原因是:%s"
constexpr UINT IDS_ZH_FAILED40 = 10690;  // "基金转换申请处理失败，证券系统返回的原因:r"
constexpr UINT IDS_ZH_ERROR_FMT = 10691; // "错误种类:%d 错误代码:%d 错误信息:%s"
constexpr UINT IDS_ZH_RISK_QUESTION = 10692;  // "该基金有风险,是否继续转换?"
constexpr UINT IDS_ZH_CANCELLED = 10695;      // "开放式基金转换交易已取消!"
constexpr UINT IDS_ZH_SENT18 = 10696;         // "您的委托已受理，请您于T+2日确认是否成交!"
constexpr UINT IDS_ZH_SENT = 10697;           // "开放式基金转换已提交,合同号是%s"
constexpr UINT IDS_ZH_SENT32_TAIL = 10698;    // "本次委托已受理。蓼汀证券受理的各"
constexpr UINT IDS_ZH_JOB_BROKEN = 10699;     // "JobHandler已损坏"
constexpr UINT IDS_ZH_LARGE_CANCEL = 38802;   // "赎回取消"
constexpr UINT IDS_ZH_LARGE_POSTPONE = 38803; // "赎回顺延"
constexpr UINT IDS_ZH_INIT_CHARGE_FRONT = 38804; // "前端收费"
constexpr UINT IDS_ZH_INIT_CHARGE_BACK = 38805;  // "后端收费"
constexpr UINT IDS_ZH_CONFIRM_WEALTH = 38807;    // "操作类别: 理财转换转换产品: %sr"
constexpr UINT IDS_ZH_INTRO_WEALTH = 38808; // "确认以下数据前,请仔细核对理财账号与理财代码是否"
constexpr UINT IDS_ZH_SENT_WEALTH = 38812; // "理财产品转换已提交,合同号是%s"
