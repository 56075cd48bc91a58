// CDC: the device context wrapper (layout and rules in CDC.h).
#include "CDC.h"
#include "CHandleOwnerMap.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

// Wraps a pair of GDI contexts: drawing goes to the output context m_hDC, while measuring and
// conversions ask the context that QueryDC() gives. Both handles are the same after Attach and
// differ while a metafile is recorded, so state setters go through macros that run on both
// contexts and choose whose result is returned. Attached contexts are registered in a process-wide
// map that FromHandle searches before the thread's temporary CDCs. A DCState, allocated on first
// need, records whether the context must be deleted and holds the wrappers handed out for selected
// objects.
IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {

// What m_pTempObjects points to: allocated on first need.
struct DCState {
    // Attach alone leaves this false, so a CDC around a borrowed handle lets go of it without
    // deleting it.
    bool ownsDC = false;                  // created by CreateCompatibleDC / CreateDC
    CGdiTempMap* temps = nullptr;         // temporary wrappers handed out by this CDC
};

// HDC -> the CDC it is attached to, for the whole process.
CHandleOwnerMap<HDC, CDC>& Permanent()
{
    return CHandleOwnerMap<HDC, CDC>::Process();
}

// Atomic because the temporary CDCs are kept per thread while this count covers the whole process.
std::atomic<int> g_tempDCCount{0};

// The calling thread's temporary CDCs; freed when the thread ends.
struct TempDCs {
    std::unordered_map<HDC, CDC*> items;
    ~TempDCs() { Clear(); }
    void Clear()
    {
        // Take the list first: a destructor must not see a half-cleared map.
        std::unordered_map<HDC, CDC*> old;
        old.swap(items);
        for (auto& item : old) {
            // With NULL handles the destructor neither unregisters nor deletes the context; it
            // still frees the DCState that a SelectObject on this temporary CDC may have
            // allocated.
            item.second->m_hDC = item.second->m_hAttribDC = NULL;   // never owned
            delete item.second;
            --g_tempDCCount;
        }
    }
};
thread_local TempDCs t_tempDCs;

DCState* StateOf(const CDC* dc)
{
    // NULL until EnsureState has run, so callers test the result.
    return static_cast<DCState*>(dc->m_pTempObjects);
}

DCState& EnsureState(CDC* dc)
{
    if (!dc->m_pTempObjects)
        dc->m_pTempObjects = new DCState;
    return *StateOf(dc);
}

std::wstring Wide(const char* text)
{
    // A null pointer gives an empty string, so a caller for whom NULL and empty differ must test
    // the narrow pointer itself, as CreateDC does.
    return text ? CString(text).ToWide() : std::wstring();
}

// Sizes: scale by |to| / |from| of the extents of hdc's current mapping.
void ScaleSize(HDC hdc, LPSIZE size, bool toDevice)
{
    // The extents start at 1, so a failed query leaves a scale of 1:1 instead of uninitialised
    // numbers.
    SIZE window = {1, 1}, viewport = {1, 1};
    ::GetWindowExtEx(hdc, &window);
    ::GetViewportExtEx(hdc, &viewport);
    // Converting to device units multiplies by viewport/window. With window 1000 and viewport 32,
    // a size of 500 becomes 500 * 32 / 1000 = 16; the other direction turns 16 back into 500.
    const SIZE& from = toDevice ? window : viewport;
    const SIZE& to = toDevice ? viewport : window;
    // Absolute extents keep the sign of the size even when an axis is flipped, as in y-up
    // mappings. A zero extent leaves that dimension unchanged and avoids a division by zero.
    if (from.cx != 0)
        size->cx = ::MulDiv(size->cx, std::abs(to.cx), std::abs(from.cx));
    if (from.cy != 0)
        size->cy = ::MulDiv(size->cy, std::abs(to.cy), std::abs(from.cy));
}

// Device units <-> 0.01 mm through the context's own MM_HIMETRIC; the
// context's state is saved and restored around it.
void HimetricScale(HDC hdc, LPSIZE size, bool toDevice)
{
    if (hdc == NULL || size == nullptr)
        return;
    int saved = ::SaveDC(hdc);
    if (saved > 0) {
        ::SetMapMode(hdc, MM_HIMETRIC);
        // Must run between SetMapMode and RestoreDC, since ScaleSize reads the extents in force at
        // that moment.
        ScaleSize(hdc, size, toDevice);
        ::RestoreDC(hdc, saved);
        return;
    }
    // The state cannot be saved: MM_HIMETRIC's own scale from the device size.
    int hundredthsX = ::GetDeviceCaps(hdc, HORZSIZE) * 100, pixelsX = ::GetDeviceCaps(hdc, HORZRES);
    int hundredthsY = ::GetDeviceCaps(hdc, VERTSIZE) * 100, pixelsY = ::GetDeviceCaps(hdc, VERTRES);
    // A device that reports no physical size or resolution gives no scale, so the size is left as
    // it came.
    if (hundredthsX <= 0 || pixelsX <= 0 || hundredthsY <= 0 || pixelsY <= 0)
        return;
    // For example, 300 mm across 1200 pixels gives 30000 units to 1200 pixels, so 1000 units
    // become 40 pixels.
    size->cx = toDevice ? ::MulDiv(size->cx, pixelsX, hundredthsX) : ::MulDiv(size->cx, hundredthsX, pixelsX);
    size->cy = toDevice ? ::MulDiv(size->cy, pixelsY, hundredthsY) : ::MulDiv(size->cy, hundredthsY, pixelsY);
}

} // namespace

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE), m_pTempObjects(nullptr) {}

