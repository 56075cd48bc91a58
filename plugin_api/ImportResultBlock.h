// ImportResultBlock: writing and reading the data-source plug-ins' result
// block (layout in DataSourcePlugin.h): zero-terminated texts, record by
// record, in a heap block whose size is a multiple of IMPORT_BLOCK_STEP and
// whose bytes after the last text are all zero (at least one).
//
// The writer lives in the plug-ins (each import dialog's OK handler packs its
// grid with it), the reader in the program's data view. The block is made
// and freed with the C++ runtime that every module shares, so the plug-in
// that made it frees it in its free entry point with ImportBlockFree.
#pragma once

#include "DataSourcePlugin.h"

#include <cstddef>
#include <cstring>
#include <malloc.h>
#include <new>

static_assert(IMPORT_BLOCK_STEP == 4096, "the block grows in 4096-byte steps");
static_assert(sizeof(char) == 1, "texts are bytes");

// Releases a block made by CImportBlockWriter; NULL does nothing.
inline void ImportBlockFree(void* block)
{
    delete[] static_cast<char*>(block);
}

// Packs texts into a new block. The caller's block pointer always points at
// the current block: the writer stores it there at once and again after each
// growth, and releases a replaced block at once.
//
// The finished block is the smallest multiple of IMPORT_BLOCK_STEP that holds
// the texts and one more zero byte, as if it had grown one step at a time.
// Meanwhile it grows by at least half its size, so that packing a large grid
// copies every byte a few times only, not once per step.
class CImportBlockWriter {
public:
    explicit CImportBlockWriter(char** target) : m_target(target), m_block(Zeroed(IMPORT_BLOCK_STEP)),
        m_used(0), m_capacity(IMPORT_BLOCK_STEP)
    {
        *m_target = m_block;
    }

    // Appends one text (length bytes) and its zero byte; a zero byte always
    // follows.
    void Append(const char* text, size_t length)
    {
        if (m_used + length + 2 > m_capacity) {
            size_t wanted = m_capacity + m_capacity / 2;
            if (wanted < m_used + length + 2)
                wanted = m_used + length + 2;
            Resize(Steps(wanted));
        }
        std::memcpy(m_block + m_used, text, length);
        m_used += length + 1;   // the zero byte is there already
    }

    // Trims the block to its final size (the caller's pointer follows).
    void Finish()
    {
        size_t final = Steps(m_used + 1);
        if (final < m_capacity)
            Resize(final);
    }

    size_t Used() const { return m_used; }
    size_t Capacity() const { return m_capacity; }

private:
    static char* Zeroed(size_t size) { return new char[size](); }
    // size rounded up to whole steps.
    static size_t Steps(size_t size) { return (size + IMPORT_BLOCK_STEP - 1) / IMPORT_BLOCK_STEP * IMPORT_BLOCK_STEP; }

    void Resize(size_t capacity)
    {
        char* block = Zeroed(capacity);
        std::memcpy(block, m_block, m_used);
        ImportBlockFree(m_block);
        m_block = block;
        m_capacity = capacity;
        *m_target = m_block;
    }

    char** m_target;
    char* m_block;
    size_t m_used;
    size_t m_capacity;
};

// Packs an import dialog's record grid (row 0 the titles, column 0 the
// record numbers; a grid window that was never made counts as empty) and
// stores the record count, the data rows. Grid is the kits' CGridCtrl.
template <typename Grid>
void PackGridIntoBlock(const Grid& grid, char** ppBlock, int* pnRecords)
{
    CImportBlockWriter writer(ppBlock);
    int rows = grid.m_hWnd != NULL ? grid.GetRowCount() : 1;
    int cols = grid.m_hWnd != NULL ? grid.GetColumnCount() : 1;
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c) {
            auto text = grid.GetItemText(r, c);
            writer.Append(text.GetString(), static_cast<size_t>(text.GetLength()));
        }
    writer.Finish();
    *pnRecords = rows > 0 ? rows - 1 : 0;
}

// The size of a block that a plug-in made with the shared runtime's new (the
// heap block's real size, which may be larger than asked for).
inline size_t ImportBlockSize(const void* block)
{
    return block != nullptr ? _msize(const_cast<void*>(block)) : 0;
}

// Reads the texts of a block one after the other, from its start, never
// beyond its size bytes: a plug-in that reports more records than it packed
// runs the reader out, it never reads past the block.
class CImportBlockReader {
public:
    CImportBlockReader(const char* block, size_t size) : m_next(block), m_end(block + (block != nullptr ? size : 0)) {}

    // The next text (up to its zero byte) and its length; reading goes on
    // behind that zero byte. nullptr (length 0) when no whole text is left.
    const char* Next(size_t* length)
    {
        const void* zero = m_next < m_end ? std::memchr(m_next, 0, static_cast<size_t>(m_end - m_next)) : nullptr;
        if (zero == nullptr) {
            if (length != nullptr)
                *length = 0;
            m_next = m_end;
            return nullptr;
        }
        const char* text = m_next;
        size_t n = static_cast<size_t>(static_cast<const char*>(zero) - text);
        m_next = text + n + 1;
        if (length != nullptr)
            *length = n;
        return text;
    }

private:
    const char* m_next;
    const char* m_end;
};
