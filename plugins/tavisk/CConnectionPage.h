// CConnectionPage: what the four connection pages share: a child dialog on
// which Enter and Escape do nothing.
#pragma once

#include "CDialog.h"

class CConnectionPage : public CDialog {
public:
    explicit CConnectionPage(UINT nIDTemplate) : CDialog(nIDTemplate, nullptr) {}

protected:
    void OnOK() override {}
    void OnCancel() override {}
};
