// CPoint, CSize and CRect: the point, size and rectangle classes over POINT,
// SIZE and RECT, with integer arithmetic.
#pragma once

#include "win/rect.h"
#include "win/types.h"

// Gives the plain Win32 point, size and rectangle structures constructors and operators without
// adding data members, so the objects can stand wherever the structures are expected. Operand
// types choose the meaning of an operator: a point or size shifts a rectangle, while a rectangle
// pointer changes its sides one by one. CRect hands much of its work to the global Win32 functions
// of the same names. Edges are stored as given, and swapped ones stay swapped until NormalizeRect
// is called.
class CSize;
class CRect;

// Adding or subtracting a SIZE gives another point, whereas subtracting a POINT gives the distance
// between the two as a CSize.
class CPoint : public tagPOINT {
public:
    CPoint() noexcept : tagPOINT{0, 0} {}
    CPoint(int initX, int initY) noexcept : tagPOINT{initX, initY} {}
    CPoint(POINT initPt) noexcept : tagPOINT(initPt) {}
    CPoint(SIZE initSize) noexcept : tagPOINT{initSize.cx, initSize.cy} {}
    // From a message's lParam: x in the low word, y in the high word (signed).
    explicit CPoint(LPARAM dwPoint) noexcept : tagPOINT{GET_X_LPARAM(dwPoint), GET_Y_LPARAM(dwPoint)} {}

    void Offset(int xOffset, int yOffset) noexcept {
        x += xOffset;
        y += yOffset;
    }
    void Offset(POINT point) noexcept { Offset(point.x, point.y); }
    void Offset(SIZE size) noexcept { Offset(size.cx, size.cy); }
    void SetPoint(int X, int Y) noexcept {
        x = X;
        y = Y;
    }

