// CDialogBar: a bar made from a child dialog template; its controls' commands
// go to the frame, and at idle they are enabled through the frame's handlers.
#pragma once

#include "CControlBar.h"
#include "FrameworkIds.h"

class FX_API CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    ~CDialogBar() override;

    // The template's dialog as a bar of parent with window and bar style
    // style (CBRS_TOP, ...) and the child id id.
    BOOL Create(CWnd* parent, UINT templateId, UINT style, UINT id = AFX_IDW_DIALOGBAR);

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler) override;

    // The template's size in pixels.
    CSize m_sizeDefault;
};
