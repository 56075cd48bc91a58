// CDatabaseImportDlg: building, tabs and pages, Refresh, column lists,
// associations and OK.
#include "CDatabaseImportDlg.h"
#include "CDatabaseSourceApp.h"
#include "CDbAccessIni.h"
#include "DatabaseKind.h"
#include "TaviskIds.h"

#include "AfxMessageBox.h"
#include "CADORecordset.h"
#include "CDataExchange.h"
#include "CRect.h"
#include "CResourceScope.h"
#include "CWaitCursor.h"
#include "ImportResultBlock.h"
#include "SecretText.h"

#include <algorithm>
#include <memory>

// Imports database columns into a grid with one column per item name. Refresh closes the old
// connection, opens one from the visible page's fields and lists the tables; selecting a table
// adds its columns below it, and associating a selected column queries it into one item's grid
// column. These steps share m_db, so the tree always has to be read together with the connection
// it was listed from. The tab index serves as the database kind throughout. OK packs the grid into
// the caller's block.
BEGIN_MESSAGE_MAP(CDatabaseImportDlg, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_DB_TAB, OnSelchangeDbTab)
    ON_BN_CLICKED(IDC_ASSOCIATE, OnAssociate)
    ON_BN_CLICKED(IDC_REFRESH, OnRefresh)
    ON_NOTIFY(NM_RCLICK, IDC_SCHEMA_TREE, OnRclickSchemaTree)
    ON_NOTIFY(TVN_SELCHANGEDW, IDC_SCHEMA_TREE, OnSelchangedSchemaTree)
END_MESSAGE_MAP()

namespace {

// Both arrays are indexed by kind, so their order must follow the KIND_ constants, as must the
// cases in Page.
const char* const kKindTabs[KIND_COUNT] = {"MS Office 系列", "MS SQLSERVER", "ORACLE", "SYBASE"};
const UINT kPageTemplates[KIND_COUNT] = {IDD_ACCESS_PAGE, IDD_SQLSERVER_PAGE, IDD_ORACLE_PAGE, IDD_SYBASE_PAGE};

}  // namespace

CDatabaseImportDlg::CDatabaseImportDlg(const CStringArray* itemNames, char** ppResult, int* pnRecordCount, CWnd* pParent)
    : CDialog(IDD_DATABASE_IMPORT, pParent), m_pItemNames(itemNames), m_ppResult(ppResult),
      m_pnRecordCount(pnRecordCount)
{
}

CDatabaseImportDlg::~CDatabaseImportDlg()
{
    for (CString* password : {&m_pageAccess.m_strPassword, &m_pageSqlServer.m_strPassword, &m_pageOracle.m_strPassword,
                              &m_pageSybase.m_strPassword})
        WipeText(*password);
}

void CDatabaseImportDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Attaches the members to the template's controls. This happens inside CDialog::OnInitDialog,
    // which is why the tabs can be filled right after that call.
    DDX_Control(pDX, IDC_SCHEMA_TREE, m_tree);
    DDX_Control(pDX, IDC_DB_TAB, m_tab);
}

CDialog* CDatabaseImportDlg::Page(int kind)
{
    switch (kind) {
    case KIND_OFFICE: return &m_pageAccess;
    case KIND_SQLSERVER: return &m_pageSqlServer;
    case KIND_ORACLE: return &m_pageOracle;
    case KIND_SYBASE: return &m_pageSybase;
    // Also reached with the -1 that GetCurSel gives when no tab is selected.
    default: return nullptr;
    }
}

