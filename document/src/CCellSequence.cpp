// CCellSequence: blocks of keys and text runs, a Fenwick tree for positions.
#include "CCellSequence.h"
#include "CMemoryException.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {
const UINT kMinBytes = 256;
// Garbage in a block's text run worth a copy to give it back.
const UINT kCompactAt = 4096;
// A block's text run stays well below the 4 GiB its offsets can address.
const ULONGLONG kMaxBlockBytes = 1u << 30;
} // namespace

CCellSequence::CCellSequence()
    : m_tree(1, 0), m_topBit(0), m_count(0), m_lastKey(0), m_keysAscending(true), m_cursorSlot(-1), m_cursorStart(0)
{
}

CCellSequence::~CCellSequence() { Clear(); }

// ------------------------------------------------------------ Fenwick tree

int CCellSequence::CellsBefore(int slot) const
{
    int sum = 0;
    for (int i = slot; i > 0; i -= i & -i) sum += m_tree[i];
    return sum;
}

void CCellSequence::AddToSlot(int slot, int delta)
{
    for (int i = slot + 1; i < static_cast<int>(m_tree.size()); i += i & -i) m_tree[i] += delta;
}

int CCellSequence::SlotOf(int position, int* offset) const
{
    // The most blocks whose cells all lie before the position: the block
    // after them holds it. Freed blocks count 0 and are stepped over.
    int slot = 0;
    int rest = position;
    int n = static_cast<int>(m_tree.size()) - 1;
    for (int step = m_topBit; step > 0; step >>= 1) {
        int next = slot + step;
        if (next <= n && m_tree[next] <= rest) {
            slot = next;
            rest -= m_tree[next];
        }
    }
    *offset = rest;
    return slot;
}

// ------------------------------------------------------------------ blocks

void CCellSequence::PushBlock()
{
    std::unique_ptr<Block> block(new Block);
    block->first = block->last = 0;
    block->bytes = nullptr;
    block->used = block->capacity = block->garbage = 0;
    m_blocks.reserve(m_blocks.size() + 1);
    m_tree.reserve(m_tree.size() + 1);
    m_lastKeys.reserve(m_lastKeys.size() + 1);

    // Node i of the tree covers the blocks i - lowbit(i) to i - 1: all exist but the new, empty one.
    int index = static_cast<int>(m_tree.size());
    int node = CellsBefore(index - 1) - CellsBefore(index - (index & -index));
    m_tree.push_back(node);
    m_lastKeys.push_back(m_count > 0 ? m_lastKey : INT_MIN);
    m_blocks.push_back(block.release());
    while (m_topBit == 0 || m_topBit * 2 <= static_cast<int>(m_blocks.size())) m_topBit = m_topBit ? m_topBit * 2 : 1;
}

void CCellSequence::FreeBlock(int slot)
{
    Block* block = m_blocks[slot];
    std::free(block->bytes);
    delete block;
    m_blocks[slot] = nullptr;
    if (m_cursorSlot == slot) m_cursorSlot = -1;
}

void CCellSequence::DropTrailingEmpty()
{
    while (!m_blocks.empty() && (m_blocks.back() == nullptr || m_blocks.back()->Size() == 0)) {
        if (m_blocks.back()) FreeBlock(static_cast<int>(m_blocks.size()) - 1);
        m_blocks.pop_back();
        m_tree.pop_back();   // nodes before the last never cover it
        m_lastKeys.pop_back();
    }
    while (m_topBit > static_cast<int>(m_blocks.size())) m_topBit >>= 1;
    if (m_cursorSlot >= static_cast<int>(m_blocks.size())) m_cursorSlot = -1;
}

void CCellSequence::CompactBytes(Block* block, UINT extra)
{
    UINT live = block->used - block->garbage;
    UINT capacity = live + extra;
    char* bytes = nullptr;
    if (capacity > 0) {
        bytes = static_cast<char*>(std::malloc(capacity));
        if (!bytes) throw CMemoryException();
    }
    UINT used = 0;
    for (int i = block->first; i < block->last; ++i) {
        TextRef& text = block->texts[i];
        if (text.length) std::memcpy(bytes + used, block->bytes + text.offset, text.length);
        text.offset = used;
        used += text.length;
    }
    std::free(block->bytes);
    block->bytes = bytes;
    block->used = used;
    block->capacity = capacity;
    block->garbage = 0;
}

