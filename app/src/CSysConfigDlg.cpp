// The configuration dialog: pages made from their run-time classes, laid out
// at the largest page's size, chosen in the tree.
#include "CSysConfigDlg.h"
#include "CConfigPageInfo.h"
#include "CDataExchange.h"
#include "CDlgSettingChildBase.h"
#include "CPaintDC.h"
#include "ShellDialogsIds.h"

#include <algorithm>

namespace {

// Height of the bottom line's band in dialog units, as the template has it.
const int kBottomBandUnits = 24;

} // namespace

// TVN_SELCHANGEDW carries the page switching: the first selection, made in code by LayoutPages,
// takes the same route through OnSelChanged as a user's click.
BEGIN_MESSAGE_MAP(CSysConfigDlg, CDialog)
    ON_BN_CLICKED(IDC_APPLY, OnApply)
    ON_NOTIFY(TVN_SELCHANGEDW, IDC_PAGE_TREE, OnSelChanged)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSysConfigDlg::CSysConfigDlg(CWnd* parent) : CDialog(IDD_SYSCONFIG, parent) {}

// Covers a dialog that was never shown and so never reached OnDestroy. After OnDestroy the list is
// empty and this does nothing.
CSysConfigDlg::~CSysConfigDlg()
{
    DeleteDescriptors();
}

// Takes ownership of info and ignores null. Pages must be added before DoModal, because
// OnInitDialog walks the list just once.
void CSysConfigDlg::AddPage(CConfigPageInfo* info)
{
    if (info != nullptr)
        m_pageInfos.AddTail(info);
}

void CSysConfigDlg::DeleteDescriptors()
{
    // GetNext moves pos on before the descriptor is deleted; RemoveAll then drops the dangling
    // pointers, which makes a second call harmless.
    for (POSITION pos = m_pageInfos.GetHeadPosition(); pos != nullptr;)
        delete static_cast<CConfigPageInfo*>(m_pageInfos.GetNext(pos));
    m_pageInfos.RemoveAll();
}

void CSysConfigDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_ok);
    DDX_Control(dx, IDC_APPLY, m_apply);
    DDX_Control(dx, IDCANCEL, m_cancel);
    DDX_Control(dx, IDC_PAGE_AREA, m_pageArea);
    DDX_Control(dx, IDC_BOTTOM_LINE, m_bottomLine);
    DDX_Control(dx, IDC_PAGE_HEADER, m_header);
    DDX_Control(dx, IDC_PAGE_TREE, m_tree);
}

CDlgSettingChildBase* CSysConfigDlg::GetPage(const CString& name) const
{
    void* page = nullptr;
    return m_pages.Lookup(name, page) ? static_cast<CDlgSettingChildBase*>(page) : nullptr;
}

BOOL CSysConfigDlg::OnInitDialog()
{
    // The base call comes first: its data exchange attaches the control members that are measured
    // below.
    CDialog::OnInitDialog();
    m_pageArea.GetWindowRect(&m_pageRect);
    ScreenToClient(&m_pageRect);
    m_maxPageSize = m_pageRect.Size();

    for (POSITION pos = m_pageInfos.GetHeadPosition(); pos != nullptr;) {
        CConfigPageInfo* info = static_cast<CConfigPageInfo*>(m_pageInfos.GetNext(pos));
        // A descriptor without a class, with a class of the wrong type or with a template that
        // cannot be created is skipped, and the dialog opens with the remaining pages.
        CObject* object = info->m_pageClass != nullptr ? info->m_pageClass->CreateObject() : nullptr;
        CDlgSettingChildBase* page = dynamic_cast<CDlgSettingChildBase*>(object);
        if (page == nullptr) {
            delete object;
            continue;
        }
        if (!page->Create(info->m_templateId, this)) {
            delete page;
            continue;
        }
        page->ShowWindow(SW_HIDE);
        CRect client;
        page->GetClientRect(&client);
        // The maximum starts at the template's page area and only grows, per axis. An area of 300
        // x 200 and a page of 350 x 180 give 350 x 200.
        m_maxPageSize.cx = std::max(m_maxPageSize.cx, static_cast<LONG>(client.Width()));
        m_maxPageSize.cy = std::max(m_maxPageSize.cy, static_cast<LONG>(client.Height()));
        // The name is the key in both maps and the text of the tree item, so each page needs a
        // name of its own.
        m_pages.SetAt(info->m_name, page);
        m_descriptions.SetAt(info->m_name, info->m_description);
    }
    // LayoutPages must run first, since it enlarges m_pageRect, from which LayoutDialog places the
    // header and the bottom line.
    LayoutPages();
    LayoutDialog();
    // FALSE keeps the focus on the tree, where LayoutPages put it; TRUE would let the system move
    // it to the default control.
    return FALSE;
}

