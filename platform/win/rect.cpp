/*
 * Plain arithmetic on rectangles whose right and bottom edges lie outside. IsRectEmpty defines
 * emptiness for the functions that combine rectangles, and SubtractRect builds on IntersectRect.
 * Null pointers are refused with FALSE, except that IsRectEmpty counts null as empty. The
 * combining functions read their sources before they write, so the destination may be one of the
 * sources.
 */
#include "win/rect.h"

BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom) {
    if (!lprc) {
        return FALSE;
    }
    *lprc = {xLeft, yTop, xRight, yBottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT lprc) {
    return SetRect(lprc, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT lprcDst, const RECT* lprcSrc) {
    if (!lprcDst || !lprcSrc) {
        return FALSE;
    }
    *lprcDst = *lprcSrc;
    return TRUE;
}

BOOL InflateRect(LPRECT lprc, int dx, int dy) {
    if (!lprc) {
        return FALSE;
    }
    // Negative amounts shrink, and nothing is clamped: 0..10 shrunk by 6 becomes 6..4, which
    // IsRectEmpty reports as empty.
    lprc->left -= dx;
    lprc->top -= dy;
    lprc->right += dx;
    lprc->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(LPRECT lprc, int dx, int dy) {
    if (!lprc) {
        return FALSE;
    }
    lprc->left += dx;
    lprc->right += dx;
    lprc->top += dy;
    lprc->bottom += dy;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* lprc) {
    return (!lprc || lprc->right <= lprc->left || lprc->bottom <= lprc->top) ? TRUE : FALSE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
    if (!a || !b) {
        return FALSE;
    }
    return (a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom) ? TRUE
                                                                                                      : FALSE;
}

BOOL PtInRect(const RECT* lprc, POINT pt) {
    if (!lprc) {
        return FALSE;
    }
    return (pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom) ? TRUE
                                                                                                  : FALSE;
}

BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) {
        return FALSE;
    }
    RECT r{a->left > b->left ? a->left : b->left, a->top > b->top ? a->top : b->top,
           a->right < b->right ? a->right : b->right, a->bottom < b->bottom ? a->bottom : b->bottom};
    // Rectangles that only touch do not overlap: 0..10 and 10..20 give 10..10.
    if (IsRectEmpty(&r)) {
        *dst = {0, 0, 0, 0};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) {
        return FALSE;
    }
    // An empty rectangle must not take part in the minimum and maximum below, or its position
    // would stretch the result.
    const bool ea = IsRectEmpty(a);
    const bool eb = IsRectEmpty(b);
    if (ea && eb) {
        *dst = {0, 0, 0, 0};
        return FALSE;
    }
    if (ea) {
        *dst = *b;
        return TRUE;
    }
    if (eb) {
        *dst = *a;
        return TRUE;
    }
    *dst = {a->left < b->left ? a->left : b->left, a->top < b->top ? a->top : b->top,
            a->right > b->right ? a->right : b->right, a->bottom > b->bottom ? a->bottom : b->bottom};
    return TRUE;
}

BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) {
        return FALSE;
    }
    RECT r = *a;
    RECT i;
    // A cut needs the overlap to span the full height or width and to touch an edge. Taking 4..20
    // from 0..10 at full height leaves 0..4; a hole in the middle or a bitten corner leaves the
    // source unchanged.
    if (IntersectRect(&i, a, b)) {
        // Only a cut that leaves a rectangle changes it.
        if (i.top == r.top && i.bottom == r.bottom) {
            // Full cover also lands here: left moves to the right edge, the rectangle becomes
            // empty, and the function returns FALSE.
            if (i.left == r.left) {
                r.left = i.right;
            } else if (i.right == r.right) {
                r.right = i.left;
            }
        } else if (i.left == r.left && i.right == r.right) {
            if (i.top == r.top) {
                r.top = i.bottom;
            } else if (i.bottom == r.bottom) {
                r.bottom = i.top;
            }
        }
    }
    *dst = r;
    return IsRectEmpty(&r) ? FALSE : TRUE;
}
