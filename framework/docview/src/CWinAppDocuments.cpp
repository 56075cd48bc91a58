// CWinApp: document templates, File New and Open, the recent files, the
// command line's commands and the shell registration of the document types.
#include "CWinApp.h"
#include "AfxMainWnd.h"
#include "CCmdUI.h"
#include "CCommandLineInfo.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFile.h"
#include "CFileDialog.h"
#include "CFrameWnd.h"
#include "CRecentFileList.h"
#include "FrameworkIds.h"

#include <string>

namespace {
// The default value of a class key of root (empty when there is none).
CString ClassDefault(HKEY root, const CString& key)
{
    std::wstring path = (CString("Software\\Classes\\") + key).ToWide();
    wchar_t value[512] = L"";
    DWORD size = sizeof(value) - sizeof(wchar_t);
    if (::RegGetValueW(root, path.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return CString();
    return CString::FromWide(value);
}

// The type an extension opens as: the user's own class key decides where it
// names one, else the machine's. Empty while no program claims it.
CString ExtensionOwner(const CString& ext)
{
    CString owner = ClassDefault(HKEY_CURRENT_USER, ext);
    return owner.IsEmpty() ? ClassDefault(HKEY_LOCAL_MACHINE, ext) : owner;
}

// Removes the extension's default value when it names typeId, and then the
// key when nothing else (another program's values or keys) is left in it.
void ReleaseExtension(const CString& ext, const CString& typeId)
{
    std::wstring path = (CString("Software\\Classes\\") + ext).ToWide();
    if (ClassDefault(HKEY_CURRENT_USER, ext) != typeId) return;
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ | KEY_WRITE, &hKey) != ERROR_SUCCESS) return;
    ::RegDeleteValueW(hKey, nullptr);
    DWORD subKeys = 0, values = 0;
    LONG info = ::RegQueryInfoKeyW(hKey, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr,
                                   nullptr, nullptr, nullptr);
    ::RegCloseKey(hKey);
    if (info == ERROR_SUCCESS && subKeys == 0 && values == 0) ::RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
}

// Writes a default value under HKEY_CURRENT_USER\Software\Classes\key.
bool SetClassValue(const CString& key, const char* name, const CString& value)
{
    std::wstring path = (CString("Software\\Classes\\") + key).ToWide();
    HKEY hKey = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &hKey, nullptr) !=
        ERROR_SUCCESS)
        return false;
    std::wstring wideName = name ? CString(name).ToWide() : std::wstring();
    std::wstring wideValue = value.ToWide();
    LONG result = ::RegSetValueExW(hKey, name ? wideName.c_str() : nullptr, 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(wideValue.c_str()),
                                   (DWORD)((wideValue.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

CString ProgramPath()
{
    wchar_t file[MAX_PATH * 2] = L"";
    ::GetModuleFileNameW(nullptr, file, MAX_PATH * 2);
    return CString::FromWide(file);
}
} // namespace

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!pTemplate) return;
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName)
{
    if (m_templateList.IsEmpty() || lpszFileName == nullptr || *lpszFileName == '\0') return nullptr;
    CDocTemplate* docTemplate = static_cast<CDocTemplate*>(m_templateList.GetHead());
    CString full = CFile::FullPathOf(lpszFileName);
    // The document that is open already stays as it is.
    POSITION pos = docTemplate->GetFirstDocPosition();
    while (pos) {
        CDocument* doc = docTemplate->GetNextDoc(pos);
        if (!doc->GetPathName().IsEmpty() && CFile::FullPathOf(doc->GetPathName()).CompareNoCase(full) == 0) {
            if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) {
                CFrameWnd* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
                if (frame) frame->ActivateFrame();
            }
            return doc;
        }
    }
    return docTemplate->OpenDocumentFile(full);
}

