// CSize: a SIZE with arithmetic. Header-only; a CSize* is a SIZE*.
#pragma once

#include <windows.h>

class CPoint;

class CSize : public tagSIZE {
public:
    CSize() { cx = 0; cy = 0; }
    CSize(int initCX, int initCY) { cx = initCX; cy = initCY; }
    CSize(const SIZE& size) { cx = size.cx; cy = size.cy; }
    explicit CSize(const POINT& pt) { cx = pt.x; cy = pt.y; }

    void SetSize(int newCX, int newCY) { cx = newCX; cy = newCY; }

    bool operator==(const SIZE& size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(const SIZE& size) const { return !(*this == size); }

    CSize& operator+=(const SIZE& size) { cx += size.cx; cy += size.cy; return *this; }
    CSize& operator-=(const SIZE& size) { cx -= size.cx; cy -= size.cy; return *this; }

    CSize operator+(const SIZE& size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(const SIZE& size) const { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
    inline CPoint operator+(const POINT& pt) const;
    inline CPoint operator-(const POINT& pt) const;
};

#include "CPoint.h"

inline CPoint CSize::operator+(const POINT& pt) const { return CPoint(cx + pt.x, cy + pt.y); }
inline CPoint CSize::operator-(const POINT& pt) const { return CPoint(cx - pt.x, cy - pt.y); }
