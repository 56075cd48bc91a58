// CReBar: a bar of bands on the platform's rebar control; each band holds
// one child bar (a tool bar, a dialog bar) with an optional text and
// background bitmap. The rebar takes the height of its rows.
#pragma once

#include "CControlBar.h"
#include "FrameworkIds.h"

class CBitmap;

class FX_API CReBar : public CControlBar {
    DECLARE_DYNAMIC(CReBar)
public:
    CReBar();
    ~CReBar() override;

    BOOL Create(CWnd* parent, DWORD ctrlStyle = RBS_BANDBORDERS,
                DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                UINT id = AFX_IDW_REBAR);
    // Adds a band holding bar (which becomes the rebar's child); text and
    // background may be NULL.
    BOOL AddBar(CWnd* bar, const char* text = nullptr, CBitmap* background = nullptr,
                DWORD bandStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);

    int GetBandCount() const;
    // The band's child window, its style and its rectangle in the rebar.
    HWND GetBandChild(int band) const;
    UINT GetBandStyle(int band) const;
    void GetBandRect(int band, LPRECT rect) const;

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
