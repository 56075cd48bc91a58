// CSysConfigDlg: the modal configuration dialog. A tree on the left lists the
// pages by name; the selected page fills the area on the right under a
// painted header band; OK, Apply and Cancel reach every page.
#pragma once

#include "CButton.h"
#include "CDialog.h"
#include "CMapStringToPtr.h"
#include "CMapStringToString.h"
#include "CPtrList.h"
#include "CStatic.h"
#include "CTreeCtrl.h"

class CConfigPageInfo;
class CDlgSettingChildBase;

class CSysConfigDlg : public CDialog {
public:
    explicit CSysConfigDlg(CWnd* parent = nullptr);
    ~CSysConfigDlg() override;

    // Adds a page descriptor (the dialog owns it from now on).
    void AddPage(CConfigPageInfo* info);

    BOOL OnInitDialog() override;

    // The page entered under a name; NULL when there is none.
    CDlgSettingChildBase* GetPage(const CString& name) const;
    const CString& GetTitle() const { return m_title; }
    const CString& GetDescription() const { return m_description; }

    CButton m_ok;
    CButton m_apply;
    CButton m_cancel;
    CStatic m_pageArea;
    CStatic m_bottomLine;
    CStatic m_header;
    CTreeCtrl m_tree;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnApply();
    afx_msg void OnSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void LayoutPages();
    void LayoutDialog();
    void DeleteDescriptors();
    // Calls one of the pages' operations on every page, in map order.
    void ForEachPage(void (CDlgSettingChildBase::*operation)());

    CString m_title;
    CString m_description;
    CPtrList m_pageInfos;            // CConfigPageInfo*, owned
    CMapStringToPtr m_pages;         // name -> CDlgSettingChildBase*
    CMapStringToString m_descriptions;
    CSize m_maxPageSize;
    CRect m_pageRect;
};
