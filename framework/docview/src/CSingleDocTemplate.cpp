// CSingleDocTemplate: one document, one frame, reused for every New and Open.
#include "CSingleDocTemplate.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CWaitCursor.h"
#include "CWinApp.h"

// Tracks a single document in m_pOnlyDoc and reuses it, with the application's main frame, when
// another file is opened. AddDocument and RemoveDocument keep that pointer in step with the base
// class, and the position methods present it as a list of one. OpenDocumentFile settles unsaved
// changes, finds or creates document and frame, fills the document and then runs the initial
// update. It remembers whether it created the document, because only then does a failure delete
// it.
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(nullptr)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // A document whose frame went without closing it goes with its template.
    if (m_pOnlyDoc) {
        // The local copy is needed because RemoveDocument clears m_pOnlyDoc. A document without
        // m_bAutoDelete is detached but not deleted.
        CDocument* doc = m_pOnlyDoc;
        RemoveDocument(doc);
        if (doc->m_bAutoDelete) delete doc;
    }
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    // The position is a mere marker, 1 for the one document, and must not be dereferenced.
    // GetNextDoc sets it to null, so a loop ends after one step.
    return m_pOnlyDoc ? reinterpret_cast<POSITION>(1) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* doc = rPos == reinterpret_cast<POSITION>(1) ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return doc;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    if (!GetDocString(title, docName)) title = AFX_UNTITLED_NAME;
    pDocument->SetTitle(title);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = nullptr;
    CFrameWnd* frame = nullptr;
    bool created = false;
    if (m_pOnlyDoc) {
        doc = m_pOnlyDoc;
        if (!doc->SaveModified()) return nullptr;   // the user kept the document
        CWinApp* app = AfxGetApp();
        // The cast gives null when the main window is not a CFrameWnd; the existing document then
        // gets a new frame below.
        if (app && app->m_pMainWnd) frame = dynamic_cast<CFrameWnd*>(app->m_pMainWnd);
    } else {
        doc = CreateNewDocument();
        if (!doc) return nullptr;
        created = true;
    }

    if (!frame) {
        BOOL autoDelete = doc->m_bAutoDelete;
        doc->m_bAutoDelete = FALSE;     // a failed frame must not take the document with it
        frame = CreateNewFrame(doc, nullptr);
        doc->m_bAutoDelete = autoDelete;
        if (!frame) {
            // A document that was open before this call outlives the failure.
            if (created) {
                RemoveDocument(doc);
                delete doc;
            }
            return nullptr;
        }
    }

    if (lpszPathName == nullptr) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            if (created) {
                frame->DestroyWindow();
                RemoveDocument(doc);
                delete doc;
            }
            return nullptr;
        }
    } else {
        CWaitCursor wait;
        // With the flag cleared, finding it set after a failed load means the load changed the
        // contents. The old value is kept so that an untouched document gets it back.
        BOOL wasModified = doc->IsModified();
        doc->SetModifiedFlag(FALSE);
        if (!doc->OnOpenDocument(lpszPathName)) {
            // The reason has been reported. A document that the failed read
            // cleared becomes a new one; one that was not touched stays.
            if (created) {
                frame->DestroyWindow();
                RemoveDocument(doc);
                delete doc;
            } else if (!doc->IsModified()) {
                doc->SetModifiedFlag(wasModified);
            } else {
                SetDefaultTitle(doc);
                doc->OnNewDocument();
                InitialUpdateFrame(frame, doc, bMakeVisible);
            }
            return nullptr;
        }
        doc->SetPathName(lpszPathName);
    }

    CWinApp* app = AfxGetApp();
    // A main window that is already set is not replaced; the new frame takes that role only when
    // there is none.
    if (created && app && app->m_pMainWnd == nullptr) {
        app->m_pMainWnd = frame;
        AfxSetMainWnd(frame);
    }
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
