// CPluginListDlg: the modal list of every library file that start-up found
// in the plug-in folder, with its display name, the four drawing kinds its
// name is filed under, and the description of the selected one. It only
// reads the host's maps and calls the plug-ins' GetInfo.
#pragma once

#include "CDialog.h"
#include "CCutTipListCtrl.h"

class CVellaryApp;

class CPluginListDlg : public CDialog {
public:
    explicit CPluginListDlg(const CVellaryApp& host, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    CCutTipListCtrl m_list;   // cut names show whole in a tool tip
    CString m_description;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnConfigure();
    afx_msg void OnTest();
    afx_msg void OnTestCommand(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The file name of the first selected row; empty without a selection.
    CString SelectedFile() const;
    // The loaded library of a listed file; NULL when it did not load.
    HMODULE LibraryOf(const CString& file) const;
    // Calls the one-pointer settings entry point `entry` of the selected
    // row's library with a null block, when it exports it.
    void CallSetting(const char* entry) const;

    const CVellaryApp& m_host;
};
