// Registration of the module's own resource module and of its traditional-Chinese language module.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/resources/dialogs_frame.h"
// Trading.
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/dialogs_queries.h"
// Account screens.
#include "orvanta/resources/dialogs_accounts.h"
// E-contract screens.
#include "orvanta/resources/dialogs_econtract.h"
// Customer-data change screen.
#include "orvanta/resources/dialogs_customer_data.h"

#include "win/codepage.h"

namespace {

HINSTANCE RegisterModuleResources() {
    HINSTANCE h = RegisterResourceModule(ORVANTA_RESOURCE_MODULE, 936);
    size_t count = 0;
    const STRING_SECTION* sections = GetStringSections(&count);
    // Narrow literals of this build are GBK already: the texts go in unchanged.
    for (size_t i = 0; i < count; ++i)
        AddResourceStrings(h, sections[i].pEntries, sections[i].nCount, 936);
    RegisterFrameDialogs(h);
    RegisterComplianceDialogs(h);
    // Trading.
    RegisterTradingDialogs(h);
    RegisterQueryDialogs(h);
    // Account screens.
    RegisterAccountDialogs(h);
    // E-contract screens.
    RegisterEContractDialogs(h);
    // Customer-data change screen.
    RegisterCustomerDataDialogs(h);
    return h;
}

HINSTANCE RegisterBig5Resources() {
    HINSTANCE h = RegisterResourceModule(ORVANTA_BIG5_RESOURCE_MODULE, 950);
    // The language module's table is written in UTF-8 and stored in Big5.
    AddResourceStrings(h, g_Big5Strings, g_Big5StringCount, CP_UTF8);
    return h;
}

} // namespace

HINSTANCE GetModuleResourceInstance() {
    // The language module ships with the module: registering it here lets the host find it by name.
    static HINSTANCE h = (GetBig5ResourceInstance(), RegisterModuleResources());
    return h;
}

HINSTANCE GetBig5ResourceInstance() {
    static HINSTANCE h = RegisterBig5Resources();
    return h;
}
