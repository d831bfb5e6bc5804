// The suitability step of an order: when the feature's suitability control mode asks for it, the
// product is checked (RunSdxCheck) before the confirmation; the check's result tells whether the
// order stops, and the flow token it leaves goes out with the order in FIELD_FLOW_TOKEN.
//
// The check itself belongs to the compliance subsystem: the step calls GetSdxControlMode,
// RunSdxCheck and SdxStops with FIELD_125_ALL. Tests may put a hook in their place
// (SetTradingSdxHook); a hook that lacks one of its parts is no check, and the step then refuses
// the order with a trace line rather than let an unchecked order through.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

class IAddin;
class IAddinPort;
class IKxGUIUtility;

// The compliance side of the step.
struct TRADING_SDX_HOOK {
    // The suitability control mode configured for a feature; 0 when it is not configured.
    int (*pfnGetControlMode)(IAddinPort* pPort, LPCSTR pszFeatureId);
    // The check: GUI utility, owner add-in, port, window, product code, field-393 text, screen-mode
    // text, field-125 text, check list, page ID, firm variant, in/out flow token, field-1227 text.
    int (*pfnRunCheck)(IKxGUIUtility* pGui, IAddin* pOwner, IAddinPort* pPort, HWND hWnd,
                       LPCSTR pszProductCode, LPCSTR psz393, LPCSTR pszScreenMode, LPCSTR psz125,
                       LPCSTR pszCheckList, LPCSTR pszPageId, LONG nFirmVariant, CString& strFlowToken,
                       LPCSTR psz1227);
    // TRUE when a result of the check stops the order.
    BOOL (*pfnStops)(int nResult);
    // The field-125 text every caller hands to the check: the protocol's one-byte constant.
    LPCSTR pszField125;
};

// Sets the hook (copied; null restores the real check).
void SetTradingSdxHook(const TRADING_SDX_HOOK* pHook);

// One order's check.
struct SDX_ORDER_CHECK {
    IKxGUIUtility* pGui = nullptr;
    IAddin* pOwner = nullptr;
    IAddinPort* pPort = nullptr;
    HWND hWnd = nullptr;
    CString strFeatureId;     // the screen's feature ID; the page ID is "PC." with it
    CString strPageFeatureId; // when not empty, the page ID's feature in place of strFeatureId
    CString strProductCode;
    CString str393;        // the company code
    CString strScreenMode; // the business type as decimal text, or ""
    CString str1227;       // the amount or shares, as the screen gives them
    LONG nFirmVariant = 0;
};

enum SdxStepResult {
    SDX_STEP_GO_ON = 0, // not configured, or the check lets the order go on
    SDX_STEP_STOP, // the check stopped the order (it showed its own messages), or a test hook is incomplete
};

// Runs the step: the control mode of strFeatureId; modes 0 and 1 skip the check. Otherwise the
// check with the check list "SDX.CHECK_RISK_PRODUCTCODE,", the page ID "PC.%s", the field-125
// constant and an empty token; strFlowToken gets the token it leaves ("" when the check did not
// run). The caller stops without a message of its own on SDX_STEP_STOP.
SdxStepResult RunTradingSdxStep(const SDX_ORDER_CHECK& check, CString& strFlowToken);
