/*
 * Offers a global memory block as an IStream. The block's GlobalSize serves as the stream length,
 * so no separate length is kept. Read, Write and Seek share the position m_pos, and each change of
 * size goes through Resize, which may replace the handle. CreateStreamOnHGlobal wraps a given or
 * new block, and GetHGlobalFromStream hands out the current one.
 */
#include "com/stream.h"

#include "com/live_objects.h"

#include <cstring>

namespace {

class HGlobalStream final : public IStream {
public:
    HGlobalStream(HGLOBAL block, bool deleteOnRelease) : m_block(block), m_deleteOnRelease(deleteOnRelease) {}
    ~HGlobalStream() {
        // Without this flag the block outlives the stream, and the caller has to free it.
        if (m_deleteOnRelease) {
            GlobalFree(m_block);
        }
    }

    HGLOBAL Block() const { return m_block; }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        IStream* stream = this;
        return QueryInterfaceFrom(
            stream, riid, ppv,
            {{IID_IUnknown, stream}, {IID_ISequentialStream, stream}, {IID_IStream, stream}});
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_ref; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG ref = --m_ref;
        if (ref == 0) {
            delete this;
        }
        return ref;
    }

    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override {
        if (pcbRead) {
            *pcbRead = 0;
        }
        if (!pv && cb) {
            return STG_E_INVALIDPOINTER;
        }
        const ULONGLONG size = GlobalSize(m_block);
        ULONG n = 0;
        // Seek may have put the position past the end. The test then leaves n at 0 and keeps the
        // subtraction from wrapping.
        if (m_pos < size) {
            const ULONGLONG left = size - m_pos;
            // With 10 bytes in the block, position 8 and cb 5, left is 2 and so is n.
            n = left < cb ? static_cast<ULONG>(left) : cb;
        }
        if (n) {
            auto* data = static_cast<const BYTE*>(GlobalLock(m_block));
            std::memcpy(pv, data + m_pos, n);
            GlobalUnlock(m_block);
            m_pos += n;
        }
        if (pcbRead) {
            *pcbRead = n;
        }
        // Reading fewer bytes than asked at the end of the stream is still success.
        return S_OK;
    }

    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
        if (pcbWritten) {
            *pcbWritten = 0;
        }
        if (!pv && cb) {
            return STG_E_INVALIDPOINTER;
        }
        // Writing nothing must not grow the block, even when the position is past the end.
        if (!cb) {
            return S_OK;
        }
        const ULONGLONG end = m_pos + cb;
        // Position 8 plus 5 bytes ends at 13, so a 10-byte block grows to 13. If the position was
        // past the old end, the gap reads as zeros.
        if (end > GlobalSize(m_block)) {
            HRESULT hr = Resize(end);
            if (FAILED(hr)) {
                // The position and the old contents are unchanged at this point.
                return hr;
            }
        }
        // Locked only after Resize, since growing may move the data.
        auto* data = static_cast<BYTE*>(GlobalLock(m_block));
        std::memcpy(data + m_pos, pv, cb);
        GlobalUnlock(m_block);
        m_pos = end;
        if (pcbWritten) {
            *pcbWritten = cb;
        }
        return S_OK;
    }

    STDMETHODIMP Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition) override {
        LONGLONG base = 0;
        switch (dwOrigin) {
        case STREAM_SEEK_SET:
            base = 0;
            break;
        case STREAM_SEEK_CUR:
            base = static_cast<LONGLONG>(m_pos);
            break;
        case STREAM_SEEK_END:
            base = static_cast<LONGLONG>(GlobalSize(m_block));
            break;
        default:
            return STG_E_INVALIDFUNCTION;
        }
        // The move is signed: -3 from the end of a 10-byte stream gives 7. A result past the end
        // is allowed and does not grow the block; a negative one is refused and leaves m_pos
        // alone.
        const LONGLONG pos = base + dlibMove.QuadPart;
        if (pos < 0) {
            return STG_E_INVALIDFUNCTION;
        }
        m_pos = static_cast<ULONGLONG>(pos);
        if (plibNewPosition) {
            plibNewPosition->QuadPart = m_pos;
        }
        return S_OK;
    }

    // Leaves m_pos where it is. After shrinking below it, Read returns no bytes and the next Write
    // that has data grows the block again.
    STDMETHODIMP SetSize(ULARGE_INTEGER libNewSize) override { return Resize(libNewSize.QuadPart); }

    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Commit(DWORD) override { return S_OK; }
    STDMETHODIMP Revert() override { return S_OK; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }

    STDMETHODIMP Stat(STATSTG* pstatstg, DWORD grfStatFlag) override {
        if (!pstatstg) {
            return STG_E_INVALIDPOINTER;
        }
        // Everything except type and size stays zero, whatever grfStatFlag asks for.
        std::memset(pstatstg, 0, sizeof(*pstatstg));
        pstatstg->type = STGTY_STREAM;
        pstatstg->cbSize.QuadPart = GlobalSize(m_block);
        return S_OK;
    }

    STDMETHODIMP Clone(IStream** ppstm) override {
        if (ppstm) {
            *ppstm = nullptr;
        }
        return E_NOTIMPL;
    }

private:
    HRESULT Resize(ULONGLONG size) {
        // Checked before the cast, which would cut off the high bits where SIZE_T has 32 bits.
        if (size > 0xFFFFFFFFull) {
            return STG_E_MEDIUMFULL;
        }
        if (size == GlobalSize(m_block)) {
            return S_OK;
        }
        // The added bytes are cleared. On failure the old block stays valid, so m_block is
        // replaced only after success.
        HGLOBAL moved = GlobalReAlloc(m_block, static_cast<SIZE_T>(size), GMEM_ZEROINIT);
        if (!moved) {
            return STG_E_MEDIUMFULL;
        }
        m_block = moved;
        return S_OK;
    }

    comprobe::LiveObject m_live;
    ULONG m_ref = 1;
    HGLOBAL m_block;
    bool m_deleteOnRelease;
    ULONGLONG m_pos = 0;
};

} // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL fDeleteOnRelease, LPSTREAM* ppstm) {
    if (!ppstm) {
        return E_INVALIDARG;
    }
    *ppstm = nullptr;
    if (!hGlobal) {
        // Starts with an empty block that the first Write enlarges.
        hGlobal = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 0);
        if (!hGlobal) {
            return E_OUTOFMEMORY;
        }
    } else {
        // Only blocks of the global memory table can back a stream.
        if (!GlobalLock(hGlobal)) {
            return E_INVALIDARG;
        }
        // The lock was only a test of the handle and must be balanced here.
        GlobalUnlock(hGlobal);
    }
    *ppstm = new HGlobalStream(hGlobal, fDeleteOnRelease != FALSE);
    return S_OK;
}

HRESULT GetHGlobalFromStream(LPSTREAM pstm, HGLOBAL* phglobal) {
    if (!phglobal) {
        return E_INVALIDARG;
    }
    *phglobal = nullptr;
    // The cast gives null for a null pointer as well as for another IStream implementation, so
    // both end in E_INVALIDARG.
    auto* stream = dynamic_cast<HGlobalStream*>(pstm);
    if (!stream) {
        return E_INVALIDARG;
    }
    *phglobal = stream->Block();
    // The handle is lent, not given: a stream made with fDeleteOnRelease still frees it, and a
    // later Write or SetSize may replace it.
    return S_OK;
}
