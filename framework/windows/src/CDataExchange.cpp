// CDataExchange: dialog data exchange.
#include "CDataExchange.h"
#include "AfxMessageBox.h"
#include "CNotSupportedException.h"
#include "CUserException.h"
#include "CWin32Text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(0), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = m_pDlgWnd != NULL ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : NULL;
    if (hWndCtrl == NULL)
        throw CNotSupportedException();
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_pDlgWnd != NULL && m_idLastControl != 0) {
        HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl);
        if (hWndCtrl != NULL) {
            ::SetFocus(hWndCtrl);
            if (m_bEditLastControl)
                ::SendMessageW(hWndCtrl, EM_SETSEL, 0, -1);
        }
    }
    throw CUserException();
}

namespace {

void SetControlText(HWND hWnd, const char* text)
{
    // The same text again would put an edit's caret back to its start while
    // the user types.
    if (CWin32Text::WindowText(hWnd).Compare(text) == 0)
        return;
    std::wstring wide = CString(text).ToWide();
    ::SetWindowTextW(hWnd, wide.c_str());
}

// The text without the blanks around it.
CString Trimmed(HWND hWnd)
{
    CString text = CWin32Text::WindowText(hWnd);
    text.Trim();
    return text;
}

[[noreturn]] void FailWith(CDataExchange* pDX, const char* message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

bool ParseLong(const CString& text, bool allowSign, long long& value)
{
    const char* begin = text;
    if (*begin == '\0')
        return false;
    if (!allowSign && (*begin == '-' || *begin == '+'))
        return false;
    char* end = NULL;
    errno = 0;
    value = std::strtoll(begin, &end, 10);
    return errno == 0 && end != begin && *end == '\0';
}

// An integer edit field: reads a value in minimum..maximum (with a sign only
// when minimum is negative; otherwise the exchange fails with message), or
// writes value as decimal text.
void ExchangeInteger(CDataExchange* pDX, int nIDC, long long& value, long long minimum, long long maximum,
                     const char* message)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long parsed;
        if (!ParseLong(Trimmed(hWndCtrl), minimum < 0, parsed) || parsed < minimum || parsed > maximum)
            FailWith(pDX, message);
        value = parsed;
    } else {
        char text[32];
        std::snprintf(text, sizeof(text), "%lld", value);
        SetControlText(hWndCtrl, text);
    }
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = CWin32Text::WindowText(hWndCtrl);
    else
        SetControlText(hWndCtrl, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    long long exchanged = value;
    ExchangeInteger(pDX, nIDC, exchanged, INT_MIN, INT_MAX, "请输入一个整数。");
    value = (int)exchanged;
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    long long exchanged = value;
    ExchangeInteger(pDX, nIDC, exchanged, 0, UINT_MAX, "请输入一个正整数。");
    value = (UINT)exchanged;
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text = Trimmed(hWndCtrl);
        const char* begin = text;
        char* end = NULL;
        errno = 0;
        double parsed = *begin != '\0' ? std::strtod(begin, &end) : 0.0;
        if (*begin == '\0' || end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(parsed))
            FailWith(pDX, "请输入一个数字。");
        value = parsed;
    } else {
        char text[64];
        std::snprintf(text, sizeof(text), "%.15g", value);
        SetControlText(hWndCtrl, text);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = (int)::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0);
    } else {
        int state = value < 0 ? 0 : (value > 2 ? 2 : value);
        ::SendMessageW(hWndCtrl, BM_SETCHECK, (WPARAM)state, 0);
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndFirst = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND hWnd = hWndFirst; hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWnd != hWndFirst && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_GROUP))
            break;      // the next group starts
        if (!(::SendMessageW(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessageW(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED && value == -1)
                value = index;
        } else {
            ::SendMessageW(hWnd, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWndCtrl, CB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)index, 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    bool dropList = (::GetWindowLongW(hWndCtrl, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        if (!dropList) {
            value = CWin32Text::WindowText(hWndCtrl);
            return;
        }
        value.Empty();
        int sel = (int)::SendMessageW(hWndCtrl, CB_GETCURSEL, 0, 0);
        if (sel != CB_ERR)
            CWin32Text::ItemText(hWndCtrl, CB_GETLBTEXTLEN, CB_GETLBTEXT, sel, value);
        return;
    }
    std::wstring wide = value.ToWide();
    int found = (int)::SendMessageW(hWndCtrl, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)wide.c_str());
    if (found != CB_ERR) {
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)found, 0);
        if (!dropList)
            ::SetWindowTextW(hWndCtrl, wide.c_str());
    } else if (dropList) {
        ::SendMessageW(hWndCtrl, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)wide.c_str());
    } else {
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)-1, 0);
        ::SetWindowTextW(hWndCtrl, wide.c_str());
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != NULL)
        return;
    if (pDX->m_pDlgWnd == NULL || ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC) == NULL ||
        !rControl.SubclassDlgItem((UINT)nIDC, pDX->m_pDlgWnd))
        throw CNotSupportedException();
}
