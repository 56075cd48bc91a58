// What a test data-source plug-in answers and what it saw, shared with the
// tests through its extra export TestDataSourceState.
#pragma once

#include "DataSourcePlugin.h"
#include "PluginEntry.h"

struct TestDataSourceRecord {
    // Set by the test before the import:
    int answer;           // the import entry point's result; the block is made only for 1
    int records;          // the count handed back
    int textCount;        // texts in `texts`, each ending in a zero byte
    char texts[4096];
    // Seen by the plug-in:
    int importCalls;
    int freeCalls;
    void* lastFreed;      // the pointer handed to the last free call
    void* lastBlock;      // the block the last import made
    int nameCount;        // names passed to the last import
    char names[1024];     // those names, each ending in a zero byte
};

#define TEST_ENTRY_DATA_SOURCE_STATE "TestDataSourceState"
VELLARY_PLUGIN_EXPORT TestDataSourceRecord* VELLARY_PLUGIN_CALL TestDataSourceState();
typedef decltype(&TestDataSourceState) PFN_TestDataSourceState;
