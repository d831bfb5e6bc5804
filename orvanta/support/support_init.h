// The support library's module-wide objects: the three heaps of the XML tree
// ("XMLNODE", "XMLATTRIB", "XMLSMALLSTR") and the string table's lock.
//
// They are made by SupportLibraryInit when the module is loaded and destroyed by
// SupportLibraryShutdown when it is unloaded, explicitly rather than by static
// constructors, whose order across files is not fixed. Both calls may be repeated.
#pragma once

#include "orvanta/support/pooled_heap.h"
#include "win/sync.h"

void SupportLibraryInit();
void SupportLibraryShutdown();
// TRUE between SupportLibraryInit and SupportLibraryShutdown.
BOOL IsSupportLibraryInitialized();

// The module-wide XML heaps; null outside init and shutdown, or when one could not be
// made. A document uses them only when all three exist, and never destroys them.
INamedHeap* GetModuleXmlNodeHeap();
INamedHeap* GetModuleXmlAttribHeap();
INamedHeap* GetModuleXmlSmallStrHeap();

// Serialises the string table's lookups; initialised by SupportLibraryInit and deleted
// by SupportLibraryShutdown.
extern CRITICAL_SECTION g_csStringTable;
