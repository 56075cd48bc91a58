// CCommandText: prompts and tool tips from the string table.
#include "CCommandText.h"
#include "CControlBar.h"
#include "CResourceScope.h"

BOOL CCommandText::Load(UINT id, CString& text)
{
    text.Empty();
    if (id == 0)
        return FALSE;
    // A string-table entry is read in place: LoadStringW with no buffer
    // length hands out a pointer into the resource.
    const wchar_t* resource = nullptr;
    int length = ::LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || resource == nullptr)
        return FALSE;
    text = CString::FromWide(resource, length);
    return TRUE;
}

CString CCommandText::Prompt(UINT id)
{
    CString text;
    Load(id, text);
    int lineFeed = text.Find('\n');
    return lineFeed < 0 ? text : text.Left(lineFeed);
}

CString CCommandText::ToolTip(UINT id)
{
    CString text;
    Load(id, text);
    int lineFeed = text.Find('\n');
    return lineFeed < 0 ? CString() : text.Mid(lineFeed + 1);
}

CString CCommandText::IdleText()
{
    CString text;
    if (!Load(AFX_IDS_IDLEMESSAGE, text) || text.IsEmpty())
        text = "就绪";
    return text;
}
