#include "orvanta/compliance/assessment_steps.h"

namespace {

// clang-format off
const CP_VARIANT_STEPS kVariantSteps[] = {
    // variant letter risk-type confirm no-box opinion retake frozen drop-level disclosure
    {13,      FALSE, FALSE,    FALSE,  FALSE, FALSE,  FALSE, TRUE,  FALSE,     FALSE},
    {23,      FALSE, FALSE,    FALSE,  FALSE, FALSE,  TRUE,  FALSE, FALSE,     FALSE},
    {27,      FALSE, FALSE,    FALSE,  TRUE,  FALSE,  FALSE, TRUE,  FALSE,     FALSE},
    {32,      FALSE, FALSE,    TRUE,   FALSE, FALSE,  FALSE, FALSE, TRUE,      FALSE},
    {34,      TRUE,  FALSE,    FALSE,  FALSE, FALSE,  FALSE, FALSE, FALSE,     FALSE},
    {35,      FALSE, FALSE,    FALSE,  FALSE, TRUE,   FALSE, FALSE, FALSE,     FALSE},
    {67,      FALSE, FALSE,    FALSE,  FALSE, FALSE,  FALSE, FALSE, FALSE,     TRUE},
    {81,      FALSE, TRUE,     FALSE,  FALSE, FALSE,  FALSE, FALSE, FALSE,     FALSE},
};

const CP_VARIANT_STEPS kNoSteps = {0, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE};

// The differences of the extended questionnaire's answer handling.
const CP_ANSWER_RULES kAnswerRules[] = {
    // screen    refusal box  hide 6151 on refusal  type 7  variant 40  risk type  confirm when pending  inputs
    {"CJJCP",   MB_ICONINFORMATION, {25, 40, 45}, FALSE, TRUE,       TRUE,      FALSE,                FALSE},
    {"CJJCPEX", MB_ICONHAND,        {25, 40, 0},  TRUE,  FALSE,      FALSE,     TRUE,                 TRUE},
};
// clang-format on

} // namespace

const CP_VARIANT_STEPS& GetAssessmentVariantSteps(LONG nVariant) {
    for (const CP_VARIANT_STEPS& row : kVariantSteps)
        if (row.nVariant == nVariant)
            return row;
    return kNoSteps;
}

const CP_ANSWER_RULES& GetQuestionnaireAnswerRules(BOOL bExtended) {
    return kAnswerRules[bExtended ? 1 : 0];
}

BOOL HidesNextOnRefusal(const CP_ANSWER_RULES& rules, LONG nVariant) {
    for (LONG v : rules.anHideNextOnRefusal)
        if (v != 0 && v == nVariant)
            return TRUE;
    return FALSE;
}