CDC::~CDC()
{
    // The state is fetched first and freed last, because DeleteDC and Detach both reach it again
    // to clear ownsDC.
    DCState* state = StateOf(this);
    if (state && state->ownsDC && m_hDC)
        DeleteDC();
    else
        Detach();
    if (state) {
        CGdiObject::DeleteTempMap(state->temps);
        delete state;
        m_pTempObjects = nullptr;
    }
}

// --- the handle ---

BOOL CDC::Attach(HDC hdc)
{
    // Refusing a second handle keeps the first one from staying registered to a CDC that no longer
    // holds it.
    if (hdc == NULL || m_hDC != NULL)
        return FALSE;
    m_hDC = m_hAttribDC = hdc;
    Permanent().Register(hdc, this);
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hdc = m_hDC;
    // Unregister while m_hDC still holds the handle; afterwards FromHandle no longer finds this
    // CDC under it.
    if (hdc)
        Permanent().Unregister(hdc, this);
    m_hDC = m_hAttribDC = NULL;
    // Ownership passes to the caller with the handle. Were the flag left set, a context attached
    // later would be deleted although it was only borrowed.
    if (DCState* state = StateOf(this))
        state->ownsDC = false;
    return hdc;
}

CDC* CDC::FromHandle(HDC hdc)
{
    if (hdc == NULL)
        return nullptr;
    // A registered CDC wins over a temporary one, even if a temporary was handed out for the same
    // handle earlier.
    if (CDC* dc = Permanent().LookUp(hdc))
        return dc;
    // The reference points into the map: operator[] adds a null entry for a new handle, and the
    // assignment below fills it in place.
    CDC*& temp = t_tempDCs.items[hdc];
    if (!temp) {
        temp = new CDC;
        temp->m_hDC = temp->m_hAttribDC = hdc;      // not Attach: a temporary CDC owns nothing
        ++g_tempDCCount;
    }
    return temp;
}

HDC CDC::GetSafeHdc() const
{
    // Launder `this` so that the compiler cannot assume it is non-null.
    const CDC* self = this;
    __asm__("" : "+r"(self));
    return self ? self->m_hDC : NULL;
}

void CDC::SetAttribDC(HDC hdc)
{
    // Changes the measuring side alone. The registration in the process map follows m_hDC, so
    // nothing is registered here.
    m_hAttribDC = hdc;
}

void CDC::SetOutputDC(HDC hdc)
{
    // The old handle leaves the map before m_hDC is overwritten, and the new one goes in after.
    // The attribute context is not touched, so the two may differ from here on.
    if (m_hDC)
        Permanent().Unregister(m_hDC, this);
    m_hDC = hdc;
    if (hdc)
        Permanent().Register(hdc, this);
}

void CDC::ReleaseAttribDC()
{
    m_hAttribDC = NULL;
}

void CDC::ReleaseOutputDC()
{
    if (m_hDC)
        Permanent().Unregister(m_hDC, this);
    // The handle is neither deleted nor returned, so whoever set it must still have it.
    m_hDC = NULL;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    if (m_hDC != NULL)
        return FALSE;
    // A null dc asks GDI for a memory context compatible with the screen. Attach refuses NULL, so
    // this one test also covers a failed creation.
    if (!Attach(::CreateCompatibleDC(dc ? dc->m_hDC : NULL)))
        return FALSE;
    // Set after Attach has succeeded, so that the destructor deletes a context made here.
    EnsureState(this).ownsDC = true;
    return TRUE;
}

