// PLAN_RECORD: the plan parameters a fixed-investment or periodic-redemption plan carries in
// FIELD_PARAM_TEXT, eleven fields each followed by ';':
//   1 the constant 1; 2 the debit day number; 3 the amount per period; 4 the end date
//   "%04d%02d%02d" (may be empty); 5 the priority 1..10; 6 the end condition (2 date range,
//   1 total amount; in redemption plans the large-redemption choice); 7 the total amount;
//   8 postponement (0 no, 1 yes); 9, 10, 11 texts kept and sent back unchanged.
#pragma once

#include "mfc/cstring.h"

struct PLAN_RECORD {
    int nKind = 1;
    int nDay = 0;
    CString strAmount;
    CString strEndDate;
    int nPriority = 1;
    int nEndCondition = 2;
    CString strTotal;
    int nPostpone = 0;
    CString strExtra[3];
};

enum PlanRecordResult {
    PLAN_RECORD_OK = 0,
    PLAN_RECORD_EMPTY,     // no text
    PLAN_RECORD_SHORT,     // fewer than eight fields: the record is not a plan's
    PLAN_RECORD_BAD_FIELD, // a number field that is not a number, or out of its range
};

// Reads a record. Missing extra fields (9 to 11) read as ""; fields past the eleventh are ignored.
// Texts are kept whole. On any result but PLAN_RECORD_OK the record holds what could be read.
PlanRecordResult ParsePlanRecord(const char* pszText, PLAN_RECORD& record);
// The record as the plan dialog sends it: "%d;%d;%s;%s;%d;%d;%s;%d;%s;%s;%s;".
CString FormatPlanRecord(const PLAN_RECORD& record);
