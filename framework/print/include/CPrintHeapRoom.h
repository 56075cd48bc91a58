// CPrintHeapRoom: free room kept in the process heap while a print run is open.
//
// A printer driver that runs in the process may read large font tables into
// short-lived blocks of the process heap for every glyph it prints. Wine's
// PostScript driver reads the font's whole 'post' table (the glyph names)
// for each glyph: 450 KB for the default Chinese face. When the heap has no
// free block that large, every such read maps a new region, fills it page
// by page and unmaps it again, and that is most of a print run's time.
//
// The room is a free block of just under 1 MB (blocks of 1 MB and more are
// mapped on their own whatever the heap holds) with a small used block right
// after it. A free block with a used neighbour after it stays committed and
// is the first the heap hands out, so the driver's reads land in memory that
// is already there. Where a heap places blocks otherwise, the room is only
// 1 MB of free heap for the length of the run.
#pragma once

#include "FrameworkApi.h"

#include <cstddef>

class FX_API CPrintHeapRoom {
public:
    // The free block's size.
    static size_t RoomBytes();

    CPrintHeapRoom() {}
    ~CPrintHeapRoom() { Release(); }
    CPrintHeapRoom(const CPrintHeapRoom&) = delete;
    CPrintHeapRoom& operator=(const CPrintHeapRoom&) = delete;

    // Makes the room; false when the heap did not place the small block
    // right after it (then nothing is kept).
    bool Keep();
    // Frees the small block; the heap takes the room back. Also on destruction.
    void Release();
    // The free block's start while it is kept, else NULL.
    const void* Room() const { return m_room; }

private:
    void* m_room = nullptr;
    void* m_guard = nullptr;
};
