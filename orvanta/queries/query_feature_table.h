// The list query screen's table of feature IDs: which server function each
// entry queries, whether the query takes a date range, which named answer it
// reads at opening and stores after each answer, and the colour of its rows.
// Also the named answers by function, and which functions a re-used screen
// queries again when it is activated with its list still shown.
#pragma once

#include "win/types.h"

// The colour the answer handling gives a screen's list rows.
enum QueryListColour {
    QUERY_COLOUR_NONE = 0,
    QUERY_COLOUR_RED,  // the orders and trades lists
    QUERY_COLOUR_BLUE, // the account lists
};

// What a re-used screen does when it is activated with its list shown.
enum QueryReuseRule {
    QUERY_REUSE_PLAIN = 0,    // asks again with the plain query
    QUERY_REUSE_KEEP,         // keeps what it shows
    QUERY_REUSE_DATED_AT_ONCE // asks again with the dated query when QUERYATONCE is set
};

struct QUERY_FEATURE {
    LPCSTR pszFeatureId;  // compared without regard to case
    UINT nCaption;        // the entry's caption (string ID)
    WORD nFuncNo;         // the list query's function
    BOOL bDated;          // the query carries a date range
    LPCSTR pszReadCache;  // the named answer shown at opening, or null
    LPCSTR pszStoreCache; // the name each successful answer is stored under, or null
    QueryListColour colour;
};

// The table in its order (31 rows); *pCount gets the number of rows.
const QUERY_FEATURE* GetQueryFeatureTable(int* pCount);
// The first row whose ID equals the feature ID without regard to case, or null.
const QUERY_FEATURE* FindQueryFeature(LPCSTR pszFeatureId);

// The date functions: their list queries carry a date range.
BOOL IsDatedQueryFunc(int nFuncNo);
// The name an answer of the function is stored under, or null when it is not stored.
LPCSTR GetQueryCacheName(int nFuncNo);
// The name shown at opening from the host's store for a screen of the function, or null.
LPCSTR GetQueryOpeningCacheName(int nFuncNo);
// What a re-used screen of the function does on activation while its list is shown.
QueryReuseRule GetQueryReuseRule(int nFuncNo);
// The colour an answer of nAnswerFunc gives the list of a screen whose own function is nScreenFunc:
// red for the orders and trades answers and on the statement, delivery and yield screens, blue for
// the account answers.
QueryListColour GetAnswerListColour(int nAnswerFunc, int nScreenFunc);
