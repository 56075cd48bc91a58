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
    m_kind = ITEM_KIND_PICTURE;
    m_dataSource = DATA_SOURCE_STATIC;
    ++g_pictureItemCount;
    SetDefaultName();
}

CPictureItem::~CPictureItem()
{
    delete m_picture;
}

int CPictureItem::GetInstanceCount() const { return g_pictureItemCount; }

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

void CPictureItem::CopyFrom(const CPictureItem* source)
{
    CDrawItem::CopyFrom(source);
    m_path = source->m_path;
}

BOOL CPictureItem::LoadPicture(const CString& name)
{
    if (CResourceManager::IsEmbeddedName(name)) {
        CVellaryDoc* doc = CVellaryDoc::GetActive();
        const CResourceEntry* entry = doc ? doc->m_resources.FindEntry(name) : nullptr;
        if (m_cached && entry && entry->m_stamp == m_cachedStamp && m_cachedName == name)
            return TRUE;
        m_cached = FALSE;
        // An absent name loads no bytes, which leaves no picture.
        BOOL ok = entry ? m_picture->LoadFromMemory(entry->m_data, entry->m_length)
                        : m_picture->LoadFromMemory(nullptr, 0);
        if (ok) {
            m_cached = TRUE;
            m_cachedName = name;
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
    m_cached = FALSE;
    BOOL ok = m_picture->Load(name);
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
    // and colour.
    CRect rect = m_drawRect;
    dc->DrawText(CString("Load Picture file failed!"), &rect, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

void CPictureItem::Draw(CDC* dc, CRect origin, double zoom, const char* data)
{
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
    m_picture->Render(dc, m_drawRect);
}
