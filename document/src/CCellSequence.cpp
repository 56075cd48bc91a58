// CCellSequence: blocks of keys and text runs, a Fenwick tree for positions.
#include "CCellSequence.h"
#include "CMemoryException.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <utility>

namespace {
const UINT kMinBytes = 256;
// Garbage in a block's text run worth a copy to give it back.
const UINT kCompactAt = 4096;
// A block's text run stays well below the 4 GiB its offsets can address.
const ULONGLONG kMaxBlockBytes = 1u << 30;
} // namespace

CCellSequence::CCellSequence()
    : m_heap(nullptr), m_freedSlots(0), m_topBit(0), m_count(0), m_lastKey(0), m_falls(0), m_longestFloor(-1), m_longestStale(false), m_tree(1, 0)
{
    m_pendingSlot[0] = m_pendingSlot[1] = -1;
    m_pendingDelta[0] = m_pendingDelta[1] = 0;
    ForgetCursors();
}

void CCellSequence::ForgetCursors() const
{
    m_cursorSlot[0] = m_cursorSlot[1] = -1;
    m_cursorStart[0] = m_cursorStart[1] = 0;
}

void CCellSequence::SetCursor(int slot, int start) const
{
    if (m_cursorSlot[0] != slot) {
        m_cursorSlot[1] = m_cursorSlot[0];
        m_cursorStart[1] = m_cursorStart[0];
    }
    m_cursorSlot[0] = slot;
    m_cursorStart[0] = start;
}

CCellSequence::~CCellSequence() { Clear(); }

// ------------------------------------------------------------ Fenwick tree

void CCellSequence::ApplyToTree(int slot, int delta) const
{
    for (int i = slot + 1; i < static_cast<int>(m_tree.size()); i += i & -i) m_tree[i] += delta;
}

void CCellSequence::FlushPending() const
{
    for (int p = 0; p < 2; ++p) {
        if (m_pendingSlot[p] < 0) continue;
        ApplyToTree(m_pendingSlot[p], m_pendingDelta[p]);
        m_pendingSlot[p] = -1;
        m_pendingDelta[p] = 0;
    }
}

int CCellSequence::CellsBefore(int slot) const
{
    FlushPending();
    int sum = 0;
    for (int i = slot; i > 0; i -= i & -i) sum += m_tree[i];
    return sum;
}

void CCellSequence::AddToSlot(int slot, int delta)
{
    if (m_pendingSlot[0] == slot) {
        m_pendingDelta[0] += delta;
        return;
    }
    if (m_pendingSlot[1] == slot) {
        m_pendingDelta[1] += delta;
        return;
    }
    if (m_pendingSlot[1] >= 0) ApplyToTree(m_pendingSlot[1], m_pendingDelta[1]);
    m_pendingSlot[1] = m_pendingSlot[0];
    m_pendingDelta[1] = m_pendingDelta[0];
    m_pendingSlot[0] = slot;
    m_pendingDelta[0] = delta;
}

