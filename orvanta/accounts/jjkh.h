// CJJKH: the account-opening screen of three entries over template 6032: "fund.JJKH" (open a
// fund account), "fund.XGJJZL" (change the data registered at a fund company; the action button
// reads "修改") and "financ.LCKH" (open a wealth-product account; the company and account labels
// read "产品公司:" and "理财帐号:").
//
// When the screen is shown it asks the server for the fund companies (unless the host keeps
// them as "JJGSCX") and for the customer's registered data (request 2118 in reading phase). The
// inputs keep what the customer types through dialog data exchange; every edit goes through the
// account screens' input guard, and Down, Enter and Up follow the form's keyboard table. The
// choice lists carry the server's codes as item data, filled by firm variant.
//
// The screen waits while any of its requests is out: the action button comes on again only
// when every answer is in. Customer data (names, document numbers, telephones, addresses) never
// reaches a trace line: requests are traced by function, tag and field IDs only.
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"

#include "mfc/afxwin.h"
#include "mfc/maps.h"

#include <map>
#include <vector>

class IKxJob;
struct KH_LAYOUT;

// The screen's modes.
#define JJKH_MODE_FUND 1001
#define JJKH_MODE_WEALTH 1002

class CJJKH : public CFeatureDlg {
public:
    CJJKH();
    ~CJJKH() override;

    // The action button 6124 on or off, nothing else.
    void EnableControls(BOOL bEnable) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int GetMode() const { return m_nMode; }
    int GetPhase() const { return m_nPhase; }

    // ---- Inputs (the values dialog data exchange keeps) ----
    CString m_strName;          // 6090
    CString m_strNameShown;     // 6230
    CString m_strCustomerNo;    // 6233
    int m_nCertType;            // 6106
    CString m_strCertNo;        // 6206
    CString m_strCertShown;     // 6229
    int m_nSex;                 // 6116
    int m_nOpenFlag;            // 6118
    CString m_strAccount;       // 6092
    CString m_strEmail;         // 6093
    CString m_strAddress;       // 6215
    CString m_strMobile;        // 6096
    CString m_strPostcode;      // 6218
    CString m_strPhone;         // 6220
    CString m_strWorkPhone;     // 6100
    CString m_strHomePhone;     // 6102
    CString m_strFax;           // 6104
    CString m_strIncome;        // 6108
    int m_nDividend;            // 6077
    int m_nNature;              // 6126
    int m_nSelfInput;           // 6259
    CString m_strTips;          // 6197
    CString m_strEmailShown;    // 6198
    CString m_strAddressShown;  // 6199
    CString m_strMobileShown;   // 6200
    CString m_strPostcodeShown; // 6201

    // ---- Lists ----
    CComboBox m_cbCertType;
    CComboBox m_cbCompany;
    CComboBox m_cbHolder;
    CComboBox m_cbStatement;
    CComboBox m_cbSex;
    CComboBox m_cbOpenFlag;
    CComboBox m_cbOccupation;
    CComboBox m_cbEducation;
    CComboBox m_cbDividend;
    CComboBox m_cbNature;

    // ---- Host controls ----
    CHostButton m_btnOpen;    // 6124
    CHostLabel m_lblHint;     // 6261
    CHostLabel m_lblAddress;  // 6214
    CHostLabel m_lblPhone;    // 6219
    CHostLabel m_lblPostcode; // 6217
    CHostLabel m_lblNotice;   // 6245

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    // ---- The message map's handlers ----
    afx_msg void OnOpenButton();
    afx_msg void OnOpenFlagChange();
    afx_msg void OnCompanyChange();
    afx_msg void OnSelfInputCheck();
    afx_msg void OnCertTypeChange();
    afx_msg void OnPostcodeChange();
    afx_msg void OnMobileChange();
    afx_msg void OnLockedContactChange(UINT nID);
    afx_msg void OnGuardedEditChange(UINT nID);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // ---- Opening (jjkh.cpp) ----
    void ShowNoticeItems();
    void ChooseMode();
    // The shareholder-code list before a company is chosen: only its inviting first entry
    // (item data -1), disabled.
    void SetUpHolderListWithoutRule();
    void FillDividendList();
    void FillCertTypeList();
    void FillVariantLists();
    void ReplaceHostControls();
    void SetItemText(UINT nID, LPCSTR pszText);
    void EnableItem(UINT nID, BOOL bEnable);

