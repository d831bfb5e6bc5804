// The groups "group.fund" and "group.financ" of the host's tree: the group-open hook fetches the
// investor's fund or wealth-product accounts once per user (their answers land in the host's named
// answers, own_answers.h), and the groups' handler entries ask for or remind of the investor's
// risk assessment.
#pragma once

#include "orvanta/compliance/hook_host.h"

class IFeatureEntry;
class IKxClient;

#define GROUP_FUND_ID "group.fund"
#define GROUP_FINANC_ID "group.financ"

// IAddin::OnGroupOpen: on a first opening of "group.fund" (JJCXZH on, or firm variant 40) request
// 2126 tag 2126, of "group.financ" (LCCXZH on) request 2210 tag 2210; "HaveCXZH" of the user's
// record marks the request as sent (only once it went out). A null client or entry does nothing.
void OnGroupOpenHook(const ComplianceHookHost& host, IKxClient* pClient, IFeatureEntry* pEntry);

// The handler of "group.fund": opens Fund_URL (through OpenAddress), then follows the login state
// (IAddinPort::GetLoginState(1, 0, 10)): state 1 asks for the fund status when none is stored; any
// other state reminds of a missing fund assessment. 0 only without a client service.
int FundGroupEntry(const ComplianceHookHost& host);
// The handler of "group.financ": the same for the wealth-product assessment. Always 1.
int FinancGroupEntry(const ComplianceHookHost& host);
