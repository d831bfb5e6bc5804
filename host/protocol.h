// The trading server's function numbers (FUNC_) and field IDs (FIELD_).
// Where two names stand for one number, both are kept. Only the low 16 bits of
// an answer's function number name the function.
#pragma once

// The tables keep their column of numbers (to the end of the file).
// clang-format off

// Functions.
#define FUNC_CASH_QUERY                                 104
#define FUNC_RISK_ASSESS_SUBMIT                         136
#define FUNC_QUESTIONNAIRE_QUERY                        138
#define FUNC_RISK_STATUS_QUERY                          140
#define FUNC_ECONTRACT_SIGN                             156
#define FUNC_SIGNED_CONTRACTS_QUERY                     158
#define FUNC_SIGNABLE_CONTRACTS_QUERY                   160
#define FUNC_CONTRACT_TEXT_QUERY                        162
#define FUNC_CONSENT_RECORD                             170
#define FUNC_SDX_CHECK                                  198
#define FUNC_SDX_LOGIN_CHECK                            322
#define FUNC_BANKLC_DEFAULT_QUERY                       1114
#define FUNC_COST_PRICE_MODIFY                          1128
#define FUNC_REPO_AGREEMENT_SIGN                        1146
#define FUNC_QXXX_QUERY                                 1182
#define FUNC_FUND_ORDER                                 2100
#define FUNC_ORDER_CANCEL                               2102
#define FUNC_FUND_CONVERT                               2104
#define FUNC_FUND_HOLDINGS_QUERY                        2106
#define FUNC_FUND_ORDERS_QUERY                          2108
#define FUNC_FUND_INFO_QUERY                            2110
#define FUNC_FUND_TRADES_QUERY                          2112
#define FUNC_DIVIDEND_SET                               2114
#define FUNC_FUND_CODES_QUERY                           2116
#define FUNC_ACCOUNT_OPEN                               2118
#define FUNC_CUSTOMER_DATA_MODIFY                       2122
#define FUNC_FUND_COMPANIES_QUERY                       2124
#define FUNC_FUND_ACCOUNTS_QUERY                        2126
#define FUNC_FUND_HISTORY_ORDERS_QUERY                  2128
#define FUNC_FIXED_INVEST_ORDER                         2130
#define FUNC_FIXED_INVEST_CANCEL                        2132
#define FUNC_FIXED_INVEST_PRODUCTS_QUERY                2134
#define FUNC_FUND_TODAY_ORDERS_QUERY                    2136
#define FUNC_DIVIDEND_INFO_QUERY                        2138
#define FUNC_RISK_INFO_QUERY                            2144
#define FUNC_FUND_TODAY_TRADES_QUERY                    2150
#define FUNC_FUND_HISTORY_TRADES_QUERY                  2152
#define FUNC_TRADE_ACCOUNT_OPEN                         2156
#define FUNC_DIVIDEND_DETAILS_QUERY                     2158
#define FUNC_FIXED_INVEST_PLANS_QUERY                   2160
#define FUNC_NONTRADE_ORDERS_QUERY                      2162
#define FUNC_NONTRADE_TODAY_ORDERS_QUERY                2164
#define FUNC_RISK_MATCH_CODES_QUERY                     2166
#define FUNC_FIXED_REDEEM_ORDER                         2170
#define FUNC_FIXED_REDEEM_CANCEL                        2172
#define FUNC_FIXED_REDEEM_PLANS_QUERY                   2174
#define FUNC_FIXED_REDEEM_PRODUCTS_QUERY                2176
#define FUNC_RISK_EVAL_RESULT_QUERY                     2178
#define FUNC_FUND_AGENT_QUERY                           2180
#define FUNC_FUND_STATEMENT_QUERY                       2182
#define FUNC_FUND_DELIVERY_QUERY                        2184
#define FUNC_WEALTH_HOLDINGS_QUERY                      2200
#define FUNC_WEALTH_ORDERS_QUERY                        2202
#define FUNC_WEALTH_TRADES_QUERY                        2204
#define FUNC_WEALTH_TODAY_ORDERS_QUERY                  2206
#define FUNC_WEALTH_CODES_QUERY                         2208
#define FUNC_WEALTH_ACCOUNTS_QUERY                      2210
#define FUNC_WEALTH_FIXED_INVEST_PLANS_QUERY            2212
#define FUNC_WEALTH_FIXED_INVEST_PRODUCTS_QUERY         2214
#define FUNC_ZZJH_CONTRACTS_QUERY                       2216
#define FUNC_ZZJH_TRADES_QUERY                          2218
#define FUNC_ZZJH_AMOUNT_SET                            2220
#define FUNC_ZZJH_STATUS_SET                            2222
#define FUNC_ZZJH_TERMINATE                             2224
#define FUNC_PAGE_NOTICE_QUERY                          2226
#define FUNC_YIELD_QUERY                                2240
#define FUNC_BANKLC_FUND_FLOW_QUERY_V52                 2254
#define FUNC_BANKLC_CODES_QUERY                         2256
#define FUNC_BANKLC_HOLDINGS_QUERY                      2258
#define FUNC_BANKLC_ORDERS_QUERY                        2260
#define FUNC_BANKLC_AUX_QUERY                           2262
#define FUNC_BANKLC_TRADES_QUERY                        2264
#define FUNC_OTC_SSRG_HISTORY_ORDERS_QUERY_V52          2268
#define FUNC_BANKLC_FUND_FLOW_QUERY                     2270
#define FUNC_OTC_MATURITY_QUERY                         2284
#define FUNC_OTC_ACCOUNTS_QUERY_V36                     2304
#define FUNC_BANKLC_HISTORY_TRADES_QUERY_V51            2322
#define FUNC_BANKLC_HISTORY_ORDERS_QUERY_V51            2324
#define FUNC_BANKLC_AGREEMENT_QUERY                     2326
#define FUNC_CUSTODY_TRANSFER_ORDER                     2540
#define FUNC_OTC_ESIGN_CHECK                            2602
#define FUNC_OTC_PRODUCTS_QUERY                         2604
#define FUNC_OTC_HOLDINGS_QUERY                         2606
#define FUNC_OTC_QUOTES_QUERY                           2608
#define FUNC_OTC_ECONTRACT_STATUS_QUERY                 2610
#define FUNC_OTC_ECONTRACT_HISTORY_QUERY                2614
#define FUNC_OTC_TODAY_ORDERS_QUERY                     2616
#define FUNC_OTC_TODAY_TRADES_QUERY                     2618
#define FUNC_OTC_HISTORY_ORDERS_QUERY                   2620
#define FUNC_OTC_HISTORY_TRADES_QUERY                   2622
#define FUNC_OTC_KSHMX_QUERY                            2630
#define FUNC_OTC_RESERVATION_ORDERS_QUERY               2632
#define FUNC_OTC_ACCOUNT_INFO_QUERY                     2636
#define FUNC_OTC_TRANSFER_TODAY_ORDERS_QUERY            2638
#define FUNC_OTC_CASH_INFO_QUERY                        2640
#define FUNC_OTC_TRANSFER_HISTORY_ORDERS_QUERY          2642
#define FUNC_OTC_TRANSFER_TODAY_TRADES_QUERY            2644
#define FUNC_OTC_TRANSFER_HISTORY_TRADES_QUERY          2646

