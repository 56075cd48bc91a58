// GetPluginName and GetInfo of a plug-in that keeps both texts in its string
// table: copy string id of the current resource module (the plug-in's own,
// switched in by the caller) with its zero byte when it fits into size
// bytes; else leave the buffer untouched and answer 0.
#pragma once

#include "CStringResource.h"

#include <cstring>

inline int CopyPluginString(UINT id, char* buffer, int size)
{
    CString text = AfxLoadString(id);
    if (buffer == nullptr || text.GetLength() + 1 > size)
        return 0;
    std::memcpy(buffer, text.GetString(), text.GetLength() + 1);
    return 1;
}