void CCellSequence::ReserveBytes(Block* block, UINT length)
{
    if (block->capacity - block->used >= length) return;
    if (block->garbage > 0 && block->garbage >= (block->used - block->garbage) / 2) {
        CompactBytes(block, length);
        return;
    }
    ULONGLONG wanted = static_cast<ULONGLONG>(block->used) + length;
    ULONGLONG capacity = std::max<ULONGLONG>(std::max<ULONGLONG>(wanted, 2ull * block->capacity), kMinBytes);
    if (capacity > UINT_MAX) capacity = wanted;
    if (capacity > UINT_MAX) throw CMemoryException();
    char* bytes = static_cast<char*>(std::realloc(block->bytes, static_cast<size_t>(capacity)));
    if (!bytes) throw CMemoryException();
    block->bytes = bytes;
    block->capacity = static_cast<UINT>(capacity);
}

CCellSequence::Block* CCellSequence::TailWithRoom()
{
    Block* tail = m_blocks.empty() ? nullptr : m_blocks.back();
    if (tail && tail->last < kBlockSize) return tail;
    if (tail && tail->first >= kBlockSize / 2) {
        // Cells removed from the front left room: move the others down.
        int size = tail->Size();
        std::memmove(tail->keys, tail->keys + tail->first, size * sizeof(int));
        std::memmove(tail->texts, tail->texts + tail->first, size * sizeof(TextRef));
        tail->first = 0;
        tail->last = size;
        return tail;
    }
    UINT hint = kMinBytes;
    if (tail) {
        // The full block gives back its spare bytes; the next one starts at its size.
        hint = std::max(kMinBytes, tail->used - tail->garbage + (tail->used - tail->garbage) / 8);
        if (tail->garbage > 0) {
            CompactBytes(tail, 0);
        } else if (tail->capacity > tail->used && tail->used > 0) {
            char* bytes = static_cast<char*>(std::realloc(tail->bytes, tail->used));
            if (bytes) {
                tail->bytes = bytes;
                tail->capacity = tail->used;
            }
        }
    }
    PushBlock();
    Block* block = m_blocks.back();
    block->bytes = static_cast<char*>(std::malloc(hint));
    if (block->bytes) block->capacity = hint;
    return block;
}

// ------------------------------------------------------------- positions

bool CCellSequence::Locate(int position, Block** block, int* place) const
{
    if (position < 0 || position >= m_count) return false;
    if (m_cursorSlot >= 0) {
        Block* cursor = m_blocks[m_cursorSlot];
        if (position >= m_cursorStart && position < m_cursorStart + cursor->Size()) {
            *block = cursor;
            *place = cursor->first + (position - m_cursorStart);
            return true;
        }
    }
    int offset = 0;
    int slot = SlotOf(position, &offset);
    m_cursorSlot = slot;
    m_cursorStart = position - offset;
    *block = m_blocks[slot];
    *place = (*block)->first + offset;
    return true;
}

bool CCellSequence::GetKey(int position, int* key) const
{
    Block* block;
    int place;
    if (!Locate(position, &block, &place)) return false;
    *key = block->keys[place];
    return true;
}

bool CCellSequence::GetText(int position, const char** bytes, UINT* length) const
{
    Block* block;
    int place;
    if (!Locate(position, &block, &place)) return false;
    *length = block->texts[place].length;
    *bytes = *length ? block->bytes + block->texts[place].offset : "";
    return true;
}

bool CCellSequence::SetText(int position, const char* bytes, UINT length)
{
    Block* block;
    int place;
    if (!Locate(position, &block, &place)) return false;
    TextRef& text = block->texts[place];
    if (length <= text.length) {
        if (length) std::memmove(block->bytes + text.offset, bytes, length);
        block->garbage += text.length - length;
        text.length = length;
        return true;
    }
    ReserveBytes(block, length);   // may move the texts: text.offset is read after it
    std::memcpy(block->bytes + block->used, bytes, length);
    block->garbage += text.length;
    text.offset = block->used;
    text.length = length;
    block->used += length;
    return true;
}

// ------------------------------------------------------------ appending

char* CCellSequence::BeginAppend(UINT length)
{
    Block* block = TailWithRoom();
    if (block->Size() > 0 && static_cast<ULONGLONG>(block->used) + length > kMaxBlockBytes) {
        PushBlock();   // the full text run stays as it is; the cell opens a block of its own
        block = m_blocks.back();
    }
    ReserveBytes(block, length);
    return block->bytes ? block->bytes + block->used : nullptr;
}

