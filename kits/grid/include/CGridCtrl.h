// CGridCtrl: the grid control. A child window that shows a table of text
// cells with fixed (header) rows at the top and fixed columns at the left,
// which stay in place while the rest scrolls.
//
// The window class is "MFCGridCtrl" (registered once, for every module), so a
// dialog template can place a grid; the dialog then takes it over with
// DDX_Control / SubclassWindow.
//
// Cells hold a text, a background and a text colour and a DrawText format.
// In virtual mode the grid holds no cells at all: a callback answers the
// text, colours and format of every cell it paints or is asked for, so a
// table of 100,000 rows costs the grid nothing but its counts. Painting covers
// only the visible cells; the vertical scroll position is the top row (32 bits
// through SIF_TRACKPOS), the horizontal one is in pixels.
//
// The user selects with the mouse (click, Shift+click, Ctrl+click, a drag with
// automatic scrolling past the edges; a fixed cell selects its whole row or
// column, the corner everything) and with the arrow, page, Home and End keys.
// While the grid is editable, typing, a double click or F2 opens an editor
// over the focus cell; Enter, Tab, the arrows or the focus leaving commit, and
// Escape cancels. Cut, copy and paste move tab-separated text through the
// clipboard; a drag of selected cells moves them (Ctrl: copies). Column borders
// in the fixed rows can be dragged.
//
// Every change of a cell that the user makes (an edit, a paste, a cut, a drop)
// reaches the parent cell by cell as GVN_ENDLABELEDIT; fixed cells are never
// changed by them. The parent's handler reads the new text with GetItemText
// (in virtual mode the grid answers the new text for that cell while the
// notification runs).
#pragma once

#include "CWnd.h"
#include "CFont.h"
#include "CGridCellRange.h"
#include "CCutTextTip.h"

#include <memory>
#include <vector>

#define GRIDCTRL_CLASSNAME L"MFCGridCtrl"
#define WM_GRID_SCROLLBARS (WM_USER + 0x4701)   // the grid's own: brings its scroll bars up to date

// Notification codes of WM_NOTIFY (NMHDR::code as int); lParam: NM_GRIDVIEW*.
enum {
    GVN_SELCHANGED = -101,     // the selection changed
    GVN_ENDLABELEDIT = -106,   // a cell's text was changed by the user (row, column)
    GVN_DBLCLK = NM_DBLCLK     // -3: a double click on a cell
};

struct NM_GRIDVIEW {
    NMHDR hdr;
    int iRow;
    int iColumn;
};

// What the virtual-mode callback fills in for one cell. text, bkColor,
// fgColor and format arrive with the defaults; CLR_DEFAULT means the grid's
// own colours.
struct GRIDCELLREQUEST {
    int row;
    int col;
    CString text;
    COLORREF bkColor;
    COLORREF fgColor;
    UINT format;
};
typedef void (*GRIDCELLCALLBACK)(GRIDCELLREQUEST* request, LPARAM data);
// What a virtual grid measures of a column besides its fixed rows: a few
// texts that stand for its widest cells (a table's longest texts, a row
// header's largest key), so that sizing never reads every row.
typedef void (*GRIDWIDESTCALLBACK)(int col, std::vector<CString>& texts, LPARAM data);

class CGridInPlaceEdit;

class CGridCtrl : public CWnd {
public:
    CGridCtrl();
    ~CGridCtrl() override;

    // Registers the "MFCGridCtrl" window class (global, once). Create calls
    // it; a program whose dialogs hold grids calls it before showing them.
    static BOOL RegisterWindowClass();
    BOOL Create(const RECT& rect, CWnd* parent, UINT id,
                DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);

