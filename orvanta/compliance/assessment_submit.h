// What the risk-assessment questionnaires share: the questionnaire types, where each type's
// content is cached, the submission modes, and the submission of the answers (request 136).
#pragma once

#include "win/types.h"

class IAddinPort;
class IFeature;

// Questionnaire types: the value of field 234 in requests 138 and 136.
enum CPType {
    CPTYPE_JJ = 0,   // fund assessment ("fund.JJCP" and every entry not named below)
    CPTYPE_JGB = 1,  // institutions ("fund.JGBJJCP")
    CPTYPE_CYB = 4,  // growth-enterprise market ("CYBCP")
    CPTYPE_GPFX = 6, // stock assessment ("CP_TZFXCP")
    CPTYPE_DZHF = 7, // the extended questionnaire's own type ("DZHF")
};

// The feature ID of the stock assessment.
#define CP_TZFXCP_FEATURE "CP_TZFXCP"

// The named answer under which a type's content is kept: "JJWJNR" (0), "CYBWJNR" (4), "JGBWJNR"
// (1), "GPFXWJNR" (6), and with bExtended also "DZHFWJNR" (7); "" for any other type, under
// which nothing is ever stored.
LPCSTR GetQuestionnaireCacheName(int nType, BOOL bExtended = FALSE);

// Submission modes (field 113 of request 136).
enum CPSubmitMode {
    CPMODE_PLAIN = 0, // scored and recorded
    CPMODE_CANCEL =
        1, // the answers given so far, cancelled (firm variants 27 and 32); variant 35's first pass
    CPMODE_CONFIRM = 2, // to be confirmed by the investor (firm variants 27 and 32)
    CPMODE_LETTER = 3,  // answered with a letter (firm variant 34)
};

// The mode of a questionnaire's submission in a firm variant: 2 in variants 27 and 32, 1 in
// variant 35, 3 in variant 34, 0 in every other.
int GetSubmitModeForVariant(LONG nFirmVariant);

// Sends the answers: when a feature of this module is given it begins waiting and its input is
// switched off (BeginWait, EnableControls(FALSE)); then request 136 with 234 = the type ("%d"),
// 149 = the answer text and 113 = the mode ("%d") goes to the window with WM_JOB_ANSWER and the
// tag. Answers 1 when the request is on its way. Without a port, a client or a job, or when the
// host does not send it, the wait it began ends, the feature's input is switched on again and it
// answers 0 (the caller tells the investor that no work handle was available).
int SendAssessment(IFeature* pFeature, IAddinPort* pPort, HWND hWnd, int nType, LPCSTR pszAnswers, int nMode,
                   int nTag);
