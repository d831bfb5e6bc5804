// String table of the add-in frame and the support library: message-box captions, the captions
// of the function entries, configuration defaults, the texts of reading an answer and the numeral
// tables of the Chinese amount texts.
#include "orvanta/resources/string_resources.h"

const STRINGRESOURCE g_FrameStrings[] = {
    // Message-box captions.
    {10001, "提示"},
    {10090, "信息提示"},
    {10123, "信息提示"},
    // The add-in's description.
    {10119, "基金模块"},
    // Captions of the function entries and of the fund group.
    {10002, "基金标签"},
    {10003, "理财标签"},
    {10004, "理财查询"},
    {10005, "基金风险级别查询"},
    {10006, "风险承受能力测试"},
    {10007, "风险测评查询和打印"},
    {10008, "基金认购"},
    {10009, "基金申购"},
    {10010, "基金赎回"},
    {10011, "预约认购"},
    {10012, "预约申购"},
    {10013, "预约赎回"},
    {10014, "委托撤单"},
    {10015, "基金转换"},
    {10016, "基金分红设置"},
    {10017, "基金智能定投"},
    {10018, "基金智能定期赎回"},
    {10019, "基金定投"},
    {10020, "基金份额查询"},
    {10021, "委托查询"},
    {10022, "成交查询"},
    {10023, "当日委托查询"},
    {10024, "历史委托查询"},
    {10025, "当日成交查询"},
    {10026, "历史成交查询"},
    {10027, "非交易当日委托"},
    {10028, "非交易委托查询"},
    {10029, "基金代码查询"},
    {10030, "基金公司查询"},
    {10031, "基金账号查询"},
    {10032, "风险信息查询"},
    {10033, "风险匹配基金代码查询"},
    {10034, "基金分红明细查询"},
    {10035, "基金销售人查询"},
    {10036, "基金对账单查询"},
    {10037, "基金交割单查询"},
    {10038, "基金开户"},
    {10039, "基金修改资料"},
    {10040, "基金测评"},
    {10041, "机构版测评"},
    {10042, "批量基金开户"},
    {10043, "默认"},
    {10044, "理财认购"},
    {10045, "参与理财"},
    {10046, "退出理财"},
    {10047, "理财撤单"},
    {10048, "理财分红设置"},
    {10049, "理财份额查询"},
    {10050, "理财当日委托"},
    {10051, "理财历史委托"},
    {10052, "理财成交查询"},
    {10053, "理财代码查询"},
    {10054, "理财账号查询"},
    {10055, "理财开户"},
    {10056, "理财测评"},
    {10057, "创业板测评"},
    {10058, "创业版风险信息查询"},
    {10059, "电子合约签署"},
    {10060, "强制电子合约签署"},
    {10061, "电子合约解约"},
    {10062, "电子合约流水查询"},
    {10063, "电子合约状态查询"},
    {12010, "集合资产管理业务网上交易须知"},
    {38774, "股票测评"},
    {10066, "开放式基金"},
    // Title word that the feature gate shows beside the account-opening and assessment
    // entries in the firm variant that configures one by default.
    {10067, "温馨提示"},
    // Defaults of configuration lists: investment purposes, dividend methods.
    {10064, "幸福养老,子女教育,购房,购车"},
    {10065, "红利转投,现金分红,利得现金增值再投资,增值现金利得再投资"},
    // Reading a request's answer: no job handle, server error.
    {10122, "未能获得可用的工作句柄"},
    {10124, "错误种类:%d 错误代码:%d 错误信息:%s"},
    // Texts of order and query screens that the frame's services rely on.
    {10267, "如果您不及时填写风险测评,您的风险级别将默认为'积极性',确定吗?"},
    {1834, "查询“普通基金测评”状态失败，原因是：通讯超时"},
    // Numeral tables of the Chinese amount and share texts: units by place, digits, and
    // whole/tenths/hundredths.
    {10394, "元拾佰仟万拾佰仟亿拾佰仟"},
    {10395, "零壹贰叁肆伍陆柒捌玖"},
    {10396, "整角分"},
};

const size_t g_FrameStringCount = sizeof(g_FrameStrings) / sizeof(g_FrameStrings[0]);
