// CImageList: an image list of comctl32.
#include "CImageList.h"

// Owns one comctl32 image list, which Create replaces and the destructor destroys.
CImageList::CImageList() : m_hImageList(NULL) {}

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != NULL;
}

int CImageList::Add(HICON icon)
{
    // Index -1 appends the icon instead of replacing an image; as a result, -1 means failure or no
    // list.
    return m_hImageList ? ImageList_ReplaceIcon(m_hImageList, -1, icon) : -1;
}

int CImageList::GetImageCount() const
{
    return m_hImageList ? ImageList_GetImageCount(m_hImageList) : 0;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList) return FALSE;
    ImageList_Destroy(m_hImageList);
    m_hImageList = NULL;
    return TRUE;
}
