// The document object of the browser stand-in: what get_Document returns.
// It keeps its address and the bytes loaded into it, and records the
// commands executed on it. Internal to the COM layer.
#pragma once

#include "com/live_objects.h"
#include "com/ole.h"
#include "com/web_browser.h"

#include <memory>
#include <string>
#include <vector>

// Shared by a browser and its documents, so that a document that outlives its
// browser still has somewhere to record.
struct BrowserLog {
    std::vector<BrowserCommand> commands;
};

class CHtmlDocumentStandIn final : public IDispatch, public IPersistStreamInit, public IOleCommandTarget {
public:
    CHtmlDocumentStandIn(std::u16string url, std::shared_ptr<BrowserLog> log);
    CHtmlDocumentStandIn(const CHtmlDocumentStandIn&) = delete;
    CHtmlDocumentStandIn& operator=(const CHtmlDocumentStandIn&) = delete;

    const std::u16string& Url() const { return m_url; }
    const std::string& Html() const { return m_html; }
    int Loads() const { return m_loads; }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_ref; }
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    STDMETHODIMP GetClassID(CLSID* pClassID) override;
    STDMETHODIMP IsDirty() override { return S_FALSE; }
    STDMETHODIMP Load(LPSTREAM pStm) override;
    STDMETHODIMP Save(LPSTREAM pStm, BOOL fClearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* pCbSize) override;
    STDMETHODIMP InitNew() override;

    STDMETHODIMP QueryStatus(const GUID* pguidCmdGroup, ULONG cCmds, OLECMD prgCmds[],
                             OLECMDTEXT* pCmdText) override;
    STDMETHODIMP Exec(const GUID* pguidCmdGroup, DWORD nCmdID, DWORD nCmdexecopt, VARIANT* pvaIn,
                      VARIANT* pvaOut) override;

private:
    ~CHtmlDocumentStandIn() = default;

    comprobe::LiveObject m_live;
    ULONG m_ref = 1;
    std::u16string m_url;
    std::shared_ptr<BrowserLog> m_log;
    std::string m_html;
    int m_loads = 0;
};
