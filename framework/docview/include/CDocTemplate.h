// CDocTemplate: joins a document class, a frame class and a view class under
// one resource id. The resource's string is the document string of seven
// fields separated by '\n': window title, document base name, new-document
// type name, filter name, filter extension, registry type id and registry
// type name; the menu, accelerators and icon of the same id go to the frame.
#pragma once

#include "CCmdTarget.h"
#include "CString.h"

class CDocument;
class CFrameWnd;

class FX_API CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                 CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    // Reads the document string from the string table of the resource module
    // (once; SetDocStrings replaces it).
    virtual void LoadTemplate();
    void SetDocStrings(const char* docStrings) { m_strDocStrings = docStrings; }
    // One field of the document string; FALSE when it is empty or missing.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

    virtual CDocument* CreateNewDocument();
    // A new frame (LoadFrame of the resource id) whose view shows pDoc.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

    // A new document (NULL path) or the file at lpszPathName, shown in the
    // template's frame. NULL when it could not be made or read (the reason
    // has been reported).
    virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    // The title of a new document: the document base name, or "无标题".
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    // Asks each modified document whether to save it; FALSE when one was cancelled.
    virtual BOOL SaveAllModified();
    // Closes every document of the template (and with it its frames).
    virtual void CloseAllDocuments(BOOL bEndSession);

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;

protected:
    CString m_strDocStrings;
    bool m_bLoaded;
};

// The untitled document's name.
#define AFX_UNTITLED_NAME "无标题"
