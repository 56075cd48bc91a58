// CGdiObject: the handle owner, and the maps that turn a handle back into a
// wrapper (see CGdiObject.h for the rules).
#include "CGdiObject.h"
#include "CHandleOwnerMap.h"
#include "CPen.h"
#include "CBrush.h"
#include "CFont.h"
#include "CBitmap.h"
#include "CRgn.h"

#include <atomic>
#include <map>
#include <utility>

// Ties GDI handles to wrapper objects in two ways. Attach makes a wrapper the owner: it is entered
// in the process-wide map, and its destructor deletes the handle. FromHandle and FromHandleOfClass
// look for that owner first and otherwise hand out a temporary wrapper from a map, by default the
// calling thread's. Such a pointer is valid only until its map is cleared or destroyed.
IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace {

// Handle -> the wrapper that owns it, for the whole process.
CHandleOwnerMap<HGDIOBJ, CGdiObject>& Permanent()
{
    return CHandleOwnerMap<HGDIOBJ, CGdiObject>::Process();
}

// Counts the temporary wrappers of all maps on all threads, hence atomic.
std::atomic<int> g_tempCount{0};

} // namespace

// Temporary wrappers, one per (handle, class). They never own their handle.
class CGdiTempMap {
public:
    CGdiTempMap() = default;
    CGdiTempMap(const CGdiTempMap&) = delete;
    CGdiTempMap& operator=(const CGdiTempMap&) = delete;
    ~CGdiTempMap() { Clear(); }

    CGdiObject* Get(HGDIOBJ h, CRuntimeClass* type)
    {
        // One handle may be requested both as CGdiObject and as CFont; with the class in the key
        // each request gets a wrapper of its own type.
        auto key = std::make_pair(h, type);
        auto it = m_items.find(key);
        if (it != m_items.end())
            return it->second;
        CGdiObject* wrapper = static_cast<CGdiObject*>(type->CreateObject());
        if (!wrapper)
            return nullptr;
        wrapper->m_hObject = h;            // not Attach: a temporary wrapper is no owner
        m_items.emplace(key, wrapper);
        ++g_tempCount;
        return wrapper;
    }

    void Clear()
    {
        for (auto& item : m_items) {
            // The destructor deletes whatever handle it finds, so the borrowed one is removed
            // before the wrapper goes.
            item.second->m_hObject = NULL;
            delete item.second;
            --g_tempCount;
        }
        m_items.clear();
    }

private:
    std::map<std::pair<HGDIOBJ, CRuntimeClass*>, CGdiObject*> m_items;
};

namespace {
// Freed when the thread ends.
thread_local CGdiTempMap t_threadTemps;
}

CGdiObject::CGdiObject() : m_hObject(NULL) {}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ h)
{
    // On FALSE nothing is taken over. Refusing NULL lets the creating methods pass a GDI result
    // straight in and return failure when GDI failed.
    if (h == NULL || m_hObject != NULL)
        return FALSE;
    m_hObject = h;
    Permanent().Register(h, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    if (h != NULL) {
        Permanent().Unregister(h, this);
        m_hObject = NULL;
    }
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == NULL)
        return FALSE;
    // Detach runs first, so the map entry is gone before GDI can reuse the handle value; otherwise
    // a lookup could return this wrapper for somebody else's object.
    return ::DeleteObject(Detach());
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    // Launder `this` so that the compiler cannot assume it is non-null.
    const CGdiObject* self = this;
    __asm__("" : "+r"(self));
    return self ? self->m_hObject : NULL;
}

int CGdiObject::GetObject(int count, void* buffer) const
{
    if (m_hObject == NULL)
        return 0;
    return ::GetObjectW(m_hObject, count, buffer);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    if (m_hObject != NULL)
        return FALSE;
    // Wrappers of the same stock object share one map key: the latest is the one lookups find, and
    // an earlier one leaves that entry alone when it detaches.
    return Attach(::GetStockObject(index));
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h)
{
    if (h == NULL)
        return nullptr;
    if (CGdiObject* owner = Permanent().LookUp(h))
        return owner;
    return t_threadTemps.Get(h, ClassForHandle(h));
}

CGdiObject* CGdiObject::FromHandleOfClass(HGDIOBJ h, CRuntimeClass* type, CGdiTempMap* temps)
{
    if (h == NULL)
        return nullptr;
    CGdiObject* owner = Permanent().LookUp(h);
    // An owner of another class is passed over in favour of a temporary wrapper of the requested
    // class, which is what makes the static_cast in the derived FromHandle methods valid.
    if (owner && (type == nullptr || owner->IsKindOf(type)))
        return owner;
    if (type == nullptr)
        type = ClassForHandle(h);
    return (temps ? temps : &t_threadTemps)->Get(h, type);
}

CGdiTempMap* CGdiObject::NewTempMap() { return new CGdiTempMap; }

void CGdiObject::DeleteTempMap(CGdiTempMap* temps) { delete temps; }

// Every temporary pointer this thread got from its own map dangles afterwards.
void CGdiObject::DeleteThreadTemps() { t_threadTemps.Clear(); }

int CGdiObject::TempCount() { return g_tempCount.load(); }

CRuntimeClass* CGdiObject::ClassForHandle(HGDIOBJ h)
{
    switch (::GetObjectType(h)) {
    case OBJ_PEN:
    case OBJ_EXTPEN: return RUNTIME_CLASS(CPen);
    case OBJ_BRUSH: return RUNTIME_CLASS(CBrush);
    case OBJ_FONT: return RUNTIME_CLASS(CFont);
    case OBJ_BITMAP: return RUNTIME_CLASS(CBitmap);
    case OBJ_REGION: return RUNTIME_CLASS(CRgn);
    // GetObjectType returns 0 for an invalid handle, which therefore also gets the plain base
    // class.
    default: return RUNTIME_CLASS(CGdiObject);
    }
}
