// Builds dialog templates in memory (DLGTEMPLATE followed by DLGITEMTEMPLATEs)
// so that dialog tests need no resource file.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class DialogTemplate {
public:
    enum Atom : WORD { Button = 0x0080, Edit = 0x0081, Static = 0x0082, ListBox = 0x0083, ScrollBar = 0x0084, Combo = 0x0085 };

    explicit DialogTemplate(const wchar_t* title, short cx = 200, short cy = 120,
                            DWORD style = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU)
    {
        PutDword(style);
        PutDword(0);            // extended style
        m_countAt = m_words.size();
        m_words.push_back(0);   // item count, filled in by Add
        m_words.push_back(10);  // x, y, cx, cy in dialog units
        m_words.push_back(10);
        m_words.push_back((WORD)cx);
        m_words.push_back((WORD)cy);
        m_words.push_back(0);   // no menu
        m_words.push_back(0);   // the dialog class
        PutString(title);
        if (style & DS_SETFONT) {
            m_words.push_back(9);
            PutString(L"宋体");
        }
    }

    DialogTemplate& Add(Atom atom, WORD id, DWORD style, short x, short y, short cx, short cy,
                        const wchar_t* text = L"", DWORD exStyle = 0)
    {
        PutItem(id, style, exStyle, x, y, cx, cy);
        m_words.push_back(0xFFFF);
        m_words.push_back(atom);
        return EndItem(text);
    }

    // An item of any window class, by its name.
    DialogTemplate& Add(const wchar_t* className, WORD id, DWORD style, short x, short y, short cx, short cy,
                        const wchar_t* text = L"", DWORD exStyle = 0)
    {
        PutItem(id, style, exStyle, x, y, cx, cy);
        PutString(className);
        return EndItem(text);
    }

    LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

private:
    void PutItem(WORD id, DWORD style, DWORD exStyle, short x, short y, short cx, short cy)
    {
        if (m_words.size() % 2 != 0)
            m_words.push_back(0);   // items start on a DWORD boundary
        PutDword(style | WS_CHILD | WS_VISIBLE);
        PutDword(exStyle);
        m_words.push_back((WORD)x);
        m_words.push_back((WORD)y);
        m_words.push_back((WORD)cx);
        m_words.push_back((WORD)cy);
        m_words.push_back(id);
    }
    DialogTemplate& EndItem(const wchar_t* text)
    {
        PutString(text);
        m_words.push_back(0);   // no creation data
        ++m_words[m_countAt];
        return *this;
    }
    void PutDword(DWORD value)
    {
        m_words.push_back(LOWORD(value));
        m_words.push_back(HIWORD(value));
    }
    void PutString(const wchar_t* text)
    {
        for (const wchar_t* p = text; *p != L'\0'; ++p)
            m_words.push_back((WORD)*p);
        m_words.push_back(0);
    }

    std::vector<WORD> m_words;
    size_t m_countAt = 0;
};
