#include "CDocument.h"
#include "CView.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CFileException.h"
#include "CFile.h"
#include "AfxMessageBox.h"
#include "CFileDialog.h"
#include "FrameworkIds.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "CMemoryException.h"

#include <functional>
#include <new>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {
CDocument::RecentFileSink g_recentFileSink = nullptr;

// The folder part of a path, with its trailing separator ("" for a bare name).
CString FolderOf(const CString& path)
{
    return path.Left(path.GetLength() - CFile::NameOfPath(path).GetLength());
}

// Runs one archive pass. Every failure, not only the class library's own
// exceptions (an allocation failure for a huge picture or string, any other
// C++ exception), goes to failed as a reportable exception; FALSE then.
BOOL RunArchivePass(const std::function<void()>& pass, const std::function<void(const CException*)>& failed)
{
    try {
        pass();
        return TRUE;
    } catch (const CException& e) {
        failed(&e);
    } catch (const std::bad_alloc&) {
        CMemoryException e;
        failed(&e);
    } catch (...) {
        CException e;
        failed(&e);
    }
    return FALSE;
}
} // namespace

CDocument::CDocument() : m_bAutoDelete(TRUE), m_pDocTemplate(nullptr), m_bModified(FALSE) {}

CDocument::~CDocument()
{
    POSITION pos = m_viewList.GetHeadPosition();
    while (pos) static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char* title)
{
    m_strTitle = title;
    // The frames that show the document carry its title in their own.
    POSITION pos = m_viewList.GetHeadPosition();
    while (pos) {
        CView* view = static_cast<CView*>(m_viewList.GetNext(pos));
        CFrameWnd* frame = view->GetSafeHwnd() ? view->GetParentFrame() : nullptr;
        if (frame) frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(const char* path, BOOL addToMRU)
{
    m_strPathName = path;
    SetTitle(CFile::NameOfPath(m_strPathName));
    if (addToMRU && g_recentFileSink && !m_strPathName.IsEmpty()) g_recentFileSink(m_strPathName);
}

void CDocument::SetRecentFileSink(RecentFileSink sink) { g_recentFileSink = sink; }

void CDocument::AddView(CView* view)
{
    if (view->m_pDocument == this) return;
    if (view->m_pDocument) view->m_pDocument->RemoveView(view);
    m_viewList.AddTail(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    POSITION pos = m_viewList.Find(view);
    if (!pos) return;
    m_viewList.RemoveAt(pos);
    view->m_pDocument = nullptr;
}

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }

CView* CDocument::GetNextView(POSITION& pos) const
{
    return static_cast<CView*>(m_viewList.GetNext(pos));
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    POSITION pos = m_viewList.GetHeadPosition();
    while (pos) {
        CView* view = static_cast<CView*>(m_viewList.GetNext(pos));
        if (view != sender) view->OnUpdate(sender, hint, hintObject);
    }
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path)
{
    CFile file;
    CFileException fileError;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &fileError)) {
        ReportSaveLoadException(path, &fileError, FALSE);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);    // a half-read document is not the file's content
    BOOL read = RunArchivePass(
        [&] {
            CArchive ar(&file, CArchive::load, CArchive::kFileBufferSize);
            Serialize(ar);
            ar.Close();
            file.Close();
        },
        [&](const CException* e) {
            file.Abort();
            DeleteContents();
            ReportSaveLoadException(path, e, FALSE);
        });
    if (!read) return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path)
{
    // Write into a temporary file in the target's folder, then replace the
    // target in one step. The archive reports the target's name, so a
    // Serialize that looks at the file name sees the name the user chose.
    CString target(path);
    // A file that exists but may not be written (read-only, denied) is never
    // replaced: the save fails with the error a direct open would give. The
    // read-only attribute is looked at itself, because a privileged user may
    // open such a file for writing where others may not.
    std::wstring wideTarget = target.ToWide();
    DWORD attributes = GetFileAttributesW(wideTarget.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        CFileException denied(CFileException::accessDenied, ERROR_ACCESS_DENIED, target);
        ReportSaveLoadException(path, &denied, TRUE);
        return FALSE;
    }
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        CFile probe;
        CFileException probeError;
        if (!probe.Open(target, CFile::modeWrite | CFile::shareDenyNone, &probeError)) {
            ReportSaveLoadException(path, &probeError, TRUE);
            return FALSE;
        }
        probe.Close();
    }
    CString folder = FolderOf(target);
    std::wstring wideFolder = (folder.IsEmpty() ? CString(".") : folder).ToWide();
    wchar_t tempName[MAX_PATH + 16];
    if (!GetTempFileNameW(wideFolder.c_str(), L"vlt", 0, tempName)) {
        CFileException e(CFileException::OsErrorToException(GetLastError()), GetLastError(), target);
        ReportSaveLoadException(path, &e, TRUE);
        return FALSE;
    }
    CString tempPath = CString::FromWide(tempName);

    CFile file;
    CFileException fileError;
    if (!file.Open(tempPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &fileError)) {
        DeleteFileW(tempName);
        fileError.m_strFileName = target;
        ReportSaveLoadException(path, &fileError, TRUE);
        return FALSE;
    }
    file.SetFilePath(target);
    BOOL written = RunArchivePass(
        [&] {
            CArchive ar(&file, CArchive::store, CArchive::kFileBufferSize);
            Serialize(ar);
            ar.Close();
            file.Close();
        },
        [&](const CException* e) {
            file.Abort();
            DeleteFileW(tempName);
            ReportSaveLoadException(path, e, TRUE);
        });
    if (!written) return FALSE;
    if (!MoveFileExW(tempName, wideTarget.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DWORD error = GetLastError();
        DeleteFileW(tempName);
        CFileException e(CFileException::OsErrorToException(error), error, target);
        ReportSaveLoadException(path, &e, TRUE);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::SetDocType(const char* filterName, const char* filterExt)
{
    m_strFilterName = filterName;
    m_strFilterExt = filterExt;
}

BOOL CDocument::DoSave(const char* path, BOOL replace)
{
    CString target = path ? CString(path) : CString();
    if (target.IsEmpty()) {
        // Save as: ask for a name, offering the document's type.
        CString filter;
        if (!m_strFilterName.IsEmpty()) filter = m_strFilterName + "|*" + m_strFilterExt + "||";
        CString ext = m_strFilterExt.GetLength() > 1 ? m_strFilterExt.Mid(1) : CString();
        CString name = m_strPathName.IsEmpty() ? m_strTitle : CFile::NameOfPath(m_strPathName);
        CFileDialog dialog(FALSE, ext.IsEmpty() ? nullptr : (const char*)ext, name.IsEmpty() ? nullptr : (const char*)name,
                           OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.IsEmpty() ? nullptr : (const char*)filter);
        if (dialog.DoModal() != IDOK) return FALSE;
        target = dialog.GetPathName();
    }
    if (!OnSaveDocument(target)) return FALSE;
    if (replace) SetPathName(target);
    return TRUE;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : (const char*)m_strPathName); }

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }

