// CRect: a RECT with the usual geometry. Header-only; a CRect* is a RECT*,
// and a CRect converts to LPRECT / LPCRECT wherever the API wants one.
// Rectangles are half-open: the right and bottom edges lie outside.
#pragma once

#include <windows.h>
#include "CPoint.h"
#include "CSize.h"

class CRect : public tagRECT {
public:
    CRect() { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& rc) { CopyRect(&rc); }
    CRect(LPCRECT rc) { if (rc) CopyRect(rc); else SetRectEmpty(); }
    CRect(const POINT& topLeft, const SIZE& size)
    { left = topLeft.x; top = topLeft.y; right = left + size.cx; bottom = top + size.cy; }
    CRect(const POINT& topLeft, const POINT& bottomRight)
    { left = topLeft.x; top = topLeft.y; right = bottomRight.x; bottom = bottomRight.y; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    // References into the rectangle itself: changing them moves the corner.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
    const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // Empty: no area (width or height not positive). Null: all four are 0.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(const POINT& pt) const
    { return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom; }

    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRect(const POINT& topLeft, const POINT& bottomRight)
    { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void CopyRect(LPCRECT src) { left = src->left; top = src->top; right = src->right; bottom = src->bottom; }
    bool EqualRect(LPCRECT rc) const
    { return left == rc->left && top == rc->top && right == rc->right && bottom == rc->bottom; }

    // Inflate grows the rectangle outwards on each side; Deflate shrinks it.
    void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    void InflateRect(const SIZE& size) { InflateRect(size.cx, size.cy); }
    void InflateRect(LPCRECT rc) { InflateRect(rc->left, rc->top, rc->right, rc->bottom); }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(const SIZE& size) { InflateRect(-size.cx, -size.cy); }
    void DeflateRect(LPCRECT rc) { InflateRect(-rc->left, -rc->top, -rc->right, -rc->bottom); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }

    void OffsetRect(int dx, int dy) { left += dx; top += dy; right += dx; bottom += dy; }
    void OffsetRect(const POINT& pt) { OffsetRect(pt.x, pt.y); }
    void OffsetRect(const SIZE& size) { OffsetRect(size.cx, size.cy); }

    // Swaps the edges where needed so that left <= right and top <= bottom.
    void NormalizeRect()
    {
        if (left > right) { LONG t = left; left = right; right = t; }
        if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
    }

    // The common part of a and b; when they do not overlap the result is the
    // null rectangle and the return is false.
    bool IntersectRect(LPCRECT a, LPCRECT b)
    {
        CRect r(a->left > b->left ? a->left : b->left, a->top > b->top ? a->top : b->top,
                a->right < b->right ? a->right : b->right, a->bottom < b->bottom ? a->bottom : b->bottom);
        if (r.IsRectEmpty()) { SetRectEmpty(); return false; }
        *this = r;
        return true;
    }
    // The smallest rectangle holding a and b; an empty rectangle contributes
    // nothing. Both empty: the null rectangle and false.
    bool UnionRect(LPCRECT a, LPCRECT b)
    {
        CRect ra(a), rb(b);
        if (ra.IsRectEmpty()) {
            if (rb.IsRectEmpty()) { SetRectEmpty(); return false; }
            *this = rb;
            return true;
        }
        if (rb.IsRectEmpty()) { *this = ra; return true; }
        SetRect(ra.left < rb.left ? ra.left : rb.left, ra.top < rb.top ? ra.top : rb.top,
                ra.right > rb.right ? ra.right : rb.right, ra.bottom > rb.bottom ? ra.bottom : rb.bottom);
        return true;
    }

    CRect& operator=(const RECT& rc) { CopyRect(&rc); return *this; }
    bool operator==(const RECT& rc) const { return EqualRect(&rc); }
    bool operator!=(const RECT& rc) const { return !EqualRect(&rc); }

    CRect& operator+=(const POINT& pt) { OffsetRect(pt); return *this; }
    CRect& operator+=(const SIZE& size) { OffsetRect(size); return *this; }
    CRect& operator+=(LPCRECT rc) { InflateRect(rc); return *this; }
    CRect& operator-=(const POINT& pt) { OffsetRect(-pt.x, -pt.y); return *this; }
    CRect& operator-=(const SIZE& size) { OffsetRect(-size.cx, -size.cy); return *this; }
    CRect& operator-=(LPCRECT rc) { DeflateRect(rc); return *this; }
    CRect& operator&=(const RECT& rc) { IntersectRect(this, &rc); return *this; }
    CRect& operator|=(const RECT& rc) { UnionRect(this, &rc); return *this; }

    CRect operator+(const POINT& pt) const { CRect r(*this); r.OffsetRect(pt); return r; }
    CRect operator+(const SIZE& size) const { CRect r(*this); r.OffsetRect(size); return r; }
    CRect operator+(LPCRECT rc) const { CRect r(*this); r.InflateRect(rc); return r; }
    CRect operator-(const POINT& pt) const { CRect r(*this); r.OffsetRect(-pt.x, -pt.y); return r; }
    CRect operator-(const SIZE& size) const { CRect r(*this); r.OffsetRect(-size.cx, -size.cy); return r; }
    CRect operator-(LPCRECT rc) const { CRect r(*this); r.DeflateRect(rc); return r; }
    CRect operator&(const RECT& rc) const { CRect r; r.IntersectRect(this, &rc); return r; }
    CRect operator|(const RECT& rc) const { CRect r; r.UnionRect(this, &rc); return r; }
};
