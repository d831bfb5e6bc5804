// What happens after a risk assessment's result, as two tables: the steps each firm variant adds
// (a letter, the investor's own risk type, a confirmation, the customer's opinion, a hint to
// retake it, a frozen layout, the cached risk level dropped, a risk disclosure), and the points in
// which the extended questionnaire's answer handling differs from the questionnaire's.
#pragma once

#include "win/types.h"

// The steps a firm variant adds to the result of a submission (request 136).
struct CP_VARIANT_STEPS {
    LONG nVariant;
    BOOL bLetter;        // 34: the letter when field 474 reads 1 (results 1, 2, 4 of the extended box)
    BOOL bRiskType;      // 81: the risk-type dialog shows the result text instead of a box
    BOOL bConfirm;       // 32: the result confirmed with OK/Cancel, resent with mode 0 or 1
    BOOL bNoConfirmBox;  // 27: the confirmation stays pending and no box asks for it (questionnaire)
    BOOL bOpinion;       // 35: the customer's opinion, its mode from the risk level code (181)
    BOOL bRetakeHint;    // 23: "若您对本次测评结果不满意,请重新答题."
    BOOL bFreezeLayout;  // 13, 27: no re-layout on a later resize
    BOOL bDropRiskLevel; // 32: the cached risk level "JJFXJB" dropped
    BOOL bDisclosure;    // 67: the risk disclosure "xtfxjs.txt", style 9, then Op64
};

// The row of a firm variant; every step off for a variant without a row.
const CP_VARIANT_STEPS& GetAssessmentVariantSteps(LONG nVariant);

// How a questionnaire screen handles its answers: the questionnaire and the extended questionnaire
// differ only in these points.
struct CP_ANSWER_RULES {
    LPCSTR pszScreen;
    UINT nRefusalFlags;          // icon of the server's refusal box
    LONG anHideNextOnRefusal[3]; // firm variants that hide 6151 after a refusal (0: none)
    BOOL bExtended;              // type 7 known: content "DZHFWJNR", result "HaveDZHF"
    BOOL bVariant40Record;       // firm variant 40 marks "HaveJJCP" in the type's node first
    BOOL bRiskTypeDialog;        // the risk-type dialog of firm variant 81 is shown
    BOOL bConfirmWhenPending;    // the confirmation follows the pending flag alone (variant 27 too)
    BOOL bAnswerInputs;          // the ten check boxes and the free-text edit are hidden with the rows
};

// The rules of the questionnaire (CJJCP) or of the extended questionnaire (CJJCPEX).
const CP_ANSWER_RULES& GetQuestionnaireAnswerRules(BOOL bExtended);
// Whether the rules hide 6151 after a refusal in the firm variant.
BOOL HidesNextOnRefusal(const CP_ANSWER_RULES& rules, LONG nVariant);
