// CArray: MFC's growable array.
//
// Growth: when an array must grow past its allocation, it grows by the step
// set with SetSize(n, nGrowBy) or, when none is set, by an eighth of the
// current size, at least 4 and at most 1024 elements; a size beyond that is
// allocated exactly. The first allocation is the larger of the size asked for
// and the growth step. New elements are value-initialised (0 for numbers and
// pointers). An index outside the array throws std::out_of_range where MFC
// raises its invalid-argument exception; RemoveAt and InsertAt with invalid
// arguments change nothing.
#pragma once

#include "mfc/cobject.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

// Owns one raw buffer of m_nMaxSize slots, of which only the first m_nSize hold constructed
// objects; the rest is bare memory. A change of m_nSize must therefore be paired with construction
// or destruction of the slots concerned, and assignment is valid only below m_nSize. Apart from
// RemoveAt, the methods that change the size go through SetSize. References and GetData pointers
// become invalid once the buffer is reallocated or released.
template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject {
public:
    CArray() = default;
    ~CArray() override { Release(); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    // Gives -1 for an empty array, so a loop up to and including this bound runs zero times.
    INT_PTR GetUpperBound() const { return m_nSize - 1; }
    // Elements allocated (the array's capacity); not part of MFC's interface.
    INT_PTR GetAllocSize() const { return m_nMaxSize; }

    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
    void FreeExtra();
    // Frees the buffer along with the elements; the -1 keeps the growth step for later use.
    void RemoveAll() { SetSize(0, -1); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[Checked(nIndex)] = newElement; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex)]; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_pData[Checked(nIndex)]; }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
    INT_PTR Add(ARG_TYPE newElement);
    INT_PTR Append(const CArray& src);
    void Copy(const CArray& src);

    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray);
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

private:
    // Tests against m_nSize rather than the allocation, because slots past the size hold no
    // object.
    INT_PTR Checked(INT_PTR nIndex) const {
        if (nIndex < 0 || nIndex >= m_nSize) {
            throw std::out_of_range("CArray index out of range");
        }
        return nIndex;
    }
    // No constructor runs here, so callers must construct a slot before assigning to it. A count
    // of 0 gives nullptr, which SetSize takes to mean nothing is allocated yet.
    static TYPE* Allocate(INT_PTR n) {
        return n > 0 ? static_cast<TYPE*>(::operator new(sizeof(TYPE) * static_cast<size_t>(n))) : nullptr;
    }
    // Runs destructors but keeps the memory, which lets RemoveAt and a shrinking SetSize retain
    // the capacity.
    static void Destroy(TYPE* p, INT_PTR n) {
        for (INT_PTR i = 0; i < n; ++i) {
            p[i].~TYPE();
        }
    }
    // The parentheses in TYPE() are what zero numbers and pointers; without them built-in types
    // would start out indeterminate.
    static void Construct(TYPE* p, INT_PTR n) {
        for (INT_PTR i = 0; i < n; ++i) {
            ::new (static_cast<void*>(p + i)) TYPE();
        }
    }
    // Moves the elements into a new allocation of nNewMax elements.
    void Reallocate(INT_PTR nNewMax);
    void Release() {
        if (m_pData != nullptr) {
            Destroy(m_pData, m_nSize);
            ::operator delete(m_pData);
        }
        m_pData = nullptr;
        m_nSize = 0;
        m_nMaxSize = 0;
    }

    TYPE* m_pData = nullptr;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;
    // 0 means no fixed step; SetSize then derives one from the current size.
    INT_PTR m_nGrowBy = 0;
};

