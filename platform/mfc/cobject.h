// The root of the MFC-shaped class tree. Objects are not copyable, as in MFC;
// classes that hold data provide their own copy operations where MFC does.
//
// Run-time class information: a class that says DECLARE_DYNAMIC in its body
// and IMPLEMENT_DYNAMIC(class, base) in one source file has a CRuntimeClass
// record (RUNTIME_CLASS(class)), answers GetRuntimeClass() and IsKindOf();
// DECLARE_DYNCREATE / IMPLEMENT_DYNCREATE add CreateObject().
#pragma once

#include "win/types.h"

class CObject;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class, or null when the class cannot create one.
    CObject* CreateObject() const;
    // Whether this class is pBaseClass or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static const CRuntimeClass class##class_name;                                                            \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, pfnNew)                                         \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)),  \
                                                         0xFFFF, pfnNew, RUNTIME_CLASS(base_class_name)};    \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                                     \
        return RUNTIME_CLASS(class_name);                                                                    \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, class_name::CreateObject)

class CObject {
public:
    virtual ~CObject() = default;

    static const CRuntimeClass classCObject;
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

protected:
    CObject() = default;

public:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// The object as the class when it is one (IsKindOf), else null.
#define DYNAMIC_DOWNCAST(class_name, object)                                                                 \
    (((object) != nullptr && (object)->IsKindOf(RUNTIME_CLASS(class_name)))                                  \
         ? static_cast<class_name*>(object)                                                                  \
         : nullptr)
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))
