// The database plug-in's entry points: name, description, import and free.
#include "CDatabaseImportDlg.h"
#include "CDatabaseSourceApp.h"
#include "DataSourcePlugin.h"
#include "TaviskIds.h"

#include "CResourceScope.h"
#include "ImportResultBlock.h"

#include <cstring>

namespace {

// String id of the plug-in's own string table into buffer when it fits.
int CopyString(UINT id, char* buffer, int size)
{
    CResourceScope scope(TaviskModule());
    const wchar_t* text = nullptr;
    int length = ::LoadStringW(TaviskModule(), id, reinterpret_cast<wchar_t*>(&text), 0);
    CString value = length > 0 ? CString::FromWide(text, length) : CString();
    if (!buffer || value.GetLength() + 1 > size) return 0;
    std::memcpy(buffer, value.GetString(), static_cast<size_t>(value.GetLength()) + 1);
    return 1;
}

}  // namespace

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char* buffer, int size)
{
    return CopyString(IDS_PLUGIN_NAME, buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetInfo(char* buffer, int size)
{
    return CopyString(IDS_PLUGIN_INFO, buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL DataBaseAccess(const CStringArray* itemNames, char** ppBlock,
                                                             int* pnRecords)
{
    CResourceScope scope(TaviskModule());
    try {
        CDatabaseImportDlg dialog(itemNames, ppBlock, pnRecords, nullptr);
        return dialog.DoModal() == IDOK ? 1 : 0;
    } catch (...) {
        // Nothing may leave the plug-in; a dialog that failed did not end with OK.
        return 0;
    }
}

VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL DataBaseAccessFree(void* block)
{
    ImportBlockFree(block);
}
