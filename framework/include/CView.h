// CView: a view of a document. The document tells its views to update through
// OnUpdate; a view belongs to one document at a time.
#pragma once

#include "CObject.h"

class CDocument;

class FX_API CView : public CObject {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);

protected:
    friend class CDocument;
    CDocument* m_pDocument;
};