void CDatabaseImportDlg::FitTabs()
{
    // The strip grows to hold every kind's tab (its texts are wider in the
    // Chinese face than the template allows), up to the dialog's edge.
    RECT last = {};
    if (!::SendMessageW(m_tab.m_hWnd, TCM_GETITEMRECT, KIND_COUNT - 1, reinterpret_cast<LPARAM>(&last)))
        return;
    CRect strip, client;
    m_tab.GetWindowRect(&strip);
    ScreenToClient(&strip);
    GetClientRect(&client);
    RECT inside;
    m_tab.GetClientRect(&inside);
    int needed = last.right + 4 - inside.right;   // a little room after the last tab
    if (needed <= 0)
        return;
    int width = std::min<int>(strip.Width() + needed, client.right - 2 * strip.left);
    m_tab.SetWindowPos(nullptr, 0, 0, width, strip.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDatabaseImportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int kind = 0; kind < KIND_COUNT; ++kind) m_tab.InsertItem(kind, kKindTabs[kind]);
    FitTabs();

    CRect frame;
    GetDlgItem(IDC_PAGE_FRAME)->GetWindowRect(&frame);
    ScreenToClient(&frame);
    frame.DeflateRect(10, 10);
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        CDialog* page = Page(kind);
        page->Create(kPageTemplates[kind], this);
        // Above the group boxes, which would paint over it.
        ::SetWindowPos(page->GetSafeHwnd(), HWND_TOP, frame.left, frame.top, frame.Width(), frame.Height(),
                       SWP_NOACTIVATE);
    }
    m_tab.SetCurSel(KIND_OFFICE);
    m_pageAccess.ShowWindow(SW_SHOW);

    HINSTANCE module = AfxGetResourceHandle();
    m_imageList.Create(16, 16, ILC_COLOR, 2, 0);
    for (UINT icon : {IDI_TABLE, IDI_COLUMN}) {
        HICON handle = static_cast<HICON>(::LoadImageW(module, MAKEINTRESOURCEW(icon), IMAGE_ICON, 16, 16, 0));
        m_imageList.Add(handle);
        if (handle) ::DestroyIcon(handle);
    }
    m_tree.SetImageList(m_imageList, TVSIL_NORMAL);

    CRect gridRect;
    GetDlgItem(IDC_GRID_FRAME)->GetWindowRect(&gridRect);
    ScreenToClient(&gridRect);
    m_grid.Create(gridRect, this, IDC_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // The title row comes first so that each column's title has its cell.
    m_grid.SetFixedRowCount(1);
    m_grid.InsertColumn("#", centred);
    if (m_pItemNames)
        for (int i = 0; i < m_pItemNames->GetSize(); ++i) m_grid.InsertColumn(m_pItemNames->GetAt(i), centred);
    m_grid.SetFixedColumnCount(1);
    m_grid.AutoSize();
    return TRUE;
}

void CDatabaseImportDlg::OnSelchangeDbTab(NMHDR*, LRESULT* pResult)
{
    for (int kind = 0; kind < KIND_COUNT; ++kind) Page(kind)->ShowWindow(SW_HIDE);
    if (CDialog* page = Page(m_tab.GetCurSel())) page->ShowWindow(SW_SHOW);
    *pResult = 0;
}

void CDatabaseImportDlg::Message(const char* text)
{
    // The caption is the plug-in's name; the program's name comes back after.
    CString programName = AfxGetAppName();
    AfxSetAppName(TaviskApp().m_strAppName);
    AfxMessageBox(text, MB_OK);
    AfxSetAppName(programName);
}

CString CDatabaseImportDlg::TakeConnectionString(int kind)
{
    switch (kind) {
    case KIND_OFFICE:
        // Fetches what the controls hold now; without it the members would still have the values
        // of the last exchange. The other kinds do the same with their pages.
        m_pageAccess.UpdateData(TRUE);
        CDbAccessIni::Write("access", "filename", m_pageAccess.m_strFile);
        return AccessConnectionString(m_pageAccess.m_strFile, m_pageAccess.m_strPassword);
    case KIND_SQLSERVER:
        m_pageSqlServer.UpdateData(TRUE);
        CDbAccessIni::Write("sqlserver", "database", m_pageSqlServer.m_strDatabase);
        CDbAccessIni::Write("sqlserver", "user", m_pageSqlServer.m_strUser);
        CDbAccessIni::Write("sqlserver", "server", m_pageSqlServer.m_strServer);
        return SqlServerConnectionString(m_pageSqlServer.m_strServer, m_pageSqlServer.m_strDatabase,
                                         m_pageSqlServer.m_strUser, m_pageSqlServer.m_strPassword,
                                         m_pageSqlServer.m_bWindowsAuth);
    case KIND_ORACLE:
        m_pageOracle.UpdateData(TRUE);
        CDbAccessIni::Write("oracle", "user", m_pageOracle.m_strUser);
        CDbAccessIni::Write("oracle", "service", m_pageOracle.m_strService);
        return OracleConnectionString(m_pageOracle.m_strUser, m_pageOracle.m_strPassword, m_pageOracle.m_strService);
    case KIND_SYBASE:
        m_pageSybase.UpdateData(TRUE);
        CDbAccessIni::Write("sybase", "user", m_pageSybase.m_strUser);
        // The server name is saved under the key service here, unlike the key server used for SQL
        // Server.
        CDbAccessIni::Write("sybase", "service", m_pageSybase.m_strServer);
        return SybaseConnectionString(m_pageSybase.m_strUser, m_pageSybase.m_strPassword, m_pageSybase.m_strServer);
    default:
        return CString();
    }
}

void CDatabaseImportDlg::ListTables(CADORecordset& rows)
{
    for (; !rows.IsEOF(); rows.MoveNext()) {
        CString name, type;
        // A row set without these fields ends the list.
        if (!rows.GetFieldText("TABLE_NAME", name, CString()) || !rows.GetFieldText("TABLE_TYPE", type, CString()))
            break;
        // The schema also lists other kinds, such as system tables, which are left out.
        if (type == "TABLE" || type == "VIEW") {
            m_tree.InsertItem(name, 0, 0, TVI_ROOT, TVI_LAST);
            // Paints at once, so the list grows visibly while the handler is still busy.
            m_tree.UpdateWindow();
        }
    }
    rows.Close();
}