BOOL CWinApp::SaveAllModified()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) {
        if (!static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->SaveAllModified()) return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew()
{
    if (m_templateList.IsEmpty()) return;
    static_cast<CDocTemplate*>(m_templateList.GetHead())->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    if (m_templateList.IsEmpty()) return;
    CDocTemplate* docTemplate = static_cast<CDocTemplate*>(m_templateList.GetHead());
    CString name, ext;
    docTemplate->GetDocString(name, CDocTemplate::filterName);
    docTemplate->GetDocString(ext, CDocTemplate::filterExt);
    CString filter;
    if (!name.IsEmpty() && !ext.IsEmpty()) filter = name + "|*" + ext + "|";
    filter += "所有文件 (*.*)|*.*||";
    CFileDialog dialog(TRUE, ext.GetLength() > 1 ? (const char*)ext + 1 : nullptr, nullptr,
                       OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter);
    if (dialog.DoModal() != IDOK) return;
    OpenDocumentFile(dialog.GetPathName());
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList) return FALSE;
    int index = (int)(nID - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetCount()) return FALSE;
    CString path = (*m_pRecentFileList)[index];
    // A file that can no longer be read leaves the list.
    if (OpenDocumentFile(path) == nullptr) m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    BOOL result = TRUE;
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr)) OnFileNew();
        if (m_pMainWnd == nullptr) result = FALSE;
        break;
    case CCommandLineInfo::FileOpen:
        if (!OpenDocumentFile(rCmdInfo.m_strFileName)) result = FALSE;
        break;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
        // Printing from the shell: the window stays hidden, and the program
        // ends once the print command has run.
        m_nCmdShow = SW_HIDE;
        BOOL showSplash = rCmdInfo.m_bShowSplash;
        rCmdInfo.m_bShowSplash = FALSE;
        if (!OpenDocumentFile(rCmdInfo.m_strFileName)) {
            rCmdInfo.m_bShowSplash = showSplash;
            result = FALSE;
            break;
        }
        // /pt names the printer; /p prints on the application's (the default).
        if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo)
            SelectPrinterByName(rCmdInfo.m_strPrinterName, rCmdInfo.m_strDriverName, rCmdInfo.m_strPortName);
        else
            UpdatePrinterSelection(FALSE);
        m_pCmdInfo = &rCmdInfo;
        if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        m_pCmdInfo = nullptr;
        result = FALSE;
        break;
    }
    case CCommandLineInfo::AppUnregister:
        UnregisterShellFileTypes();
        result = FALSE;
        break;
    case CCommandLineInfo::FileDDE:
        // Shell requests through DDE are not offered: nothing to open.
        if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr)) OnFileNew();
        if (m_pMainWnd == nullptr) result = FALSE;
        break;
    default:
        break;
    }
    return result;
}

void CWinApp::EnableShellOpen() {}

void CWinApp::RegisterShellFileTypes(BOOL)
{
    CString program = ProgramPath();
    CString quoted = "\"" + program + "\"";
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) {
        CDocTemplate* docTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        CString typeId, typeName, ext;
        if (!docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId)) continue;
        docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
        docTemplate->GetDocString(ext, CDocTemplate::filterExt);
        // Another program's association of the extension is left as it is.
        if (!ext.IsEmpty()) {
            CString owner = ExtensionOwner(ext);
            if (!owner.IsEmpty() && owner != typeId) continue;
        }
        SetClassValue(typeId, nullptr, typeName);
        SetClassValue(typeId + "\\DefaultIcon", nullptr, program + ",0");
        SetClassValue(typeId + "\\shell\\open\\command", nullptr, quoted + " \"%1\"");
        SetClassValue(typeId + "\\shell\\print\\command", nullptr, quoted + " /p \"%1\"");
        SetClassValue(typeId + "\\shell\\printto\\command", nullptr, quoted + " /pt \"%1\" \"%2\" \"%3\" \"%4\"");
        if (!ext.IsEmpty()) SetClassValue(ext, nullptr, typeId);
    }
}

void CWinApp::UnregisterShellFileTypes()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) {
        CDocTemplate* docTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        CString typeId, ext;
        if (!docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId)) continue;
        docTemplate->GetDocString(ext, CDocTemplate::filterExt);
        // The type's own key is ours; of the extension only the value that names it.
        ::RegDeleteTreeW(HKEY_CURRENT_USER, (CString("Software\\Classes\\") + typeId).ToWide().c_str());
        if (!ext.IsEmpty()) ReleaseExtension(ext, typeId);
    }
}