void CSysConfigDlg::LayoutPages()
{
    // Items are inserted in the map's iteration order, which need not be the order of the AddPage
    // calls.
    for (POSITION pos = m_pages.GetStartPosition(); pos != nullptr;) {
        CString name;
        void* page = nullptr;
        m_pages.GetNextAssoc(pos, name, page);
        static_cast<CDlgSettingChildBase*>(page)->SetWindowPos(
            nullptr, m_pageRect.left, m_pageRect.top, m_maxPageSize.cx, m_maxPageSize.cy,
            SWP_NOZORDER | SWP_NOACTIVATE);
        m_tree.InsertItem(name);
    }
    m_pageRect = CRect(m_pageRect.TopLeft(), m_maxPageSize);
    // Selecting the first item raises the change notification that shows its page and fills in the
    // title and description. With no pages nothing is selected.
    HTREEITEM first = m_tree.GetRootItem();
    if (first != nullptr)
        m_tree.SelectItem(first);
    m_tree.SetFocus();
}

void CSysConfigDlg::LayoutDialog()
{
    CRect tree, header, line;
    m_tree.GetWindowRect(&tree);
    ScreenToClient(&tree);
    m_header.GetWindowRect(&header);
    ScreenToClient(&header);
    m_bottomLine.GetWindowRect(&line);
    ScreenToClient(&line);
    // An etched line keeps only its 2 pixels; its band is the template's 24 units.
    CRect band(0, 0, 0, kBottomBandUnits);
    MapDialogRect(&band);
    line.bottom = line.top + band.Height();

    // With a largest page of 350 x 200, a header 40 high, a band 30 high and a tree 120 wide, the
    // client area becomes 480 x 275.
    int clientHeight = m_maxPageSize.cy + header.Height() + line.Height() + 5;
    int clientWidth = tree.Width() + m_maxPageSize.cx + 10;
    m_tree.SetWindowPos(nullptr, tree.left, tree.top, tree.Width(), clientHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    m_header.SetWindowPos(nullptr, header.left, header.top, m_pageRect.Width(), header.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
    line = CRect(tree.right + 4, m_pageRect.bottom + 2, tree.right + 4 + m_pageRect.Width(),
                 m_pageRect.bottom + 2 + line.Height());
    m_bottomLine.SetWindowPos(nullptr, line.left, line.top, line.Width(), line.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);

    // OK, Apply and Cancel spread across the line's band with equal gaps.
    CButton* buttons[] = { &m_ok, &m_apply, &m_cancel };
    CRect button;
    m_ok.GetWindowRect(&button);
    int span = line.Width() - 20;
    int gap = (span - 3 * button.Width()) / 2;
    int y = line.top + (line.Height() - button.Height()) / 2;
    for (int i = 0; i < 3; ++i)
        buttons[i]->SetWindowPos(nullptr, line.left + 10 + i * (button.Width() + gap), y, button.Width(),
                                 button.Height(), SWP_NOZORDER | SWP_NOACTIVATE);

    // The sizes so far are client sizes, so the frame and caption are added for the dialog's own
    // styles. Only width and height are used; SWP_NOMOVE keeps the position.
    CRect window(0, 0, clientWidth, clientHeight);
    ::AdjustWindowRectEx(&window, static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)));
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSysConfigDlg::OnSelChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Hiding every page first saves remembering which one was visible.
    for (POSITION pos = m_pages.GetStartPosition(); pos != nullptr;) {
        CString name;
        void* page = nullptr;
        m_pages.GetNextAssoc(pos, name, page);
        static_cast<CDlgSettingChildBase*>(page)->ShowWindow(SW_HIDE);
    }
    HTREEITEM item = m_tree.GetSelectedItem();
    if (item == nullptr)
        return;
    CString name = m_tree.GetItemText(item);
    m_title = CString("系统配置: ") + name;
    SetWindowText(m_title);
    // A failed Lookup leaves its output alone, so without this the previous page's description
    // could remain.
    m_description.Empty();
    m_descriptions.Lookup(name, m_description);
    if (CDlgSettingChildBase* page = GetPage(name))
        page->ShowWindow(SW_SHOW);
    // Only the header band is invalidated; OnPaint then draws the new title and description there.
    CRect header;
    m_header.GetWindowRect(&header);
    ScreenToClient(&header);
    InvalidateRect(&header, TRUE);
}

