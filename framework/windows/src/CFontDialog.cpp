// CFontDialog: ChooseFontW with code page 936 face names.
#include "CFontDialog.h"
#include "CDC.h"
#include "CWin32Text.h"

#include <cstring>

// Keeps the chosen font as a LOGFONTW and converts only at the edges: the constructor widens the
// caller's LOGFONTA, and GetCurrentFont narrows it again. ChooseFontW edits m_lf in place through
// m_cf, so the getters show the initial values until DoModal has run.
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

namespace {

void ToWide(const LOGFONTA& from, LOGFONTW& to)
{
    // Both structures have the same layout up to the face name, so that part is copied as one
    // block.
    std::memcpy(&to, &from, offsetof(LOGFONTA, lfFaceName));
    std::memset(to.lfFaceName, 0, sizeof(to.lfFaceName));
    std::wstring face = CString(from.lfFaceName).ToWide();
    // At most 31 characters are kept; the zeroed array then supplies the terminator.
    face.resize(face.size() < LF_FACESIZE ? face.size() : LF_FACESIZE - 1);
    std::copy(face.begin(), face.end(), to.lfFaceName);
}

void ToNarrow(const LOGFONTW& from, LOGFONTA& to)
{
    std::memcpy(&to, &from, offsetof(LOGFONTW, lfFaceName));
    std::memset(to.lfFaceName, 0, sizeof(to.lfFaceName));
    CString face = CString::FromWide(from.lfFaceName);
    // Cut at a whole character if it does not fit.
    int length = CWin32Text::FitBytes(face, face.GetLength(), LF_FACESIZE - 1);
    // The limit is 31 bytes, so sixteen double-byte characters (32 bytes) are cut to fifteen (30
    // bytes).
    std::memcpy(to.lfFaceName, face.GetString(), (size_t)length);
}

} // namespace

CFontDialog::CFontDialog(const LOGFONTA* lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_cf(), m_lf()
{
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    if (lplfInitial != NULL) {
        ToWide(*lplfInitial, m_lf);
        // Without this flag the dialog ignores the contents of m_lf when it opens.
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter != NULL && pdcPrinter->m_hAttribDC != NULL) {
        m_cf.hDC = pdcPrinter->m_hAttribDC;
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

INT_PTR CFontDialog::DoModal()
{
    m_cf.lpLogFont = &m_lf;
    m_cf.hwndOwner = GetOwnerHwnd();
    if (!(m_cf.Flags & CF_ENABLEHOOK)) {
        m_cf.Flags |= CF_ENABLEHOOK;
        m_cf.lpfnHook = &CentreHook;
    }
    INT_PTR hooked;
    if (CallHook(&hooked))
        return hooked;
    return ChooseFontW(&m_cf) ? IDOK : IDCANCEL;
}

void CFontDialog::GetCurrentFont(LOGFONTA* lplf) const
{
    if (lplf != NULL)
        ToNarrow(m_lf, *lplf);
}

CString CFontDialog::GetFaceName() const { return CString::FromWide(m_lf.lfFaceName); }

// In tenths of a point: 120 means 12 points.
int CFontDialog::GetSize() const { return m_cf.iPointSize; }

COLORREF CFontDialog::GetColor() const { return m_cf.rgbColors; }

int CFontDialog::GetWeight() const { return (int)m_lf.lfWeight; }

// FW_SEMIBOLD is 600, so a semibold face counts as bold too.
BOOL CFontDialog::IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }

BOOL CFontDialog::IsItalic() const { return m_lf.lfItalic != 0; }

BOOL CFontDialog::IsUnderline() const { return m_lf.lfUnderline != 0; }

BOOL CFontDialog::IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }
