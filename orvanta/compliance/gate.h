// The feature-open gate: before a view entry opens its screen, the add-in decides whether it
// opens, is refused, or sends the investor elsewhere (another feature or a page), with the
// notices, agreements and prompts the configuration and the firm variant ask for, and the
// suitability check last.
//
// The gate is a fixed sequence of stages, one table of (order, stage function): each stage
// looks at the feature ID, the firm variant and the settings and either passes to the next one
// or ends the gate with an outcome. A redirect asks the host to open the other feature
// (IAddinPort::OpenFeature(id, 1)) and refuses the one asked for; the host carries the queued
// open out after the gate has returned, so gates never nest.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

class IAddin;
class IAddinPort;
class IFeatureEntry;
class IKxGUIUtility;

// What a stage answers.
enum GateStageResult {
    GATE_REFUSE = 0, // the gate ends: nothing opens
    GATE_OPEN = 1,   // the gate ends: the screen opens
    GATE_NEXT = 2,   // the next stage decides
};

// What every stage works with, fixed at the start of one gate pass.
struct GateContext {
    IAddin* pAddin = nullptr;      // the add-in (owner of the reading and consent dialogs)
    IAddinPort* pPort = nullptr;   // the host port
    IKxGUIUtility* pGui = nullptr; // the host's message boxes (null: none can be shown)
    HWND hParent = nullptr;        // the window the screen would open in; owner of the boxes
    CString strFeatureId;          // the entry's feature ID
    CString strHomeDir;            // the terminal's directory, fetched once per pass
    // Firm variant 51: the investor's own assessment address, found by stage 2 and used by stage 5
    // of the same pass only (never kept for a later pass or another investor).
    CString strOwnPageUrl;

    // The feature ID equals pszId ignoring the case of letters.
    BOOL IsFeature(LPCSTR pszId) const;
};

typedef int (*GATE_STAGE_FN)(GateContext& ctx);

struct GATE_STAGE {
    int nOrder; // 1 to 14
    GATE_STAGE_FN pfnStage;
    LPCSTR pszName; // for traces
};

// The stages in their order; *pCount gets their number.
const GATE_STAGE* GetGateStages(int* pCount);

// The feature ID of the stock assessment, which sets g_TZFXCPInProgress.
#define GATE_STOCK_ASSESSMENT_ID "CP_TZFXCP"
// The entry type the gate checks (dialog entries); every other type passes at once.
#define GATE_CHECKED_ENTRY_TYPE 107

// One gate pass for an entry: non-zero opens, 0 refuses. Handler entries (any type but 107)
// pass with 1 without a check. Otherwise: g_TZFXCPInProgress is set (1 for "CP_TZFXCP" ignoring
// case, 0 for any other ID), a non-empty TitleWord goes to IAddinPort::Op116 (the text, 1), the
// home directory is fetched, and the stages run in order; the first one that ends the gate gives
// the result, 1 when every stage passes. Without a port or an entry the feature opens (there is
// nothing to check against); a trace line tells.
int RunFeatureGate(IAddin* pAddin, IAddinPort* pPort, IKxGUIUtility* pGui, IFeatureEntry* pEntry,
                   HWND hParent);