BOOL CDC::CreateDC(const char* driver, const char* device, const char* output, const void* initData)
{
    if (m_hDC != NULL)
        return FALSE;
    // The wide copies are named locals because the pointers passed to CreateDCW must stay valid
    // during the call.
    std::wstring wDriver = Wide(driver), wDevice = Wide(device), wOutput = Wide(output);
    // Null arguments are passed on as null and not as empty strings. initData is handed over as a
    // DEVMODEW, so the caller must supply the wide structure although the names are narrow.
    HDC hdc = ::CreateDCW(driver ? wDriver.c_str() : nullptr, device ? wDevice.c_str() : nullptr,
                          output ? wOutput.c_str() : nullptr, static_cast<const DEVMODEW*>(initData));
    if (!Attach(hdc))
        return FALSE;
    EnsureState(this).ownsDC = true;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL)
        return FALSE;
    // Detach runs first, so the handle is out of the process map before GDI frees it and can give
    // the same value to a new context.
    return ::DeleteDC(Detach());
}

// Runs a statement (naming the context hdc_) on the output context when it
// differs from the attribute context, then on the attribute context, so that
// the attribute context's result is the one left.
#define FX_EACH_DC(statement)                                                           \
    do {                                                                                \
        if (m_hDC && m_hDC != m_hAttribDC) { HDC hdc_ = m_hDC; statement; }             \
        if (m_hAttribDC) { HDC hdc_ = m_hAttribDC; statement; }                         \
    } while (0)

// The same in the other order: the output context's result is the one left.
#define FX_EACH_DC_OUTPUT_LAST(statement)                                               \
    do {                                                                                \
        if (m_hAttribDC && m_hAttribDC != m_hDC) { HDC hdc_ = m_hAttribDC; statement; } \
        if (m_hDC) { HDC hdc_ = m_hDC; statement; }                                     \
    } while (0)

// Applies a setter to both contexts (FX_EACH_DC) and returns the attribute
// context's result.
#define FX_SET_BOTH(type, fallback, call) \
    type result = fallback;               \
    FX_EACH_DC(result = call);            \
    return result

// Pushes a level on both contexts and returns the attribute context's level, or 0 without any
// context. The two levels may differ, which RestoreDC allows for.
int CDC::SaveDC() { FX_SET_BOTH(int, 0, ::SaveDC(hdc_)); }

BOOL CDC::RestoreDC(int savedDC)
{
    // Handles an absolute level with two different contexts. Negative levels are relative and mean
    // the same on both, so they take the plain path at the end.
    if (savedDC > 0 && m_hDC && m_hAttribDC && m_hDC != m_hAttribDC) {
        // SaveDC answered the attribute context's level; the output context
        // (a metafile recorded against a reference that was saved already)
        // may stand at another level, so it goes back by as many levels.
        int top = ::SaveDC(m_hAttribDC);
        ::RestoreDC(m_hAttribDC, -1);
        // The extra SaveDC, undone at once, reveals the current depth. If the reference had three
        // saved levels, SaveDC answered 4 there and 1 on the metafile; RestoreDC(4) now finds top
        // = 5, so depth = 1 and the metafile goes back one level.
        int depth = top - savedDC;
        // A level that is not on the attribute context's stack gives a depth of 0 or less; the
        // output context then stays as it is and the result is FALSE.
        BOOL ok = depth > 0 && ::RestoreDC(m_hDC, -depth);
        // The call stands before "&& ok" so that the attribute context is restored even when the
        // output context failed.
        return ::RestoreDC(m_hAttribDC, savedDC) && ok;
    }
    BOOL ok = TRUE;
    // Here too the call comes first, so one failure does not skip the other context.
    FX_EACH_DC(ok = ::RestoreDC(hdc_, savedDC) && ok);
    return ok;
}

// --- mapping ---

