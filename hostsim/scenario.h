// Scenario data for the trading server: JSON files in UTF-8 (texts are
// converted to GBK), for example
//
//   {
//     "answers": [
//       {"func": 2126, "rows": [{"417": "A0001", "426": "000088"}]},
//       {"func": 2110, "when": {"402": "000001"}, "rows": [{"403": "基金一号"}]},
//       {"func": 140, "error": {"kind": 1, "code": -10060, "text": "通讯超时"}, "once": true},
//       {"func": 198, "timeout": true},
//       {"func": 2116, "latency": 500, "rows": [[[402, "000001"], [403, "A"]]]}
//     ],
//     "columns": {"2126": [417, 426]},
//     "fields": {"2118": [122, {"id": 454, "hidden": true}]},
//     "investors": {"12345678": {"branchNo": 12, "branchName": "西湖营业部", "customerName": "张明远"}}
//   }
//
// A top-level array is a list of answers. Row fields keep their order; a row
// is an object or a list of [field, value] pairs. Values are texts or numbers.
// Answers load as the server's standing rules (or one-shot with "once"), in
// file order, so a later answer for the same request wins.
#pragma once

#include "hostsim/trading_server.h"

#include <string>

namespace hostsim {

// Loads a file. On any error nothing is loaded and error (when given) says
// what and where, in UTF-8.
bool LoadScenarioFile(TradingServer& server, const std::string& path, std::string* error = nullptr);
bool LoadScenarioText(TradingServer& server, const std::string& utf8Json, std::string* error = nullptr);

} // namespace hostsim
