/*
 * Clears tagged values and manages one-dimensional arrays of one-byte elements. VariantClear picks
 * the release call from the type tag and passes arrays on to SafeArrayDestroy, whose refusal
 * leaves the variant untouched. SafeArrayCreate allocates a descriptor with its type in front and
 * a separate data buffer, and SafeArrayDestroy frees both. The access calls raise and lower a lock
 * count that blocks destruction while it is above zero.
 */
#include "com/variant.h"

#include "com/dispatch.h"
#include "com/hresult.h"
#include "com/unknown.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

size_t g_liveArrays = 0;

// The element type is kept just before the descriptor, as FADF_HAVEVARTYPE says.
struct ArrayBlock {
    VARTYPE vt;
    SAFEARRAY sa;
};

// Steps back from the descriptor to the block that holds it, so psa must come from
// SafeArrayCreate; a descriptor built elsewhere has no type in front.
ArrayBlock* BlockOf(SAFEARRAY* psa) {
    return reinterpret_cast<ArrayBlock*>(reinterpret_cast<BYTE*>(psa) - offsetof(ArrayBlock, sa));
}

bool IsScalar(VARTYPE vt) {
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_ERROR:
    case VT_BOOL:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        return true;
    default:
        return false;
    }
}

} // namespace

void VariantInit(VARIANTARG* pvarg) {
    if (!pvarg) {
        return;
    }
    pvarg->vt = VT_EMPTY;
    pvarg->wReserved1 = pvarg->wReserved2 = pvarg->wReserved3 = 0;
    // Clears the value as well, so pointer members of a fresh variant hold no stray bits.
    pvarg->dblVal = 0;
}

HRESULT VariantClear(VARIANTARG* pvarg) {
    if (!pvarg) {
        return E_INVALIDARG;
    }
    const VARTYPE vt = pvarg->vt;
    // The flag bits are tested before the plain types, by-reference first, so a by-reference array
    // is left alone rather than destroyed.
    if (vt & VT_BYREF) {
        // Points at storage the variant does not own.
    } else if (vt & VT_ARRAY) {
        HRESULT hr = SafeArrayDestroy(pvarg->parray);
        if (FAILED(hr)) {
            return hr;
        }
    } else if (vt == VT_BSTR) {
        SysFreeString(pvarg->bstrVal);
    } else if (vt == VT_UNKNOWN) {
        if (pvarg->punkVal) {
            pvarg->punkVal->Release();
        }
    } else if (vt == VT_DISPATCH) {
        if (pvarg->pdispVal) {
            pvarg->pdispVal->Release();
        }
    } else if (!IsScalar(vt)) {
        return DISP_E_BADVARTYPE;
    }
    VariantInit(pvarg);
    return S_OK;
}

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT cDims, SAFEARRAYBOUND* rgsabound) {
    if ((vt != VT_UI1 && vt != VT_I1) || cDims != 1 || !rgsabound) {
        return nullptr;
    }
    const ULONG count = rgsabound[0].cElements;
    if (count > 0x7FFFFFFFu) {
        return nullptr;
    }
    auto* block = new (std::nothrow) ArrayBlock{};
    if (!block) {
        return nullptr;
    }
    // calloc may return null for a size of 0, which would look like a failed allocation, so an
    // empty array still gets one byte.
    void* data = std::calloc(count ? count : 1, 1);
    if (!data) {
        delete block;
        return nullptr;
    }
    block->vt = vt;
    block->sa.cDims = 1;
    block->sa.fFeatures = FADF_HAVEVARTYPE;
    block->sa.cbElements = 1;
    block->sa.cLocks = 0;
    block->sa.pvData = data;
    block->sa.rgsabound[0] = rgsabound[0];
    ++g_liveArrays;
    return &block->sa;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
    SAFEARRAYBOUND bound{cElements, lLbound};
    return SafeArrayCreate(vt, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
    if (!psa) {
        return S_OK;
    }
    if (psa->cLocks) {
        return DISP_E_ARRAYISLOCKED;
    }
    std::free(psa->pvData);
    delete BlockOf(psa);
    --g_liveArrays;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** ppvData) {
    if (!psa || !ppvData) {
        return E_INVALIDARG;
    }
    // Locks nest: two accesses need two SafeArrayUnaccessData calls before SafeArrayDestroy agrees
    // to free the array.
    ++psa->cLocks;
    *ppvData = psa->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) {
    if (!psa) {
        return E_INVALIDARG;
    }
    if (!psa->cLocks) {
        return E_UNEXPECTED;
    }
    --psa->cLocks;
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound) {
    if (!psa || !plLbound) {
        return E_INVALIDARG;
    }
    if (nDim != 1) {
        return DISP_E_BADINDEX;
    }
    *plLbound = psa->rgsabound[0].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound) {
    if (!psa || !plUbound) {
        return E_INVALIDARG;
    }
    if (nDim != 1) {
        return DISP_E_BADINDEX;
    }
    // The upper bound is inclusive: lower bound 0 with 5 elements gives 4, and with no elements
    // gives -1, one below the lower bound. The sum is done in 64 bits because cElements is
    // unsigned.
    const SAFEARRAYBOUND& b = psa->rgsabound[0];
    *plUbound = static_cast<LONG>(static_cast<int64_t>(b.lLbound) + static_cast<int64_t>(b.cElements) - 1);
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* psa) {
    return psa ? psa->cDims : 0;
}

UINT SafeArrayGetElemsize(SAFEARRAY* psa) {
    return psa ? psa->cbElements : 0;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* pvt) {
    if (!psa || !pvt) {
        return E_INVALIDARG;
    }
    *pvt = BlockOf(psa)->vt;
    return S_OK;
}

size_t comprobe::LiveArrays() {
    return g_liveArrays;
}