int CDC::SetMapMode(int mapMode)
{
    // The range takes in the five modes with fixed physical units. MM_TEXT and the two scalable
    // modes are set on both contexts in the usual way.
    if (mapMode >= MM_LOMETRIC && mapMode <= MM_TWIPS && m_hDC && m_hAttribDC && m_hDC != m_hAttribDC &&
        ::GetObjectType(m_hDC) == OBJ_ENHMETADC) {
        // A metafile plays a recorded metric mode back by the scale of the
        // context it plays on, not of the device it was recorded for; the
        // reference's own extents of that mode are recorded instead.
        int previous = ::SetMapMode(m_hAttribDC, mapMode);
        // The attribute context must already be in the new mode when its extents are read, and the
        // metafile must be anisotropic before they are written, since GDI ignores extents in the
        // fixed modes.
        SIZE window, viewport;
        ::GetWindowExtEx(m_hAttribDC, &window);
        ::GetViewportExtEx(m_hAttribDC, &viewport);
        ::SetMapMode(m_hDC, MM_ANISOTROPIC);
        ::SetWindowExtEx(m_hDC, window.cx, window.cy, nullptr);
        ::SetViewportExtEx(m_hDC, viewport.cx, viewport.cy, nullptr);
        // The attribute context's former mode, as on the ordinary path; the metafile itself stands
        // in MM_ANISOTROPIC.
        return previous;
    }
    FX_SET_BOTH(int, 0, ::SetMapMode(hdc_, mapMode));
}
int CDC::GetMapMode() const { return ::GetMapMode(QueryDC()); }

CPoint CDC::SetWindowOrg(int x, int y)
{
    CPoint old;
    // Both calls write to old, so the attribute context's former origin, written last, is the one
    // returned. The other origin and extent setters work the same way.
    FX_EACH_DC(::SetWindowOrgEx(hdc_, x, y, &old));
    return old;
}

CPoint CDC::GetWindowOrg() const
{
    CPoint pt;
    ::GetWindowOrgEx(QueryDC(), &pt);
    return pt;
}

CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    CPoint old;
    FX_EACH_DC(::OffsetWindowOrgEx(hdc_, dx, dy, &old));
    return old;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    CSize old;
    // Takes effect in the isotropic and anisotropic modes only. In MM_ISOTROPIC the window extent
    // has to be set before the viewport extent, because GDI adjusts the viewport to fit it.
    FX_EACH_DC(::SetWindowExtEx(hdc_, cx, cy, &old));
    return old;
}

CSize CDC::GetWindowExt() const
{
    CSize size;
    ::GetWindowExtEx(QueryDC(), &size);
    return size;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    CPoint old;
    FX_EACH_DC(::SetViewportOrgEx(hdc_, x, y, &old));
    return old;
}

CPoint CDC::GetViewportOrg() const
{
    CPoint pt;
    ::GetViewportOrgEx(QueryDC(), &pt);
    return pt;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    CPoint old;
    FX_EACH_DC(::OffsetViewportOrgEx(hdc_, dx, dy, &old));
    return old;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    CSize old;
    FX_EACH_DC(::SetViewportExtEx(hdc_, cx, cy, &old));
    return old;
}

CSize CDC::GetViewportExt() const
{
    CSize size;
    ::GetViewportExtEx(QueryDC(), &size);
    return size;
}

void CDC::LPtoDP(LPPOINT points, int count) const
{
    if (points && count > 0)
        ::LPtoDP(QueryDC(), points, count);
}

void CDC::LPtoDP(LPRECT rect) const
{
    // A RECT is laid out as two POINTs, so its corners are converted as a pair. The result is not
    // normalized: in a y-up mapping a rectangle with top < bottom comes out with top > bottom.
    if (rect)
        ::LPtoDP(QueryDC(), reinterpret_cast<LPPOINT>(rect), 2);
}

void CDC::LPtoDP(LPSIZE size) const
{
    // A size has no position, so the origins play no part and the sign is kept, unlike the point
    // and rectangle forms.
    if (size)
        ScaleSize(QueryDC(), size, true);
}

void CDC::DPtoLP(LPPOINT points, int count) const
{
    if (points && count > 0)
        ::DPtoLP(QueryDC(), points, count);
}

void CDC::DPtoLP(LPRECT rect) const
{
    if (rect)
        ::DPtoLP(QueryDC(), reinterpret_cast<LPPOINT>(rect), 2);
}

void CDC::DPtoLP(LPSIZE size) const
{
    if (size)
        ScaleSize(QueryDC(), size, false);
}

void CDC::DPtoHIMETRIC(LPSIZE size) const { HimetricScale(QueryDC(), size, false); }
void CDC::HIMETRICtoDP(LPSIZE size) const { HimetricScale(QueryDC(), size, true); }

void CDC::LPtoHIMETRIC(LPSIZE size) const
{
    // Goes through whole device pixels, so fine detail is rounded away: at 32 pixels per 1000
    // units, a length of 10 is 0.32 pixel and becomes 0.
    LPtoDP(size);
    DPtoHIMETRIC(size);
}