// Fields.
#define FIELD_100                                       100
#define FIELD_OPEN_106                                  106
#define FIELD_OP_MODE                                   113
#define FIELD_114                                       114
// Field 121 means two things by direction: in the risk-assessment requests 136 it carries the
// investor's capital account (IKxClient::GetCapitalAccount); in the answers of the e-contract
// screens it is a return code. One number, one constant.
#define FIELD_RETURN_CODE                               121
#define FIELD_CUST_NAME                                 122
#define FIELD_123                                       123
#define FIELD_125                                       125
#define FIELD_BEGIN_DATE                                126
#define FIELD_END_DATE                                  127
#define FIELD_PHONE                                     128
#define FIELD_EMAIL                                     129
#define FIELD_SCREEN_MODE                               130
#define FIELD_131                                       131
#define FIELD_CURRENCY                                  132
#define FIELD_PRODUCT_CODE                              140
#define FIELD_141                                       141
#define FIELD_DATE                                      142
#define FIELD_144                                       144
#define FIELD_ORDER_NO                                  146
#define FIELD_147                                       147
#define FIELD_TEXT                                      149
#define FIELD_157                                       157
#define FIELD_CASH_161                                  161
#define FIELD_169                                       169
#define FIELD_173                                       173
#define FIELD_RISK_LEVEL_CODE                           181
#define FIELD_RISK_LEVEL_NAME                           182
#define FIELD_185                                       185
#define FIELD_OPTION_COUNT                              197
#define FIELD_201                                       201
#define FIELD_202                                       202
#define FIELD_CASH_204                                  204
#define FIELD_CASH_205                                  205
#define FIELD_KIND                                      234
#define FIELD_241                                       241
#define FIELD_242                                       242
#define FIELD_244                                       244
#define FIELD_245                                       245
#define FIELD_250                                       250
#define FIELD_251                                       251
#define FIELD_252                                       252
#define FIELD_253                                       253
// Account opening.
#define FIELD_254                                       254
#define FIELD_255                                       255
#define FIELD_CASH_280                                  280
#define FIELD_BALANCE                                   300
#define FIELD_AVAILABLE                                 301
#define FIELD_CASH_302                                  302
#define FIELD_303                                       303
#define FIELD_306                                       306
#define FIELD_CASH_310                                  310
#define FIELD_OPTION_FIRST                              340 // option k is field 340 + k (k < 10)
#define FIELD_PAGE_ID                                   362
#define FIELD_387                                       387
#define FIELD_388                                       388
#define FIELD_390                                       390
#define FIELD_ITEM_CODE                                 391
#define FIELD_ITEM_NAME                                 392
#define FIELD_393                                       393
// Account opening.
#define FIELD_394                                       394
#define FIELD_395                                       395
#define FIELD_396                                       396
#define FIELD_397                                       397
#define FIELD_398                                       398
#define FIELD_BIZ_TYPE                                  400
#define FIELD_COMPANY_NAME                              401
#define FIELD_FUND_CODE                                 402
#define FIELD_FUND_NAME                                 403
#define FIELD_SHARES                                    404
#define FIELD_AMOUNT                                    405
#define FIELD_NAV                                       406
#define FIELD_TARGET_CODE                               407
#define FIELD_DIVIDEND_METHOD                           408
#define FIELD_ORDER_DATE                                409
#define FIELD_410                                       410
// Account opening: the company kind of a company row.
#define FIELD_411                                       411
#define FIELD_413                                       413
#define FIELD_414                                       414
#define FIELD_FUND_ACCOUNT                              417
#define FIELD_419                                       419
#define FIELD_425                                       425
#define FIELD_COMPANY_CODE                              426
#define FIELD_CHARGE_TYPE                               429
#define FIELD_432                                       432
#define FIELD_445                                       445
#define FIELD_448                                       448
#define FIELD_449                                       449
#define FIELD_450                                       450
#define FIELD_OPEN_452                                  452
#define FIELD_453                                       453
#define FIELD_ID_NUMBER                                 454
#define FIELD_MOBILE                                    455
#define FIELD_OPEN_456                                  456
#define FIELD_OPEN_457                                  457
#define FIELD_OPEN_458                                  458
#define FIELD_OPEN_459                                  459
#define FIELD_OPEN_463                                  463
#define FIELD_OPEN_464                                  464
#define FIELD_OPEN_465                                  465
#define FIELD_466                                       466
#define FIELD_OPEN_467                                  467
#define FIELD_LARGE_REDEEM                              468
#define FIELD_OPEN_469                                  469
#define FIELD_474                                       474
#define FIELD_475                                       475
#define FIELD_485                                       485
#define FIELD_489                                       489
#define FIELD_OPEN_490                                  490
#define FIELD_492                                       492
#define FIELD_OPEN_493                                  493
#define FIELD_OPEN_494                                  494
#define FIELD_OPEN_495                                  495
#define FIELD_ADDRESS                                   950
#define FIELD_951                                       951
#define FIELD_OPEN_952                                  952
#define FIELD_POSTCODE                                  953
#define FIELD_1136                                      1136
#define FIELD_1176                                      1176
#define FIELD_CHECK_LIST                                1217
#define FIELD_RESULT_CODE                               1223
#define FIELD_PARAM_TEXT                                1227
#define FIELD_1228                                      1228
#define FIELD_1229                                      1229
#define FIELD_1249                                      1249
#define FIELD_1256                                      1256
#define FIELD_FLOW_TOKEN                                1284
#define FIELD_CONSENT_TEXT                              1285
#define FIELD_1290                                      1290
#define FIELD_1299                                      1299

