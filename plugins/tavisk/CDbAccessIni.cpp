// CDbAccessIni: the platform's initialisation-file services on "dbAccess.ini".
#include "CDbAccessIni.h"
#include "CDatabaseSourceApp.h"

#include "SecretText.h"

#include <windows.h>

CString CDbAccessIni::Path()
{
    return TaviskApp().m_strModuleFolder + "dbAccess.ini";
}

CString CDbAccessIni::Read(const char* section, const char* key)
{
    wchar_t buffer[101] = {};
    ::GetPrivateProfileStringW(CString(section).ToWide().c_str(), CString(key).ToWide().c_str(), L"", buffer, 100,
                               Path().ToWide().c_str());
    // The limit is 100 bytes with the terminator, a double-byte character counting two.
    CString value = CString::FromWide(buffer);
    CString kept = value.Left(CString::FitBytes(value, value.GetLength(), 99));
    // A value may be a password (pwd): the working copies are wiped.
    WipeText(value);
    ::SecureZeroMemory(buffer, sizeof buffer);
    return kept;
}

BOOL CDbAccessIni::Write(const char* section, const char* key, const CString& value)
{
    return ::WritePrivateProfileStringW(CString(section).ToWide().c_str(), CString(key).ToWide().c_str(),
                                        value.ToWide().c_str(), Path().ToWide().c_str());
}