void CDC::HIMETRICtoLP(LPSIZE size) const
{
    // The reverse of LPtoHIMETRIC, also rounded to whole pixels on the way; the context's own
    // mapping applies to the second step only.
    HIMETRICtoDP(size);
    DPtoLP(size);
}

// --- objects ---

CGdiTempMap* CDC::TempMap() const
{
    // The const_cast lets const getters such as GetCurrentPen create the map on first use. It then
    // lives as long as this CDC, which keeps returned wrappers valid across
    // AfxDeleteTempGdiObjects().
    DCState& state = EnsureState(const_cast<CDC*>(this));
    if (!state.temps)
        state.temps = CGdiObject::NewTempMap();
    return state.temps;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    if (object == NULL)
        return NULL;
    // Selects into both contexts so that measuring and drawing use the same object. The attribute
    // context's previous object is returned; the output context's is not reported.
    FX_SET_BOTH(HGDIOBJ, NULL, ::SelectObject(hdc_, object));
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (pen == nullptr || pen->m_hObject == NULL)
        return nullptr;
    // The previous object comes back as its registered CPen if it has one, otherwise as a
    // temporary wrapper owned by this CDC. Either can be passed to SelectObject to put the old pen
    // back, and a temporary one must not be deleted. The other typed overloads follow the same
    // pattern.
    HGDIOBJ old = SelectObject(pen->m_hObject);
    return static_cast<CPen*>(CGdiObject::FromHandleOfClass(old, RUNTIME_CLASS(CPen), TempMap()));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (brush == nullptr || brush->m_hObject == NULL)
        return nullptr;
    HGDIOBJ old = SelectObject(brush->m_hObject);
    return static_cast<CBrush*>(CGdiObject::FromHandleOfClass(old, RUNTIME_CLASS(CBrush), TempMap()));
}

CFont* CDC::SelectObject(CFont* font)
{
    if (font == nullptr || font->m_hObject == NULL)
        return nullptr;
    HGDIOBJ old = SelectObject(font->m_hObject);
    return static_cast<CFont*>(CGdiObject::FromHandleOfClass(old, RUNTIME_CLASS(CFont), TempMap()));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (bitmap == nullptr || bitmap->m_hObject == NULL)
        return nullptr;
    // GDI takes bitmaps into memory contexts only, and a bitmap can be selected into one context
    // at a time.
    HGDIOBJ old = SelectObject(bitmap->m_hObject);
    return static_cast<CBitmap*>(CGdiObject::FromHandleOfClass(old, RUNTIME_CLASS(CBitmap), TempMap()));
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (object == nullptr || object->m_hObject == NULL)
        return nullptr;
    // Regions must be caught first, because for them GDI's SelectObject answers a complexity code
    // and not a handle that could be wrapped. There is no previous object to return, so nullptr
    // here does not mean failure.
    if (::GetObjectType(object->m_hObject) == OBJ_REGION) {
        SelectClipRgn(static_cast<CRgn*>(object));
        return nullptr;
    }
    HGDIOBJ old = SelectObject(object->m_hObject);
    // With no class given, the wrapper's type follows the kind of object that was replaced.
    return CGdiObject::FromHandleOfClass(old, nullptr, TempMap());
}

int CDC::SelectObject(CRgn* region)
{
    if (region == nullptr || region->m_hObject == NULL)
        return ERROR;
    // The result is the complexity of the clipping region. GDI copies the region, so the caller
    // may delete its own afterwards.
    return SelectClipRgn(region);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    HGDIOBJ stock = ::GetStockObject(index);
    if (stock == NULL)
        return nullptr;
    // The wrapper returned is for the object that was replaced, not for the stock object.
    return CGdiObject::FromHandleOfClass(SelectObject(stock), nullptr, TempMap());
}

CPen* CDC::GetCurrentPen() const
{
    // Asks GDI for the handle instead of remembering the last selection, so objects selected
    // directly through the HDC are seen as well.
    return static_cast<CPen*>(CGdiObject::FromHandleOfClass(
        ::GetCurrentObject(QueryDC(), OBJ_PEN), RUNTIME_CLASS(CPen), TempMap()));
}

CBrush* CDC::GetCurrentBrush() const
{
    return static_cast<CBrush*>(CGdiObject::FromHandleOfClass(
        ::GetCurrentObject(QueryDC(), OBJ_BRUSH), RUNTIME_CLASS(CBrush), TempMap()));
}

