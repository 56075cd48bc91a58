// Message boxes raised during a test, recorded instead of shown; each is
// answered with OK. A fixture holds one: from its construction (with nothing
// recorded) to its destruction, which puts back the hook it replaced.
#pragma once

#include "AfxMessageBox.h"
#include "CString.h"

#include <vector>

class MessageBoxRecorder {
public:
    MessageBoxRecorder() : texts(Texts())
    {
        texts.clear();
        m_previous = AfxSetMessageBoxHook(&Record);
    }
    ~MessageBoxRecorder() { AfxSetMessageBoxHook(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // The texts of the boxes, in the order they were raised.
    std::vector<CString>& texts;

private:
    static std::vector<CString>& Texts()
    {
        static std::vector<CString> recorded;
        return recorded;
    }
    static int Record(const CString& text, UINT)
    {
        Texts().push_back(text);
        return IDOK;
    }

    AFX_MESSAGEBOX_HOOK m_previous = nullptr;
};
