// Data-source libraries that hand back a block the test scripted, without a
// dialog, and count the calls of their free function. TEST_SOURCE_MODE
// 0: the text-file entry points; 1: the text-file import entry point without
// its free function; 2: the database entry points.
#include "TestDataSourceRecord.h"
#include "CStringArray.h"
#include "ImportResultBlock.h"

#include <cstring>

namespace {

TestDataSourceRecord g_record;

int Import(const CStringArray* names, char** ppBlock, int* pnRecords)
{
    ++g_record.importCalls;
    g_record.nameCount = names != nullptr ? names->GetSize() : 0;
    size_t at = 0;
    for (int i = 0; i < g_record.nameCount; ++i) {
        const CString& name = names->GetAt(i);
        if (at + name.GetLength() + 1 > sizeof(g_record.names))
            break;
        std::memcpy(g_record.names + at, name.GetString(), name.GetLength() + 1);
        at += name.GetLength() + 1;
    }
    if (g_record.answer != 1)
        return g_record.answer;
    CImportBlockWriter writer(ppBlock);
    const char* text = g_record.texts;
    for (int i = 0; i < g_record.textCount; ++i) {
        size_t length = std::strlen(text);
        writer.Append(text, length);
        text += length + 1;
    }
    writer.Finish();
    g_record.lastBlock = *ppBlock;
    *pnRecords = g_record.records;
    return 1;
}

[[maybe_unused]] void Free(void* block)
{
    ++g_record.freeCalls;
    g_record.lastFreed = block;
    ImportBlockFree(block);
}

} // namespace

VELLARY_PLUGIN_EXPORT TestDataSourceRecord* VELLARY_PLUGIN_CALL TestDataSourceState() { return &g_record; }

#if TEST_SOURCE_MODE == 2
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL DataBaseAccess(const CStringArray* names, char** ppBlock, int* pnRecords)
{
    return Import(names, ppBlock, pnRecords);
}
VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL DataBaseAccessFree(void* block) { Free(block); }
#else
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL Ostrel(const CStringArray* names, char** ppBlock, int* pnRecords)
{
    return Import(names, ppBlock, pnRecords);
}
#if TEST_SOURCE_MODE == 0
VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL OstrelFree(void* block) { Free(block); }
#endif
#endif