CFont* CDC::GetCurrentFont() const
{
    return static_cast<CFont*>(CGdiObject::FromHandleOfClass(
        ::GetCurrentObject(QueryDC(), OBJ_FONT), RUNTIME_CLASS(CFont), TempMap()));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return static_cast<CBitmap*>(CGdiObject::FromHandleOfClass(
        ::GetCurrentObject(QueryDC(), OBJ_BITMAP), RUNTIME_CLASS(CBitmap), TempMap()));
}

// --- drawing ---

CPoint CDC::MoveTo(int x, int y)
{
    CPoint old;
    // The output context runs last because its former position is the one that matters for
    // drawing. Both are moved, which keeps position-dependent calls on the attribute context in
    // step.
    FX_EACH_DC_OUTPUT_LAST(::MoveToEx(hdc_, x, y, &old));
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    // The attribute context follows the current position.
    if (m_hAttribDC && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, x, y, nullptr);
    // Drawing goes to the output context alone. Running LineTo on the attribute context as well
    // would paint on the reference device while a metafile is recorded, which is why it was merely
    // moved.
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
// The pointer is tested before it is read, so a null rectangle gives FALSE and draws nothing. The
// other rectangle overloads do the same.
BOOL CDC::Rectangle(LPCRECT r) { return r && ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom); }
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT r) { return r && ::Ellipse(m_hDC, r->left, r->top, r->right, r->bottom); }

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    return ::RoundRect(m_hDC, x1, y1, x2, y2, cornerWidth, cornerHeight);
}

BOOL CDC::RoundRect(LPCRECT r, POINT corner)
{
    return r && ::RoundRect(m_hDC, r->left, r->top, r->right, r->bottom, corner.x, corner.y);
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT r, POINT start, POINT end)
{
    // The two points need not lie on the curve: GDI uses the rays from the ellipse's centre
    // through them to find where the arc starts and ends.
    return r && ::Arc(m_hDC, r->left, r->top, r->right, r->bottom, start.x, start.y, end.x, end.y);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(LPCRECT r, POINT start, POINT end)
{
    return r && ::Pie(m_hDC, r->left, r->top, r->right, r->bottom, start.x, start.y, end.x, end.y);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(LPCRECT r, POINT start, POINT end)
{
    return r && ::Chord(m_hDC, r->left, r->top, r->right, r->bottom, start.x, start.y, end.x, end.y);
}

BOOL CDC::Polygon(const POINT* points, int count) { return points && ::Polygon(m_hDC, points, count); }
BOOL CDC::Polyline(const POINT* points, int count) { return points && ::Polyline(m_hDC, points, count); }

BOOL CDC::PolyPolygon(const POINT* points, const INT* polyCounts, int polygons)
{
    // polyCounts must have polygons entries, and points as many elements as those entries add up
    // to.
    return points && polyCounts && ::PolyPolygon(m_hDC, points, polyCounts, polygons);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (rect && brush && brush->m_hObject)
        ::FillRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject));
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    return region && region->m_hObject && brush && brush->m_hObject &&
           ::FillRgn(m_hDC, static_cast<HRGN>(region->m_hObject), static_cast<HBRUSH>(brush->m_hObject));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (!rect)
        return;
    // An opaque text call with no characters paints the rectangle in the background colour, which
    // saves creating a brush. Only the output context's colour is changed, and it is put back
    // afterwards.
    COLORREF old = ::SetBkColor(m_hDC, color);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // Turns the size into exclusive edges: x = 10 and cx = 5 give right = 15, which fills columns
    // 10 to 14.
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (rect && brush && brush->m_hObject)
        ::FrameRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject));
}

void CDC::InvertRect(LPCRECT rect)
{
    if (rect)
        ::InvertRect(m_hDC, rect);
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    if (rect)
        ::DrawFocusRect(m_hDC, rect);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                   topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // For x = 10, y = 10, cx = 5, cy = 4 the top line covers columns 10 to 13 and the left line
    // rows 10 to 12. The right line at column 14 and the bottom line at row 13 run full length, so
    // the top-right and bottom-left corners have the bottomRight colour.
    FillSolidRect(x, y, cx - 1, 1, topLeft);              // top, without the last pixel
    FillSolidRect(x, y, 1, cy - 1, topLeft);              // left, without the last pixel
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);     // right
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);     // bottom
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    // The rectangle is not const because DrawEdge shrinks it to the inner area when flags contain
    // BF_ADJUST.
    return rect && ::DrawEdge(m_hDC, rect, edge, flags);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    return ::PatBlt(m_hDC, x, y, width, height, rop);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    // A null src is allowed for raster operations that need no source, such as BLACKNESS or
    // PATCOPY.
    return ::BitBlt(m_hDC, x, y, width, height, src ? src->m_hDC : NULL, xSrc, ySrc, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc,
                     int srcWidth, int srcHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, src ? src->m_hDC : NULL, xSrc, ySrc,
                        srcWidth, srcHeight, rop);
}

