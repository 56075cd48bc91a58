// CTextImportDlg: the text-file plug-in's import dialog. The user picks a
// delimited text file and a separator set, assigns one field of the file to
// every item name the program passed (a drop-down row per item in the field
// tree), reads the file into the record grid, and with OK hands the grid's
// records back as an import result block (ImportResultBlock.h).
//
// Separators are a set of characters, each of which ends a field; the file's
// encoding, its records and their fields are CTextFileRecords' rules.
#pragma once

#include "CComboBox.h"
#include "CDialog.h"
#include "CGridCtrl.h"
#include "CMapStringToString.h"
#include "COptionTree.h"
#include "CStringArray.h"

#include <vector>

class CTextPreviewDlg;

class CTextImportDlg : public CDialog {
public:
    CTextImportDlg(const CStringArray* itemNames, char** ppBlock, int* pnRecords, CWnd* parent = nullptr);
    ~CTextImportDlg() override;

    // The field with the 0-based index of a line split by the separator set;
    // "" when the line has no such field.
    static CString GetField(const CString& line, int index, const CString& separators);
    // The number of fields of a line, at least 1.
    static int CountFields(const CString& line, const CString& separators);

    int* m_pItemField;                   // 1-based field per item name
    CMapStringToString m_mapSeparator;   // display text -> separator set
    CString m_strSeparator;              // the separator set in use
    const CStringArray* m_pItemNames;
    COptionTreeRow* m_pTreeRoot;
    CGridCtrl m_grid;
    COptionTree m_tree;
    char** m_ppResult;
    int* m_pnRecordCount;
    CTextPreviewDlg* m_pPreviewDlg;
    CComboBox m_comboSeparator;
    CString m_strFilePath;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnBrowse();
    afx_msg void OnEditchangeSeparator();
    afx_msg void OnSelchangeSeparator();
    afx_msg void OnReadFile();
    afx_msg void OnPreview();
    afx_msg void OnTreeItemChanged(NMHDR* nmhdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    int ItemCount() const { return m_pItemNames != nullptr ? m_pItemNames->GetSize() : 0; }
    // Rebuilds the field tree from the first record of the file; FALSE when
    // the file could not be read (after its message) or holds no record.
    BOOL BuildFieldTree();
    // The file's whole text in code page 936; FALSE after the file-error
    // message. unmappable: characters the code page could not hold.
    BOOL ReadText(CString& text, int* unmappable, BOOL report = TRUE);
    // m_strSeparator := the separators of the combo box's chosen entry.
    void SelectSeparator();
    // Says that the file holds nothing to read.
    void ReportEmptyFile();
    void ShowFilePath();

    std::vector<CString> m_fields;   // the fields of the record read last
    HWND m_hPathEdit;   // the path box (its id is the tree's as well)
};
