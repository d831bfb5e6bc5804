// The layout the two list query screens (CCX_WTCX and CCX_WTCXSND) share: the list area under
// the top row, one list or two side by side, and the top row placed from the left at opening or
// aligned to the right edge on each size.
#pragma once

#include "win/types.h"

class CFeatureDlg;
class CHostControl;

// The list area runs from (3, 30) to the client's right and bottom edges. One list: the main list
// covers it and the second goes to an empty rectangle. Split: at two thirds of the client width, the
// main list ending 2 pixels left of that line and the second starting 2 pixels right of it.
void PlaceQueryLists(CFeatureDlg* pScreen, CHostControl& mainList, CHostControl& secondList, BOOL bSplit);

// The count line at x = 3, the refresh button 20 pixels right of it and the export button 20 pixels
// right of that, each keeping its top and size. Nothing when one of them is missing.
void PlaceQueryTopRowLeft(CFeatureDlg* pScreen);

// The items, in the order given, from the right edge leftwards: the first ends 3 pixels left of the
// edge, each next one 3 pixels left of the one before; tops at 4, sizes kept; missing items skipped.
void AlignQueryTopRowRight(CFeatureDlg* pScreen, const UINT* pIds, int nCount);
