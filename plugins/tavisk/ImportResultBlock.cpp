// The import result block: texts with their zero bytes, growing by 4096 bytes.
#include "ImportResultBlock.h"
#include "DataSourcePlugin.h"

#include "CGridCtrl.h"

#include <cstring>

namespace {

char* NewZeroBlock(size_t size)
{
    char* block = new char[size];
    std::memset(block, 0, size);
    return block;
}

}  // namespace

void WriteImportResultBlock(const CGridCtrl& grid, char** ppBlock, int* pnRecords)
{
    // The caller gets the block before any text is written, so even a grid without data cells
    // yields a zeroed block to free.
    size_t capacity = IMPORT_BLOCK_STEP;
    size_t used = 0;
    char* block = NewZeroBlock(capacity);
    *ppBlock = block;
    int rows = grid.GetRowCount();
    int columns = grid.GetColumnCount();
    for (int r = 1; r < rows; ++r) {
        for (int c = 1; c < columns; ++c) {
            CString text = grid.GetItemText(r, c);
            size_t length = static_cast<size_t>(text.GetLength());
            // The 2 counts this text's own zero and one more behind the last text. With 4090 bytes
            // used, a text of 4 just fits in 4096; one of 5 needs 4097 and grows the block to
            // 8192.
            if (used + length + 2 > capacity) {
                // Grows in 4096-byte steps until the text and a final zero fit.
                size_t grown = capacity;
                while (used + length + 2 > grown) grown += IMPORT_BLOCK_STEP;
                // The new block is made before the old one is deleted, so if new throws, *ppBlock
                // still points to a valid block.
                char* bigger = NewZeroBlock(grown);
                std::memcpy(bigger, block, used);
                delete[] block;
                block = bigger;
                *ppBlock = block;
                capacity = grown;
            }
            // The terminator is copied too. An empty cell thus still takes one zero byte, which
            // keeps later texts in their column's place.
            std::memcpy(block + used, text.GetString(), length + 1);
            used += length + 1;
        }
    }
    *pnRecords = rows > 0 ? rows - 1 : 0;
}

void FreeImportResultBlock(void* block)
{
    delete[] static_cast<char*>(block);
}
