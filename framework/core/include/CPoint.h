// CPoint: a POINT with arithmetic. Header-only; a CPoint* is a POINT*.
#pragma once

#include <windows.h>

class CSize;
class CPoint;

class CPoint : public tagPOINT {
public:
    CPoint() { x = 0; y = 0; }
    CPoint(int initX, int initY) { x = initX; y = initY; }
    CPoint(const POINT& pt) { x = pt.x; y = pt.y; }
    explicit CPoint(const SIZE& size) { x = size.cx; y = size.cy; }

    void SetPoint(int newX, int newY) { x = newX; y = newY; }
    void Offset(int dx, int dy) { x += dx; y += dy; }
    void Offset(const POINT& pt) { x += pt.x; y += pt.y; }
    void Offset(const SIZE& size) { x += size.cx; y += size.cy; }

    bool operator==(const POINT& pt) const { return x == pt.x && y == pt.y; }
    bool operator!=(const POINT& pt) const { return !(*this == pt); }

    CPoint& operator+=(const SIZE& size) { Offset(size); return *this; }
    CPoint& operator-=(const SIZE& size) { x -= size.cx; y -= size.cy; return *this; }
    CPoint& operator+=(const POINT& pt) { Offset(pt); return *this; }
    CPoint& operator-=(const POINT& pt) { x -= pt.x; y -= pt.y; return *this; }

    CPoint operator+(const SIZE& size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(const SIZE& size) const { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator+(const POINT& pt) const { return CPoint(x + pt.x, y + pt.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
    // The difference of two points is the distance between them.
    inline CSize operator-(const POINT& pt) const;
};

#include "CSize.h"

inline CSize CPoint::operator-(const POINT& pt) const { return CSize(x - pt.x, y - pt.y); }
