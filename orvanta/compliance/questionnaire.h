// CJJCP: the risk-assessment questionnaire. The investor answers the questions one at a time and
// submits the answers to the trading server, which scores them; the server's result is shown and
// recorded in the investor's profile, so that the compliance checks let the investor trade.
//
// The content comes as the answer of request 138 and is kept in the host's named answer cache per
// questionnaire type (types 0, 1 and 4 ask the server once, type 6 at every activation); the
// answers go back in request 136 as "%d;" of each chosen option's index ("0;2;1;"). Dialog 6039:
// the question (6130), ten answer rows (radio 6131 + k, host label 6141 + k), the next/submit
// host button 6151 and the cancel host button 6152 (firm variants 27, 37 and 32).
//
// Entries: "fund.JJCP", "FXXXCP", "financ.LCCP" (type 0), "fund.JGBJJCP" (1), "CYBCP" (4),
// "CP_TZFXCP" (6).
//
// After a result the firm variant may add steps (assessment_steps.h; questionnaire_result.cpp).
// The extended questionnaire CJJCPEX (questionnaire_ex.h) is this screen with more answer kinds:
// it replaces the protected virtual operations below and shares everything else.
#pragma once

#include "orvanta/compliance/assessment_steps.h"
#include "orvanta/compliance/assessment_submit.h"
#include "orvanta/compliance/questionnaire_content.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/resources/dialogs_compliance.h"

class CAnswerRows;

class CJJCP : public CFeatureDlg {
public:
    CJJCP();
    // Destroying the screen of "CP_TZFXCP" ends that assessment's opening (g_TZFXCPInProgress).
    ~CJJCP() override;

    // ---- IFeature ---------------------------------------------------------------------------------
    // For the entry "CP_TZFXCP" (exactly): g_TZFXCPInProgress = 0. The value is not used.
    void OnHostNotify(IFeatureEntry* pEntry, LPARAM lValue) override;
    // Enables or disables the buttons 6151 and 6152.
    void EnableControls(BOOL bEnable) override;

    // ---- The questionnaire ------------------------------------------------------------------------
    // Shows question nIndex of the cached content: its text, its options and the button's text,
    // the preselection, and the rows laid out. Without a cached content (or an empty one) the
    // screen is left as it is.
    void ShowQuestion(int nIndex);
    // Stacks the answer rows under the question, each as high as its text needs, and the buttons
    // under them.
    void LayoutOptions();

    int GetType() const { return m_nType; }
    LPCSTR GetAnswers() const { return m_szAnswers; }

    CString m_strQuestion;
    int m_nChoice;
    CHostLabel m_lblOptions[CP_OPTION_ROWS];
    CHostButton m_btnNext;
    CHostButton m_btnCancel;
    int m_nQuestionCount;
    int m_nQuestionIndex;
    char m_szAnswers[CP_ANSWERS_SIZE];
    int m_nType;
    int m_nOptionCount;
    BOOL m_bConfirmPending;
    BOOL m_bOpinionPending;
    BOOL m_bLayoutFrozen;
    BOOL m_bFirstSize;

protected:
    // 6130 with m_strQuestion, the radio group 6131 with m_nChoice; the first exchange puts the
    // host buttons and labels in the places of 6151, 6152 and 6141..6150.
    void DoDataExchange(CDataExchange* pDX) override;
    // The type from the entry; the rows hidden; the cancel button in firm variants 27, 37 and 32.
    BOOL OnInitDialog() override;

    afx_msg void OnNext();
    afx_msg void OnCancelButton();
    afx_msg void OnOptionClicked(UINT nID);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    // Colours the chosen option's label red and every other one normal.
    void HighlightChoice();
    // Request 138 for the type's content (not while one is on its way).
    void RequestQuestionnaire(int nType);

    // ---- What the extended questionnaire does its own way ------------------------------------------
    // How this screen handles its answers (the differences of the extended questionnaire).
    virtual const CP_ANSWER_RULES& AnswerRules() const;
    // The type an entry chooses (the feature ID compared ignoring case).
    virtual int TypeForEntry(const CString& strFeatureId) const;
    // The answer rows from nFrom on hidden and disabled.
    virtual void HideRows(int nFrom);
    // The answer inputs that are not rows (none here) hidden.
    virtual void HideAnswerInputs() {}
    // At the row of the question shown: the options into the rows, shown and enabled.
    virtual void ShowQuestionInputs(const QUESTIONNAIRE_QUESTION& q);
    // Appends the answer of the question shown to m_szAnswers; FALSE (after telling the investor
    // why) when it is refused and the question stays.
    virtual BOOL AppendAnswer();
    // The control that stands beside label k in the layout (radio k here); null for none.
    virtual CWnd* RowControl(int k);
    // Where the rows (and the buttons under them) start, in display coordinates: under the question.
    virtual int RowsTop(const CRect& rcQuestion);

    // Appends the text to m_szAnswers when it fits whole; FALSE (nothing appended) when not.
    BOOL AppendToAnswers(LPCSTR pszText);
    // The type's cache name for this screen.
    LPCSTR CacheName() const;
    // Shows or hides an item, leaving it enabled or disabled as it is.
    void ShowItem(UINT nID, BOOL bShow);
    // Shows and enables an item, or hides and disables it.
    void ShowAndEnable(UINT nID, BOOL bOn);

    DECLARE_MESSAGE_MAP()

private:
    // A new pass: the rows and the question hidden, the position and the answers cleared, and the
    // content shown from the cache or asked for (activation steps 1 to 4).
    void StartPass();
    // Submits the answers with the firm variant's mode (and its pending flags).
    void SubmitAnswers();
    // Sends the answers again with the mode of a follow-up step (letter, confirmation, opinion).
    void ResendAnswers(int nMode);
    LRESULT OnContentAnswer(IKxJob* pJob);
    // The result and the steps the firm variant adds (questionnaire_result.cpp).
    LRESULT OnResultAnswer(IKxJob* pJob);
    // The letter of firm variant 34; TRUE when the investor's answer ends the handling.
    BOOL RunLetterStep(CAnswerRows& rows, const CString& strText);
    // The customer's opinion of firm variant 35; FALSE when there is no main window to show it.
    BOOL RunOpinionStep(CAnswerRows& rows);
    // The risk disclosure of firm variant 67; FALSE when the handling ends here.
    BOOL RunDisclosureStep();
    // The host's view in display coordinates and the main window's object; null without one.
    CWnd* ViewInDisplayCoordinates(RECT* pRect);
    // Records the result in the investor's profile.
    void RecordResult();
    // The question, the buttons and the rows hidden (the rows disabled as well).
    void HideQuestionnaire();
    void SetLabelColor(int k, COLORREF color);
    void RepaintLabel(int k);
    // The feature ID of the entry that opened (or last re-used) the screen; "" without one.
    CString EntryName();
    // Whether the firm variant shows the cancel button (27, 37, 32).
    static BOOL ShowsCancelButton();

    // Request 138 is on its way: activations meanwhile send no second one.
    BOOL m_bContentPending;
};

// Gives the "CJJCP" record its factory (done at module load; calling it again changes nothing).
void RegisterQuestionnaireScreen();
