// Strings of the string table.
#include "CStringResource.h"
#include "CResourceScope.h"
#include "FrameworkIds.h"

namespace {
CString LoadFrom(HINSTANCE module, UINT nID)
{
    const wchar_t* text = nullptr;
    // Length 0 asks for a read-only pointer into the resource itself.
    int length = LoadStringW(module, nID, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) return CString();
    return CString::FromWide(text, length);
}
} // namespace

CString AfxLoadString(UINT nID)
{
    HINSTANCE current = AfxGetResourceHandle();
    CString text = LoadFrom(current, nID);
    HINSTANCE program = GetModuleHandleW(nullptr);
    if (text.IsEmpty() && current != program) text = LoadFrom(program, nID);
    return text;
}

CString AfxExtractSubString(const CString& text, int index, char separator)
{
    int start = 0;
    for (int i = 0; i < index; ++i) {
        int found = text.Find(separator, start);
        if (found < 0) return CString();
        start = found + 1;
    }
    int end = text.Find(separator, start);
    if (end < 0) end = text.GetLength();
    return text.Mid(start, end - start);
}

CString AfxLoadIdleMessage()
{
    CString text = AfxLoadString(AFX_IDS_IDLEMESSAGE);
    return text.IsEmpty() ? CString("就绪") : text;
}
