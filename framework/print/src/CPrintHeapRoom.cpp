// The process heap's free room for the printer driver during a print run.
#include "CPrintHeapRoom.h"

#include <windows.h>

namespace {

const SIZE_T kRoomBytes = 960 * 1024;
// The used block that follows the room, once it is shrunk to this size.
const SIZE_T kGuardBytes = 16;
// Block headers between two neighbouring blocks take less than this.
const SIZE_T kMostHeaderBytes = 256;

} // namespace

size_t CPrintHeapRoom::RoomBytes() { return kRoomBytes; }

bool CPrintHeapRoom::Keep()
{
    Release();
    HANDLE heap = GetProcessHeap();
    char* room = static_cast<char*>(HeapAlloc(heap, 0, kRoomBytes));
    if (!room)
        return false;
    // A block as large as the room fits only in free space as large, which is
    // the rest of the region the room came from, right after it.
    char* guard = static_cast<char*>(HeapAlloc(heap, 0, kRoomBytes));
    HeapFree(heap, 0, room);
    if (!guard)
        return false;
    if (guard < room + kRoomBytes || guard > room + kRoomBytes + kMostHeaderBytes) {
        HeapFree(heap, 0, guard);
        return false;
    }
    // The guard's tail goes back to the heap; the guard itself stays in place
    // (a shrink that fails leaves it whole, which serves as well).
    HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, guard, kGuardBytes);
    m_room = room;
    m_guard = guard;
    return true;
}

void CPrintHeapRoom::Release()
{
    if (m_guard)
        HeapFree(GetProcessHeap(), 0, m_guard);
    m_guard = nullptr;
    m_room = nullptr;
}
