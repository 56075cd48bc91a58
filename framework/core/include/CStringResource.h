// Strings of the string table, as code page 936 texts.
#pragma once

#include "CString.h"

// The string nID of the current resource module (AfxGetResourceHandle), then
// of the program's module; empty when neither has it.
FX_API CString AfxLoadString(UINT nID);
// The part of a prompt string ("prompt\ntip") before its line feed (index 0)
// or after it (index 1).
FX_API CString AfxExtractSubString(const CString& text, int index, char separator = '\n');
// The status bar's idle text: string AFX_IDS_IDLEMESSAGE, or "就绪".
FX_API CString AfxLoadIdleMessage();
