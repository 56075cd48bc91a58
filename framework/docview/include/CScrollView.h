// CScrollView: a view that scrolls over a document larger than its window.
// SetScrollSizes gives the total size in logical units of a mapping mode;
// OnPrepareDC puts the screen context into that mode with its origin moved
// by the scroll position. In MM_HIMETRIC a screen context takes the screen
// mapping of CScreenMapping (3.2 pixels per millimetre, y up), so that the
// sizes, the scroll range and the drawing agree; MM_TEXT is one unit per pixel.
// Scroll positions are device pixels of the canvas (origin at its top-left).
#pragma once

#include "CView.h"

class FX_API CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();
    ~CScrollView() override;

    // The default page (a tenth of the total) and line (a hundredth) sizes.
    static const SIZE sizeDefault;

    // sizeTotal, sizePage and sizeLine in logical units of nMapMode (positive).
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    int GetMapMode() const { return m_nMapMode; }
    CSize GetTotalSize() const { return m_totalLog; }      // logical units
    CSize GetDeviceTotalSize() const { return m_totalDev; } // pixels
    CPoint GetDeviceScrollPosition() const;                 // pixels
    // The scroll position in logical units (y negative below the top in MM_HIMETRIC).
    CPoint GetScrollPosition() const;
    void ScrollToPosition(POINT pt);                        // logical units
    void ScrollToDevicePosition(POINT ptDev);

    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

    // Logical units of the view's mode to pixels and back (lengths).
    CSize LogicalToDevice(CSize size) const;
    CSize DeviceToLogical(CSize size) const;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

    // Fits the scroll bars to the client area and the total size.
    void UpdateBars();
    void OnScroll(int bar, UINT code);

    int m_nMapMode;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
};
