// The account-opening screen's choice lists, as tables by firm variant.
#include "orvanta/accounts/jjkh_lists.h"

#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/string_table.h"

#include "win/message_queue.h"
#include "win/messages.h"

#include <cstring>

namespace {

// Keeps the choices of a dialog's combo boxes as constant tables of string IDs and item data, and
// picks the table that belongs to a firm variant. The selector functions branch on the variant and
// wrap the table through Make, which takes the count from the array's own type, so a new row needs
// no second edit. FillChoiceList then turns such a list into combo box entries. A list only points
// into its table, which lives as long as the module, so the caller owns nothing. The first choice
// is a table position, not an item data value.
template <size_t N> KH_CHOICE_LIST Make(const KH_LIST_ENTRY (&entries)[N], int nFirst = 0) {
    return KH_CHOICE_LIST{entries, static_cast<int>(N), nFirst};
}
// Returned where a variant has no such list. The count of 0 keeps FillChoiceList's loop away from
// the null pointer, and -1 leaves nothing selected.
constexpr KH_CHOICE_LIST kNone = {nullptr, 0, -1};

// ---- Open flag and account nature ----
constexpr KH_LIST_ENTRY kOpenFlag71[] = {{IDS_KH_FLAG_OPEN, 0}, {IDS_KH_FLAG_REGISTER, 1}};
// The codes start at 1 here and at 0 in kOpenFlag71, so item data 1 is the first entry here but
// the second one there. A code can be read only together with its variant.
constexpr KH_LIST_ENTRY kOpenFlagTa[] = {{IDS_KH_FLAG_TA_FIRST, 1}, {IDS_KH_FLAG_TA_OTHER, 2}};
// A single entry, preselected by Make's default position 0, while its item data is 1.
constexpr KH_LIST_ENTRY kOpenFlag28[] = {{IDS_KH_NATURE_PERSON, 1}};
constexpr KH_LIST_ENTRY kOpenFlagDefault[] = {{IDS_KH_FLAG_FIRST, 1}, {IDS_KH_FLAG_EXISTING, 2}};
// The person entry carries 0 here and 1 in kOpenFlag28, although both show the same string.
constexpr KH_LIST_ENTRY kNature71[] = {{IDS_KH_NATURE_PERSON, 0}, {IDS_KH_NATURE_INSTITUTION, 1}};

// ---- Statement mailing ----
constexpr KH_LIST_ENTRY kStatement24[] = {{IDS_KH_MAIL_ECONOMY, 0},      {IDS_KH_MAIL_NONE, 1},
                                          {IDS_KH_MAIL_MONTH, 2},        {IDS_KH_MAIL_QUARTER, 3},
                                          {IDS_KH_MAIL_BY_HALF_YEAR, 4}, {IDS_KH_MAIL_BY_YEAR, 5}};
// Codes run one above the position: the half-year entry at position 2 carries 3. In kStatement24
// the 3 belongs to the quarter, so codes must not be carried from one table to the other.
constexpr KH_LIST_ENTRY kStatement28[] = {{IDS_KH_MAIL_NONE, 1},
                                          {IDS_KH_MAIL_BY_QUARTER, 2},
                                          {IDS_KH_MAIL_HALF_YEAR, 3},
                                          {IDS_KH_MAIL_ONE_YEAR, 4}};
// The monthly entry, which kStatement28 does not have, shifts the later codes: half-yearly is 4
// here and 3 there.
constexpr KH_LIST_ENTRY kStatementDefault[] = {{IDS_KH_MAIL_NONE, 1},
                                               {IDS_KH_MAIL_MONTHLY, 2},
                                               {IDS_KH_MAIL_QUARTERLY, 3},
                                               {IDS_KH_MAIL_HALF_YEARLY, 4},
                                               {IDS_KH_MAIL_YEARLY, 5}};
// Firm variant 54: one more "不寄送", whose item data is not set.
constexpr KH_LIST_ENTRY kStatement54[] = {{IDS_KH_MAIL_NONE, 1},      {IDS_KH_MAIL_MONTHLY, 2},
                                          {IDS_KH_MAIL_QUARTERLY, 3}, {IDS_KH_MAIL_HALF_YEARLY, 4},
                                          {IDS_KH_MAIL_YEARLY, 5},    {IDS_KH_MAIL_NONE, 0}};

// ---- Education and occupation ----
constexpr KH_LIST_ENTRY kEducation4[] = {{IDS_KH_OTHER_A, 0},          {IDS_KH_EDU4_DOCTOR, 1},
                                         {IDS_KH_EDU4_MASTER, 2},      {IDS_KH_EDU4_BACHELOR, 3},
                                         {IDS_KH_EDU4_COLLEGE, 4},     {IDS_KH_EDU4_TECHNICAL, 5},
                                         {IDS_KH_EDU4_HIGH_SCHOOL, 6}, {IDS_KH_EDU4_JUNIOR, 7}};
// There is no row with code 0, unlike kEducation4, where the first entry carries 0.
constexpr KH_LIST_ENTRY kOccupation4[] = {{IDS_KH_JOB4_PROFESSIONAL, 1}, {IDS_KH_JOB4_OFFICIAL, 2},
                                          {IDS_KH_JOB4_MANAGER, 3},      {IDS_KH_JOB4_WORKER, 4},
                                          {IDS_KH_JOB4_FARMER, 5},       {IDS_KH_JOB4_SELF_EMPLOYED, 6},
                                          {IDS_KH_JOB4_UNEMPLOYED, 7},   {IDS_KH_JOB4_SOLDIER, 8}};
// The same code names another level than in kEducation4: 3 is college here and bachelor there, and
// 7 is "other" here and junior there.
constexpr KH_LIST_ENTRY kEducationDefault[] = {{IDS_KH_EDU_POSTGRADUATE, 1}, {IDS_KH_EDU_BACHELOR, 2},
                                               {IDS_KH_EDU_COLLEGE, 3},      {IDS_KH_EDU_HIGH_SCHOOL, 4},
                                               {IDS_KH_EDU_JUNIOR, 5},       {IDS_KH_EDU_PRIMARY, 6},
                                               {IDS_KH_EDU_OTHER, 7}};
// Code 5 is "other" here but the farmer entry in kOccupation4.
constexpr KH_LIST_ENTRY kOccupationDefault[] = {{IDS_KH_JOB_ENGINEER, 1},
                                                {IDS_KH_JOB_CIVIL_SERVANT, 2},
                                                {IDS_KH_JOB_STUDENT, 3},
                                                {IDS_KH_JOB_SEEKING, 4},
                                                {IDS_KH_JOB_OTHER, 5}};

// ---- Dividend method ----
constexpr KH_LIST_ENTRY kDividend24[] = {{IDS_KH_DIVIDEND_REINVEST, 0}, {IDS_KH_DIVIDEND_CASH, 1}};
// Same order and codes as kDividend24 with other wordings; DividendList preselects the second
// entry of this table and the first of that one.
constexpr KH_LIST_ENTRY kDividend28[] = {{IDS_KH_DIVIDEND_REINVEST_SHARES, 0}, {IDS_KH_DIVIDEND_CASH_B, 1}};

// ---- Document type (item data = index unless the table says otherwise) ----
constexpr KH_LIST_ENTRY kCert24[] = {
    {IDS_KH_CERT_ID_CARD, 0},          {IDS_KH_CERT_PASSPORT, 1},
    {IDS_KH_CERT_OFFICER, 2},          {IDS_KH_CERT_SOLDIER, 3},
    {IDS_KH_CERT_HOME_RETURN, 4},      {IDS_KH_CERT_HOUSEHOLD, 5},
    {IDS_KH_CERT_FOREIGN_PASSPORT, 6}, {IDS_KH_CERT_OTHER, 7},
    {IDS_KH_CERT_TAIWAN_PASS, 8},      {IDS_KH_CERT_POLICE, 9},
    {IDS_KH_CERT_PLA_CIVILIAN, 10},    {IDS_KH_CERT_ARMED_POLICE_CIVILIAN, 11},
    {IDS_KH_CERT_ARMED_POLICE, 12},    {IDS_KH_CERT_STUDENT, 13},
    {IDS_KH_CERT_RETIRED, 14},         {IDS_KH_CERT_HK_MO_TW_ID, 15},
    {IDS_KH_CERT_TEMPORARY_ID, 16}};
// The two blank entries hold positions 7 and 8, so that the item data stays equal to the position
// in every row. After them each code is two above its kCert24 counterpart: "other" is 9 against 7,
// the temporary ID 18 against 16. Dropping a blank would move the positions but not the codes.
constexpr KH_LIST_ENTRY kCert71[] = {
    {IDS_KH_CERT_ID_CARD, 0},          {IDS_KH_CERT_PASSPORT, 1},
    {IDS_KH_CERT_OFFICER, 2},          {IDS_KH_CERT_SOLDIER, 3},
    {IDS_KH_CERT_HOME_RETURN, 4},      {IDS_KH_CERT_HOUSEHOLD, 5},
    {IDS_KH_CERT_FOREIGN_PASSPORT, 6}, {IDS_KH_BLANK_ENTRY, 7},
    {IDS_KH_BLANK_ENTRY, 8},           {IDS_KH_CERT_OTHER, 9},
    {IDS_KH_CERT_TAIWAN_PASS, 10},     {IDS_KH_CERT_POLICE, 11},
    {IDS_KH_CERT_PLA_CIVILIAN, 12},    {IDS_KH_CERT_ARMED_POLICE_CIVILIAN, 13},
    {IDS_KH_CERT_ARMED_POLICE, 14},    {IDS_KH_CERT_STUDENT, 15},
    {IDS_KH_CERT_RETIRED, 16},         {IDS_KH_CERT_HK_MO_TW_ID, 17},
    {IDS_KH_CERT_TEMPORARY_ID, 18}};
// Every row carries 0, so the item data cannot tell these document types apart; only the position
// or the text can.
constexpr KH_LIST_ENTRY kCert28[] = {{IDS_KH_CERT_ID_CARD, 0},          {IDS_KH_CERT_PASSPORT, 0},
                                     {IDS_KH_CERT_OFFICER, 0},          {IDS_KH_CERT_SOLDIER, 0},
                                     {IDS_KH_CERT_HOME_RETURN, 0},      {IDS_KH_CERT_HOUSEHOLD, 0},
                                     {IDS_KH_CERT_FOREIGN_PASSPORT, 0}, {IDS_KH_OTHER_B, 0},
                                     {IDS_KH_CERT_POLICE_SHORT, 0},     {IDS_KH_CERT_CIVILIAN_SHORT, 0}};
// The last row leaves the position rule: it stands at position 7 but carries 9, the code "other"
// also has in kCert71. Read the item data here, not the selected index.
constexpr KH_LIST_ENTRY kCert32[] = {{IDS_KH_CERT_ID_CARD, 0},          {IDS_KH_CERT_PASSPORT, 1},
                                     {IDS_KH_CERT_OFFICER, 2},          {IDS_KH_CERT_SOLDIER, 3},
                                     {IDS_KH_CERT_HOME_RETURN, 4},      {IDS_KH_CERT_HOUSEHOLD, 5},
                                     {IDS_KH_CERT_FOREIGN_PASSPORT, 6}, {IDS_KH_CERT_OTHER, 9}};
// Numbered independently of kCert24: the officer entry is 3 here and 2 there, and police is 5 here
// and 9 there.
constexpr KH_LIST_ENTRY kCert40[] = {{IDS_KH_CERT_ID_CARD, 0},
                                     {IDS_KH_CERT_FOREIGN_PASSPORT_B, 1},
                                     {IDS_KH_CERT_LICENCE, 2},
                                     {IDS_KH_CERT_OFFICER, 3},
                                     {IDS_KH_CERT_PLA_CIVILIAN, 4},
                                     {IDS_KH_CERT_POLICE, 5},
                                     {IDS_KH_CERT_PLA_SOLDIER, 6},
                                     {IDS_KH_CERT_HOUSEHOLD_BOOK_B, 7},
                                     {IDS_KH_CERT_HK_MO_PASS, 8},
                                     {IDS_KH_CERT_TAIWAN_PASS, 9},
                                     {IDS_KH_CERT_HOME_PASSPORT, 10},
                                     {IDS_KH_CERT_ARMED_POLICE_CIVILIAN, 11},
                                     {IDS_KH_CERT_ARMED_POLICE_SOLDIER, 12},
                                     {IDS_KH_CERT_SOCIETY, 13},
                                     {IDS_KH_CERT_TEMPORARY_ID, 14},
                                     {IDS_KH_CERT_ORG_CODE, 15},
                                     {IDS_KH_CERT_OVERSEAS_NO, 16},
                                     {IDS_KH_CERT_OVERSEAS_ID, 17},
                                     {IDS_KH_CERT_HK_MO_TW_ID, 18},
                                     {IDS_KH_CERT_PUBLIC_BODY, 19},
                                     {IDS_KH_CERT_OTHER_VALID, 20}};
// Close to kCert40 but not interchangeable: the "other" entry at 4 pushes the following ones up by
// one, so police is 6 here and 5 there.
constexpr KH_LIST_ENTRY kCert20[] = {{IDS_KH_CERT_ID_CARD, 0},
                                     {IDS_KH_CERT_PASSPORT, 1},
                                     {IDS_KH_CERT_LICENCE, 2},
                                     {IDS_KH_CERT_OFFICER, 3},
                                     {IDS_KH_OTHER_A, 4},
                                     {IDS_KH_CERT_PLA_CIVILIAN, 5},
                                     {IDS_KH_CERT_POLICE, 6},
                                     {IDS_KH_CERT_PLA_SOLDIER, 7},
                                     {IDS_KH_CERT_HOUSEHOLD_BOOK, 8},
                                     {IDS_KH_CERT_HK_MO_PASS, 9},
                                     {IDS_KH_CERT_TAIWAN_PASS, 10},
                                     {IDS_KH_CERT_FOREIGN_PASSPORT, 11},
                                     {IDS_KH_CERT_ARMED_POLICE_CIVILIAN, 12},
                                     {IDS_KH_CERT_ARMED_POLICE_SOLDIER, 13},
                                     {IDS_KH_CERT_ORG_CODE_TAB, 14},
                                     {IDS_KH_CERT_OVERSEAS_NO, 15},
                                     {IDS_KH_CERT_OTHER_VALID, 16}};
// The first two rows of kCertDefault with the same codes.
constexpr KH_LIST_ENTRY kCert46[] = {{IDS_KH_CERT_ID_CARD, 0}, {IDS_KH_CERT_PASSPORT, 1}};
constexpr KH_LIST_ENTRY kCertDefault[] = {{IDS_KH_CERT_ID_CARD, 0},
                                          {IDS_KH_CERT_PASSPORT, 1},
                                          {IDS_KH_CERT_LICENCE, 2},
                                          {IDS_KH_CERT_OFFICER, 3},
                                          {IDS_KH_OTHER_B, 4}};

// ---- Firm variant 71 by customer kind ----
constexpr KH_LIST_ENTRY kCertInstitution[] = {{IDS_KH_ORG_LICENCE, 0},        {IDS_KH_ORG_SOCIETY, 0},
                                              {IDS_KH_ORG_AUTHORITY, 0},      {IDS_KH_ORG_PUBLIC_BODY, 0},
                                              {IDS_KH_ORG_FOREIGN, 0},        {IDS_KH_ORG_ARMED_POLICE, 0},
                                              {IDS_KH_ORG_ARMY, 0},           {IDS_KH_ORG_FOUNDATION, 0},
                                              {IDS_KH_ORG_QUALITY_BUREAU, 0}, {IDS_KH_ORG_OTHER, 0}};
// Follows the order of kCert71 without its blanks, so from position 7 on an entry stands two
// places earlier: "other" is at 7 here and at 9 there. Since the item data is 0 throughout, a
// position must be shifted by two to find the matching kCert71 row.
constexpr KH_LIST_ENTRY kCertPersonContact[] = {
    {IDS_KH_CERT_ID_CARD, 0},          {IDS_KH_CERT_PASSPORT, 0},     {IDS_KH_CERT_OFFICER, 0},
    {IDS_KH_CERT_SOLDIER, 0},          {IDS_KH_CERT_HOME_RETURN, 0},  {IDS_KH_CERT_HOUSEHOLD, 0},
    {IDS_KH_CERT_FOREIGN_PASSPORT, 0}, {IDS_KH_CERT_OTHER, 0},        {IDS_KH_CERT_TAIWAN_PASS, 0},
    {IDS_KH_CERT_POLICE, 0},           {IDS_KH_CERT_PLA_CIVILIAN, 0}, {IDS_KH_CERT_ARMED_POLICE_CIVILIAN, 0},
    {IDS_KH_CERT_ARMED_POLICE, 0},     {IDS_KH_CERT_STUDENT, 0},      {IDS_KH_CERT_RETIRED, 0},
    {IDS_KH_CERT_HK_MO_TW_ID, 0},      {IDS_KH_CERT_TEMPORARY_ID, 0}};

// ---- Sex ----
constexpr KH_LIST_ENTRY kSex[] = {{IDS_KH_SEX_MALE, 0}, {IDS_KH_SEX_FEMALE, 1}, {0, 2}};

// Firm variants with their own lists.
constexpr int kVariant4 = 4;
constexpr int kVariant16 = 16;
constexpr int kVariant18 = 18;
constexpr int kVariant20 = 20;
constexpr int kVariant24 = 24;
constexpr int kVariant28 = 28;
constexpr int kVariant32 = 32;
constexpr int kVariant40 = 40;
// Shares the open flag and nature lists of variant 71, but gets the default document types.
constexpr int kVariant45 = 45;
constexpr int kVariant46 = 46;
// Named only in CertTypeList, where it shares the table of variant 32; the other selectors treat
// it as a variant without its own list.
constexpr int kVariant51 = 51;
constexpr int kVariant54 = 54;
constexpr int kVariant71 = 71;

} // namespace

