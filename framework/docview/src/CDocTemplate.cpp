// CDocTemplate: the document string, and making documents and frames.
#include "CDocTemplate.h"
#include "CCreateContext.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CResourceScope.h"
#include "CStringResource.h"

// Ties a document class, a frame class and a view class to one resource id and makes documents and
// frames from them. The document strings are loaded on first use, through GetDocString. A document
// points back to its template from AddDocument until RemoveDocument, which the document's
// destructor calls. Saving and closing walk the documents with GetFirstDocPosition and GetNextDoc.
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass),
      m_bLoaded(false)
{
}

CDocTemplate::~CDocTemplate() {}

void CDocTemplate::LoadTemplate()
{
    if (m_bLoaded) return;
    // Set before the load, so a resource without a string is tried only once.
    m_bLoaded = true;
    if (m_strDocStrings.IsEmpty()) m_strDocStrings = AfxLoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    const_cast<CDocTemplate*>(this)->LoadTemplate();
    rString = AfxExtractSubString(m_strDocStrings, (int)index);
    return !rString.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == nullptr) return nullptr;
    CDocument* doc = dynamic_cast<CDocument*>(m_pDocClass->CreateObject());
    if (doc == nullptr) return nullptr;
    AddDocument(doc);
    CString name, ext;
    GetDocString(name, filterName);
    GetDocString(ext, filterExt);
    // These feed the save dialog: the name "Plan" and the extension ".pln" give the filter
    // "Plan|*.pln||" and the default extension "pln".
    doc->SetDocType(name, ext);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (m_pFrameClass == nullptr) return nullptr;
    // The context lives only as long as this call. That is enough, because the frame's OnCreate,
    // which uses it, runs before LoadFrame returns.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (frame == nullptr) return nullptr;
    // A frame whose window could not be made has deleted itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::SaveAllModified()
{
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        CDocument* doc = GetNextDoc(pos);
        // One cancelled prompt or failed save stops the walk; documents saved before it stay
        // saved.
        if (!doc->SaveModified()) return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        // The position moves on before the document is closed, because OnCloseDocument may delete
        // the document.
        CDocument* doc = GetNextDoc(pos);
        doc->OnCloseDocument();
    }
}
