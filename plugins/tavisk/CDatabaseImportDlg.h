// CDatabaseImportDlg: the database import dialog. Connects by the page of the
// chosen kind, lists tables and their columns in a tree, and fills one item
// column of the preview grid per association; OK hands the grid back as the
// import result block.
#pragma once

#include "CAccessPage.h"
#include "COraclePage.h"
#include "CSqlServerPage.h"
#include "CSybasePage.h"

#include "CADODataBase.h"
#include "CDialog.h"
#include "CGridCtrl.h"
#include "CImageList.h"
#include "CStringArray.h"
#include "CTabCtrl.h"
#include "CTreeCtrl.h"

class CADORecordset;

class CDatabaseImportDlg : public CDialog {
public:
    CDatabaseImportDlg(const CStringArray* itemNames, char** ppResult, int* pnRecordCount, CWnd* pParent = nullptr);
    // Wipes the pages' passwords.
    ~CDatabaseImportDlg() override;

    CADODataBase m_db;
    CGridCtrl m_grid;
    const CStringArray* m_pItemNames;
    char** m_ppResult;
    int* m_pnRecordCount;
    CTreeCtrl m_tree;
    CTabCtrl m_tab;
    CImageList m_imageList;
    CAccessPage m_pageAccess;
    CSqlServerPage m_pageSqlServer;
    COraclePage m_pageOracle;
    CSybasePage m_pageSybase;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSelchangeDbTab(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnAssociate();
    afx_msg void OnRefresh();
    afx_msg void OnRclickSchemaTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelchangedSchemaTree(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // Widens the kind tabs' strip until every tab fits (never past the dialog).
    void FitTabs();
    CDialog* Page(int kind);
    // The connection string of the kind from its page, after saving the
    // page's fields other than the password; empty for an unknown kind.
    CString TakeConnectionString(int kind);
    void ListTables(CADORecordset& rows);
    // Shows text in a message box with the plug-in's name as caption.
    void Message(const char* text);
};
