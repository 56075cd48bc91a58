// CCreateContext: what a frame passes down while it creates its views: the
// view class to make, the document it shows, the template and the frame.
// It travels as the lpCreateParams of the frame's and the view's creation.
#pragma once

#include "CObject.h"

class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;

struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
