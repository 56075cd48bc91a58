// CMiniDockFrameWnd: the small floating frame of a control bar that floats:
// a tool window owned by the bar's frame, titled with the bar's text, with a
// dock bar inside that holds the bar. Closing it hides the bar; a double
// click on its caption docks the bar where it was docked last. A frame's
// m_pFloatingFrameClass names the class (this one or a derived one).
#pragma once

#include "CDockBar.h"

class CFrameWnd;

class FX_API CMiniDockFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();
    ~CMiniDockFrameWnd() override;

    // A hidden floating frame owned by frame; style: the bar's orientation
    // (CBRS_ALIGN_TOP lies, CBRS_ALIGN_LEFT stands), resizable when sizing.
    virtual BOOL Create(CFrameWnd* frame, DWORD style, BOOL sizing);
    // Fits the frame around its dock bar's shown bars (and hides it when
    // none is shown).
    void RecalcLayout();

    CDockBar m_wndDockBar;
    CFrameWnd* m_pDockSite;

protected:
    void PostNcDestroy() override;
    afx_msg void OnClose();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT hitTest, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The bars it holds, row by row.
    std::vector<CControlBar*> Bars() const;
    BOOL m_bSizing;
    bool m_bInLayout;
};
