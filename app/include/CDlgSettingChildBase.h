// CDlgSettingChildBase: base of the configuration dialog's pages. A page is a
// child dialog made from its run-time class; Enter and Escape inside it do
// not close it, the dialog passes OK, Apply and Cancel to it, and the page
// object deletes itself after the last message of its window.
#pragma once

#include "CDialog.h"

class CDlgSettingChildBase : public CDialog {
    DECLARE_DYNCREATE(CDlgSettingChildBase)
public:
    CDlgSettingChildBase();

    virtual void OnPageOK() {}
    virtual void OnPageApply() {}
    virtual void OnPageReserved() {}
    virtual void OnPageCancel() {}
    // The window is being destroyed: the class library's destroy handling;
    // the object goes after the window's last message.
    virtual void OnPageDestroy();

protected:
    void OnOK() override {}
    void OnCancel() override {}
    void PostNcDestroy() override;

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
