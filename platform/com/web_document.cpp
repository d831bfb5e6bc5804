/*
 * Implements a document that renders nothing and only stores the bytes given to it and notes the
 * print commands run on it. Load fills the stored text from a stream, Save and GetSizeMax report
 * that text, and InitNew empties it. Exec adds to a log held jointly with the browser. The object
 * lives by its reference count, which starts at one for its creator.
 */
#include "com/web_document.h"

#include <utility>

namespace {

// A document larger than this is cut off: the stand-in keeps texts, not media.
constexpr size_t kMaxDocumentBytes = size_t(64) << 20;

} // namespace

CHtmlDocumentStandIn::CHtmlDocumentStandIn(std::u16string url, std::shared_ptr<BrowserLog> log)
    : m_url(std::move(url)), m_log(std::move(log)) {}

STDMETHODIMP CHtmlDocumentStandIn::QueryInterface(REFIID riid, void** ppv) {
    // Each interface base brings its own IUnknown, so the IUnknown request is answered through the
    // IDispatch pointer every time; callers that compare IUnknown pointers then see one identity.
    IDispatch* document = this;
    IPersistStreamInit* persist = this;
    return QueryInterfaceFrom(document, riid, ppv,
                              {{IID_IUnknown, document},
                               {IID_IDispatch, document},
                               {IID_IPersist, persist},
                               {IID_IPersistStreamInit, persist},
                               {IID_IOleCommandTarget, static_cast<IOleCommandTarget*>(this)}});
}

STDMETHODIMP_(ULONG) CHtmlDocumentStandIn::Release() {
    // The count is kept in a local because m_ref no longer exists once the object has deleted
    // itself.
    const ULONG ref = --m_ref;
    if (ref == 0) {
        delete this;
    }
    return ref;
}

STDMETHODIMP CHtmlDocumentStandIn::GetTypeInfoCount(UINT* pctinfo) {
    return NoTypeInfoCount(pctinfo);
}

STDMETHODIMP CHtmlDocumentStandIn::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) {
    return NoTypeInfo(ppTInfo);
}

STDMETHODIMP CHtmlDocumentStandIn::GetClassID(CLSID* pClassID) {
    if (!pClassID) {
        return E_POINTER;
    }
    *pClassID = GUID_NULL;
    // The caller's CLSID is set to GUID_NULL even though the call fails, so it never holds
    // leftover data.
    return E_NOTIMPL;
}

STDMETHODIMP CHtmlDocumentStandIn::Load(LPSTREAM pStm) {
    if (!pStm) {
        return E_POINTER;
    }
    // Text is gathered in a local, so a failed read leaves the previous m_html and load count
    // untouched.
    std::string text;
    BYTE buffer[4096];
    for (;;) {
        ULONG got = 0;
        HRESULT hr = pStm->Read(buffer, sizeof(buffer), &got);
        if (FAILED(hr)) {
            return hr;
        }
        // The end is recognized by a read of zero bytes; a short read just goes round again.
        if (got == 0) {
            break;
        }
        // This cannot wrap below zero, since the loop ends once the limit is reached. With 100
        // bytes of room and 4096 read, 100 are appended and reading stops.
        const size_t room = kMaxDocumentBytes - text.size();
        text.append(reinterpret_cast<const char*>(buffer), got < room ? got : room);
        if (text.size() >= kMaxDocumentBytes) {
            break;
        }
    }
    // The document's text ends at its first zero byte, as a parser of a C string sees it.
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        text.resize(nul);
    }
    m_html = std::move(text);
    // Counts completed loads only; InitNew does not reset it.
    ++m_loads;
    return S_OK;
}

STDMETHODIMP CHtmlDocumentStandIn::Save(LPSTREAM pStm, BOOL) {
    if (!pStm) {
        return E_POINTER;
    }
    ULONG written = 0;
    // The cast loses nothing, because Load caps the text at 64 MiB. The stream's own result is
    // passed back.
    return pStm->Write(m_html.data(), static_cast<ULONG>(m_html.size()), &written);
}

STDMETHODIMP CHtmlDocumentStandIn::GetSizeMax(ULARGE_INTEGER* pCbSize) {
    if (!pCbSize) {
        return E_POINTER;
    }
    pCbSize->QuadPart = m_html.size();
    return S_OK;
}

STDMETHODIMP CHtmlDocumentStandIn::InitNew() {
    m_html.clear();
    return S_OK;
}

STDMETHODIMP CHtmlDocumentStandIn::QueryStatus(const GUID* pguidCmdGroup, ULONG cCmds, OLECMD prgCmds[],
                                               OLECMDTEXT* pCmdText) {
    // Only the standard commands, named by a null group, are known here.
    if (pguidCmdGroup) {
        return OLECMDERR_E_UNKNOWNGROUP;
    }
    if (!prgCmds && cCmds) {
        return E_POINTER;
    }
    for (ULONG i = 0; i < cCmds; ++i) {
        // Every entry gets a value: print is supported and enabled, all others get 0.
        prgCmds[i].cmdf = prgCmds[i].cmdID == OLECMDID_PRINT ? (OLECMDF_SUPPORTED | OLECMDF_ENABLED) : 0;
    }
    if (pCmdText) {
        pCmdText->cwActual = 0;
    }
    return S_OK;
}

STDMETHODIMP CHtmlDocumentStandIn::Exec(const GUID* pguidCmdGroup, DWORD nCmdID, DWORD nCmdexecopt,
                                        VARIANT* pvaIn, VARIANT*) {
    if (pguidCmdGroup) {
        return OLECMDERR_E_UNKNOWNGROUP;
    }
    if (nCmdID != OLECMDID_PRINT) {
        return OLECMDERR_E_NOTSUPPORTED;
    }
    BrowserCommand command;
    command.hasGroup = false;
    command.cmdId = nCmdID;
    command.execOpt = nCmdexecopt;
    // A VARIANT of type VT_EMPTY counts as no input, the same as a null pointer.
    command.hasIn = pvaIn != nullptr && pvaIn->vt != VT_EMPTY;
    m_log->commands.push_back(command);
    return S_OK;
}
