// CWin32Text: code page 936 texts at the W functions of Win32.
#include "CWin32Text.h"

#include <string>

CString CWin32Text::WindowText(HWND hWnd)
{
    if (hWnd == NULL)
        return CString();
    int length = ::GetWindowTextLengthW(hWnd);
    if (length <= 0)
        return CString();
    std::wstring buffer((size_t)length + 1, L'\0');
    int copied = ::GetWindowTextW(hWnd, &buffer[0], length + 1);
    return CString::FromWide(buffer.c_str(), copied > 0 ? copied : 0);
}

bool CWin32Text::ItemText(HWND hWnd, UINT lengthMessage, UINT textMessage, int index, CString& text)
{
    static_assert(LB_ERR == CB_ERR, "list boxes and combo boxes report a bad index alike");
    text.Empty();
    int length = (int)::SendMessageW(hWnd, lengthMessage, (WPARAM)index, 0);
    if (length == LB_ERR)
        return false;
    std::wstring buffer((size_t)length + 1, L'\0');
    int copied = (int)::SendMessageW(hWnd, textMessage, (WPARAM)index, (LPARAM)&buffer[0]);
    if (copied > 0)
        text = CString::FromWide(buffer.c_str(), copied);
    return true;
}

int CWin32Text::ItemTextLength(HWND hWnd, UINT lengthMessage, UINT textMessage, int index)
{
    CString text;
    if (!ItemText(hWnd, lengthMessage, textMessage, index, text))
        return LB_ERR;
    return text.GetLength();
}

LRESULT CWin32Text::SendText(HWND hWnd, UINT message, WPARAM wParam, const char* text)
{
    std::wstring wide = CString(text).ToWide();
    return ::SendMessageW(hWnd, message, wParam, (LPARAM)wide.c_str());
}

int CWin32Text::FitBytes(const char* text, int length, int limit) { return CString::FitBytes(text, length, limit); }

int CString::FitBytes(const char* text, int length, int limit)
{
    int n = 0;
    while (n < length) {
        int step = (CString::IsLeadByte((unsigned char)text[n]) && n + 1 < length) ? 2 : 1;
        if (n + step > limit)
            break;
        n += step;
    }
    return n;
}
