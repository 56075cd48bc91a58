// CCellSequence: the cells (record key, text) of one data-table column in
// record order, stored compactly for tables of a million records.
//
// Cells live in blocks of at most kBlockSize: each block holds its keys and,
// beside them, the offset and length of every text in one run of text bytes
// of its own, so a column costs a few heap blocks per kBlockSize cells instead
// of one per cell, and a text becomes a CString only when a caller asks.
//
// Cells are only ever appended at the end or removed, so the order never
// changes. A position is found through a Fenwick tree over the block sizes
// (O(log n)) with a cursor that makes walks in order O(1); a removal touches
// one block and O(log n) tree nodes. While the keys never fall along the
// sequence (records are appended with rising keys), the first cell of a key is
// found by binary search over each block's last key; otherwise by a scan of
// the keys, until the cells where they fall are gone.
//
// The blocks and text runs live in a heap of the sequence's own. A block that
// empties is freed; when fewer than a quarter of the blocks' places hold
// cells, the cells are packed into a new heap and the old one is given back
// whole, so the memory shrinks as records go.
//
// The sequence also keeps copies of its longest texts (by bytes), so that a
// view can fit a column to its widest text by measuring a few texts instead
// of every cell; an edit or removal of one of them has them found again at
// the next ask, by one walk over the bytes.
#pragma once

#include "CString.h"

#include <string>
#include <vector>

class CCellSequence {
public:
    CCellSequence();
    ~CCellSequence();

    int GetCount() const { return m_count; }
    // Key and text bytes of the cell at a 0-based position; false outside the
    // sequence. The bytes stay valid until the sequence changes.
    bool GetKey(int position, int* key) const;
    bool GetText(int position, const char** bytes, UINT* length) const;
    bool SetText(int position, const char* bytes, UINT length);

    void Append(int key, const char* bytes, UINT length);
    // Appending in two steps, for a reader that puts the text straight into
    // the storage: BeginAppend gives room for length bytes, EndAppend adds
    // the cell whose text was written there.
    char* BeginAppend(UINT length)
    {
        // Inline while the last block has a place and the bytes: a load
        // appends millions of cells.
        if (!m_blocks.empty()) {
            Block* tail = m_blocks.back();
            if (tail->last < kBlockSize && tail->capacity - tail->used >= length) return tail->bytes + tail->used;
        }
        return BeginAppendSlow(length);
    }
    void EndAppend(int key, UINT length)
    {
        Block* block = m_blocks.back();
        if (m_count > 0 && key < m_lastKey) ++m_falls;
        int place = block->last++;
        block->keys[place] = key;
        block->texts[place].offset = block->used;
        block->texts[place].length = length;
        if (static_cast<int>(length) > m_longestFloor) NoteLongText(block->bytes + block->used, length);
        block->used += length;
        m_lastKeys.back() = key;
        m_lastKey = key;
        ++m_tree.back();   // the last block is covered by the last node only
        ++m_count;
    }

    void RemoveAt(int position);
    void Clear();
    // Position of the first cell with the key, or -1.
    int FindKey(int key) const;

    // Calls visit(key, bytes, length) for every cell in order.
    template <class Visit> void ForEach(Visit visit) const
    {
        for (const Block* block : m_blocks) {
            if (!block) continue;
            for (int i = block->first; i < block->last; ++i)
                visit(block->keys[i], block->bytes + block->texts[i].offset, block->texts[i].length);
        }
    }

    // Up to kLongestTexts of the longest texts, longest first.
    static const int kLongestTexts = 8;
    const std::vector<std::string>& LongestTexts() const;
    // The largest key; false for an empty sequence.
    bool LargestKey(int* key) const;

    static const int kBlockSize = 256;

private:
    CCellSequence(const CCellSequence&) = delete;
    CCellSequence& operator=(const CCellSequence&) = delete;

    struct TextRef {
        UINT offset;
        UINT length;
    };
    struct Block {
        int first;                     // cells occupy places [first, last)
        int last;
        char* bytes;                   // text bytes; live texts and garbage
        UINT used;                     // bytes taken from the start of bytes
        UINT capacity;
        UINT garbage;                  // bytes of used that no live text holds
        int keys[kBlockSize];
        TextRef texts[kBlockSize];
        int Size() const { return last - first; }
    };

    // The block and the place inside it of a position; false outside.
    bool Locate(int position, Block** block, int* place, int* slot = nullptr) const;
    void SetCursor(int slot, int start) const;
    void ForgetCursors() const;
    char* BeginAppendSlow(UINT length);
    Block* TailWithRoom();
    void PushBlock();
    void FreeBlock(int slot);
    void DropTrailingEmpty();
    void ReserveBytes(Block* block, UINT length);
    void CompactBytes(Block* block, UINT extra);
    // Blocks and text runs come from a heap of the sequence's own, so that
    // clearing or packing it gives all their memory back to the system.
    void* Allocate(size_t bytes);
    void* Reallocate(void* memory, size_t bytes);
    void Release(void* memory);
    void DropFreedSlots();
    // Appends a copy of another sequence's block as a block of its own.
    void AdoptCopy(const Block* from);
    void Repack();

    void NoteLongText(const char* bytes, UINT length) const;
    // A text of length bytes goes or changes: the longest may be stale.
    void ForgetText(UINT length)
    {
        if (static_cast<int>(length) >= m_longestFloor) m_longestStale = true;
    }

    // Fenwick tree over the block sizes, 1-based; m_tree[0] is unused.
    // Removals from one block are counted aside and reach the tree only when
    // it is read or another block loses a cell, so records deleted in a run
    // cost the tree once per block.
    void ApplyToTree(int slot, int delta) const;
    void FlushPending() const;
    int CellsBefore(int slot) const;
    void AddToSlot(int slot, int delta);
    int SlotOf(int position, int* offset) const;

    HANDLE m_heap;                     // created with the first block
    std::vector<Block*> m_blocks;      // owned; a freed block leaves a null place
    int m_freedSlots;                  // null places in m_blocks
    std::vector<int> m_lastKeys;       // each block's last key; a freed block keeps its old one
    int m_topBit;                      // highest power of two not above the block count
    int m_count;
    int m_lastKey;                     // key of the last cell, when there is one
    int m_falls;                       // places where the key falls from one cell to the next

    mutable std::vector<std::string> m_longest;   // longest first
    mutable int m_longestFloor;        // a text must be longer to enter; -1 while room is left
    mutable bool m_longestStale;       // found again at the next ask

    mutable std::vector<int> m_tree;
    // Two of each, newest first: deleting the middle record again and again
    // works at both edges of a growing gap.
    mutable int m_pendingSlot[2];      // blocks whose removals are not yet in the tree, or -1
    mutable int m_pendingDelta[2];
    mutable int m_cursorSlot[2];       // the blocks found last, or -1, and their first positions
    mutable int m_cursorStart[2];
};
