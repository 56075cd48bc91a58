#include "CCellSequence.h"

#include <algorithm>

namespace {
const int kStorageBlock = 1024;
}

CCellSequence::CCellSequence() : m_count(0), m_keysAscending(true), m_storageUsed(kStorageBlock) {}

CCellSequence::~CCellSequence() {}

CDataCell* CCellSequence::NewCell()
{
    if (!m_freeCells.empty()) {
        CDataCell* cell = m_freeCells.back();
        m_freeCells.pop_back();
        return cell;
    }
    if (m_storageUsed == kStorageBlock) {
        m_storage.emplace_back(new CDataCell[kStorageBlock]);
        m_storageUsed = 0;
    }
    return &m_storage.back()[m_storageUsed++];
}

int CCellSequence::BlockOf(int position) const
{
    return static_cast<int>(std::upper_bound(m_starts.begin(), m_starts.end(), position) - m_starts.begin()) - 1;
}

CDataCell* CCellSequence::At(int position) const
{
    if (position < 0 || position >= m_count) return nullptr;
    int block = BlockOf(position);
    return m_blocks[block][position - m_starts[block]];
}

CDataCell* CCellSequence::Append(int key)
{
    if (m_count > 0 && m_blocks.back().back()->m_key > key) m_keysAscending = false;
    if (m_blocks.empty() || static_cast<int>(m_blocks.back().size()) == kBlockSize) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(kBlockSize);
        m_starts.push_back(m_count);
    }
    CDataCell* cell = NewCell();
    cell->m_key = key;
    m_blocks.back().push_back(cell);
    ++m_count;
    return cell;
}

void CCellSequence::RemoveAt(int position)
{
    if (position < 0 || position >= m_count) return;
    int block = BlockOf(position);
    std::vector<CDataCell*>& cells = m_blocks[block];
    auto it = cells.begin() + (position - m_starts[block]);
    CDataCell* cell = *it;
    cells.erase(it);
    cell->m_text.Empty();
    m_freeCells.push_back(cell);
    --m_count;
    if (cells.empty()) {
        m_blocks.erase(m_blocks.begin() + block);
        m_starts.erase(m_starts.begin() + block);
    } else {
        ++block;
    }
    for (size_t i = block; i < m_starts.size(); ++i) --m_starts[i];
}

void CCellSequence::Clear()
{
    m_blocks.clear();
    m_starts.clear();
    m_count = 0;
    m_keysAscending = true;
    m_storage.clear();
    m_storageUsed = kStorageBlock;
    m_freeCells.clear();
}

int CCellSequence::FindKey(int key) const
{
    if (m_keysAscending) {
        // The first block whose last key is not below the key holds the
        // first cell with the key, if any cell has it.
        auto block = std::lower_bound(m_blocks.begin(), m_blocks.end(), key,
                                      [](const std::vector<CDataCell*>& b, int k) { return b.back()->m_key < k; });
        if (block == m_blocks.end()) return -1;
        auto cell = std::lower_bound(block->begin(), block->end(), key,
                                     [](const CDataCell* c, int k) { return c->m_key < k; });
        if (cell == block->end() || (*cell)->m_key != key) return -1;
        return m_starts[block - m_blocks.begin()] + static_cast<int>(cell - block->begin());
    }
    int position = 0;
    for (const std::vector<CDataCell*>& cells : m_blocks)
        for (const CDataCell* cell : cells) {
            if (cell->m_key == key) return position;
            ++position;
        }
    return -1;
}
