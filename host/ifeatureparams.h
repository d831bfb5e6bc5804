// IFeatureParams: the host's one shared set of values that a screen leaves
// for the feature it opens next.
#pragma once

#include "win/types.h"

class IFeatureParams {
public:
    // Called by a reader after it took the set over; what it does is the host's.
    virtual void Op0() = 0;
    // Starts a new set named setName (the source name readers check).
    virtual void Begin(LPCSTR setName, LPCSTR tag) = 0;
    virtual void SetValue(int fieldId, LPCSTR text) = 0;
    // Non-zero when the set holds nothing.
    virtual BOOL IsEmpty() = 0;
    virtual LPCSTR GetSourceName() = 0;
    // The value of a field, "" when the set has none.
    virtual LPCSTR GetValue(int fieldId) = 0;

protected:
    ~IFeatureParams() = default;
};
