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

// The redemption screen (CWT_JJSH), with the title of the investor-rights notice of firm variant 25.
constexpr UINT IDS_JJSH_RIGHTS_NOTICE_TITLE = 10903; // "投资人权益须知"
constexpr UINT IDS_JJSH_CHARGE_FRONT = 10925;        // "前端收费"
constexpr UINT IDS_JJSH_CHARGE_BACK = 10926;         // "后端收费"
constexpr UINT IDS_JJSH_CHARGE_C = 10927;            // "C类收费"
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
