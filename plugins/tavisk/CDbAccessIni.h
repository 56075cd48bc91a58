// "dbAccess.ini" in the plug-in's folder: the connection pages' fields, read
// when a page is created and written (never the passwords) by Refresh.
#pragma once

#include "CString.h"

class CDbAccessIni {
public:
    // The file in the plug-in's folder.
    static CString Path();
    // The value, at most 99 bytes; empty when the file, section or key is missing.
    static CString Read(const char* section, const char* key);
    // Creates the file when needed; a failure is ignored (answers FALSE).
    static BOOL Write(const char* section, const char* key, const CString& value);
};