    // ---- Layout by firm variant (jjkh_layout.cpp) ----
    // Once per opening: the branch of the firm variant, the rules after it, the field-driven
    // contact rows, the open flag's effect and firm variant 41's finish.
    void ArrangeLayout();
    // The placements: each works in client coordinates and shows and enables the moved item.
    void AlignLeftTo(UINT nRefID, UINT nID);
    void AlignRightTo(UINT nRefID, UINT nID);
    void AlignTo(UINT nRefID, UINT nID);
    void ShiftToRowOf(UINT nRefID, UINT nID);
    // The input's top at the running row top, the label 6 units below it; the running top advances
    // by the input's height and 3.
    void StackRow(UINT nLabelID, UINT nInputID);
    // Firm variant 61: the open-flag and existing-account rows beside the statement.
    void ArrangeOpenFlagRow();
    void ApplyLayoutSteps(const KH_LAYOUT& layout);
    void ArrangeDefaultRules();
    void ArrangeCustomerType67();
    void FinishVariant41();
    void LoadTipsFile();
    // The rectangle the template gives an item (taken when the layout starts).
    CRect PlaceOf(UINT nID);
    CRect RectOf(UINT nID);
    // Moves an item, keeping a drop-down list's dropped height.
    void MoveItem(UINT nID, const CRect& rc);
    // Whether the item itself is set visible (its parent may not be shown yet).
    BOOL IsSetVisible(UINT nID);
    void HideAndDisable(UINT nID);
    void ReadOnlyItem(UINT nID);
    void ShowAndEnable(UINT nID);
    // The row's asterisk beside its input.
    void PlaceStar(UINT nStarID, UINT nInputID);
    // The lowest bottom of the shown form items (rows, the hint), in client coordinates.
    int FormBottom();
    void PlaceBelowForm(UINT nID);
    // The rich edit below the inputs and the button, when it has a text; else hidden.
    void PlaceTipsBelowInputs();

    // ---- Field-driven contact rows (jjkh_field_rows.cpp) ----
    void ArrangeFieldRows();

    // ---- Firm variant 71's customer kinds (jjkh_customer_kind.cpp) ----
    // Lays out the institution (TRUE) or the person form; the same layout however often it runs.
    void ArrangeCustomerKind(BOOL bInstitution);
    // The kind of the registered data (field 450) and the document type it names (452): lays the
    // form out again when the kind differs from the one laid out.
    void ApplyRegisteredKind(IKxJob* pJob);

public:
    // ---- The document-type codes (jjkh_cert_codes.cpp) ----
    // Direction 0: the index into strCode ("0".."9", then "A".."H" and "J"; with the institution
    // flag "0".."6", "9", then "A".."H" and "J"); other indexes leave strCode as it was. Any other
    // direction: strCode's first character into nIndex ("0".."9" its number, "A".."H" and "J" in
    // either case 10..18); other characters leave nIndex as it was.
    static void MapCertCode(int& nIndex, CString& strCode, int nDirection, BOOL bInstitution);
    // Firm variant 40: 0..3 give "0".."3", 4..20 the letters C..H, J..N, P..T and X; 21 and above
    // leave strCode as it was.
    static void CertCodeOfIndex(int nIndex, CString& strCode);
    // Firm variant 40's registered code back to an index: the letters above (either case) give
    // 4..20, any other code its number.
    static int CertIndexOfCode40(const CString& strCode);

private:
    // ---- The form into the controls (jjkh_input.cpp) ----
    // UpdateData(FALSE) with the edits' change guards held off: each edit's EN_CHANGE arrives
    // while the form is half written, and a guard reading it back would wipe the values not yet
    // written.
    void ShowForm();

    // ---- Company and shareholder-code choice (jjkh_company.cpp) ----
    struct KH_COMPANY_RULE {
        CString strCode;
        int nFlag;
    };
    struct KH_HOLDER_CODE {
        CString strCode;
        int nMarket;
    };
    // CLIENTCFG/GSDM_SELGD, read at opening (at most 20 rules).
    void ReadCompanyRules();
    void FillCompanyList();
    void ApplyCompanyChoice(int nIndex);
    void FillShareholderCodes(int nFlag);
    // The chosen company's code ("" when none is chosen) and the chosen shareholder code (null
    // for the inviting first entry or none).
    CString ChosenCompanyCode();
    const KH_HOLDER_CODE* ChosenHolderCode();
    // Sends 2126 (tag 2126) without the waiting state, unless one is out.
    void SendAccountsQuery();

