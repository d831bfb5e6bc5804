// The stage functions of the feature-open gate (gate.h), in the order of the gate's table. Each
// answers GATE_REFUSE, GATE_OPEN or GATE_NEXT.
#pragma once

#include "orvanta/compliance/gate.h"

// ---- Account opening (gate_opening_stage.cpp), trade screens (gate_trade_check_stage.cpp) and
// ---- the assessment entries (gate_assessment_stages.cpp) -------------------------------------
int GateStageAccountOpening(GateContext& ctx);        // 1: "fund.JJKH", "fund.JJKH_OTHER", "financ.LCKH"
int GateStageInvestorPageAddress(GateContext& ctx);   // 2: "fund.JJCP" in firm variant 51
int GateStageTradeScreenCheck(GateContext& ctx);      // 3: the trade screens of the firm variant
int GateStageFundAssessment(GateContext& ctx);        // 5: "fund.JJCP" (variant 7: also "JJCPEX")
int GateStageWealthAssessment(GateContext& ctx);      // 6: "financ.LCCP"
int GateStageSecondBoardAssessment(GateContext& ctx); // 7: "CYBCP"
int GateStageStockAssessment(GateContext& ctx);       // 8: "CP_TZFXCP"

// ---- Fixed investment (gate_fixed_invest_stages.cpp) ----------------------------------------
// 4: "fund.CX_JJZNDT" while DTFXJC is set: refused while the investor has no fund assessment.
int GateStageFixedInvestAssessment(GateContext& ctx);
// 9: "fund.WT_JJZNDTZX" (exact case) while PLDTURL is set: the reading dialog over the view.
int GateStageFixedInvestPage(GateContext& ctx);
// 10: "fund.CX_JJZNDT", "fund.CX_JJZNDTSH": the risk notice "jjzndtfx1.txt".
int GateStageFixedInvestNotice(GateContext& ctx);
// 11: "fund.WT_JJZNDTEX", "financ.DQDEKTEX": the plan agreement with the date line.
int GateStageFixedInvestAgreement(GateContext& ctx);

// ---- E-contracts, the assessment explanation and suitability (gate_checks_stages.cpp) -------
// 12: "DZHT", "DZHTEX": the e-signature agreement, the web page, institutions.
int GateStageEContract(GateContext& ctx);
// 13: firm variant 6 with the explanation pending: "rvmwfxts.txt" and the default level.
int GateStageAssessmentExplanation(GateContext& ctx);
// 14: the suitability check of every feature under control (modes but 0 and 2).
int GateStageSuitability(GateContext& ctx);
