// A function entry in the host's tree: a handler entry runs a function of the
// add-in object when picked; a view entry opens (or re-uses) a screen of its
// feature class in the host's view.
#pragma once

#include "host/ifeature.h"
#include "orvanta/frame/feature_classes.h"
#include "win/types.h"

class COrvantaAddin;

#define ENTRY_TYPE_HANDLER 106
#define ENTRY_TYPE_MAINVIEW 107
// The level of the group rows.
#define ENTRY_LEVEL_GROUP 0x7FFFFFFF

// A handler of a handler entry: (the entry, parent window, existing screen,
// out screen) -> the result of the entry's Create.
typedef int (COrvantaAddin::*ENTRY_HANDLER)(IFeatureEntry* pEntry, HWND hParent, IFeature* pExisting,
                                            IFeature** ppOut);

class CFeatureEntry : public IFeatureEntry {
public:
    // caption: a string-table ID, or (0x10000 or more) the address of the text.
    // pszHandlerName names the handler in traces (also while it is not set).
    CFeatureEntry(COrvantaAddin* pOwner, int nType, int nLevel, LPCSTR pszFeatureId, UINT_PTR nCaption,
                  ENTRY_HANDLER pfnHandler, int nHandlerAdjust, const FEATURE_CLASS* pClass, UINT nDialogId,
                  LPCSTR pszHandlerName = nullptr);
    CFeatureEntry(const CFeatureEntry&) = delete;
    CFeatureEntry& operator=(const CFeatureEntry&) = delete;

    // IFeatureEntry
    int GetType() override;
    int GetLevel() override;
    LPCSTR GetName() override;
    LPCSTR GetCaption() override;
    const FEATURE_CLASS* GetClass() override;
    int Create(HWND hParent, IFeature* pExisting, IFeature** ppOut) override;

    virtual ~CFeatureEntry();

    COrvantaAddin* GetOwner() const { return m_pOwner; }
    UINT GetDialogId() const { return m_nDialogId; }
    // The class record itself (GetClass hands it to the host only when its
    // reserved word is above 0, which it never is).
    const FEATURE_CLASS* GetClassRecord() const { return m_pClass; }
    ENTRY_HANDLER GetHandler() const { return m_pfnHandler; }
    LPCSTR GetHandlerName() const { return m_pszHandlerName; }

private:
    int CreateView(HWND hParent, IFeature* pExisting, IFeature** ppOut);

    COrvantaAddin* m_pOwner;
    int m_nType;
    int m_nLevel;
    LPCSTR m_pszFeatureId;
    UINT_PTR m_nCaption;
    ENTRY_HANDLER m_pfnHandler;
    // Kept as the table gives it (0 in every entry); the member pointer carries
    // any adjustment the call needs.
    int m_nHandlerAdjust;
    const FEATURE_CLASS* m_pClass;
    UINT m_nDialogId;
    LPCSTR m_pszHandlerName;
};

// Makes an entry with these values and appends it to the owner's entry list.
CFeatureEntry* BuildFeatureEntry(COrvantaAddin* pOwner, int nType, int nLevel, LPCSTR pszFeatureId,
                                 UINT_PTR nCaption, ENTRY_HANDLER pfnHandler, int nHandlerAdjust,
                                 const FEATURE_CLASS* pClass, UINT nDialogId,
                                 LPCSTR pszHandlerName = nullptr);

// Builds the add-in's 109 entries, in the table's order (entry_table.cpp).
void BuildEntryTable(COrvantaAddin* pOwner);
// The number of rows of the entry table.
int GetEntryTableSize();