    // ---- Answers (jjkh_answers.cpp, jjkh_registered.cpp) ----
    void OnAnswerError(IKxJob* pJob, int nFuncNo, int nTag);
    // Firm variant 32's refusal: the name, number and account emptied, the form's inputs off.
    void RuleOffOnlineOpening();
    void ShowRegisteredData(IKxJob* pJob);
    void ShowCustomerOfProfile();
    void ShowNameAndNumber(const CString& strCertNo);
    // Selects the list entry whose item data is the text's number; the first entry when none is.
    static int SelectByItemData(CComboBox& list, const CString& strCode);
    void ShowOpeningResult(IKxJob* pJob);

    // ---- The request (jjkh_submit.cpp) ----
    void Submit();
    // Firm variant 71's risk gate; TRUE when it stopped the opening.
    BOOL StoppedByRiskGate();
    // The required inputs of the firm variant; TRUE when one is missing (message and focus shown).
    BOOL MissingRequiredInput();
    // Firm variant 24's completeness check and disclosure; TRUE when the opening stops.
    BOOL StoppedByDisclosure();
    BOOL StoppedBySuitability(const CString& strCompanyCode);
    CString CertCodeToSend();

    // ---- Requests and answers (jjkh_requests.cpp) ----
    // The companies (2124) unless the host keeps them, then the registered data (2118, phase 0).
    void SendOpeningQueries();
    // Sends one request with field 113 (and 132 for the companies); FALSE when it could not go.
    BOOL SendRequest(int nFuncNo, int nTag);
    // One request less is out; the wait ends when none is.
    void RequestDone(int nTag);
    void ShowAnswerError(IKxJob* pJob, int nFuncNo);

    // ---- Typed input (jjkh_input.cpp) ----
    // The kept text that data exchange binds to an edit, or null for an item that is none.
    CString* KeptTextOf(UINT nID);
    // Moves the focus as the keyboard table says for a key pressed in hKeyWnd; TRUE when the key
    // was the form's.
    BOOL HandleFormKey(HWND hKeyWnd, UINT vk);
    BOOL FocusIfUsable(HWND hItem);

    int m_nMode;
    int m_nPhase;
    // The template's places of the form items, taken when the layout starts.
    std::map<UINT, CRect> m_mapPlaces;
    // A rule switched the action button off (firm variant 67 with KHTYPE 1): the end of a wait
    // leaves it off.
    BOOL m_bButtonRuledOff;
    // StackRow's running row top.
    int m_nRowTop;
    // The field-driven form: field ID text -> "wide,label,input".
    CMapStringToString m_mapFieldRows;
    // Firm variant 71: the institution flag of the registered data, the kind laid out last (-1:
    // none yet) and the document-type index of the registered data.
    BOOL m_bInstitution;
    int m_nKindLaidOut;
    int m_nRegisteredCertIndex;
    CString m_strHomeDir;
    // Whether the company query and the reading of the registered data are out.
    BOOL m_bCompaniesOut;
    BOOL m_bReadingOut;
    // 2126 is out (asked by the company list or the registered data), and 2118 of an opening.
    BOOL m_bAccountsOut;
    BOOL m_bOpeningOut;
    // The data is being put into the controls (ShowForm): the edits' change guards wait.
    BOOL m_bShowingForm;
    // Submit runs (its dialogs are open): a second press does nothing.
    BOOL m_bSubmitting;
    std::vector<KH_COMPANY_RULE> m_rules;
    // The company code of each company entry (item data = index) and the listed shareholder codes
    // (item data = index; -1 for the inviting first entry).
    std::vector<CString> m_companyCodes;
    std::vector<KH_HOLDER_CODE> m_holderCodes;
    // Field 469 of the last reading, sent back unchanged.
    CString m_strRegistered469;
    // Field 452 of the last reading.
    CString m_strRegisteredCert452;
};

// Gives the "CJJKH" record its factory (done at module load).
void RegisterAccountOpeningScreen();