    // --- Counts ---------------------------------------------------------
    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return static_cast<int>(m_colWidths.size()); }
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedCols; }
    BOOL SetRowCount(int rows);
    BOOL SetColumnCount(int cols);
    BOOL SetFixedRowCount(int rows);   // grows the row count when needed
    BOOL SetFixedColumnCount(int cols);
    // Inserts a row before `before` (-1: at the end) whose first cell holds
    // heading; answers the new row's index, -1 on failure.
    int InsertRow(const char* heading, int before = -1);
    // Inserts a column whose fixed-row cell holds heading and whose cells get
    // format; answers its index, -1 on failure.
    int InsertColumn(const char* heading, UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE, int before = -1);
    BOOL DeleteRow(int row);
    // Deletes the rows whose indexes are given (any order, duplicates
    // allowed) in one pass over the rows.
    void DeleteRows(const std::vector<int>& rows);
    BOOL DeleteColumn(int col);
    // Deletes every row and column (the fixed counts become 0).
    void DeleteAllItems();

    // --- Cells ----------------------------------------------------------
    BOOL SetItemText(int row, int col, const char* text);
    CString GetItemText(int row, int col) const;
    BOOL SetItemBkColour(int row, int col, COLORREF color = CLR_DEFAULT);
    COLORREF GetItemBkColour(int row, int col) const;
    BOOL SetItemFgColour(int row, int col, COLORREF color = CLR_DEFAULT);
    COLORREF GetItemFgColour(int row, int col) const;
    BOOL SetItemFormat(int row, int col, UINT format);
    UINT GetItemFormat(int row, int col) const;
    BOOL IsValid(int row, int col) const
    {
        return row >= 0 && row < m_rowCount && col >= 0 && col < GetColumnCount();
    }
    BOOL IsFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }

    // Virtual mode: the callback answers every cell; the grid stores none
    // (switching the mode drops the stored cells).
    void SetVirtualMode(BOOL virtualMode);
    BOOL GetVirtualMode() const { return m_virtual; }
    void SetCallbackFunc(GRIDCELLCALLBACK callback, LPARAM data);
    void SetWidestTextsFunc(GRIDWIDESTCALLBACK callback, LPARAM data);

    // --- Sizes ----------------------------------------------------------
    // Sizes every column to its widest text and the rows to the font; no
    // column grows wider than the grid's window (a cut text ends in "..." and
    // shows whole in a tool tip). In virtual mode the fixed rows and the
    // widest-texts callback's texts are measured, or without that callback
    // the rows on the screen.
    void AutoSize();
    // Widens col when its text at row needs more room (an edit's cheap
    // re-measure).
    void AutoSizeCell(int row, int col);
    int GetColumnWidth(int col) const;
    BOOL SetColumnWidth(int col, int width);
    int GetRowHeight() const { return m_rowHeight; }
    void SetRowHeight(int height);
    void SetFont(CFont* font, BOOL redraw = TRUE);

    // --- Behaviour ------------------------------------------------------
    void SetEditable(BOOL editable = TRUE);
    BOOL IsEditable() const { return m_editable; }
    void EnableDragAndDrop(BOOL enable = TRUE) { m_dragAndDrop = enable; }
    BOOL GetDragAndDrop() const { return m_dragAndDrop; }
    void EnableSelection(BOOL enable = TRUE);
    BOOL IsSelectable() const { return m_selectable; }

    // --- Selection ------------------------------------------------------
    // The smallest range holding every selected cell (invalid, with -1 rows,
    // when nothing is selected).
    CCellRange GetSelectedCellRange() const;
    int GetSelectedCount() const;
    BOOL IsCellSelected(int row, int col) const;
    // The non-fixed rows that hold a selected cell, ascending.
    std::vector<int> GetSelectedRows() const;
    // Selects a range of non-fixed cells (add: beside the current selection).
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL add = FALSE);
    void ResetSelectedRange();
    void SelectAllCells();
    CCellID GetFocusCell() const { return m_focus; }
    void SetFocusCell(int row, int col);

    // --- Editing --------------------------------------------------------
    // Opens the editor over a non-fixed cell (firstChar: the typed character
    // that opened it, 0 for none). FALSE when the grid is not editable.
    BOOL EditCell(int row, int col, UINT firstChar = 0);
    // Commits (or, cancel, drops) the open editor.
    void EndEditing(BOOL cancel = FALSE);
    BOOL IsEditing() const { return m_editor != nullptr; }
    CWnd* GetInPlaceEdit() const;

    // --- Clipboard ------------------------------------------------------
    // The selected cells as text: rows by "\r\n", cells by tabs, over the
    // selected range (unselected cells inside it give empty texts).
    CString CopyTextFromGrid() const;
    // Writes tab-separated text into the non-fixed cells from the focus cell
    // (or the selection's top-left) on; nothing beyond the grid's edges. Only
    // while editable. Every changed cell is notified.
    BOOL PasteTextToGrid(const CString& text);
    void OnEditCopy();
    void OnEditCut();     // copies; empties the cells only while editable
    void OnEditPaste();

    // --- Geometry -------------------------------------------------------
    // The cell's rectangle in client coordinates (FALSE when it is scrolled
    // out of view or invalid).
    BOOL GetCellRect(int row, int col, LPRECT rect) const;
    // The cell under a client point (invalid when there is none).
    CCellID GetCellFromPt(POINT pt) const;
    void EnsureVisible(int row, int col);
    int GetTopRow() const { return m_fixedRows + m_scrollRow; }
    // Rows that fit below the fixed rows (at least 1).
    int GetVisibleRowCount() const;
    void Refresh();

    // Sends a notification to the parent (hwndFrom this grid).
    LRESULT SendNotify(int code, int row, int col);

