// AfxMessageBox: converts the text from code page 936 and calls MessageBoxW.
#include "AfxMessageBox.h"
#include "AfxMainWnd.h"

namespace {
AFX_MESSAGEBOX_HOOK g_hook = NULL;

CString& AppName()
{
    static CString name("Vellary");
    return name;
}
}

int AfxMessageBox(const char* text, UINT type, UINT helpId)
{
    CString message(text);
    if (g_hook != NULL)
        return g_hook(message, type);
    // Owned by what is in front: a dialog's message box blocks that dialog.
    HWND owner = AfxGetModalOwner(NULL);
    std::wstring wideText = message.ToWide();
    std::wstring caption = AppName().ToWide();
    return MessageBoxW(owner, wideText.c_str(), caption.c_str(), type);
}

AFX_MESSAGEBOX_HOOK AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK hook)
{
    AFX_MESSAGEBOX_HOOK previous = g_hook;
    g_hook = hook;
    return previous;
}

void AfxSetAppName(const char* name) { AppName() = name; }
CString AfxGetAppName() { return AppName(); }
