// The records of the screen classes the function entries open, and the way a
// screen class (or a test) gives its record a factory.
//
// There is one record per screen class, in the table's order. A class whose
// screen is not part of the module keeps its record without a factory: its
// entries refuse to open.
//
// Where a screen class lives: a file pair named after the class, the leading
// C dropped and the rest in lower case, with an underscore where the class
// name has one or a word starts: CDEFAULT in default.h/.cpp, CDlg_BlankView
// in dlg_blank_view.h/.cpp, CCX_WTCX in cx_wtcx.h/.cpp, CJJKH_OTHER in
// jjkh_other.h/.cpp; the folder is its subsystem (trading/, queries/,
// accounts/, compliance/, frame/). From a feature ID, the entry table
// (entry_table.cpp) names the class.
#pragma once

#include "host/ifeature.h"
#include "win/types.h"

#include <cstddef>

// Makes one screen object of the class and returns its IFeature, or null when
// it cannot.
typedef IFeature* (*FEATURE_FACTORY)();

struct FEATURE_CLASS {
    LPCSTR pszClassName;
    size_t nObjectSize; // sizeof one screen object; 0 while the class has no factory
    int nReserved;      // 0 in every record
    FEATURE_FACTORY pfnCreate;
};

// The number of records (25) and the record at an index (null outside).
int GetFeatureClassCount();
FEATURE_CLASS* GetFeatureClassAt(int nIndex);
// The record of a class by its exact name, or null.
FEATURE_CLASS* FindFeatureClass(LPCSTR pszClassName);

// Gives the class's record a factory (null takes it away again) and the size
// of one object. Returns the factory the record had before. An unknown class
// name changes nothing, leaves a trace line and returns null.
FEATURE_FACTORY SetFeatureFactory(LPCSTR pszClassName, FEATURE_FACTORY pfnCreate, size_t nObjectSize = 0);