protected:
    void PreSubclassWindow() override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint pt);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* wnd);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg LRESULT OnSetFontMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFontMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnApplyScrollBars(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

public:
    // A stored cell (not in virtual mode).
    struct Cell {
        CString text;
        COLORREF bk = CLR_DEFAULT;
        COLORREF fg = CLR_DEFAULT;
        UINT format = kDefaultFormat;
    };
    static const UINT kDefaultFormat = 0xFFFFFFFFu;   // the column's format

private:
    friend class CGridInPlaceEdit;
    enum Mode { kIdle, kSelecting, kSizingColumn, kDraggingCells, kPendingDrag };

    // Storage (CGridCtrlStorage.cpp)
    Cell* CellAt(int row, int col);
    const Cell* CellAt(int row, int col) const;
    GRIDCELLREQUEST Fetch(int row, int col) const;   // text, colours, format as shown
    // Sets a cell as the user changed it and notifies the parent.
    void ChangeCellByUser(int row, int col, const CString& text);

    // Painting (CGridCtrlPaint.cpp)
    void DrawCell(CDC* dc, int row, int col, const RECT& rect) const;
    int ColumnLeft(int col) const;   // client x of a column's left edge, scroll included
    int FixedWidth() const;
    int FixedHeight() const;
    void UpdateScrollBars();   // keeps the positions in range, posts ApplyScrollBars
    void ApplyScrollBars();
    void ScrollToRow(int scrollRow);
    void ScrollToX(int x);
    int MaxScrollRow() const;
    int TotalWidth() const;
    void InvalidateCell(int row, int col);
    void EnsureFont();
    int MeasureText(CDC* dc, const CString& text) const;
    // A column width no wider than the window (when it has a size).
    int CappedWidth(int width) const;

    // Tool tips of cut texts (CGridCtrlTips.cpp)
    void UpdateCellTip(POINT point, const MSG* relay);
    bool IsTextCut(int row, int col) const;

    // Selection and input (CGridCtrlSelection.cpp)
    void SelectFromClick(const CCellID& cell, UINT flags);
    void ExtendSelectionTo(const CCellID& cell);
    void MoveFocus(int row, int col, BOOL extend);
    void NotifySelectionChanged();
    int ColumnBorderAt(POINT pt) const;   // column whose right border is under pt, or -1
    void AutoScrollStep();

    // Clipboard and drag (CGridCtrlClipboard.cpp)
    CCellRange PasteOrigin() const;
    void DropCells(const CCellID& target, BOOL copy);
    // Where the dragged block's top-left cell lands with the mouse over a
    // cell: the grabbed cell stays under the mouse. Invalid when the block
    // would reach past the grid's last row or column, or into fixed cells.
    CCellID DropOrigin(const CCellID& underMouse) const;
    // Whether the block starting at origin lies wholly on non-fixed cells.
    BOOL BlockFitsAt(const CCellRange& block, const CCellID& origin) const;

    // Counts and storage
    int m_rowCount;
    int m_fixedRows;
    int m_fixedCols;
    std::vector<int> m_colWidths;
    std::vector<UINT> m_colFormats;
    std::vector<std::vector<Cell>> m_rows;   // empty in virtual mode
    BOOL m_virtual;
    GRIDCELLCALLBACK m_callback;
    LPARAM m_callbackData;
    GRIDWIDESTCALLBACK m_widestCallback;
    LPARAM m_widestData;
    CCutTextTip m_tip;     // shows a cut text whole
    CCellID m_tipCell;     // the cell under the mouse
    // The text that GetItemText answers for one cell of a virtual grid while
    // its change notification runs.
    CCellID m_pendingCell;
    CString m_pendingText;

    // Look
    int m_rowHeight;
    int m_textHeight;      // the font's cell height
    int m_defaultColWidth;
    CFont m_font;          // the grid's own font (the GUI font)
    HFONT m_hFont;         // the font in use (WM_SETFONT may give another)

    // Behaviour
    BOOL m_editable;
    BOOL m_dragAndDrop;
    BOOL m_selectable;

    // Selection: ranges of non-fixed cells; the last one grows with a drag.
    std::vector<CCellRange> m_selection;
    CCellID m_focus;
    CCellID m_anchor;
    BOOL m_selectWholeRows;   // the drag started on a fixed column cell
    BOOL m_selectWholeCols;   // ... on a fixed row cell

    // Scroll state
    int m_scrollRow;   // rows scrolled past below the fixed rows
    int m_scrollX;     // pixels scrolled past right of the fixed columns
    BOOL m_scrollBarsPending;
    BOOL m_repaintPending;   // the whole client area waits for its paint

    // Mouse state
    Mode m_mode;
    CPoint m_downPoint;
    CPoint m_lastMouse;
    int m_sizingCol;
    int m_sizingStartX;
    int m_sizingStartWidth;
    CCellID m_dropTarget;     // the dragged block's new top-left cell
    CCellID m_dragGrab;       // the cell the drag took the block by

    std::unique_ptr<CGridInPlaceEdit> m_editor;
    // The last closed editor: it may be closing itself from its own message
    // handler, so it is deleted only when the next one closes.
    std::unique_ptr<CGridInPlaceEdit> m_retiredEditor;
};
