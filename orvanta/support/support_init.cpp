#include "orvanta/support/support_init.h"

#include "orvanta/support/xml_records.h"

CRITICAL_SECTION g_csStringTable;

namespace {

struct ModuleObjects {
    bool initialized = false;
    INamedHeap* nodes = nullptr;
    INamedHeap* attribs = nullptr;
    INamedHeap* smallStrs = nullptr;
};

ModuleObjects& Objects() {
    static ModuleObjects objects;
    return objects;
}

} // namespace

void SupportLibraryInit() {
    ModuleObjects& o = Objects();
    if (o.initialized) {
        return;
    }
    // A lookup before this point has set the lock up on first entry: release that one rather than
    // lose it under a new one (deleting a section that was never set up does nothing).
    DeleteCriticalSection(&g_csStringTable);
    InitializeCriticalSection(&g_csStringTable);
    o.nodes = CreateNamedHeap("XMLNODE", 0, 1, 128, sizeof(XMLNODE), 0, TRUE, nullptr);
    // The attribute and short-string heaps take the node heap's lock: a document's
    // operations take it once for all three (destroyed before it, below).
    o.attribs = CreateNamedHeapSharingLock("XMLATTRIB", 0, 1, 128, sizeof(XMLATTRIB), 0, TRUE, o.nodes);
    o.smallStrs = CreateNamedHeapSharingLock("XMLSMALLSTR", 0, 1, 128, XMLSTR_SMALL_SIZE, 0, TRUE, o.nodes);
    o.initialized = true;
}

void SupportLibraryShutdown() {
    ModuleObjects& o = Objects();
    if (!o.initialized) {
        return;
    }
    DestroyNamedHeap(o.smallStrs);
    DestroyNamedHeap(o.attribs);
    DestroyNamedHeap(o.nodes);
    o.nodes = o.attribs = o.smallStrs = nullptr;
    DeleteCriticalSection(&g_csStringTable);
    o.initialized = false;
}

BOOL IsSupportLibraryInitialized() {
    return Objects().initialized ? TRUE : FALSE;
}

INamedHeap* GetModuleXmlNodeHeap() {
    return Objects().nodes;
}
INamedHeap* GetModuleXmlAttribHeap() {
    return Objects().attribs;
}
INamedHeap* GetModuleXmlSmallStrHeap() {
    return Objects().smallStrs;
}
