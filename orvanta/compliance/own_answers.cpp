// The dispatcher of the add-in's own answers: one table of tag -> handler, with the handler of a
// server error beside it.
#include "orvanta/compliance/own_answers.h"

#include "orvanta/compliance/own_answer_steps.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxjob.h"

namespace {

typedef void (*OwnAnswerHandler)(const OwnAnswer& answer);

struct OwnTagRule {
    int nTag;
    OwnAnswerHandler onAnswer; // null: the answer is not looked at
    OwnAnswerHandler onError;  // null: the error is dropped without a message
};

// Tags 136 and 2110 (confirmations whose answers nobody reads) have no row: every tag without
// one is ignored, with or without an error.
const OwnTagRule kTagRules[] = {
    {OWN_TAG_FUND_STATUS_LOAD, OnFundStatusAfterLoad, nullptr},
    {OWN_TAG_FUND_STATUS, OnFundRiskStatus, OnFundRiskStatusError},
    {OWN_TAG_WEALTH_STATUS_LOAD, OnWealthStatusAfterLoad, nullptr},
    {OWN_TAG_WEALTH_STATUS, OnWealthStatus, nullptr},
    {OWN_TAG_WEALTH_CONFIRM, OnConfirmation, nullptr},
    {OWN_TAG_FUND_CONFIRM, OnConfirmation, nullptr},
    {OWN_TAG_STOCK_STATUS, OnStockStatus, nullptr},
    {OWN_TAG_ESIGN_STATUS, OnESignStatus, nullptr},
    {OWN_TAG_DZHF_STATUS, OnDzhfStatus, nullptr},
    {OWN_TAG_LOGIN_SDX, OnLoginSdxAnswer, nullptr},
    {OWN_TAG_FUND_ACCOUNTS, OnFundAccounts, OnFundAccountsError},
    {OWN_TAG_WEALTH_ACCOUNTS, nullptr, OnWealthAccountsError},
};

const OwnTagRule* FindTagRule(int nTag) {
    for (const OwnTagRule& rule : kTagRules)
        if (rule.nTag == nTag)
            return &rule;
    return nullptr;
}

} // namespace

void HandleOwnAnswer(const OwnAnswerHost& host, int nTag, IKxJob* pJob) {
    if (!pJob || !host.pPort)
        return;
    const OwnTagRule* pRule = FindTagRule(nTag);
    const BOOL bError = pJob->HasError() != 0;
    OwnAnswerHandler handler = pRule ? (bError ? pRule->onError : pRule->onAnswer) : nullptr;
    if (!handler) {
        DebugTrace("own answer: tag %d (function %d)%s not looked at\n", nTag, pJob->GetFuncNo() & 0xFFFF,
                   bError ? " with an error" : "");
        return;
    }
    // An answer for an investor who is no longer logged in writes no one's flags and asks nothing
    // more (its user may be gone).
    if (!CurrentAnswerUser(host.pPort, pJob)) {
        DebugTrace("own answer: tag %d for an investor no longer logged in; dropped\n", nTag);
        return;
    }
    const OwnAnswer answer{host, pJob, host.pPort->GetMainWnd()};
    handler(answer);
}