// The first entry is preselected in every variant, but its code is 0 for variants 71 and 45 and 1
// for the others.
KH_CHOICE_LIST OpenFlagList(int nVariant) {
    switch (nVariant) {
    case kVariant71:
    case kVariant45:
        return Make(kOpenFlag71);
    case kVariant16:
    case kVariant18:
        return Make(kOpenFlagTa);
    case kVariant28:
        return Make(kOpenFlag28);
    default:
        return Make(kOpenFlagDefault);
    }
}

// Both results have nFirst -1, so that value does not show whether the variant has the list;
// nCount does, being 2 or 0.
KH_CHOICE_LIST AccountNatureList(int nVariant) {
    // The account nature has no entry chosen first: the registered data chooses it.
    return nVariant == kVariant71 || nVariant == kVariant45 ? Make(kNature71, -1) : kNone;
}

// Variants 24 and 32 share a table and differ only in the preselected position: 24 starts on
// position 1, the no-mailing entry, and 32 on position 0. The other tables begin with the
// no-mailing entry, so the default position gives them code 1 as well.
KH_CHOICE_LIST StatementList(int nVariant) {
    switch (nVariant) {
    case kVariant24:
        return Make(kStatement24, 1);
    case kVariant32:
        return Make(kStatement24, 0);
    case kVariant28:
        return Make(kStatement28);
    case kVariant54:
        return Make(kStatement54);
    default:
        return Make(kStatementDefault);
    }
}

