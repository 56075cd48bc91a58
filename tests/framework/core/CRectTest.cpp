// The geometry classes: CPoint, CSize and CRect arithmetic, and the half-open
// rules of the rectangle operations.
#include "CRect.h"

#include <gtest/gtest.h>

namespace {

void ExpectRect(const RECT& r, int l, int t, int rr, int b)
{
    EXPECT_EQ(l, r.left);
    EXPECT_EQ(t, r.top);
    EXPECT_EQ(rr, r.right);
    EXPECT_EQ(b, r.bottom);
}

} // namespace

TEST(CRectTest, PointAndSizeArithmetic)
{
    CPoint p(10, 20);
    CSize s(3, 4);
    EXPECT_EQ(CPoint(13, 24), p + s);
    EXPECT_EQ(CPoint(7, 16), p - s);
    EXPECT_EQ(CSize(7, 16), p - CPoint(3, 4));       // point - point is a size
    EXPECT_EQ(CPoint(-10, -20), -p);
    p += s;
    p -= CPoint(1, 1);
    EXPECT_EQ(CPoint(12, 23), p);
    EXPECT_EQ(CSize(6, 8), s + s);
    EXPECT_EQ(CPoint(13, 24), s + CPoint(10, 20));
    EXPECT_NE(CSize(1, 2), CSize(2, 1));
}

TEST(CRectTest, CornersAreReferencesIntoTheRect)
{
    CRect r(1, 2, 11, 22);
    EXPECT_EQ(10, r.Width());
    EXPECT_EQ(20, r.Height());
    EXPECT_EQ(CSize(10, 20), r.Size());
    EXPECT_EQ(CPoint(6, 12), r.CenterPoint());
    r.TopLeft() = CPoint(0, 0);
    r.BottomRight().Offset(5, 5);
    ExpectRect(r, 0, 0, 16, 27);
    // A CRect is a RECT: an array of RECTs and an LPRECT work unchanged.
    RECT* raw = r;
    raw->left = 3;
    EXPECT_EQ(3, r.left);
    EXPECT_EQ(sizeof(RECT), sizeof(CRect));
}

TEST(CRectTest, EmptyNullAndHitTesting)
{
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CRect().IsRectEmpty());
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_TRUE(CRect(5, 9, 9, 5).IsRectEmpty());    // inverted
    EXPECT_FALSE(CRect(5, 5, 5, 9).IsRectNull());

    CRect r(0, 0, 10, 10);                            // right and bottom are outside
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(r.PtInRect(CPoint(9, 9)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 5)));
    EXPECT_FALSE(r.PtInRect(CPoint(5, 10)));
    EXPECT_FALSE(r.PtInRect(CPoint(-1, 5)));
}

TEST(CRectTest, InflateDeflateOffsetNormalize)
{
    CRect r(10, 10, 20, 20);
    r.InflateRect(2, 3);
    ExpectRect(r, 8, 7, 22, 23);
    r.DeflateRect(CSize(2, 3));
    ExpectRect(r, 10, 10, 20, 20);
    r.InflateRect(1, 2, 3, 4);
    ExpectRect(r, 9, 8, 23, 24);
    CRect margins(1, 2, 3, 4);
    r.DeflateRect(&margins);
    ExpectRect(r, 10, 10, 20, 20);
    ExpectRect(r + &margins, 9, 8, 23, 24);
    r.OffsetRect(CPoint(-10, 5));
    ExpectRect(r, 0, 15, 10, 25);
    ExpectRect(r - CSize(1, 1), -1, 14, 9, 24);

    CRect inverted(30, 40, 10, 20);
    inverted.NormalizeRect();
    ExpectRect(inverted, 10, 20, 30, 40);
}

TEST(CRectTest, IntersectAndUnion)
{
    struct Case {
        const char* name;
        RECT a, b;
        bool intersects;
        RECT intersection;
        bool unites;
        RECT unionRect;
    };
    const Case cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 15, 15}, true, {5, 5, 10, 10}, true, {0, 0, 15, 15}},
        {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}, true, {0, 0, 10, 10}},
        {"touching edges do not intersect", {0, 0, 10, 10}, {10, 0, 20, 10}, false, {0, 0, 0, 0}, true, {0, 0, 20, 10}},
        {"apart", {0, 0, 1, 1}, {5, 5, 6, 6}, false, {0, 0, 0, 0}, true, {0, 0, 6, 6}},
        {"empty one adds nothing", {3, 3, 3, 8}, {5, 5, 6, 6}, false, {0, 0, 0, 0}, true, {5, 5, 6, 6}},
        {"both empty", {3, 3, 3, 8}, {1, 1, 0, 0}, false, {0, 0, 0, 0}, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRect r(99, 99, 100, 100);
        EXPECT_EQ(c.intersects, r.IntersectRect(&c.a, &c.b));
        EXPECT_EQ(CRect(c.intersection), r);
        EXPECT_EQ(CRect(c.intersection), CRect(c.a) & c.b);
        CRect u(99, 99, 100, 100);
        EXPECT_EQ(c.unites, u.UnionRect(&c.a, &c.b));
        EXPECT_EQ(CRect(c.unionRect), u);
        EXPECT_EQ(CRect(c.unionRect), CRect(c.a) | c.b);
    }
    // The result may be one of the sources.
    CRect a(0, 0, 10, 10);
    a &= CRect(5, 5, 15, 15);
    ExpectRect(a, 5, 5, 10, 10);
    a |= CRect(0, 0, 1, 1);
    ExpectRect(a, 0, 0, 10, 10);
}
