// The choice lists of the account-opening screen: the open flag, the account nature, the
// statement mailing, education, occupation, the dividend method, the document type and the sex.
// Each list's entries are string-table IDs with the server code each carries as item data; which
// entries a list holds, and which one is chosen first, depend on the firm variant.
#pragma once

#include "win/types.h"

// One entry: the text's string ID and its item data.
struct KH_LIST_ENTRY {
    UINT nText;
    int nData;
};

// A list for one firm variant. nFirst is the entry chosen first (-1: none). A list without
// entries (nCount 0) is not filled at all.
struct KH_CHOICE_LIST {
    const KH_LIST_ENTRY* pEntries;
    int nCount;
    int nFirst;
};

// The lists by firm variant; a variant no table names gets its default list.
KH_CHOICE_LIST OpenFlagList(int nVariant);
KH_CHOICE_LIST AccountNatureList(int nVariant);
// Firm variant 54 adds a further "不寄送" after the default entries (StatementListLocked).
KH_CHOICE_LIST StatementList(int nVariant);
// Education and occupation are not filled in firm variant 32.
KH_CHOICE_LIST EducationList(int nVariant);
KH_CHOICE_LIST OccupationList(int nVariant);
// Filled in firm variants 24 and 28 only; every other variant hides the dividend row.
KH_CHOICE_LIST DividendList(int nVariant);
KH_CHOICE_LIST CertTypeList(int nVariant);
// The sex list of the default layout: "男" (0), "女" (1) and an empty entry (2).
KH_CHOICE_LIST SexList();
// Firm variant 71 by customer kind: an institution's document types, and a person's (the
// variant's nineteen types without the two blank entries); both with item data 0.
KH_CHOICE_LIST InstitutionCertList();
KH_CHOICE_LIST PersonContactCertList();

// TRUE when the statement list is fixed on its first entry and disabled (firm variant 54).
BOOL StatementListLocked(int nVariant);
// TRUE when education and occupation use the tall entries and the wide drop-down.
BOOL UsesTallEntries(int nVariant);

// The entries' text height and the drop-down width of the education and occupation lists, in
// dialog units.
constexpr int KH_TALL_ENTRY_HEIGHT = 16;
constexpr int KH_WIDE_DROP_WIDTH = 120;

// Empties the combo box hCombo, adds the list's entries (texts from the string table, an ID
// without text as ""), sets their item data (all to nForceData when it is not -1) and selects
// the list's first entry. Returns the selected index (-1 when none).
int FillChoiceList(HWND hCombo, const KH_CHOICE_LIST& list, int nForceData = -1);