// Has to name the same variant that StatementList gives kStatement54. The preselected entry is the
// one with code 1, not the repeated text at the end with code 0.
BOOL StatementListLocked(int nVariant) {
    return nVariant == kVariant54 ? TRUE : FALSE;
}

// Variant 32 is sorted out first, so the choice below is between two filled tables. The
// preselected code differs: 0 in variant 4 and 1 in the default table.
KH_CHOICE_LIST EducationList(int nVariant) {
    if (nVariant == kVariant32) {
        return kNone;
    }
    return nVariant == kVariant4 ? Make(kEducation4) : Make(kEducationDefault);
}

// Branches on the same variants as EducationList; keep the two in step, since UsesTallEntries
// gives one answer for both lists.
KH_CHOICE_LIST OccupationList(int nVariant) {
    if (nVariant == kVariant32) {
        return kNone;
    }
    return nVariant == kVariant4 ? Make(kOccupation4) : Make(kOccupationDefault);
}

// FALSE only for variant 32, where both lists are kNone and there are no entries to size.
BOOL UsesTallEntries(int nVariant) {
    return nVariant != kVariant32 ? TRUE : FALSE;
}

// In both tables the code equals the position, so the preselected item data is 0 (reinvest) for
// variant 24 and 1 (cash) for variant 28.
KH_CHOICE_LIST DividendList(int nVariant) {
    switch (nVariant) {
    case kVariant24:
        return Make(kDividend24, 0);
    case kVariant28:
        return Make(kDividend28, 1);
    default:
        return kNone;
    }
}

