// The gate's stages of account opening (1), the investor's assessment address (2), the
// trade-screen assessment check (3) and the assessment entries (5 to 8). Their checks come with
// the account-opening and assessment screens; until then each passes to the next stage, so that
// the stages after them run for every feature ID.
#include "orvanta/compliance/gate_stages.h"

int GateStageAccountOpening(GateContext&) {
    return GATE_NEXT;
}

int GateStageInvestorPageAddress(GateContext&) {
    return GATE_NEXT;
}

int GateStageTradeScreenCheck(GateContext&) {
    return GATE_NEXT;
}

int GateStageFundAssessment(GateContext&) {
    return GATE_NEXT;
}

int GateStageWealthAssessment(GateContext&) {
    return GATE_NEXT;
}

int GateStageSecondBoardAssessment(GateContext&) {
    return GATE_NEXT;
}

int GateStageStockAssessment(GateContext&) {
    return GATE_NEXT;
}