void CSysConfigDlg::ForEachPage(void (CDlgSettingChildBase::*operation)())
{
    for (POSITION pos = m_pages.GetStartPosition(); pos != nullptr;) {
        CString name;
        void* page = nullptr;
        m_pages.GetNextAssoc(pos, name, page);
        (static_cast<CDlgSettingChildBase*>(page)->*operation)();
    }
}

// All pages are told, not just the visible one, and while their windows still exist. They return
// nothing, so a page cannot keep the dialog open.
void CSysConfigDlg::OnOK()
{
    ForEachPage(&CDlgSettingChildBase::OnPageOK);
    EndDialog(IDOK);
}

void CSysConfigDlg::OnApply()
{
    ForEachPage(&CDlgSettingChildBase::OnPageApply);
}

// Runs even after an Apply, so OnPageCancel may follow OnPageApply on the same page.
void CSysConfigDlg::OnCancel()
{
    ForEachPage(&CDlgSettingChildBase::OnPageCancel);
    EndDialog(IDCANCEL);
}

void CSysConfigDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect band;
    m_header.GetWindowRect(&band);
    ScreenToClient(&band);

    dc.Draw3dRect(&band, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_3DHILIGHT));
    CRect inner = band;
    inner.DeflateRect(1, 1);
    int width = inner.Width();
    // One column is filled per step. If the band has no inner width the loop does not run, so the
    // division by width never meets zero.
    for (int c = 1; c <= width; ++c) {
        // 256 - c * 180 / width runs from 255 down to 76; a band wider than 180
        // pixels would start at 256, one past white.
        int level = std::min(255, 256 - c * 180 / width);
        dc.FillSolidRect(inner.left + c - 1, inner.top, 1, inner.Height(), RGB(level, level, level));
    }

    CRect text = band;
    text.DeflateRect(10, 5);
    CFont* old = dc.SelectObject(GetFont());
    dc.SetTextColor(RGB(0, 0, 255));
    dc.SetBkMode(TRANSPARENT);
    // The description goes two lines below the title, indented by four spaces. DT_NOPREFIX draws
    // an ampersand as itself instead of underlining the next letter.
    dc.DrawText(m_title + "\n\n    " + m_description, &text, DT_LEFT | DT_TOP | DT_NOPREFIX);
    dc.SelectObject(old);
}

void CSysConfigDlg::OnDestroy()
{
    // The descriptors are not needed after OnInitDialog, which has put the names and descriptions
    // into the maps.
    DeleteDescriptors();
    CDialog::OnDestroy();
}
