// Texts that held a password are overwritten before their memory goes back,
// so that no freed block keeps the secret.
#pragma once

#include "CString.h"

#include <string>
#include <vector>

void WipeText(CString& text);
// Gives an empty text room for capacity bytes at once, so that appending a
// secret to it leaves no outgrown copy behind.
void ReserveText(CString& text, int capacity);
void WipeText(std::wstring& text);
void WipeText(std::vector<wchar_t>& text);

// Wipes the texts it was given when the scope ends, however it ends.
class CWipeOnExit {
public:
    CWipeOnExit() = default;
    CWipeOnExit(const CWipeOnExit&) = delete;
    CWipeOnExit& operator=(const CWipeOnExit&) = delete;
    ~CWipeOnExit()
    {
        for (CString* text : m_texts) WipeText(*text);
    }
    // The text must outlive this guard.
    CString& operator()(CString& text)
    {
        m_texts.push_back(&text);
        return text;
    }

private:
    std::vector<CString*> m_texts;
};