int CCellSequence::SlotOf(int position, int* offset) const
{
    // The most blocks whose cells all lie before the position: the block
    // after them holds it. Freed blocks count 0 and are stepped over.
    FlushPending();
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

// ------------------------------------------------------------------ memory

void* CCellSequence::Allocate(size_t bytes)
{
    if (!m_heap) {
        // Only this sequence (and so one thread) uses the heap: no lock.
        m_heap = HeapCreate(HEAP_NO_SERIALIZE, 0, 0);
        if (!m_heap) throw CMemoryException();
    }
    void* memory = HeapAlloc(m_heap, 0, bytes);
    if (!memory) throw CMemoryException();
    return memory;
}

void* CCellSequence::Reallocate(void* memory, size_t bytes)
{
    if (!memory) return Allocate(bytes);
    void* moved = HeapReAlloc(m_heap, 0, memory, bytes);
    if (!moved) throw CMemoryException();
    return moved;
}

void CCellSequence::Release(void* memory)
{
    if (memory) HeapFree(m_heap, 0, memory);
}

// ------------------------------------------------------------------ blocks

void CCellSequence::PushBlock()
{
    Block* block = static_cast<Block*>(Allocate(sizeof(Block)));
    block->first = block->last = 0;
    block->bytes = nullptr;
    block->used = block->capacity = block->garbage = 0;
    if (m_blocks.size() == m_blocks.capacity()) {
        // Room for all three first, so that no push below can fail.
        try {
            size_t more = m_blocks.size() + m_blocks.size() / 2 + 4;
            m_blocks.reserve(more);
            m_tree.reserve(more + 1);
            m_lastKeys.reserve(more);
        } catch (...) {
            Release(block);
            throw;
        }
    }

    // Node i of the tree covers the blocks i - lowbit(i) to i - 1: all exist but the new, empty one.
    int index = static_cast<int>(m_tree.size());
    int node = CellsBefore(index - 1) - CellsBefore(index - (index & -index));
    m_tree.push_back(node);
    m_lastKeys.push_back(m_count > 0 ? m_lastKey : INT_MIN);
    m_blocks.push_back(block);
    while (m_topBit == 0 || m_topBit * 2 <= static_cast<int>(m_blocks.size())) m_topBit = m_topBit ? m_topBit * 2 : 1;
}

void CCellSequence::FreeBlock(int slot)
{
    Block* block = m_blocks[slot];
    Release(block->bytes);
    Release(block);
    m_blocks[slot] = nullptr;
    ++m_freedSlots;
    for (int c = 0; c < 2; ++c)
        if (m_cursorSlot[c] == slot) m_cursorSlot[c] = -1;
}

void CCellSequence::DropTrailingEmpty()
{
    while (!m_blocks.empty() && (m_blocks.back() == nullptr || m_blocks.back()->Size() == 0)) {
        if (m_blocks.back()) FreeBlock(static_cast<int>(m_blocks.size()) - 1);
        m_blocks.pop_back();
        --m_freedSlots;
        m_tree.pop_back();   // nodes before the last never cover it
        m_lastKeys.pop_back();
    }
    while (m_topBit > static_cast<int>(m_blocks.size())) m_topBit >>= 1;
    for (int c = 0; c < 2; ++c) {
        if (m_cursorSlot[c] >= static_cast<int>(m_blocks.size())) m_cursorSlot[c] = -1;
        if (m_pendingSlot[c] >= static_cast<int>(m_blocks.size())) {
            m_pendingSlot[c] = -1;   // its nodes went with it
            m_pendingDelta[c] = 0;
        }
    }
}

void CCellSequence::CompactBytes(Block* block, UINT extra)
{
    UINT live = block->used - block->garbage;
    UINT capacity = live + extra;
    char* bytes = capacity > 0 ? static_cast<char*>(Allocate(capacity)) : nullptr;
    UINT used = 0;
    for (int i = block->first; i < block->last; ++i) {
        TextRef& text = block->texts[i];
        if (text.length) std::memcpy(bytes + used, block->bytes + text.offset, text.length);
        text.offset = used;
        used += text.length;
    }
    Release(block->bytes);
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
    block->bytes = static_cast<char*>(Reallocate(block->bytes, static_cast<size_t>(capacity)));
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
        // The next block starts with room for as many bytes as the full one
        // holds, so a load of similar texts grows no text run.
        UINT live = tail->used - tail->garbage;
        hint = std::max(kMinBytes, live + live / 16);
        if (tail->garbage > 0) CompactBytes(tail, 0);
    }
    PushBlock();
    Block* block = m_blocks.back();
    block->bytes = static_cast<char*>(Allocate(hint));
    block->capacity = hint;
    return block;
}

// ------------------------------------------------------------- positions

