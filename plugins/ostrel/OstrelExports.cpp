// The text-file plug-in's entry points (DataSourcePlugin.h). Every one but
// the free function runs with the plug-in's own resources switched in.
#include "CTextImportDlg.h"
#include "CTextSourceApp.h"
#include "CResourceScope.h"
#include "ImportResultBlock.h"
#include "OstrelIds.h"
#include "PluginStrings.h"

// Gives the host the plug-in's name and info texts, runs the import dialog, and releases the block
// that the dialog handed back.
extern "C" IMAGE_DOS_HEADER __ImageBase;

CTextSourceApp theApp;

HINSTANCE OstrelModule()
{
    // The linker puts __ImageBase at the start of this module, and a module's handle is its load
    // address, so no handle has to be saved at load time.
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char* buffer, int size)
{
    CResourceScope scope(OstrelModule());
    return CopyPluginString(IDS_PLUGIN_NAME, buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetInfo(char* buffer, int size)
{
    CResourceScope scope(OstrelModule());
    return CopyPluginString(IDS_PLUGIN_INFO, buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL Ostrel(const CStringArray* itemNames, char** ppBlock, int* pnRecords)
{
    CResourceScope scope(OstrelModule());
    // Declared after the scope and so destroyed before it: the dialog's whole life runs with the
    // plug-in's resources.
    CTextImportDlg dialog(itemNames, ppBlock, pnRecords, nullptr);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL OstrelFree(void* block)
{
    ImportBlockFree(block);
}
