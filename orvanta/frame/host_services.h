// The host services the add-in and every screen hold (the port and the five
// host modules), and the holders that release a host reference when they go.
//
// The services are not reference-counted by the add-in: they are fetched once
// (at attach or when a screen is created) and never released; they stay valid
// while the host runs.
#pragma once

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/ikxskinutility.h"
#include "host/iother.h"

struct HOST_SERVICES {
    IAddinPort* pPort;
    IKxSkinUtility* pSkin; // "KxSkinUtility"
    IKxGUIUtility* pGui;   // "KxGUIUtility"
    IKxComm* pComm;        // "KxComm"
    void* pGina;           // "KxGina", the login module
    void* pNotes;          // "KxNoteUtility", the notes module
};

// With a port: stores it and fetches the five modules by name, in the order
// "KxSkinUtility", "KxGUIUtility", "KxComm", "KxGina", "KxNoteUtility".
// Without one: all six become null. A null services pointer does nothing.
void InitHostServices(HOST_SERVICES* pServices, IAddinPort* pPort);

// Holds one reference of a host object and releases it when it goes (nothing
// when it holds null). It never adds a reference of its own: it takes over the
// one it is given.
template <class T> class CKxRefHolder {
public:
    CKxRefHolder() = default;
    explicit CKxRefHolder(T* p) : m_p(p) {}
    ~CKxRefHolder() { Reset(); }
    CKxRefHolder(const CKxRefHolder&) = delete;
    CKxRefHolder& operator=(const CKxRefHolder&) = delete;

    BOOL IsValid() const { return m_p != nullptr; }
    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    operator T*() const { return m_p; }
    // Releases what it held and takes over p.
    void Reset(T* p = nullptr) {
        T* old = m_p;
        m_p = p;
        if (old) {
            old->Release();
        }
    }
    // Gives the reference away without releasing it.
    T* Detach() {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    T* m_p = nullptr;
};

typedef CKxRefHolder<IKxUser> CKxUserPtr;
typedef CKxRefHolder<IKxClient> CKxClientPtr;
typedef CKxRefHolder<IKxJob> CKxJobPtr;