bool CCellSequence::Locate(int position, Block** block, int* place, int* slot) const
{
    if (position < 0 || position >= m_count) return false;
    for (int c = 0; c < 2; ++c) {
        if (m_cursorSlot[c] < 0) continue;
        Block* cursor = m_blocks[m_cursorSlot[c]];
        if (position >= m_cursorStart[c] && position < m_cursorStart[c] + cursor->Size()) {
            *block = cursor;
            *place = cursor->first + (position - m_cursorStart[c]);
            if (slot) *slot = m_cursorSlot[c];
            return true;
        }
    }
    int offset = 0;
    int found = SlotOf(position, &offset);
    SetCursor(found, position - offset);
    *block = m_blocks[found];
    *place = (*block)->first + offset;
    if (slot) *slot = found;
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
    ForgetText(text.length);
    if (static_cast<int>(length) > m_longestFloor) NoteLongText(bytes, length);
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

char* CCellSequence::BeginAppendSlow(UINT length)
{
    Block* block = TailWithRoom();
    if (block->Size() > 0 && static_cast<ULONGLONG>(block->used) + length > kMaxBlockBytes) {
        PushBlock();   // the full text run stays as it is; the cell opens a block of its own
        block = m_blocks.back();
    }
    ReserveBytes(block, length);
    return block->bytes ? block->bytes + block->used : nullptr;
}

void CCellSequence::Append(int key, const char* bytes, UINT length)
{
    char* room = BeginAppend(length);
    if (length) std::memcpy(room, bytes, length);   // once per cell; loads copy through the archive
    EndAppend(key, length);
}

// -------------------------------------------------------------- removing

void CCellSequence::RemoveAt(int position)
{
    if (position < 0 || position >= m_count) return;
    bool wasFalling = m_falls > 0;
    if (wasFalling) {
        // The falls at the cell's two sides become one between its neighbours.
        int key = 0, before = 0, after = 0;
        GetKey(position, &key);
        bool hasBefore = GetKey(position - 1, &before);
        bool hasAfter = GetKey(position + 1, &after);
        m_falls -= (hasBefore && before > key) + (hasAfter && key > after);
        m_falls += hasBefore && hasAfter && before > after;
    }
    Block* block;
    int place, slot;
    Locate(position, &block, &place, &slot);
    ForgetText(block->texts[place].length);
    block->garbage += block->texts[place].length;
    // Close the gap from the nearer end of the block.
    if (place - block->first < block->last - 1 - place) {
        int before = place - block->first;
        if (before) {
            std::memmove(block->keys + block->first + 1, block->keys + block->first, before * sizeof(int));
            std::memmove(block->texts + block->first + 1, block->texts + block->first, before * sizeof(TextRef));
        }
        ++block->first;
    } else {
        int after = block->last - 1 - place;
        if (after) {
            std::memmove(block->keys + place, block->keys + place + 1, after * sizeof(int));
            std::memmove(block->texts + place, block->texts + place + 1, after * sizeof(TextRef));
        }
        --block->last;
    }
    AddToSlot(slot, -1);
    --m_count;
    for (int c = 0; c < 2; ++c)
        if (m_cursorSlot[c] > slot) --m_cursorStart[c];   // one cell fewer before them
    if (m_count == 0) {
        Clear();
        return;
    }
    if (block->Size() == 0) {
        FreeBlock(slot);
    } else {
        m_lastKeys[slot] = block->keys[block->last - 1];
        // Giving bytes back needs memory for a moment; without it the cell is
        // removed all the same, so a record never goes from only some columns.
        if (block->garbage >= kCompactAt && block->garbage > block->used / 2) {
            try {
                CompactBytes(block, 0);
            } catch (const CMemoryException&) {
            }
        }
    }
    DropTrailingEmpty();
    if (position == m_count) GetKey(m_count - 1, &m_lastKey);
    // Rising again: the binary search needs every place's last key in order,
    // and freed places may keep one from the time the keys fell.
    if (wasFalling && m_falls == 0) DropFreedSlots();
    if (m_blocks.size() >= 4 && static_cast<size_t>(m_count) * 4 < m_blocks.size() * kBlockSize) {
        // Three quarters of the places are empty: the cells left move to a
        // new heap and the old one goes back to the system. Without memory
        // for the copy the freed places are only dropped.
        try {
            Repack();
        } catch (const CMemoryException&) {
            DropFreedSlots();
        } catch (const std::bad_alloc&) {
            DropFreedSlots();
        }
    }
}

void CCellSequence::DropFreedSlots()
{
    size_t kept = 0;
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        if (!m_blocks[i]) continue;
        m_blocks[kept] = m_blocks[i];
        m_lastKeys[kept] = m_lastKeys[i];
        ++kept;
    }
    m_blocks.resize(kept);
    m_lastKeys.resize(kept);
    // The tree again from the sizes, in one pass: each node passes its sum
    // up to its parent.
    m_pendingSlot[0] = m_pendingSlot[1] = -1;
    m_pendingDelta[0] = m_pendingDelta[1] = 0;
    m_tree.assign(kept + 1, 0);
    for (size_t i = 1; i <= kept; ++i) {
        m_tree[i] += m_blocks[i - 1]->Size();
        size_t parent = i + (i & (~i + 1));
        if (parent <= kept) m_tree[parent] += m_tree[i];
    }
    m_topBit = 0;
    while (m_topBit == 0 || m_topBit * 2 <= static_cast<int>(kept)) m_topBit = m_topBit ? m_topBit * 2 : 1;
    if (kept == 0) m_topBit = 0;
    m_freedSlots = 0;
    ForgetCursors();
}

void CCellSequence::Clear()
{
    // Every block and text run lives in the sequence's own heap: all of it
    // goes back to the system at once.
    if (m_heap) HeapDestroy(m_heap);
    m_heap = nullptr;
    std::vector<Block*>().swap(m_blocks);
    m_freedSlots = 0;
    std::vector<int>(1, 0).swap(m_tree);
    m_pendingSlot[0] = m_pendingSlot[1] = -1;
    m_pendingDelta[0] = m_pendingDelta[1] = 0;
    std::vector<int>().swap(m_lastKeys);
    m_topBit = 0;
    m_count = 0;
    m_lastKey = 0;
    m_falls = 0;
    m_longest.clear();
    m_longestFloor = -1;
    m_longestStale = false;
    ForgetCursors();
}

// ------------------------------------------------------- longest texts

