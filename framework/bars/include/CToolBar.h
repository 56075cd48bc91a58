// CToolBar: a bar of buttons on the platform's tool-bar control. The buttons
// come from a TOOLBAR resource (button size and command ids, 0 for a
// separator) and the bitmap of the same id (one picture per button, light
// grey 192,192,192 transparent). Tool tips and fly-by prompts come from the
// command strings "prompt\ntip"; at idle the buttons are enabled and checked
// through the owner's update handlers. Docked at the left or right the
// buttons stand one under the other.
#pragma once

#include "CControlBar.h"
#include "FrameworkIds.h"

#include <string>

// Button styles of GetButtonStyle/SetButtonStyle: the control's button style
// in the low byte, the state in the high byte.
#define TBBS_BUTTON        0x0000
#define TBBS_SEPARATOR     0x0001
#define TBBS_CHECKBOX      0x0002
#define TBBS_GROUP         0x0004
#define TBBS_CHECKGROUP    (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_DROPDOWN      0x0008
#define TBBS_AUTOSIZE      0x0010
#define TBBS_CHECKED       0x0100
#define TBBS_PRESSED       0x0200
#define TBBS_DISABLED      0x0400
#define TBBS_HIDDEN        0x0800
#define TBBS_INDETERMINATE 0x1000
#define TBBS_WRAPPED       0x2000

class FX_API CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // ctrlStyle: the control's TBSTYLE_* styles; style: window and bar
    // styles; borders: space around the buttons.
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);

    // Buttons and pictures from TOOLBAR resource and bitmap resourceId.
    BOOL LoadToolBar(UINT resourceId);
    // One button per id (0: a separator); the n-th button takes picture n.
    BOOL SetButtons(const UINT* ids, int count);
    // The pictures of every button from a bitmap resource.
    BOOL LoadBitmap(UINT bitmapId);
    // Button and picture sizes (the button is the picture plus 7 x 7).
    void SetSizes(SIZE button, SIZE image);
    CSize GetButtonSize() const { return m_sizeButton; }
    CSize GetImageSize() const { return m_sizeImage; }

    int GetCount() const;
    UINT GetItemID(int index) const;
    // The index of the first button with the command id, or -1.
    int CommandToIndex(UINT id) const;
    void GetItemRect(int index, LPRECT rect) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    // The tip shown for a button's command (empty without CBRS_TOOLTIPS).
    CString GetTipText(UINT id) const;

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The command whose prompt the bar shows in the status bar (fly-by), 0
    // when none.
    UINT GetFlyByCommand() const { return m_nFlyBy; }

protected:
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Lays the buttons out in a row or in a column (one per row); the size
    // of the buttons' area.
    CSize LayoutButtons(BOOL horz);
    void SetFlyBy(UINT id);
    LRESULT OnToolTipText(NMHDR* header);

    CSize m_sizeButton;
    CSize m_sizeImage;
    HIMAGELIST m_hImageList;
    UINT m_nFlyBy;
    bool m_bTracking;
    std::wstring m_tipText;
};
