// CGdiObject: owner of one GDI object handle (pen, brush, font, bitmap,
// region...). The destructor deletes the handle it owns.
//
// Wrappers for handles: FromHandle(h) gives a CGdiObject for any handle.
//  - A wrapper that owns a handle (through Attach or one of the Create
//    functions) is registered in a process-wide map, and FromHandle returns
//    that very wrapper.
//  - For any other handle (stock objects, objects made by someone else)
//    FromHandle hands out a temporary wrapper that does not own the handle.
//    The calling thread keeps one temporary wrapper per handle and class, so
//    asking again for the same handle gives the same wrapper and nothing grows.
//    They stay valid until AfxDeleteTempGdiObjects() is called on that thread,
//    or the thread ends.
//  - CDC::SelectObject and CDC::GetCurrentXxx hand out wrappers the same way,
//    except that their temporary wrappers belong to that CDC and live until
//    the CDC is destroyed (so AfxDeleteTempGdiObjects() never frees a wrapper
//    that a CDC is about to be given back).
// Never keep a temporary wrapper beyond those points, and never delete one.
#pragma once

#include "FrameworkApi.h"
#include "CObject.h"

class CGdiTempMap;
class CDC;

class FX_API CGdiObject : public CObject {
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject();
    ~CGdiObject() override;

    HGDIOBJ m_hObject;

    // Takes ownership of h; fails when h is NULL or this already holds one.
    BOOL Attach(HGDIOBJ h);
    // Gives up ownership and returns the handle (NULL when there is none).
    HGDIOBJ Detach();
    // Deletes the owned handle; FALSE when there is none.
    BOOL DeleteObject();

    // Both may be called through a NULL pointer and then give NULL.
    HGDIOBJ GetSafeHandle() const;
    operator HGDIOBJ() const { return GetSafeHandle(); }

    // ::GetObject on the handle (0 when there is none).
    int GetObject(int count, void* buffer) const;
    // Attaches GetStockObject(index); deleting a stock object later is harmless.
    BOOL CreateStockObject(int index);

    // The wrapper for h (see above); NULL for a NULL handle. The temporary
    // wrapper's class follows the object's type (a pen gives a CPen...).
    static CGdiObject* FromHandle(HGDIOBJ h);

protected:
    // The wrapper for h of class `type` (or derived): the registered owner when
    // it is of that class, otherwise a temporary wrapper of `type` kept in
    // `temps` (NULL: the calling thread's map). type NULL: any owner, else a
    // temporary wrapper of the class that suits the object's type.
    static CGdiObject* FromHandleOfClass(HGDIOBJ h, CRuntimeClass* type, CGdiTempMap* temps = nullptr);

private:
    friend class CDC;
    friend void AfxDeleteTempGdiObjects();
    friend int AfxGetTempGdiObjectCount();
    // Temporary maps for CDC: one per device context.
    static CGdiTempMap* NewTempMap();
    static void DeleteTempMap(CGdiTempMap* temps);
    static void DeleteThreadTemps();
    static int TempCount();
    // The class of temporary wrapper that suits the handle's object type.
    static CRuntimeClass* ClassForHandle(HGDIOBJ h);
};

// Frees the calling thread's temporary wrappers (GDI objects from
// CGdiObject::FromHandle and its kind, and device contexts from
// CDC::FromHandle). Call it where no temporary pointer is held any more, such
// as between messages or between pages.
FX_API void AfxDeleteTempGdiObjects();

// The number of temporary wrappers (GDI objects and device contexts) alive in
// the process; for checks that they do not pile up.
FX_API int AfxGetTempGdiObjectCount();
