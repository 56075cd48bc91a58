// CLinkLabel: a static text that looks and behaves like a hyperlink: link,
// hovered and visited colours, an underlined copy of its font, the hand
// cursor, a tool tip with its target, and a click that opens the target
// through the shell (a target with an at sign as a new mail).
#pragma once

#include "CStatic.h"
#include "CFont.h"

class CLinkLabel : public CStatic {
public:
    CLinkLabel();
    ~CLinkLabel() override;

    // The shell's "open" of a target (through CShellOpen): "mailto:" +
    // target when it holds an at sign, else the target as it is. Answers the
    // shell's result (above 32: success).
    static INT_PTR OpenLink(const CString& target, int showCommand);

    void SetTarget(const CString& target) { m_target = target; }
    const CString& GetTarget() const { return m_target; }
    BOOL IsHovered() const { return m_hover; }
    BOOL IsVisited() const { return m_visited; }
    // The colour the text is drawn in now.
    COLORREF GetCurrentColor() const;
    HWND GetToolTip() const { return m_toolTip; }

    COLORREF m_linkColor;
    COLORREF m_visitedColor;
    COLORREF m_hoverColor;
    BOOL m_adjustToText;
    BOOL m_underline;

protected:
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    afx_msg void OnClicked();
    afx_msg HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Fits the control to its text, keeping the edge (or the centre) its
    // alignment styles name.
    void PositionWindow();
    void RedrawNow();

    BOOL m_hover;
    BOOL m_visited;
    CString m_target;
    CFont m_font;
    HCURSOR m_cursor;
    HWND m_toolTip;
};