void CDatabaseImportDlg::OnRefresh()
{
    CWaitCursor wait;
    m_tree.DeleteAllItems();
    int kind = m_tab.GetCurSel();
    m_db.Close();
    if (kind < 0 || kind >= KIND_COUNT) return;
    TaviskApp().LoadDriverSettings();
    CString connection = TakeConnectionString(kind);
    BOOL opened = m_db.Open(connection, "", "");
    WipeText(connection);
    if (!opened) {
        Message(CString("打开数据库失败:\n") + m_db.GetLastErrorString());
        return;
    }
    CADORecordset rows;
    if (kind == KIND_ORACLE)
        rows.Open("Select * from tabs", &m_db);
    else
        m_db.OpenSchema(adSchemaTables, rows);
    ListTables(rows);
}

void CDatabaseImportDlg::OnRclickSchemaTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void CDatabaseImportDlg::OnSelchangedSchemaTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEWW*>(pNMHDR)->itemNew.hItem;
    // Only a table whose columns are not yet listed goes on. A column has a parent, and a table
    // that already has children would get its columns a second time.
    if (!item || m_tree.ItemHasChildren(item) || m_tree.GetParentItem(item)) return;
    CWaitCursor wait;
    CString table = m_tree.GetItemText(item);
    CADORecordset rows;
    if (m_db.OpenSchema(adSchemaColumns, rows)) {
        for (; !rows.IsEOF(); rows.MoveNext()) {
            CString owner, column;
            if (!rows.GetFieldText("TABLE_NAME", owner, CString())) break;
            // The schema was requested without a filter and covers the columns of all tables, so
            // rows of other tables are passed over.
            if (owner != table) continue;
            if (!rows.GetFieldText("COLUMN_NAME", column, CString())) break;
            // Columns hang below their table, and OnAssociate reads the table name from that
            // parent.
            m_tree.InsertItem(column, 1, 1, item, TVI_LAST);
        }
    }
    m_tree.Expand(item, TVE_EXPAND);
    m_tree.UpdateWindow();
}

void CDatabaseImportDlg::OnAssociate()
{
    CWaitCursor wait;
    HMENU menu = ::CreatePopupMenu();
    int names = m_pItemNames ? static_cast<int>(m_pItemNames->GetSize()) : 0;
    for (int i = 0; i < names; ++i)
        ::AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(i + 1), m_pItemNames->GetAt(i).ToWide().c_str());
    CRect button;
    GetDlgItem(IDC_ASSOCIATE)->GetWindowRect(&button);
    int chosen = static_cast<int>(::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                                   button.left, button.bottom, 0, m_hWnd, nullptr));
    ::DestroyMenu(menu);
    if (chosen <= 0) return;
    int k = chosen - 1;

    HTREEITEM item = m_tree.GetSelectedItem();
    HTREEITEM parent = item ? m_tree.GetParentItem(item) : nullptr;
    if (!item || !parent) {
        Message("请先选择一个字段！");
        return;
    }
    CString column = m_tree.GetItemText(item);
    CString table = m_tree.GetItemText(parent);
    int kind = m_tab.GetCurSel();
    CString quotedColumn, quotedTable;
    // Names go into the query only as quoted identifiers: Oracle's, or
    // those that the connected database reads back whole.
    BOOL quoted = kind == KIND_ORACLE
                      ? QuoteIdentifier(column, kind, quotedColumn) && QuoteIdentifier(table, kind, quotedTable)
                      : m_db.QuoteName(column, quotedColumn) && m_db.QuoteName(table, quotedTable);
    if (!quoted) {
        Message(CString("无法读取字段: ") + table + "." + column);
        return;
    }

    CADORecordset rs;
    if (!rs.Open(CString("SELECT ") + quotedColumn + " FROM " + quotedTable, &m_db)) {
        Message(CString("读取字段失败: ") + table + "." + column + "\n" + rs.GetLastErrorString());
        return;
    }
    long records = rs.GetRecordCount();
    while (m_grid.GetRowCount() - 1 < records) m_grid.InsertRow("");
    for (int r = 1; !rs.IsEOF(); ++r, rs.MoveNext()) {
        CString number;
        number.Format("%d", r);
        m_grid.SetItemText(r, 0, number);
        CString text;
        if (!rs.GetFieldText(column, text, CString())) text.Empty();
        if (kind == KIND_OFFICE)
            while (!text.IsEmpty() && text[text.GetLength() - 1] == '.') text = text.Left(text.GetLength() - 1);
        m_grid.SetItemText(r, k + 1, text);
    }
    m_grid.AutoSize();
    rs.Close();
}

void CDatabaseImportDlg::OnOK()
{
    CWaitCursor wait;
    // Packs whatever the associations have put into the grid, before the base class ends the
    // dialog.
    PackGridIntoBlock(m_grid, m_ppResult, m_pnRecordCount);
    CDialog::OnOK();
}