void CCellSequence::EndAppend(int key, UINT length)
{
    Block* block = m_blocks.back();
    if (m_count > 0 && key < m_lastKey) m_keysAscending = false;
    int place = block->last++;
    block->keys[place] = key;
    block->texts[place].offset = block->used;
    block->texts[place].length = length;
    block->used += length;
    m_lastKeys.back() = key;
    m_lastKey = key;
    AddToSlot(static_cast<int>(m_blocks.size()) - 1, 1);   // the last node only
    ++m_count;
}

void CCellSequence::Append(int key, const char* bytes, UINT length)
{
    char* room = BeginAppend(length);
    if (length) std::memcpy(room, bytes, length);
    EndAppend(key, length);
}

// -------------------------------------------------------------- removing

void CCellSequence::RemoveAt(int position)
{
    Block* block;
    int place;
    if (!Locate(position, &block, &place)) return;
    int slot = m_cursorSlot;   // Locate left the cursor on the block
    block->garbage += block->texts[place].length;
    // Close the gap from the nearer end of the block.
    if (place - block->first < block->last - 1 - place) {
        int before = place - block->first;
        std::memmove(block->keys + block->first + 1, block->keys + block->first, before * sizeof(int));
        std::memmove(block->texts + block->first + 1, block->texts + block->first, before * sizeof(TextRef));
        ++block->first;
    } else {
        int after = block->last - 1 - place;
        std::memmove(block->keys + place, block->keys + place + 1, after * sizeof(int));
        std::memmove(block->texts + place, block->texts + place + 1, after * sizeof(TextRef));
        --block->last;
    }
    AddToSlot(slot, -1);
    --m_count;
    if (m_count == 0) {
        Clear();
        return;
    }
    if (block->Size() == 0) {
        FreeBlock(slot);
    } else {
        m_lastKeys[slot] = block->keys[block->last - 1];
        if (block->garbage >= kCompactAt && block->garbage > block->used / 2) CompactBytes(block, 0);
    }
    DropTrailingEmpty();
    if (position == m_count) GetKey(m_count - 1, &m_lastKey);
    if (m_blocks.size() >= 4 && static_cast<size_t>(m_count) * 4 < m_blocks.size() * kBlockSize) Repack();
}

void CCellSequence::Clear()
{
    for (Block* block : m_blocks) {
        if (!block) continue;
        std::free(block->bytes);
        delete block;
    }
    std::vector<Block*>().swap(m_blocks);
    std::vector<int>(1, 0).swap(m_tree);
    std::vector<int>().swap(m_lastKeys);
    m_topBit = 0;
    m_count = 0;
    m_lastKey = 0;
    m_keysAscending = true;
    m_cursorSlot = -1;
}

void CCellSequence::Repack()
{
    // Copied first and swapped in, so that a failed allocation loses nothing.
    CCellSequence packed;
    ForEach([&packed](int key, const char* bytes, UINT length) { packed.Append(key, bytes, length); });
    std::swap(m_blocks, packed.m_blocks);
    std::swap(m_tree, packed.m_tree);
    std::swap(m_lastKeys, packed.m_lastKeys);
    std::swap(m_topBit, packed.m_topBit);
    std::swap(m_count, packed.m_count);
    std::swap(m_lastKey, packed.m_lastKey);
    std::swap(m_keysAscending, packed.m_keysAscending);   // a removed falling key may have made them rise again
    m_cursorSlot = -1;
}

// ----------------------------------------------------------------- keys

int CCellSequence::FindKey(int key) const
{
    if (m_count == 0) return -1;
    if (!m_keysAscending) {
        int position = 0;
        for (const Block* block : m_blocks) {
            if (!block) continue;
            for (int i = block->first; i < block->last; ++i)
                if (block->keys[i] == key) return position + (i - block->first);
            position += block->Size();
        }
        return -1;
    }
    // The first block whose last key is not below the key holds the first
    // cell with the key, if any cell has it; for a freed block that is the
    // first cell of the next block that holds cells.
    auto found = std::lower_bound(m_lastKeys.begin(), m_lastKeys.end(), key);
    if (found == m_lastKeys.end()) return -1;
    int slot = static_cast<int>(found - m_lastKeys.begin());
    int start = CellsBefore(slot);
    const Block* block = m_blocks[slot];
    int place;
    if (!block || block->Size() == 0) {
        if (start >= m_count) return -1;
        int offset = 0;
        slot = SlotOf(start, &offset);
        block = m_blocks[slot];
        place = block->first;
    } else {
        place = static_cast<int>(std::lower_bound(block->keys + block->first, block->keys + block->last, key) -
                                 block->keys);
        if (place == block->last) return -1;
    }
    if (block->keys[place] != key) return -1;
    m_cursorSlot = slot;
    m_cursorStart = start;
    return start + (place - block->first);
}
