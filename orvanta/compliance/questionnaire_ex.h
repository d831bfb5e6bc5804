// CJJCPEX: the extended risk-assessment questionnaire. The questionnaire of CJJCP with three kinds
// of answer per question (field 1228 of the content): one choice among the radios ("%d;"),
// several among the check boxes 7371 + k (the ticked indices in ascending order, then ";"), or a
// free text in the edit 6220 ("#" and the text, with no ";" after it). A question of another kind
// (or without a kind) shows its text only, needs no answer and adds nothing.
//
// It shares CJJCP's screen, submission and result handling; its answers differ in the points of
// the extended rules (assessment_steps.h): the refusal box 0x10, no risk-type dialog, the
// confirmation whenever one is pending, and type 7. Dialog 7061. Entries: "JJCPEX" (type 0, cache
// "JJWJNR") and "DZHF" (type 7, its content asked for at every activation, its result recorded
// as "HaveDZHF" in "DZHFCheckRiskFlag").
#pragma once

#include "orvanta/compliance/questionnaire.h"

class CJJCPEX : public CJJCP {
public:
    CJJCPEX();

    CString m_strAnswerText;
    int m_nAnswerKind;

    // Appends "%d" of every ticked check box among the first m_nOptionCount, in order.
    void CollectTickedOptions(CString& strText);

protected:
    // Also 6220 with m_strAnswerText.
    void DoDataExchange(CDataExchange* pDX) override;

    const CP_ANSWER_RULES& AnswerRules() const override;
    int TypeForEntry(const CString& strFeatureId) const override;
    void HideRows(int nFrom) override;
    void HideAnswerInputs() override;
    void ShowQuestionInputs(const QUESTIONNAIRE_QUESTION& q) override;
    BOOL AppendAnswer() override;
    CWnd* RowControl(int k) override;
    // Under the free-text edit while it is shown, so that the buttons never cover it.
    int RowsTop(const CRect& rcQuestion) override;

    DECLARE_MESSAGE_MAP()

private:
    // The free text's answer: refused when empty, when it holds ';' or '#', or when it does not
    // fit the room left in the answer string.
    BOOL AppendTextAnswer();
    // The room the answer string leaves for a free text (after its '#').
    int TextRoom() const;
};

// Gives the "CJJCPEX" record its factory (done at module load; calling it again changes nothing).
void RegisterQuestionnaireExScreen();