// Needs nNewMax to be at least m_nSize, as the elements are moved across without a bounds check.
// m_nSize stays as it was. Moved-from objects are still objects, so they are destroyed before the
// old memory is freed.
template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::Reallocate(INT_PTR nNewMax) {
    TYPE* pNew = Allocate(nNewMax);
    for (INT_PTR i = 0; i < m_nSize; ++i) {
        ::new (static_cast<void*>(pNew + i)) TYPE(std::move(m_pData[i]));
    }
    if (m_pData != nullptr) {
        Destroy(m_pData, m_nSize);
        ::operator delete(m_pData);
    }
    m_pData = pNew;
    m_nMaxSize = nNewMax;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy) {
    if (nNewSize < 0) {
        throw std::invalid_argument("CArray size is negative");
    }
    // A negative step leaves the stored one in place; 0 goes back to the derived step.
    if (nGrowBy >= 0) {
        m_nGrowBy = nGrowBy;
    }
    if (nNewSize == 0) {
        Release();
        return;
    }
    // With size 3 and step 10, 10 slots are allocated but only 3 constructed.
    if (m_pData == nullptr) {
        INT_PTR nAlloc = std::max(nNewSize, m_nGrowBy);
        m_pData = Allocate(nAlloc);
        m_nMaxSize = nAlloc;
        Construct(m_pData, nNewSize);
        m_nSize = nNewSize;
        return;
    }
    // Within the allocation nothing moves, so pointers to the surviving elements stay valid.
    if (nNewSize <= m_nMaxSize) {
        if (nNewSize > m_nSize) {
            Construct(m_pData + m_nSize, nNewSize - m_nSize);
        } else if (nNewSize < m_nSize) {
            Destroy(m_pData + nNewSize, m_nSize - nNewSize);
        }
        m_nSize = nNewSize;
        return;
    }
    // A full array of 100 asked for 101 gets a step of 100 / 8 = 12 and so 112 slots; a full array
    // of 10 gets the minimum step of 4 and so 14.
    INT_PTR nStep = m_nGrowBy;
    if (nStep == 0) {
        nStep = std::clamp<INT_PTR>(m_nSize / 8, 4, 1024);
    }
    INT_PTR nNewMax = std::max(nNewSize, m_nMaxSize + nStep);
    Reallocate(nNewMax);
    // Reallocate left m_nSize at the old size, so it still marks the first unconstructed slot.
    Construct(m_pData + m_nSize, nNewSize - m_nSize);
    m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::FreeExtra() {
    if (m_nSize != m_nMaxSize) {
        // RemoveAt can bring the size to 0 while the buffer stays allocated.
        if (m_nSize == 0) {
            Release();
        } else {
            Reallocate(m_nSize);
        }
    }
}

// An index past the end also creates the elements in between: with size 2, index 5 gives size 6,
// and elements 2 to 4 are value-initialised.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
    if (nIndex < 0) {
        throw std::out_of_range("CArray index out of range");
    }
    if (nIndex >= m_nSize) {
        // The element may live in this array: keep a copy across the growth.
        TYPE copy(newElement);
        SetSize(nIndex + 1, -1);
        m_pData[nIndex] = std::move(copy);
        return;
    }
    m_pData[nIndex] = newElement;
}

template <class TYPE, class ARG_TYPE> INT_PTR CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement) {
    INT_PTR nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

// Returns the index of the first appended element, which is the old size.
template <class TYPE, class ARG_TYPE> INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src) {
    INT_PTR nOldSize = m_nSize;
    // Appending to itself reads from the buffer that Add may replace, so each element is copied
    // out first, and the fixed nOldSize keeps the loop from chasing the growing end.
    if (this == &src) {
        for (INT_PTR i = 0; i < nOldSize; ++i) {
            Add(TYPE(m_pData[i]));
        }
        return nOldSize;
    }
    SetSize(m_nSize + src.m_nSize, -1);
    for (INT_PTR i = 0; i < src.m_nSize; ++i) {
        m_pData[nOldSize + i] = src.m_pData[i];
    }
    return nOldSize;
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src) {
    if (this == &src) {
        return;
    }
    // Keeps this array's own growth step, and reuses its buffer when the source is not empty and
    // fits.
    SetSize(src.m_nSize, -1);
    for (INT_PTR i = 0; i < src.m_nSize; ++i) {
        m_pData[i] = src.m_pData[i];
    }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount) {
    if (nIndex < 0 || nCount <= 0) {
        return;
    }
    // newElement may refer into this array, where growing or shifting would change or free it.
    TYPE copy(newElement);
    // Past the end there is no tail to shift; SetSize value-initialises the gap up to nIndex.
    if (nIndex >= m_nSize) {
        SetSize(nIndex + nCount, -1);
    } else {
        INT_PTR nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        // Shift the tail up by nCount, from the end.
        for (INT_PTR i = nOldSize - 1; i >= nIndex; --i) {
            m_pData[i + nCount] = std::move(m_pData[i]);
        }
    }
    for (INT_PTR i = 0; i < nCount; ++i) {
        m_pData[nIndex + i] = copy;
    }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
    if (pNewArray == nullptr || nStartIndex < 0 || pNewArray->m_nSize == 0) {
        return;
    }
    // The source would shift while being read, so a separate copy is inserted instead.
    if (pNewArray == this) {
        CArray copy;
        copy.Copy(*this);
        InsertAt(nStartIndex, &copy);
        return;
    }
    // Opens the gap by inserting element 0 repeatedly, then overwrites the other places. Inserting
    // x, y at 1 into a, b, c gives a, x, x, b, c and then a, x, y, b, c.
    InsertAt(nStartIndex, pNewArray->m_pData[0], pNewArray->m_nSize);
    for (INT_PTR i = 1; i < pNewArray->m_nSize; ++i) {
        m_pData[nStartIndex + i] = pNewArray->m_pData[i];
    }
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount) {
    if (nIndex < 0 || nCount < 0 || nIndex + nCount > m_nSize || nCount == 0) {
        return;
    }
    // Closes the gap from the front: removing 2 at index 1 from a, b, c, d moves d to index 1, and
    // the last 2 slots are then destroyed. The allocation is unchanged.
    for (INT_PTR i = nIndex; i + nCount < m_nSize; ++i) {
        m_pData[i] = std::move(m_pData[i + nCount]);
    }
    Destroy(m_pData + m_nSize - nCount, nCount);
    m_nSize -= nCount;
}