void CCellSequence::NoteLongText(const char* bytes, UINT length) const
{
    auto at = m_longest.begin();
    while (at != m_longest.end() && at->size() >= length) ++at;
    m_longest.insert(at, std::string(bytes, length));
    if (static_cast<int>(m_longest.size()) > kLongestTexts) m_longest.pop_back();
    if (static_cast<int>(m_longest.size()) == kLongestTexts) m_longestFloor = static_cast<int>(m_longest.back().size());
}

const std::vector<std::string>& CCellSequence::LongestTexts() const
{
    if (m_longestStale) {
        m_longest.clear();
        m_longestFloor = -1;
        m_longestStale = false;
        ForEach([this](int, const char* bytes, UINT length) {
            if (static_cast<int>(length) > m_longestFloor) NoteLongText(bytes, length);
        });
    }
    return m_longest;
}

bool CCellSequence::LargestKey(int* key) const
{
    if (m_count == 0) return false;
    if (m_falls == 0) {
        *key = m_lastKey;   // the keys rise along the sequence
        return true;
    }
    bool first = true;
    ForEach([&](int k, const char*, UINT) {
        if (first || k > *key) *key = k;
        first = false;
    });
    return true;
}

void CCellSequence::AdoptCopy(const Block* from)
{
    int size = from->Size();
    UINT live = from->used - from->garbage;
    char* bytes = live > 0 ? static_cast<char*>(Allocate(live)) : nullptr;
    try {
        PushBlock();
    } catch (...) {
        Release(bytes);
        throw;
    }
    Block* block = m_blocks.back();
    block->bytes = bytes;
    block->capacity = live;
    UINT used = 0;
    for (int i = 0; i < size; ++i) {
        const TextRef& text = from->texts[from->first + i];
        int key = from->keys[from->first + i];
        if (text.length) std::memcpy(bytes + used, from->bytes + text.offset, text.length);
        block->keys[i] = key;
        block->texts[i].offset = used;
        block->texts[i].length = text.length;
        used += text.length;
        if (m_count + i > 0 && key < m_lastKey) ++m_falls;
        m_lastKey = key;
    }
    block->last = size;
    block->used = used;
    m_lastKeys.back() = m_lastKey;
    m_tree.back() += size;   // the last block is covered by the last node only
    m_count += size;
}

void CCellSequence::Repack()
{
    // Copied first and swapped in, so that a failed allocation loses nothing.
    CCellSequence packed;
    for (const Block* block : m_blocks) {
        if (!block) continue;
        if (block->Size() >= kBlockSize / 2) {
            packed.AdoptCopy(block);   // half full or more: copied whole
            continue;
        }
        for (int i = block->first; i < block->last; ++i)
            packed.Append(block->keys[i], block->bytes + block->texts[i].offset, block->texts[i].length);
    }
    std::swap(m_heap, packed.m_heap);   // the old heap goes with the copy's destruction, and its memory with it
    std::swap(m_blocks, packed.m_blocks);
    std::swap(m_freedSlots, packed.m_freedSlots);
    FlushPending();
    std::swap(m_tree, packed.m_tree);
    m_pendingSlot[0] = m_pendingSlot[1] = -1;   // flushed above; the copy has none
    m_pendingDelta[0] = m_pendingDelta[1] = 0;
    std::swap(m_lastKeys, packed.m_lastKeys);
    std::swap(m_topBit, packed.m_topBit);
    std::swap(m_count, packed.m_count);
    std::swap(m_lastKey, packed.m_lastKey);
    std::swap(m_falls, packed.m_falls);
    ForgetCursors();
}

// ----------------------------------------------------------------- keys

int CCellSequence::FindKey(int key) const
{
    if (m_count == 0) return -1;
    if (m_falls > 0) {
        int position = 0;
        for (const Block* block : m_blocks) {
            if (!block) continue;
            for (int i = block->first; i < block->last; ++i)
                if (block->keys[i] == key) return position + (i - block->first);
            position += block->Size();
        }
        return -1;
    }
    // Records are mostly reached near the one reached last: when the key
    // lies inside that block and no earlier block can hold it, search there.
    for (int c = 0; c < 2; ++c) {
        int cursor = m_cursorSlot[c];
        if (cursor < 0) continue;
        const Block* block = m_blocks[cursor];
        int low = block->keys[block->first];
        if (low <= key && key <= block->keys[block->last - 1] &&
            (low < key || cursor == 0 || m_lastKeys[cursor - 1] < key)) {
            const int* found = std::lower_bound(block->keys + block->first, block->keys + block->last, key);
            if (*found != key) return -1;
            return m_cursorStart[c] + static_cast<int>(found - (block->keys + block->first));
        }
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
    SetCursor(slot, start);
    return start + (place - block->first);
}
