// The configuration loader.
#include "orvanta/frame/config/config_loader.h"

#include "orvanta/resources/strings_frame.h"
#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/protocol.h"
#include "mfc/cstring.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_features.h"
#include "orvanta/frame/config/config_key_reader.h"
#include "orvanta/frame/config/config_keys.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/screen_utils.h"
#include "orvanta/frame/user_sys_settings.h"
#include "orvanta/support/address_policy.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/xml_prop_exchange.h"
#include "win/codepage.h"

#include <cstring>
#include <vector>

namespace {

const int kF450TextSize = 32;

void SetState(IAddinPort* pPort, LPCSTR pszFeature, int nState) {
    pPort->SetFeatureState(pszFeature, nState, 0);
}

void SetStates(IAddinPort* pPort, const FeatureList& list, int nState, int nCount = -1) {
    int n = nCount < 0 || nCount > list.nCount ? list.nCount : nCount;
    for (int i = 0; i < n; ++i)
        SetState(pPort, list.ppszIds[i], nState);
}

// The feature states that follow from the keys.
void SwitchFeaturesFromKeys(IAddinPort* pPort) {
    int nCount = 0;
    const FeatureSwitch* pSwitches = GetKeyFeatureSwitches(&nCount);
    for (int i = 0; i < nCount; ++i) {
        const FeatureSwitch& sw = pSwitches[i];
        switch (sw.rule) {
        case FSW_ALWAYS_ON:
            SetState(pPort, sw.pszFeature, 1);
            break;
        case FSW_FUND_ASSESSMENT:
            SetState(pPort, sw.pszFeature, g_JJCP != 0 || g_buse != 0 ? 1 : 0);
            break;
        case FSW_KEY: {
            const ConfigKeyDef* pDef = FindConfigKeyForFeature(sw.pszFeature);
            if (pDef && pDef->pTarget && pDef->type == CFGKEY_INT)
                SetState(pPort, sw.pszFeature, *static_cast<const LONG*>(pDef->pTarget));
            break;
        }
        case FSW_ZNDT_VARIANT36:
            if (g_FirmVariant == 36 && g_JJZNDT == 0)
                SetState(pPort, sw.pszFeature, g_JJZNDTWSNP);
            break;
        }
    }
}

// The caption of the fund group, through the host's group object.
void SetFundGroupCaption(IAddinPort* pPort) {
    HANDLE hGroup = pPort->Op79("group.fund");
    IOp131Result* pGroup = pPort->Op131(hGroup);
    if (!pGroup)
        return;
    pGroup->Op6(GetString(nullptr, IDS_FUND_GROUP_CAPTION));
    pGroup->Op7(1);
    pPort->Op132(pGroup);
}

// Request 140 without waiting; its answer reaches the sink under the tag. 0 when no job could be
// made.
BOOL SendRiskStatusQuery(IKxClient* pClient, IJobSink* pSink, int nTag, LPCSTR pszKind) {
    IKxJob* pJob = pClient->CreateJob(0, 0);
    if (!pJob)
        return FALSE;
    pJob->Reset(0);
    pJob->SetFuncNo(FUNC_RISK_STATUS_QUERY);
    if (pszKind)
        pJob->SetField(FIELD_KIND, pszKind, 0);
    if (pSink)
        pJob->SendAsync(pSink, nTag, 0);
    pJob->Release();
    return TRUE;
}

// The logged-in investor's risk status, when the per-user record lacks it. 0 when a job could not be
// made (the load ends then).
BOOL QueryMissingRiskStatus(IAddinPort* pPort, IKxClient* pClient, IJobSink* pSink) {
    int nState = pPort->GetLoginState(1, 0, 10);
    BOOL bFund = FALSE;
    BOOL bWealth = FALSE;
    if (nState > 1) {
        bFund = g_JJCP != 0 || g_buse != 0 || g_GDJJFX != 0;
        bWealth = g_fxcsurl[0] != '\0' || g_FirmVariant == 48;
    } else if (g_FirmVariant == 6 && nState == 1) {
        bFund = g_JJCP != 0 || g_buse != 0;
    }
    if (bFund && GetUserFlag(pPort, UF_FUND_HAVE_STATUS) == 0) {
        if (!SendRiskStatusQuery(pClient, pSink, CFGLOAD_TAG_FUND_STATUS, nullptr))
            return FALSE;
    }
    if (bWealth && GetUserFlag(pPort, UF_WEALTH_HAVE_STATUS) == 0) {
        if (!SendRiskStatusQuery(pClient, pSink, CFGLOAD_TAG_WEALTH_STATUS, "3"))
            return FALSE;
    }
    return TRUE;
}

// Firm variants 35 and 69: the login data (UID, F450 = 1) switches the assessment features off.
// 0 when there is no client service any more (the load ends then).
BOOL ApplyLoginAssessmentRule(IAddinPort* pPort) {
    if (g_FirmVariant != 35 && g_FirmVariant != 69)
        return TRUE;
    IKxClient* pClient = pPort->GetClient();
    if (!pClient)
        return FALSE;
    {
        CHostProfileDoc doc(pClient->GetProfile());
        CXmlPropExchange px(&doc, TRUE);
        CXmlPXSection uid = px.GetRootSection().OpenSection("UID", XML_ADD_DEFAULT);
        if (uid.IsValid()) {
            char szValue[kF450TextSize];
            uid.ReadStringF(450, szValue, sizeof(szValue), "0");
            if (AtolOrZero(szValue) == 1) {
                FeatureList features = GetF450Features();
                SetStates(pPort, features, 0, g_FirmVariant == 69 ? features.nCount : features.nCount - 1);
            }
        }
    }
    pClient->Release();
    return TRUE;
}

// Steps 7 to 15, over the client profile; its document lives until they are done.
void LoadFromClientProfile(IAddinPort* pPort, IKxClient* pClient, IJobSink* pSink, DWORD* pdwReminderStyle) {
    // 7. The firm variant; every default that depends on it follows.
    CHostProfileDoc clientDoc(pClient->GetProfile());
    CXmlPropExchange clientPX(&clientDoc, TRUE);
    CXmlPXSection root = clientPX.GetRootSection();
    root.OpenSection("LoginInfo", XML_ADD_DEFAULT).ReadInt("QSID", &g_FirmVariant, 0);

    // 8. Every key, with what follows from each.
    ConfigReadContext ctx{pPort, pClient, pdwReminderStyle, root.OpenSection("Configs", XML_ADD_DEFAULT)};
    ReadConfigKeys(ctx);

    // 9. Feature states from the keys.
    SwitchFeaturesFromKeys(pPort);

    // 10. The fund group's caption.
    if (g_KFSJJQC != 0)
        SetFundGroupCaption(pPort);

    // 11. The rest only for an installation that has the fund group.
    pPort->Op90(1);
    if (!pPort->HasGroup("group.fund"))
        return;

    // 12. The investor's risk status, when the per-user record lacks it; without a job the load ends.
    if (!QueryMissingRiskStatus(pPort, pClient, pSink))
        return;

    // 13. The query-only client mode allows no orders.
    if (g_CXMode)
        SetStates(pPort, GetOrderFeatures(), 0);

    // 14. The login data of firm variants 35 and 69; without a client service the load ends.
    if (!ApplyLoginAssessmentRule(pPort))
        return;

    // 15. The user's display settings.
    g_UserSysSettings.Load(pPort, USERSYS_EVENT_CURRENCY);
}

} // namespace

