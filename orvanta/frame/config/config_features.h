// The feature lists of the configuration loader: which function entries it
// switches, in which order, and why. The states go to the host with
// IAddinPort::SetFeatureState; a feature that none of these names keeps the
// host's own state.
#pragma once

#include "win/types.h"

// A list of feature IDs, in the order the loader sets them.
struct FeatureList {
    const LPCSTR* ppszIds;
    int nCount;
};

// The query features that the server's function list may switch on again: all switched off first.
FeatureList GetServerQueryFeatures();

// The features that a server function number of the TOTAL list switches on (up to three).
struct ServerFunctionFeatures {
    int nFuncNo;
    LPCSTR apszFeatures[3];
};
// The record of a function number, or null for a number the list does not know.
const ServerFunctionFeatures* FindServerFunction(int nFuncNo);
// The whole table, in ascending order of function numbers.
const ServerFunctionFeatures* GetServerFunctionTable(int* pCount);

// How one feature's state follows from the keys.
enum FeatureSwitchRule {
    FSW_ALWAYS_ON,       // state 1
    FSW_KEY,             // the value of the key that names this feature (config_key_list.h)
    FSW_FUND_ASSESSMENT, // 1 when JJCP or buse is non-zero, else 0
    FSW_ZNDT_VARIANT36,  // only in firm variant 36 while JJZNDT is 0: the value of JJZNDTWSNP
};
struct FeatureSwitch {
    LPCSTR pszFeature;
    FeatureSwitchRule rule;
};
// The feature states from the keys, in the order they are set after the keys are read.
const FeatureSwitch* GetKeyFeatureSwitches(int* pCount);

// The order features switched off in the query-only client mode.
FeatureList GetOrderFeatures();

// The assessment features switched off in firm variants 35 and 69 when the login data says so
// (client profile, UID, attribute F450 = 1); the last one only in firm variant 69.
FeatureList GetF450Features();