int CDC::SetStretchBltMode(int mode) { FX_SET_BOTH(int, 0, ::SetStretchBltMode(hdc_, mode)); }

// Reads from the output context, where the pixels are, and not through QueryDC() as the state
// getters do.
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
BOOL CDC::FloodFill(int x, int y, COLORREF borderColor) { return ::FloodFill(m_hDC, x, y, borderColor); }

// --- text ---

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    std::wstring wide = text.ToWide();
    // The length is counted in wide characters after conversion; the byte length would be too
    // large for double-byte text.
    return ::TextOutW(m_hDC, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

BOOL CDC::TextOut(int x, int y, const char* text, int count)
{
    // count is in bytes. Zero is accepted and draws an empty text.
    if (text == nullptr || count < 0)
        return FALSE;
    return TextOut(x, y, CString(text, count));
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const char* text, UINT count, const INT* dx)
{
    // A null text counts as empty whatever count says, so a call with ETO_OPAQUE can still fill
    // the rectangle.
    if (text == nullptr)
        count = 0;
    std::wstring wide = CString(text ? text : "", static_cast<int>(count)).ToWide();
    std::vector<INT> wideDx;
    // Takes the spacing from bytes to characters. A single-byte letter followed by a double-byte
    // character with dx {6, 5, 7} gives {6, 12}, since the pair's 5 and 7 are added.
    if (dx && count > 0) {
        // One (or with ETO_PDY two) values per byte -> per character; a
        // double-byte character gets the sum of its bytes' values.
        const int stride = (options & ETO_PDY) ? 2 : 1;
        for (UINT i = 0; i < count;) {
            // A lead byte at the very end has no partner and is treated as a single byte, which
            // also keeps the read of dx within count.
            bool pair = CString::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < count;
            for (int k = 0; k < stride; ++k)
                wideDx.push_back(dx[i * stride + k] + (pair ? dx[(i + 1) * stride + k] : 0));
            i += pair ? 2 : 1;
        }
        // With ETO_PDY each character needs two values, hence the stride in the comparison.
        if (wideDx.size() != wide.size() * stride)
            wideDx.clear();          // the text did not convert one to one: let GDI space it
    }
    return ::ExtTextOutW(m_hDC, x, y, options, rect, wide.c_str(), static_cast<UINT>(wide.size()),
                         wideDx.empty() ? nullptr : wideDx.data());
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const INT* dx)
{
    // Goes through the narrow form on purpose for dx, which holds one value per byte of text and
    // not per wide character.
    return ExtTextOut(x, y, options, rect, text.GetString(), static_cast<UINT>(text.GetLength()), dx);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    if (rect == nullptr)
        return 0;
    // DrawTextW may write up to four more characters into the text with
    // DT_MODIFYSTRING; the text here is const, so the flag is dropped.
    std::wstring wide = text.ToWide();
    // rect is written to when format contains DT_CALCRECT, so the caller may see it changed.
    return ::DrawTextW(m_hDC, wide.c_str(), static_cast<int>(wide.size()), rect, format & ~DT_MODIFYSTRING);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    CSize size;
    std::wstring wide = text.ToWide();
    ::GetTextExtentPoint32W(QueryDC(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return size;
}

CSize CDC::GetTextExtent(const char* text, int count) const
{
    // A null text or a count of zero or less is measured as an empty string.
    if (text == nullptr || count <= 0)
        return GetTextExtent(CString());
    return GetTextExtent(CString(text, count));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRICW metrics) const
{
    // Fills the wide structure, so its character fields, such as tmFirstChar, are wide characters.
    return metrics && ::GetTextMetricsW(QueryDC(), metrics);
}

// CLR_INVALID is returned when there is no context at all. Setting both contexts keeps
// GetTextColor in agreement with what is drawn.
COLORREF CDC::SetTextColor(COLORREF color) { FX_SET_BOTH(COLORREF, CLR_INVALID, ::SetTextColor(hdc_, color)); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(QueryDC()); }
COLORREF CDC::SetBkColor(COLORREF color) { FX_SET_BOTH(COLORREF, CLR_INVALID, ::SetBkColor(hdc_, color)); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(QueryDC()); }
int CDC::SetBkMode(int mode) { FX_SET_BOTH(int, 0, ::SetBkMode(hdc_, mode)); }
int CDC::GetBkMode() const { return ::GetBkMode(QueryDC()); }
UINT CDC::SetTextAlign(UINT flags) { FX_SET_BOTH(UINT, GDI_ERROR, ::SetTextAlign(hdc_, flags)); }
UINT CDC::GetTextAlign() const { return ::GetTextAlign(QueryDC()); }
int CDC::SetROP2(int drawMode) { FX_SET_BOTH(int, 0, ::SetROP2(hdc_, drawMode)); }
int CDC::GetROP2() const { return ::GetROP2(QueryDC()); }
int CDC::SetPolyFillMode(int mode) { FX_SET_BOTH(int, 0, ::SetPolyFillMode(hdc_, mode)); }
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(QueryDC()); }

int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(QueryDC(), index); }

// --- clipping ---

// Like FX_SET_BOTH, but the output context's result wins.
#define FX_CLIP_BOTH(call)                 \
    int result = ERROR;                    \
    FX_EACH_DC_OUTPUT_LAST(result = call); \
    return result

// Clips both contexts but reports the output context's region type, because that is where the
// clipping affects drawing.
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) { FX_CLIP_BOTH(::IntersectClipRect(hdc_, x1, y1, x2, y2)); }

