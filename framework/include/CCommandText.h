// CCommandText: the string-table texts of a command: its status-bar prompt
// and its tool tip, kept in one string as "prompt\ntip".
#pragma once

#include "CString.h"

class FX_API CCommandText {
public:
    // The string id from the current resource module (code page 936); FALSE
    // and an empty text when there is none.
    static BOOL Load(UINT id, CString& text);
    // The part before the line feed (the whole string when it has none).
    static CString Prompt(UINT id);
    // The part after the line feed; empty when the string has none.
    static CString ToolTip(UINT id);
    // The message pane's idle text: string AFX_IDS_IDLEMESSAGE, or "就绪".
    static CString IdleText();
};
