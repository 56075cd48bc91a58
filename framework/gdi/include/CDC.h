// CDC: a device context (screen, memory, printer or metafile).
//
// FROZEN LAYOUT. Drawing plug-ins built against this header receive a CDC*
// and call its members, which Framework.dll exports. After the vtable the
// object holds exactly, in this order:
//     HDC   m_hDC;           the output context: everything is drawn here
//     HDC   m_hAttribDC;     the attribute context: queries (LPtoDP, DPtoLP,
//                            GetDeviceCaps, GetTextExtent, GetTextMetrics,
//                            the Get... of the state) read it
//     BOOL  m_bPrinting;     TRUE while a print loop draws through it
//     void* m_pTempObjects;  private to Framework.dll: ownership and the
//                            temporary wrappers handed out by this context
// Nothing may be added, removed or reordered, and no virtual function may be
// added (only the destructor is virtual besides those of CObject). Classes
// derived from CDC inside the framework may add members of their own.
//
// Ordinary contexts have m_hDC == m_hAttribDC. Setters of the state (mapping
// mode, origins and extents, colours, modes, selected objects, clipping,
// SaveDC/RestoreDC) act on both contexts when they differ and return the
// attribute context's previous value when there is one.
//
// SelectObject and GetCurrentXxx return a usable wrapper for whatever was
// selected: the wrapper that owns the handle when there is one, otherwise a
// temporary wrapper that belongs to this CDC (one per handle, reused) and
// lives until this CDC is destroyed. See CGdiObject.h.
//
// Texts are CString / char* in code page 936 and go to the W functions.
#pragma once

#include "FrameworkApi.h"
#include "CObject.h"
#include "CString.h"
#include "CPoint.h"
#include "CSize.h"
#include "CRect.h"
#include "CGdiObject.h"
#include "CPen.h"
#include "CBrush.h"
#include "CFont.h"
#include "CBitmap.h"
#include "CRgn.h"

class FX_API CDC : public CObject {
    DECLARE_DYNCREATE(CDC)
public:
    HDC m_hDC;
    HDC m_hAttribDC;
    BOOL m_bPrinting;
    void* m_pTempObjects;

    CDC();
    // Deletes the context only if this CDC created it (CreateCompatibleDC,
    // CreateDC); an attached context is left to its owner.
    ~CDC() override;

    // --- the handle ---
    // Sets both contexts to hdc; fails when hdc is NULL or this holds one.
    BOOL Attach(HDC hdc);
    // Gives up both contexts without deleting anything; returns m_hDC.
    HDC Detach();
    // The CDC attached to hdc, otherwise a temporary CDC of the calling thread
    // (freed by AfxDeleteTempGdiObjects() or when the thread ends).
    static CDC* FromHandle(HDC hdc);
    // May be called through a NULL pointer (gives NULL).
    HDC GetSafeHdc() const;
    operator HDC() const { return GetSafeHdc(); }
    void SetAttribDC(HDC hdc);
    void SetOutputDC(HDC hdc);
    void ReleaseAttribDC();       // forgets the attribute context (no release)
    void ReleaseOutputDC();       // forgets the output context (no release)
    BOOL IsPrinting() const { return m_bPrinting; }

    // Fail when this already holds a context.
    BOOL CreateCompatibleDC(CDC* dc);      // dc NULL: compatible with the screen
    // Texts in code page 936; initData is a DEVMODEW* or NULL.
    BOOL CreateDC(const char* driver, const char* device, const char* output, const void* initData);
    // Deletes m_hDC (attached or created) and forgets both contexts.
    BOOL DeleteDC();

    int SaveDC();
    BOOL RestoreDC(int savedDC);