void CDocument::ReportSaveLoadException(const char* path, const CException* e, BOOL saving)
{
    CString message;
    const CArchiveException* archiveError = dynamic_cast<const CArchiveException*>(e);
    if (archiveError && !saving &&
        (archiveError->m_cause == CArchiveException::endOfFile ||
         archiveError->m_cause == CArchiveException::badIndex ||
         archiveError->m_cause == CArchiveException::badClass ||
         archiveError->m_cause == CArchiveException::badSchema)) {
        message.Format("无法打开文档 %s:文件格式不正确。", path ? path : "");
    } else {
        char text[512] = {0};
        if (e && e->GetErrorMessage(text, sizeof text - 1) && text[0]) {
            message = text;
        } else if (saving) {
            message.Format("无法保存文档 %s。", path ? path : "");
        } else {
            message.Format("无法打开文档 %s。", path ? path : "");
        }
    }
    AfxMessageBox(message, MB_ICONEXCLAMATION | MB_OK);
}

BOOL CDocument::SaveModified()
{
    if (!IsModified()) return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : CFile::NameOfPath(m_strPathName);
    CString prompt;
    prompt.Format("是否保存对 %s 的更改?", (const char*)name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) { return SaveModified(); }

void CDocument::OnCloseDocument()
{
    // The frames go first; the views leave the list as their windows go.
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty()) {
        CView* view = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* frame = view->GetSafeHwnd() ? view->GetParentFrame() : nullptr;
        if (frame) {
            frame->DestroyWindow();
        } else {
            RemoveView(view);
        }
        // A view whose frame stayed (it was not the frame's child) leaves anyway.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view) RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete) delete this;
}
