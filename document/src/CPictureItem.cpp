#include "CPictureItem.h"
#include "CArchive.h"
#include "CDC.h"
#include "CFile.h"
#include "CResourceManager.h"
#include "CVellaryDoc.h"


CPictureItem::CPictureItem()
    : m_picture(new CPictureImage), m_loaded(FALSE), m_cached(FALSE), m_cachedSize(0),
      m_cachedTime(), m_cachedStamp(0)
{
    // Set before SetDefaultName, which builds the name from the kind.
    m_kind = ITEM_KIND_PICTURE;
    m_dataSource = DATA_SOURCE_STATIC;
    ++g_pictureItemCount;
    SetDefaultName();
}

CPictureItem::~CPictureItem()
{
    delete m_picture;
    for (CEarlierPicture& earlier : m_earlier)
        delete earlier.picture;
}

int CPictureItem::GetInstanceCount() const { return g_pictureItemCount; }

// Only the path is stored, not the picture, which is loaded when the item is drawn.
void CPictureItem::Serialize(CArchive& ar)
{
    CDrawItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_path;
        ar << m_dataSource;
    } else {
        ar >> m_path;
        ar >> m_dataSource;
    }
}

// The decoded picture is not shared, so a new copy loads its own at its first draw.
void CPictureItem::CopyFrom(const CPictureItem* source)
{
    CDrawItem::CopyFrom(source);
    m_path = source->m_path;
}

// Embedded pictures match by name and stamp. Files carry stamp 0 and must also match in size and
// time.
BOOL CPictureItem::TakeEarlier(const CString& name, ULONGLONG size, const FILETIME& time, unsigned stamp)
{
    for (size_t i = 0; i < m_earlier.size(); ++i) {
        CEarlierPicture& earlier = m_earlier[i];
        if (earlier.name != name || earlier.stamp != stamp)
            continue;
        if (stamp == 0 && (earlier.size != size || CompareFileTime(&earlier.time, &time) != 0))
            continue;
        // Copied and erased first: KeepCurrent inserts into the same list and may drop its last
        // entry, which could otherwise be this one.
        CEarlierPicture taken = earlier;
        m_earlier.erase(m_earlier.begin() + static_cast<long>(i));
        KeepCurrent();
        // If KeepCurrent stored the old picture, this deletes only the empty replacement it made.
        delete m_picture;
        m_picture = taken.picture;
        m_cached = TRUE;
        m_cachedName = taken.name;
        m_cachedSize = taken.size;
        m_cachedTime = taken.time;
        m_cachedStamp = taken.stamp;
        return TRUE;
    }
    return FALSE;
}

// Moves the current picture to the front of the list, which owns it from then on, and drops the
// oldest beyond the limit. A picture that is not cached stays in place to be overwritten by the
// next load.
void CPictureItem::KeepCurrent()
{
    if (!m_cached || !m_picture->HasPicture())
        return;
    CEarlierPicture kept = {m_picture, m_cachedName, m_cachedSize, m_cachedTime, m_cachedStamp};
    m_earlier.insert(m_earlier.begin(), kept);
    if (static_cast<int>(m_earlier.size()) > kEarlierPictures) {
        delete m_earlier.back().picture;
        m_earlier.pop_back();
    }
    m_picture = new CPictureImage;
    m_cached = FALSE;
}

// For names A, B, A in turn, B's load moves A to the list, and the third call takes A back and
// keeps B, provided the list has room.
BOOL CPictureItem::LoadPicture(const CString& name)
{
    if (CResourceManager::IsEmbeddedName(name)) {
        CVellaryDoc* doc = CVellaryDoc::GetActive();
        const CResourceEntry* entry = doc ? doc->m_resources.FindEntry(name) : nullptr;
        if (m_cached && entry && entry->m_stamp == m_cachedStamp && m_cachedName == name)
            return TRUE;
        if (entry && TakeEarlier(name, 0, FILETIME(), entry->m_stamp))
            return TRUE;
        KeepCurrent();
        // Still needed when KeepCurrent returned early and left the flag set.
        m_cached = FALSE;
        // An absent name loads no bytes, which leaves no picture.
        BOOL ok = entry ? m_picture->LoadFromMemory(entry->m_data, entry->m_length)
                        : m_picture->LoadFromMemory(nullptr, 0);
        if (ok) {
            m_cached = TRUE;
            m_cachedName = name;
            // entry cannot be null here, since loading null bytes fails.
            m_cachedStamp = entry->m_stamp;
            m_cachedSize = 0;
            m_cachedTime = FILETIME();
        }
        return ok;
    }

    CFileStatus status;
    BOOL known = CFile::GetStatus(name, status);
    if (m_cached && known && m_cachedStamp == 0 && m_cachedName == name && status.m_size == m_cachedSize &&
        CompareFileTime(&status.m_mtime, &m_cachedTime) == 0)
        return TRUE;
    if (known && TakeEarlier(name, status.m_size, status.m_mtime, 0))
        return TRUE;
    KeepCurrent();
    m_cached = FALSE;
    BOOL ok = m_picture->Load(name);
    // Without a known status a later change could not be noticed, so the picture is used but not
    // cached.
    if (ok && known) {
        // The status was taken before reading: a file changed in between
        // differs at the next draw and is read again.
        m_cached = TRUE;
        m_cachedName = name;
        m_cachedStamp = 0;
        m_cachedSize = status.m_size;
        m_cachedTime = status.m_mtime;
    }
    return ok;
}

void CPictureItem::DrawLoadFailure(CDC* dc) const
{
    // On one line at the top of the frame, centred, in the context's own font
    // and colour; a frame too narrow for the line gets it wrapped at its
    // words (in device units, where lines run downward), so it can be read.
    const CString text("Load Picture file failed!");
    CRect rect = m_drawRect;
    CRect device = rect;
    dc->LPtoDP(&device);
    device.NormalizeRect();
    int saved = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
    CRect line = device;
    dc->DrawText(text, &line, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (line.Width() > device.Width())
        dc->DrawText(text, &device, DT_CENTER | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    dc->RestoreDC(saved);
    if (line.Width() <= device.Width())
        dc->DrawText(text, &rect, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

void CPictureItem::Draw(CDC* dc, CRect origin, double zoom, const char* data)
{
    // Must come first: it sets m_drawRect, which the failure text and Render use.
    CDrawItem::Draw(dc, origin, zoom, nullptr);
    if (data) {
        // A table-bound item printing its record's picture.
        CString name(data);
        if (CResourceManager::IsEmbeddedName(name)) {
            // Whether the store had it shows only in the picture: a missing
            // entry leaves the frame empty.
            LoadPicture(name);
        } else {
            m_loaded = LoadPicture(name);
            if (!m_loaded) {
                DrawLoadFailure(dc);
                return;
            }
        }
    } else if (!m_loaded) {
        if (m_path.IsEmpty())
            return;
        m_loaded = LoadPicture(m_path);
        if (!m_loaded) {
            DrawLoadFailure(dc);
            return;
        }
    }
    // Draws nothing when no picture is held, as after a missing embedded entry.
    m_picture->Render(dc, m_drawRect);
}
