// Tests that move the real mouse (SendInput) put it back where it was when
// they end, so that later tests' windows do not find it over them.
#pragma once

#include <windows.h>

class CMouseRestore {
public:
    CMouseRestore() { ::GetCursorPos(&m_at); }
    ~CMouseRestore() { ::SetCursorPos(m_at.x, m_at.y); }
    CMouseRestore(const CMouseRestore&) = delete;
    CMouseRestore& operator=(const CMouseRestore&) = delete;

private:
    POINT m_at = {};
};
