// IFeature and IFeatureEntry: a screen of the add-in as the host holds it, and
// the function entry in the host's tree that creates or re-uses it.
#pragma once

#include "win/types.h"

class IFeature;
class IFeatureEntry;

// The add-in's record of a screen class; the host only passes it on.
struct FEATURE_CLASS;

class IFeature {
public:
    virtual IFeature* GetSelf() = 0;
    virtual IFeatureEntry* GetEntry() = 0;
    // Replaces the entry and answers the entry given.
    virtual IFeatureEntry* SetEntry(IFeatureEntry* entry) = 0;
    // Destroys the screen's window and the screen; the host's only way to close it.
    virtual void Destroy() = 0;
    virtual HWND GetHwnd() = 0;
    virtual void OnHostNotify(IFeatureEntry* entry, LPARAM value) = 0;

protected:
    ~IFeature() = default;
};

class IFeatureEntry {
public:
    virtual int GetType() = 0;    // 106 handler entry, 107 main-view entry
    virtual int GetLevel() = 0;   // 0, 1, 2, or 0x7FFFFFFF for a group row
    virtual LPCSTR GetName() = 0; // the feature ID
    virtual LPCSTR GetCaption() = 0;
    virtual const FEATURE_CLASS* GetClass() = 0;
    // Creates the entry's screen in parent, or re-uses existing; *out receives
    // the screen. Non-zero: handled.
    virtual int Create(HWND parent, IFeature* existing, IFeature** out) = 0;

protected:
    ~IFeatureEntry() = default;
};

// Interfaces of the feature family that the add-in lists among those it needs
// but does not call.
class IFeatureForMainView {
protected:
    ~IFeatureForMainView() = default;
};

class IFeatureForPopView {
protected:
    ~IFeatureForPopView() = default;
};

class IFeatureForOption {
protected:
    ~IFeatureForOption() = default;
};
