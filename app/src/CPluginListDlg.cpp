// The loaded plug-ins dialog.
#include "CPluginListDlg.h"
#include "CDataExchange.h"
#include "CVellaryApp.h"
#include "DrawingPlugin.h"
#include "PluginEntry.h"
#include "ShellDialogsIds.h"

#include <commctrl.h>

namespace {

// Lists the plug-in libraries the application found, with the kinds of drawing they support, and
// calls into the selected one on request. The first column holds the file name, which is also the
// key of the host's module map. The handlers therefore go from selected row to file name to module
// handle to exported function, and stop quietly when a step yields nothing. The Test button only
// builds a menu; the chosen command comes back separately through the message map.
const UINT kTestShapeSetting = 10001;
const UINT kTestBarCodeSetting = 10002;
const UINT kTestTextSetting = 10003;
// ON_COMMAND_RANGE runs from kTestShapeSetting to this id, so it must stay the highest of the
// four.
const UINT kTestPicSetting = 10004;

// The order is tied to the indexes used in OnInitDialog; SelectedFile and OnTest read columns 0
// and 1 back as file name and display name.
const char* const kColumns[] = { "文件名", "插件名", "支持Shape", "支持Text", "支持Pic", "支持Barcode" };
const int kColumnWidth = 80;

const char* YesNo(const CMapStringToPtr& drawers, const CString& name)
{
    void* library = nullptr;
    return drawers.Lookup(name, library) ? "是" : "否";
}

bool Holds(const CMapStringToPtr& drawers, const CString& name)
{
    void* library = nullptr;
    return drawers.Lookup(name, library) != FALSE;
}

} // namespace

BEGIN_MESSAGE_MAP(CPluginListDlg, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PLUGIN_LIST, OnItemChanged)
    ON_BN_CLICKED(IDC_PLUGIN_CONFIGURE, OnConfigure)
    ON_BN_CLICKED(IDC_PLUGIN_TEST, OnTest)
    ON_COMMAND_RANGE(kTestShapeSetting, kTestPicSetting, OnTestCommand)
END_MESSAGE_MAP()

CPluginListDlg::CPluginListDlg(const CVellaryApp& host, CWnd* parent)
    : CDialog(IDD_PLUGIN_LIST, parent), m_host(host)
{
}

void CPluginListDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PLUGIN_LIST, m_list);
    DDX_Text(dx, IDC_PLUGIN_INFO, m_description);
}

BOOL CPluginListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                            LVS_EX_INFOTIP);
    for (int i = 0; i < static_cast<int>(sizeof(kColumns) / sizeof(kColumns[0])); ++i)
        m_list.InsertColumn(i, kColumns[i], LVCFMT_CENTER, kColumnWidth);

    // Rows in the host's own order; the kinds are looked up by display name,
    // so twins that share a name show what either of them draws.
    int row = 0;
    for (POSITION pos = m_host.m_pluginModules.GetStartPosition(); pos != nullptr; ++row) {
        CString file;
        void* library = nullptr;
        // A library that failed to load is still in this map with a null handle. It gets a row
        // too, but LibraryOf returns nullptr for it.
        m_host.m_pluginModules.GetNextAssoc(pos, file, library);
        CString name;
        m_host.m_pluginNames.Lookup(file, name);
        m_list.InsertItem(row, file);
        m_list.SetItemText(row, 1, name);
        m_list.SetItemText(row, 2, YesNo(m_host.m_shapeDrawers, name));
        m_list.SetItemText(row, 3, YesNo(m_host.m_textDrawers, name));
        m_list.SetItemText(row, 4, YesNo(m_host.m_picDrawers, name));
        m_list.SetItemText(row, 5, YesNo(m_host.m_barcodeDrawers, name));
    }
    return TRUE;
}

CString CPluginListDlg::SelectedFile() const
{
    int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    return row >= 0 ? m_list.GetItemText(row, 0) : CString();
}