// Each of these tables begins with the ID card under code 0, so the preselected entry means the
// same in every variant; the codes after it do not.
KH_CHOICE_LIST CertTypeList(int nVariant) {
    switch (nVariant) {
    case kVariant24:
        return Make(kCert24);
    case kVariant71:
        return Make(kCert71);
    case kVariant28:
        return Make(kCert28);
    case kVariant32:
    case kVariant51:
        return Make(kCert32);
    case kVariant40:
        return Make(kCert40);
    case kVariant20:
        return Make(kCert20);
    case kVariant46:
        return Make(kCert46);
    default:
        return Make(kCertDefault);
    }
}

// The third row has string ID 0, which FillChoiceList shows as an empty line without a table
// lookup.
KH_CHOICE_LIST SexList() {
    return Make(kSex);
}

// As in PersonContactCertList, the item data is 0 in each row and the first one is preselected.
KH_CHOICE_LIST InstitutionCertList() {
    return Make(kCertInstitution);
}

KH_CHOICE_LIST PersonContactCertList() {
    return Make(kCertPersonContact);
}

// Since -1 stands for "use each entry's own code", -1 itself cannot be forced on the entries. A
// list with nCount 0 still empties the box and clears its selection, so a caller that wants to
// keep the old content must test nCount first.
int FillChoiceList(HWND hCombo, const KH_CHOICE_LIST& list, int nForceData) {
    if (!hCombo) {
        return -1;
    }
    ::SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < list.nCount; ++i) {
        const KH_LIST_ENTRY& entry = list.pEntries[i];
        // ID 0 marks an intentionally blank row. A null text from the lookup is replaced in the
        // call below, so CB_ADDSTRING is not handed a null pointer.
        LPCSTR pszText = entry.nText != 0 ? GetString(nullptr, entry.nText) : "";
        const LRESULT index =
            ::SendMessageA(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszText ? pszText : ""));
        // The message answers with the position the entry took, which in a sorting box need not be
        // i, so the item data goes to that index. CB_ERR and CB_ERRSPACE are negative, and such an
        // entry gets no item data.
        if (index >= 0) {
            ::SendMessageA(hCombo, CB_SETITEMDATA, static_cast<WPARAM>(index),
                           static_cast<LPARAM>(nForceData != -1 ? nForceData : entry.nData));
        }
    }
    // A position past the end becomes -1: nFirst 0 with nCount 0 gives -1. An nFirst of -1 passes
    // through unchanged, and CB_SETCURSEL with -1 clears the selection.
    const int nFirst = list.nFirst < list.nCount ? list.nFirst : -1;
    ::SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nFirst), 0);
    // This is the position asked for, not the answer of CB_SETCURSEL.
    return nFirst;
}
