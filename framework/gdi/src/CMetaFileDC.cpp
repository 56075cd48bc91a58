// CMetaFileDC: records drawing into an enhanced metafile.
#include "CMetaFileDC.h"

#include <string>

// Records drawing into an enhanced metafile from CreateEnhanced until CloseEnhanced, with a
// reference context set as the attribute context. The reference is either the caller's, whose
// state is saved and later restored, or a memory context made and deleted here. CloseEnhanced
// passes the metafile to its caller; the destructor deletes one that was never collected.
IMPLEMENT_DYNCREATE(CMetaFileDC, CDC)

CMetaFileDC::CMetaFileDC() : m_hReference(NULL), m_bOwnReference(false), m_nReferenceState(0) {}

CMetaFileDC::~CMetaFileDC()
{
    if (HENHMETAFILE emf = CloseEnhanced())
        ::DeleteEnhMetaFile(emf);
}

BOOL CMetaFileDC::CreateEnhanced(CDC* reference, const char* fileName, LPCRECT bounds, const char* description)
{
    if (m_hDC != NULL)
        return FALSE;
    HDC ref = reference ? (reference->m_hAttribDC ? reference->m_hAttribDC : reference->m_hDC) : NULL;
    bool own = ref == NULL;
    if (own && (ref = ::CreateCompatibleDC(NULL)) == NULL)
        return FALSE;

    std::wstring wFile = fileName ? CString(fileName).ToWide() : std::wstring();
    // The description is "program\0picture\0\0"; only the program's name is given.
    std::wstring wDesc = description ? CString(description).ToWide() : std::wstring();
    wDesc.push_back(L'\0');          // c_str() adds the second terminator
    HDC emf = ::CreateEnhMetaFileW(own ? NULL : ref, fileName ? wFile.c_str() : nullptr, bounds,
                                   description ? wDesc.c_str() : nullptr);
    if (emf == NULL || !Attach(emf)) {
        // A metafile context has to be closed to obtain the handle that can be deleted.
        if (emf)
            ::DeleteEnhMetaFile(::CloseEnhMetaFile(emf));
        if (own)
            ::DeleteDC(ref);
        return FALSE;
    }
    m_hReference = ref;
    m_bOwnReference = own;
    // SaveDC returns 0 on failure, and CloseEnhanced then skips RestoreDC.
    m_nReferenceState = own ? 0 : ::SaveDC(ref);
    SetAttribDC(ref);
    return TRUE;
}

HENHMETAFILE CMetaFileDC::CloseEnhanced()
{
    if (m_hDC == NULL)
        return NULL;
    // Detach empties m_hDC, so a second call returns NULL and does not touch the reference again.
    HENHMETAFILE emf = ::CloseEnhMetaFile(Detach());
    if (m_bOwnReference)
        ::DeleteDC(m_hReference);
    else if (m_nReferenceState > 0)
        ::RestoreDC(m_hReference, m_nReferenceState);
    m_hReference = NULL;
    m_bOwnReference = false;
    m_nReferenceState = 0;
    return emf;
}