// Returns nullptr for no selection, an unknown file or a library that did not load. The host keeps
// the handle and frees it in FreePlugins, so callers must not.
HMODULE CPluginListDlg::LibraryOf(const CString& file) const
{
    void* library = nullptr;
    if (file.IsEmpty() || !m_host.m_pluginModules.Lookup(file, library))
        return nullptr;
    return static_cast<HMODULE>(library);
}

void CPluginListDlg::OnItemChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    // The notification also comes for inserted and deselected rows, so the selection is read
    // afresh instead of trusting the event. Without a usable library the previous description
    // stays on screen.
    HMODULE library = LibraryOf(SelectedFile());
    if (library == nullptr)
        return;
    PFN_GetInfo getInfo = PluginEntry<PFN_GetInfo>(library, PLUGIN_ENTRY_GET_INFO);
    if (getInfo == nullptr)
        return;
    // Zeroing the buffer and forcing the last byte gives a terminated text even if the plug-in
    // writes nothing or fills the whole buffer.
    char buffer[PLUGIN_TEXT_BUFFER_SIZE] = {};
    getInfo(buffer, PLUGIN_TEXT_BUFFER_SIZE);
    buffer[PLUGIN_TEXT_BUFFER_SIZE - 1] = '\0';
    m_description = buffer;
    SetDlgItemText(IDC_PLUGIN_INFO, m_description);
}

// Looks the selection up at the time of the call, so the entry runs in whichever library is
// selected then. A library without that export is skipped.
void CPluginListDlg::CallSetting(const char* entry) const
{
    HMODULE library = LibraryOf(SelectedFile());
    if (library == nullptr)
        return;
    PFN_DoSetting setting = PluginEntry<PFN_DoSetting>(library, entry);
    if (setting != nullptr)
        setting(nullptr);
}

void CPluginListDlg::OnConfigure()
{
    CallSetting(PLUGIN_ENTRY_DO_SETTING);
}

void CPluginListDlg::OnTest()
{
    int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    CString name = row >= 0 ? m_list.GetItemText(row, 1) : CString();
    HMENU menu = ::CreatePopupMenu();
    if (menu == nullptr)
        return;
    // A plug-in may report an empty display name, which then is a key in the drawer maps. The row
    // test keeps "no selection" from matching it.
    if (row >= 0) {
        if (Holds(m_host.m_shapeDrawers, name))
            ::AppendMenuW(menu, MF_STRING, kTestShapeSetting, L"ShapeSetting");
        if (Holds(m_host.m_textDrawers, name))
            ::AppendMenuW(menu, MF_STRING, kTestTextSetting, L"TextSetting");
        if (Holds(m_host.m_picDrawers, name))
            ::AppendMenuW(menu, MF_STRING, kTestPicSetting, L"PicSetting");
        if (Holds(m_host.m_barcodeDrawers, name))
            ::AppendMenuW(menu, MF_STRING, kTestBarCodeSetting, L"BarCodeSetting");
    }
    // The menu opens at the button's lower left corner, in screen coordinates as TrackPopupMenu
    // expects. Without TPM_RETURNCMD the choice arrives as a WM_COMMAND, which the message map
    // sends to OnTestCommand.
    CRect button;
    if (CWnd* test = GetDlgItem(IDC_PLUGIN_TEST))
        test->GetWindowRect(&button);
    ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, button.left, button.bottom, 0, m_hWnd, nullptr);
    ::DestroyMenu(menu);
}

void CPluginListDlg::OnTestCommand(UINT id)
{
    switch (id) {
    case kTestShapeSetting: CallSetting(PLUGIN_ENTRY_SHAPE_SETTING); break;
    case kTestBarCodeSetting: CallSetting(PLUGIN_ENTRY_BARCODE_SETTING); break;
    case kTestTextSetting: CallSetting(PLUGIN_ENTRY_TEXT_SETTING); break;
    case kTestPicSetting: CallSetting(PLUGIN_ENTRY_PIC_SETTING); break;
    default: break;
    }
}