int CDC::IntersectClipRect(LPCRECT r)
{
    return r ? IntersectClipRect(r->left, r->top, r->right, r->bottom) : ERROR;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) { FX_CLIP_BOTH(::ExcludeClipRect(hdc_, x1, y1, x2, y2)); }

int CDC::ExcludeClipRect(LPCRECT r)
{
    return r ? ExcludeClipRect(r->left, r->top, r->right, r->bottom) : ERROR;
}

int CDC::SelectClipRgn(CRgn* region)
{
    // A null region, or a wrapper without a handle, passes NULL to GDI, which removes the
    // clipping. Regions are in device units, unlike the rectangles above, which are logical.
    HRGN h = region ? static_cast<HRGN>(region->m_hObject) : NULL;
    FX_CLIP_BOTH(::SelectClipRgn(hdc_, h));
}

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    HRGN h = region ? static_cast<HRGN>(region->m_hObject) : NULL;
    // GDI accepts a NULL region with RGN_COPY only, where it resets the clipping; with the other
    // modes the call gives ERROR.
    FX_CLIP_BOTH(::ExtSelectClipRgn(hdc_, h, mode));
}

int CDC::GetClipBox(LPRECT rect) const
{
    return rect ? ::GetClipBox(m_hDC, rect) : ERROR;
}

// --- printing ---

int CDC::StartDoc(const char* docName)
{
    std::wstring name = Wide(docName);
    DOCINFOW info = {};
    // GDI requires the structure's size. The remaining fields stay zero, so the output goes to the
    // device of this context and not to a file.
    info.cbSize = sizeof(info);
    info.lpszDocName = name.c_str();
    // A positive job number means success, so test for a value above 0 and not merely for nonzero,
    // as SP_ERROR is negative.
    return ::StartDocW(m_hDC, &info);
}

int CDC::StartDoc(DOCINFOW* docInfo) { return docInfo ? ::StartDocW(m_hDC, docInfo) : SP_ERROR; }
int CDC::EndDoc() { return ::EndDoc(m_hDC); }
int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }
// Pages go between StartDoc and EndDoc, with one StartPage and EndPage around the drawing of a
// page. An abort procedure has to be set before StartDoc.
int CDC::StartPage() { return ::StartPage(m_hDC); }
int CDC::EndPage() { return ::EndPage(m_hDC); }
int CDC::SetAbortProc(ABORTPROC proc) { return ::SetAbortProc(m_hDC, proc); }

// --- temporary wrappers ---

void AfxDeleteTempGdiObjects()
{
    // Deleting the temporary CDCs also frees the wrappers they handed out. CDCs that the program
    // created itself keep theirs.
    t_tempDCs.Clear();
    CGdiObject::DeleteThreadTemps();
}

int AfxGetTempGdiObjectCount()
{
    // Counts all threads, while AfxDeleteTempGdiObjects() clears the calling thread alone, so the
    // number need not drop to 0 after it.
    return CGdiObject::TempCount() + g_tempDCCount.load();
}