    bool operator==(POINT point) const noexcept { return x == point.x && y == point.y; }
    bool operator!=(POINT point) const noexcept { return !(*this == point); }
    void operator+=(SIZE size) noexcept { Offset(size); }
    void operator-=(SIZE size) noexcept { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) noexcept { Offset(point); }
    void operator-=(POINT point) noexcept { Offset(-point.x, -point.y); }
    CPoint operator+(SIZE size) const noexcept { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const noexcept { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator-() const noexcept { return CPoint(-x, -y); }
    CPoint operator+(POINT point) const noexcept { return CPoint(x + point.x, y + point.y); }
    // Only declared here, because CSize is still an incomplete type at this point; the body
    // follows that class.
    inline CSize operator-(POINT point) const noexcept;
};

// A size combined with a SIZE stays a size, but combined with a POINT it yields a CPoint.
class CSize : public tagSIZE {
public:
    CSize() noexcept : tagSIZE{0, 0} {}
    CSize(int initCX, int initCY) noexcept : tagSIZE{initCX, initCY} {}
    CSize(SIZE initSize) noexcept : tagSIZE(initSize) {}
    CSize(POINT initPt) noexcept : tagSIZE{initPt.x, initPt.y} {}

    bool operator==(SIZE size) const noexcept { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const noexcept { return !(*this == size); }
    void operator+=(SIZE size) noexcept {
        cx += size.cx;
        cy += size.cy;
    }
    void operator-=(SIZE size) noexcept {
        cx -= size.cx;
        cy -= size.cy;
    }
    void SetSize(int CX, int CY) noexcept {
        cx = CX;
        cy = CY;
    }
    CSize operator+(SIZE size) const noexcept { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const noexcept { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const noexcept { return CSize(-cx, -cy); }
    CPoint operator+(POINT point) const noexcept { return CPoint(cx + point.x, cy + point.y); }
    // The point is taken from the size, not the reverse: size (10, 10) minus point (3, 4) gives
    // point (7, 6).
    CPoint operator-(POINT point) const noexcept { return CPoint(cx - point.x, cy - point.y); }
};

// For example, (10, 8) minus (4, 3) gives the size (6, 5); a component is negative when the
// right-hand point lies further along that axis.
inline CSize CPoint::operator-(POINT point) const noexcept {
    return CSize(x - point.x, y - point.y);
}

class CRect : public tagRECT {
public:
    CRect() noexcept : tagRECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) noexcept : tagRECT{l, t, r, b} {}
    CRect(const RECT& srcRect) noexcept : tagRECT(srcRect) {}
    // A null pointer is accepted and gives the all-zero rectangle.
    CRect(LPCRECT lpSrcRect) noexcept : tagRECT(lpSrcRect ? *lpSrcRect : RECT{0, 0, 0, 0}) {}
    // The size is added to the corner: point (10, 20) with size (30, 40) gives {10, 20, 40, 60}.
    CRect(POINT point, SIZE size) noexcept
        : tagRECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) noexcept
        : tagRECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Negative while left is greater than right; call NormalizeRect first if the edges may be
    // swapped.
    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    CSize Size() const noexcept { return CSize(Width(), Height()); }
    CPoint TopLeft() const noexcept { return CPoint(left, top); }
    CPoint BottomRight() const noexcept { return CPoint(right, bottom); }
    // Integer division drops the fraction toward zero: edges 0 and 5 give 2, and edges -5 and 0
    // give -2.
    CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // These conversions let a CRect be passed to Win32 calls without taking its address; a const
    // object offers only the read-only pointer.
    operator LPRECT() noexcept { return this; }
    operator LPCRECT() const noexcept { return this; }

    BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
    // Stricter than being empty: {5, 5, 5, 5} has no area but is not null.
    BOOL IsRectNull() const noexcept { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    // The left and top edges count as inside, the right and bottom ones do not: {0, 0, 10, 10}
    // holds (0, 0) but not (10, 10).
    BOOL PtInRect(POINT point) const noexcept { return ::PtInRect(this, point); }
    BOOL EqualRect(LPCRECT lpRect) const noexcept { return ::EqualRect(this, lpRect); }

    void SetRect(int x1, int y1, int x2, int y2) noexcept { ::SetRect(this, x1, y1, x2, y2); }
    void SetRect(POINT topLeft, POINT bottomRight) noexcept {
        ::SetRect(this, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    void SetRectEmpty() noexcept { ::SetRectEmpty(this); }
    void CopyRect(LPCRECT lpSrcRect) noexcept { ::CopyRect(this, lpSrcRect); }

    void InflateRect(int x, int y) noexcept { ::InflateRect(this, x, y); }
    void InflateRect(SIZE size) noexcept { ::InflateRect(this, size.cx, size.cy); }
    // The argument is four separate margins, not an area, and must not be null. Growing {10, 10,
    // 20, 20} by {1, 2, 3, 4} gives {9, 8, 23, 24}.
    void InflateRect(LPCRECT lpRect) noexcept {
        left -= lpRect->left;
        top -= lpRect->top;
        right += lpRect->right;
        bottom += lpRect->bottom;
    }
    void InflateRect(int l, int t, int r, int b) noexcept {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    // Both opposite sides move inward, so the width shrinks by twice x: {0, 0, 100, 50} deflated
    // by (10, 5) becomes {10, 5, 90, 45}.
    void DeflateRect(int x, int y) noexcept { ::InflateRect(this, -x, -y); }
    void DeflateRect(SIZE size) noexcept { ::InflateRect(this, -size.cx, -size.cy); }
    // Mirrors the margin form of InflateRect, so the same margins undo it. The pointer must not be
    // null.
    void DeflateRect(LPCRECT lpRect) noexcept {
        left += lpRect->left;
        top += lpRect->top;
        right -= lpRect->right;
        bottom -= lpRect->bottom;
    }
    void DeflateRect(int l, int t, int r, int b) noexcept {
        left += l;
        top += t;
        right -= r;
        bottom -= b;
    }
    void OffsetRect(int x, int y) noexcept { ::OffsetRect(this, x, y); }
    void OffsetRect(SIZE size) noexcept { ::OffsetRect(this, size.cx, size.cy); }
    void OffsetRect(POINT point) noexcept { ::OffsetRect(this, point.x, point.y); }
    void MoveToY(int y) noexcept {
        // Height() reads the old top, so bottom has to be set first. Moving top 10, bottom 30 to y
        // = 100 gives bottom 120, then top 100; in the other order the height would come out as
        // -70.
        bottom = Height() + y;
        top = y;
    }
    void MoveToX(int x) noexcept {
        // As in MoveToY, the far edge is computed while the old left is still there to give the
        // width.
        right = Width() + x;
        left = x;
    }
    void MoveToXY(int x, int y) noexcept {
        // The two moves touch different axes, so their order does not matter.
        MoveToX(x);
        MoveToY(y);
    }
    void MoveToXY(POINT point) noexcept { MoveToXY(point.x, point.y); }
    // Each axis is handled by itself: {40, 10, 20, 30} becomes {20, 10, 40, 30}, with top and
    // bottom left alone.
    void NormalizeRect() noexcept {
        if (left > right) {
            const LONG t = left;
            left = right;
            right = t;
        }
        if (top > bottom) {
            const LONG t = top;
            top = bottom;
            bottom = t;
        }
    }

    // Overwrites this rectangle with the common area; without an overlap it becomes empty and the
    // result is FALSE.
    BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) noexcept {
        return ::IntersectRect(this, lpRect1, lpRect2);
    }
    BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) noexcept { return ::UnionRect(this, lpRect1, lpRect2); }
    // The order of the arguments matters: the second rectangle is taken away from the first.
    BOOL SubtractRect(LPCRECT lpRectSrc1, LPCRECT lpRectSrc2) noexcept {
        return ::SubtractRect(this, lpRectSrc1, lpRectSrc2);
    }

    // Returns nothing, so an assignment from a plain RECT cannot be chained.
    void operator=(const RECT& srcRect) noexcept { ::CopyRect(this, &srcRect); }
    bool operator==(const RECT& rect) const noexcept { return ::EqualRect(this, &rect) != FALSE; }
    bool operator!=(const RECT& rect) const noexcept { return !(*this == rect); }
    void operator+=(POINT point) noexcept { OffsetRect(point); }
    void operator+=(SIZE size) noexcept { OffsetRect(size); }
    // Unlike the point and size forms above, this grows the sides by margins instead of moving the
    // rectangle.
    void operator+=(LPCRECT lpRect) noexcept { InflateRect(lpRect); }
    void operator-=(POINT point) noexcept { OffsetRect(-point.x, -point.y); }
    void operator-=(SIZE size) noexcept { OffsetRect(-size.cx, -size.cy); }
    void operator-=(LPCRECT lpRect) noexcept { DeflateRect(lpRect); }
    // This object is both source and destination: {0, 0, 10, 10} with {5, 5, 20, 20} leaves {5, 5,
    // 10, 10}.
    void operator&=(const RECT& rect) noexcept { ::IntersectRect(this, this, &rect); }
    // Gives the bounding box, which may cover area in neither operand: {0, 0, 10, 10} with {5, 5,
    // 20, 20} gives {0, 0, 20, 20}.
    void operator|=(const RECT& rect) noexcept { ::UnionRect(this, this, &rect); }
    CRect operator+(POINT pt) const noexcept {
        // The shift is done on a copy, so the operand keeps its position.
        CRect r(*this);
        r.OffsetRect(pt);
        return r;
    }
    CRect operator-(POINT pt) const noexcept {
        CRect r(*this);
        r.OffsetRect(-pt.x, -pt.y);
        return r;
    }
    CRect operator+(SIZE size) const noexcept {
        CRect r(*this);
        r.OffsetRect(size);
        return r;
    }
    CRect operator-(SIZE size) const noexcept {
        CRect r(*this);
        r.OffsetRect(-size.cx, -size.cy);
        return r;
    }
    CRect operator&(const RECT& rect2) const noexcept {
        // The result starts as a separate rectangle, which leaves both operands unchanged, unlike
        // the &= form.
        CRect r;
        ::IntersectRect(&r, this, &rect2);
        return r;
    }
    CRect operator|(const RECT& rect2) const noexcept {
        CRect r;
        ::UnionRect(&r, this, &rect2);
        return r;
    }
};