    // --- mapping ---
    int SetMapMode(int mapMode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT pt) { return SetWindowOrg(pt.x, pt.y); }
    CPoint GetWindowOrg() const;
    CPoint OffsetWindowOrg(int dx, int dy);
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT pt) { return SetViewportOrg(pt.x, pt.y); }
    CPoint GetViewportOrg() const;
    CPoint OffsetViewportOrg(int dx, int dy);
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const;

    // Points and rectangles are transformed (a rectangle is not normalised);
    // sizes are scaled by the magnitude of the extents and keep their sign.
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    void LPtoDP(LPSIZE size) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;
    void DPtoLP(LPSIZE size) const;
    // Sizes between logical or device units and 0.01 mm (the context's own
    // MM_HIMETRIC scale); positive sizes stay positive.
    void LPtoHIMETRIC(LPSIZE size) const;
    void HIMETRICtoLP(LPSIZE size) const;
    void DPtoHIMETRIC(LPSIZE size) const;
    void HIMETRICtoDP(LPSIZE size) const;

    // --- objects ---
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // A region given here becomes the clipping region; the result is then NULL.
    CGdiObject* SelectObject(CGdiObject* object);
    // Selects the region as the clipping region; returns the region type.
    int SelectObject(CRgn* region);
    HGDIOBJ SelectObject(HGDIOBJ object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // --- drawing (on the output context) ---
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT pt) { return MoveTo(pt.x, pt.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT pt) { return LineTo(pt.x, pt.y); }
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT rect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT rect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    BOOL RoundRect(LPCRECT rect, POINT corner);
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT rect, POINT start, POINT end);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT rect, POINT start, POINT end);
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(LPCRECT rect, POINT start, POINT end);
    BOOL Polygon(const POINT* points, int count);
    BOOL Polyline(const POINT* points, int count);
    BOOL PolyPolygon(const POINT* points, const INT* polyCounts, int polygons);
    void FillRect(LPCRECT rect, CBrush* brush);
    // The region's coordinates are logical.
    BOOL FillRgn(CRgn* region, CBrush* brush);
    // Fills with a colour without touching the selected brush (the background
    // colour is restored afterwards).
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    void DrawFocusRect(LPCRECT rect);
    // One-pixel frame: top and left in topLeft, bottom and right in bottomRight.
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc,
                    int srcWidth, int srcHeight, DWORD rop);
    int SetStretchBltMode(int mode);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT pt) const { return GetPixel(pt.x, pt.y); }
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT pt, COLORREF color) { return SetPixel(pt.x, pt.y, color); }
    BOOL FloodFill(int x, int y, COLORREF borderColor);

    // --- text ---
    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, const char* text, int count);
    // dx: one advance per byte of the text, as for the narrow API (a double-
    // byte character advances by the sum of its two entries); with ETO_PDY
    // two values per byte.
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const char* text, UINT count, const INT* dx);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const INT* dx);
    // DrawTextW; with DT_CALCRECT the measured rectangle is written back.
    // DT_MODIFYSTRING is ignored (the text is const).
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(const char* text, int count) const;
    BOOL GetTextMetrics(LPTEXTMETRICW metrics) const;
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    int SetROP2(int drawMode);
    int GetROP2() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;

    int GetDeviceCaps(int index) const;

    // --- clipping (results from the output context) ---
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT rect);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT rect);
    int SelectClipRgn(CRgn* region);              // NULL removes the clipping
    int SelectClipRgn(CRgn* region, int mode);    // ExtSelectClipRgn
    int GetClipBox(LPRECT rect) const;

    // --- printing ---
    int StartDoc(const char* docName);
    int StartDoc(DOCINFOW* docInfo);
    int EndDoc();
    int AbortDoc();
    int StartPage();
    int EndPage();
    int SetAbortProc(ABORTPROC proc);

private:
    // The attribute context, or the output context when there is none.
    HDC QueryDC() const { return m_hAttribDC ? m_hAttribDC : m_hDC; }
    CGdiTempMap* TempMap() const;
};

static_assert(sizeof(CDC) == sizeof(void*) * 5, "CDC's layout is frozen");
