// Overwriting texts that held a secret.
#include "SecretText.h"

#include <windows.h>

// Overwrites texts with zeros before emptying them, and reserves room beforehand so that growing
// leaves no old copies in memory.
void WipeText(CString& text)
{
    int length = text.GetLength();
    if (length > 0) {
        char* bytes = text.GetBuffer(length);
        ::SecureZeroMemory(bytes, static_cast<SIZE_T>(length));
        text.ReleaseBuffer(0);
    }
}

void ReserveText(CString& text, int capacity)
{
    int length = text.GetLength();
    // Never asks for less than the current length, so the content survives.
    text.GetBuffer(capacity > length ? capacity : length);
    text.ReleaseBuffer(length);
}

void WipeText(std::wstring& text)
{
    if (!text.empty()) ::SecureZeroMemory(&text[0], text.size() * sizeof(wchar_t));
    text.clear();
}

void WipeText(std::vector<wchar_t>& text)
{
    if (!text.empty()) ::SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
    text.clear();
}
