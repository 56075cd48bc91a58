// CcDlgGeneral: the general settings page of the configuration dialog; it
// holds only its frame so far.
#pragma once

#include "CDlgSettingChildBase.h"

class CcDlgGeneral : public CDlgSettingChildBase {
    DECLARE_DYNCREATE(CcDlgGeneral)
public:
    CcDlgGeneral();
};
