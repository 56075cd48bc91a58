// CFlatSkinPainter: what the flat control skin attaches to one control. It
// passes every message on to the control's own procedure and, after the
// messages that make the control draw itself, draws flat one-pixel frames in
// system colours over the control's 3-D edges: lit (the sunken client edge's
// colours) while the mouse is over the control or it has the focus, flat
// otherwise. Derived painters draw what differs for their control family.
//
// Colours are system colour indices, read at every drawing.
#pragma once

#include "CFlatSkinSubclass.h"
#include "CDC.h"
#include "CScopedSaveDC.h"

#include <optional>

class CFlatSkinPainter : public CFlatSkinSubclass {
public:
    enum State : WORD { kHot = 1, kSmall = 2, kFocus = 4, kReadOnly = 8 };
    // The system colours the painters draw with.
    enum Colour {
        kWindow = COLOR_WINDOW,
        kFace = COLOR_BTNFACE,
        kShadow = COLOR_BTNSHADOW,
        kHighlight = COLOR_BTNHIGHLIGHT,
        kDarkShadow = COLOR_3DDKSHADOW,
        kLight = COLOR_3DLIGHT,
    };

    CFlatSkinPainter();

    WORD m_state;           // State bits
    WORD m_prevState;       // m_state at the end of the last Repaint

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // TRUE when the hover timer must make this control the hot one.
    virtual BOOL IsNotHot(POINT cursor);
    // The device context to draw the frame in and the frame rectangle in its
    // coordinates; returns the window that owns the context.
    virtual HWND GetFrameDC(HDC* dc, RECT* rect);
    virtual void DrawFrame(CDC& dc, const CRect& rect);
    virtual BOOL HasFocus();

    // Draws the frame now, unless the hot or the focus state merely persists.
    void Repaint();
    BOOL IsLit() const { return (m_state & (kHot | kFocus)) != 0; }
    void SetHot(BOOL hot);

    // Drawing in system colour indices. A negative width or height extends
    // to the left or upward.
    static void FillSolidRect(CDC& dc, int x, int y, int width, int height, int colour);
    static void Draw3dRect(CDC& dc, const RECT& rect, int topLeft, int bottomRight);
    static void DrawFrames2(CDC& dc, const RECT& rect, int a, int b, int c, int d);
    static void DrawFrames3(CDC& dc, const RECT& rect, int a, int b, int c, int d, int e, int f);

    void DrawScrollBars(CDC& dc, const CRect& rect);
    void DrawScrollBar(CDC& dc, const CRect& bar, BOOL vertical, BOOL control);
    void DrawScrollPart(CDC& dc, const CRect& box);
    // An arrow, thumb or drop-button box: raised while lit, flat otherwise.
    static void DrawButtonBox(CDC& dc, const RECT& box, bool lit);
    // A header item, tool-bar button or trackbar thumb: raised while hot, flat otherwise.
    static void DrawItemBox(CDC& dc, const RECT& box, bool hot);

    // A device context taken for one drawing: the state it had is put back and
    // the context released to its window when this goes.
    class CScopedDC {
    public:
        CScopedDC(HWND owner, HDC hdc);
        ~CScopedDC();
        CScopedDC(const CScopedDC&) = delete;
        CScopedDC& operator=(const CScopedDC&) = delete;
        CDC dc;
    private:
        HWND m_owner;
        HDC m_hdc;
        std::optional<CScopedSaveDC> m_state;
    };

protected:
    BOOL IsEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    DWORD Style() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE); }
};
