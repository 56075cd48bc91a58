// CFileDialog: the system's open and save-as dialogs.
//
// The filter is given in the vertical-bar form, pairs of display text and
// pattern: "文本文件 (*.txt)|*.txt|所有文件 (*.*)|*.*||". All texts are code
// page 936; m_ofn is the UTF-16 structure that goes to the system, and its
// buffers belong to this object.
//
// With OFN_ALLOWMULTISELECT the chosen files come back as a folder followed
// by file names; walk them with GetStartPosition/GetNextPathName.
#pragma once

#include "CCommonDialog.h"
#include <string>
#include <vector>

class FX_API CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = NULL, const char* lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* lpszFilter = NULL,
                         CWnd* pParentWnd = NULL);
    ~CFileDialog() override;

    OPENFILENAMEW m_ofn;
    BOOL m_bOpenFileDialog;

    // IDOK when the user chose (the test hook answers instead while set).
    INT_PTR DoModal() override;

    void SetDialogTitle(const char* title);
    void SetInitialDir(const char* folder);

    // The chosen file: full path, name with extension, extension without
    // the dot, name without extension. With several files chosen,
    // GetPathName gives their folder.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    BOOL GetReadOnlyPref() const;

    // The chosen files one by one (full paths); NULL when nothing was chosen.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    // For the test hook: what the system writes into m_ofn.lpstrFile. The
    // buffer form is the system's own (a path, or a folder and names each
    // ending in NUL, with an empty string at the end); length in characters.
    void SetResultPath(const char* path);
    void SetResultBuffer(const wchar_t* buffer, size_t length);

    // The filter as the system gets it (NUL separated, ending in two NULs).
    static std::wstring ParseFilter(const char* lpszFilter);

private:
    void EnsureFileBuffer(size_t chars);
    std::wstring FirstString() const;

    std::wstring m_filter;
    std::wstring m_defExt;
    std::wstring m_title;
    std::wstring m_initialDir;
    std::vector<wchar_t> m_fileBuffer;
    std::vector<wchar_t> m_fileTitle;
};
