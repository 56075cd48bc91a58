// CObList: a CPtrList whose values are CObject pointers.
#include "CObList.h"

IMPLEMENT_DYNAMIC(CObList, CObject)

namespace {
// The values are stored as void*; a CObject* has the same representation.
inline CObject*& AsObject(void*& slot) { return reinterpret_cast<CObject*&>(slot); }
}

CObList::CObList(int blockSize) : m_list(blockSize) {}
CObList::~CObList() {}

int CObList::GetCount() const { return m_list.GetCount(); }
int CObList::GetSize() const { return m_list.GetSize(); }
bool CObList::IsEmpty() const { return m_list.IsEmpty(); }

CObject*& CObList::GetHead() { return AsObject(m_list.GetHead()); }
CObject* CObList::GetHead() const { return static_cast<CObject*>(m_list.GetHead()); }
CObject*& CObList::GetTail() { return AsObject(m_list.GetTail()); }
CObject* CObList::GetTail() const { return static_cast<CObject*>(m_list.GetTail()); }
CObject* CObList::RemoveHead() { return static_cast<CObject*>(m_list.RemoveHead()); }
CObject* CObList::RemoveTail() { return static_cast<CObject*>(m_list.RemoveTail()); }

POSITION CObList::AddHead(CObject* value) { return m_list.AddHead(value); }
POSITION CObList::AddTail(CObject* value) { return m_list.AddTail(value); }
void CObList::AddHead(CObList* other) { if (other) m_list.AddHead(&other->m_list); }
void CObList::AddTail(CObList* other) { if (other) m_list.AddTail(&other->m_list); }
void CObList::RemoveAll() { m_list.RemoveAll(); }

POSITION CObList::GetHeadPosition() const { return m_list.GetHeadPosition(); }
POSITION CObList::GetTailPosition() const { return m_list.GetTailPosition(); }
CObject*& CObList::GetNext(POSITION& pos) { return AsObject(m_list.GetNext(pos)); }
CObject* CObList::GetNext(POSITION& pos) const { return static_cast<CObject*>(m_list.GetNext(pos)); }
CObject*& CObList::GetPrev(POSITION& pos) { return AsObject(m_list.GetPrev(pos)); }
CObject* CObList::GetPrev(POSITION& pos) const { return static_cast<CObject*>(m_list.GetPrev(pos)); }

CObject*& CObList::GetAt(POSITION pos) { return AsObject(m_list.GetAt(pos)); }
CObject* CObList::GetAt(POSITION pos) const { return static_cast<CObject*>(m_list.GetAt(pos)); }
void CObList::SetAt(POSITION pos, CObject* value) { m_list.SetAt(pos, value); }
void CObList::RemoveAt(POSITION pos) { m_list.RemoveAt(pos); }
POSITION CObList::InsertBefore(POSITION pos, CObject* value) { return m_list.InsertBefore(pos, value); }
POSITION CObList::InsertAfter(POSITION pos, CObject* value) { return m_list.InsertAfter(pos, value); }

POSITION CObList::Find(CObject* value, POSITION startAfter) const { return m_list.Find(value, startAfter); }
POSITION CObList::FindIndex(int index) const { return m_list.FindIndex(index); }
