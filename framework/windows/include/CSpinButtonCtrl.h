// CSpinButtonCtrl: an up-down control, usually with a buddy edit control.
#pragma once

#include "CWnd.h"

class FX_API CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& nLower, int& nUpper) const;
    int SetPos(int nPos);                   // returns the previous position
    int GetPos() const;
    CWnd* SetBuddy(CWnd* pWndBuddy);        // returns the previous buddy
    CWnd* GetBuddy() const;
    int SetBase(int nBase);                 // 10 or 16
    BOOL SetAccel(int nAccel, UDACCEL* pAccel);
};