void LoadConfiguration(IAddinPort* pPort, IJobSink* pSink, DWORD* pdwReminderStyle) {
    if (!pPort)
        return;

    // Documents are opened only from the terminal's directory (address_policy.h), whether or not
    // there is a client service to read the rest for.
    SetAllowedFileRoot(pPort->GetHomeDir());

    // 1. The host's query-only mode.
    IKxGUIUtility* pGui = static_cast<IKxGUIUtility*>(pPort->GetModule("KxGUIUtility"));
    g_QueryOnlyMode = pGui ? pGui->IsQueryOnlyMode() : 0;

    // 2. The query features stay off unless the server's function list names them.
    SetStates(pPort, GetServerQueryFeatures(), 0);

    // 3. Nothing more without a client service.
    IKxClient* pClient = pPort->GetClient();
    if (!pClient)
        return;

    // 4. The query-only client mode of the host configuration.
    {
        CHostProfileDoc configDoc(pPort->GetConfigProfile());
        CXmlPropExchange px(&configDoc, TRUE);
        CXmlPXSection mode =
            px.GetRootSection().OpenSection("Common", XML_ADD_DEFAULT).OpenSection("CXMode", XML_ADD_DEFAULT);
        PX_Bool(mode, "CXMode", &g_CXMode, FALSE);
    }

    // 5. The fund group as the host has it.
    SetState(pPort, "group.fund", pClient->Op8(411));

    // 6. The trading add-in next to the terminal.
    // Without a home directory there is nowhere to look: not present.
    LPCSTR pszHome = pPort->GetHomeDir();
    g_TradingAddinPresent = FALSE;
    if (pszHome && pszHome[0] != '\0') {
        CString strTradingAddin(pszHome);
        strTradingAddin += "Tessaro.dll";
        g_TradingAddinPresent = FileExists(strTradingAddin);
    }

    LoadFromClientProfile(pPort, pClient, pSink, pdwReminderStyle);

    // 16. The client goes back.
    pClient->Release();
}