// The suitability check (request 198).
// The market argument every caller of the suitability check hands over and the check sends in
// field 125 of request 198: the one-byte text 0xFF ("all markets"). Requests that carry a market
// number of their own write it with "%d".
#define FIELD_125_ALL "\xFF"
// ---- Trading: numbers that carry more than one meaning ----------------------------------------
// FIELD_251            a fund-information answer lists the exchange accounts in it ("acct@seat,...");
//                      a fixed-investment product row holds its lower amount limit there.
// FIELD_252            a fixed-investment product's upper amount limit (sent again as FIELD_432).
// FUNC_FUND_INFO_QUERY 2110 also carries the records of the risk-match question: FIELD_RESULT_CODE
//                      "2" consent, "3" refusal, "4" never ask again (sent without an answer window).
// FUNC_FIXED_INVEST_ORDER 2130 also serves the plan dialog's lookups; two of them at once are told
//                      apart by the key of IKxJob::Send (1000, 2000), not the tag.
// FUNC_TRADE_ACCOUNT_OPEN 2156 both opens a trade account and, answered, tells in FIELD_398 whether
//                      the company needs the investor's contact data first.
// FUNC_ECONTRACT_SIGN  156 signs an e-contract and, from the cancellation screen, terminates one.
// FIELD_OP_MODE        113 "-1" in every standard list query; elsewhere the operation mode of the
//                      request ("2": the default risk level; 101 as an integer in custody queries).
// FIELD_RESULT_CODE    1223 "1" in an order asks the server's risk-match check, "0" does not; in
//                      answers it is the mismatch flag (1) or a product flag.
// FIELD_PARAM_TEXT     1227 the plan parameters of a fixed-investment plan; a flag in fund
//                      information; a serial number in cancellation rows.
// FIELD_CHECK_LIST     1217 "SDX.ORDER" in suitability-checked orders; the check list of the check.
