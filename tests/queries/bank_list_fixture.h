// The bank-wealth, OTC and cash-product list query screen on the simulated host, run from the
// module's code in this process so that test entries can create the screen under the names of its
// table that the add-in registers no entry for.
#pragma once

#include "query_fixture.h"

#include "host/messages.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_entry.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/queries/bank_list_table.h"
#include "orvanta/queries/cx_wtcxsnd.h"
#include "orvanta/resources/strings_frame.h"

#include <strings.h>

#include <string>
#include <vector>

namespace banklisttest {

constexpr int kSecondList = 101;
constexpr int kHint = 6292;
// A name outside the table.
constexpr const char kUnknownName[] = "OTC.NOSUCHLIST";

class BankListTest : public querytest::QueryScreenTest {
protected:
    IAddin* StartModule() override {
        if (!OrvantaModuleLoad()) {
            return nullptr;
        }
        RegisterBankListQueryScreen();
        // Every name of the table without an entry of the add-in, and one outside the table.
        int nCount = 0;
        const BANK_LIST_KIND* pTable = GetBankListTable(&nCount);
        for (int i = 0; i < nCount; ++i) {
            if (!pTable[i].bEntry) {
                AddEntry(pTable[i].pszFeatureId);
            }
        }
        AddEntry(kUnknownName);
        AddEntry("cx_yhlcfecx");
        UseAddin(TheApp().m_pAddin);
        return TheApp().m_pAddin;
    }

    void SetUp() override {
        QueryScreenTest::SetUp();
        // Every function of the table answers two rows unless a test says otherwise.
        int nCount = 0;
        const BANK_LIST_KIND* pTable = GetBankListTable(&nCount);
        for (int i = 0; i < nCount; ++i) {
            for (int func : {static_cast<int>(pTable[i].nFuncNo), static_cast<int>(pTable[i].nAltFuncNo)}) {
                if (func != 0) {
                    Server().On(func, hostsim::RowsReply(FundRows(2)));
                }
            }
        }
    }

    CCX_WTCXSND* Screen() { return dynamic_cast<CCX_WTCXSND*>(CFeatureDlg::FromFeature(Active())); }

    // The window rectangle of an item in the screen's client coordinates.
    RECT ClientRectOf(int id) {
        RECT rc{};
        ::GetWindowRect(Item(id), &rc);
        ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }

private:
    void AddEntry(const char* id) {
        BuildFeatureEntry(TheApp().m_pAddin, ENTRY_TYPE_MAINVIEW, 1, id, IDS_ENTRY_FUND_ACCOUNT_QUERY,
                          nullptr, 0, FindFeatureClass("CCX_WTCXSND"), 1031);
    }
};

} // namespace banklisttest
