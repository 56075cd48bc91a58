// CDocument: the document host of the class library. It keeps the document's
// path, title and modified flag, its views, and runs the open and save paths
// around the document's Serialize:
//  - a new document and a load both start with DeleteContents;
//  - a save writes the whole archive to a temporary file beside the target and
//    replaces the target only when everything was written, so a failed save
//    never destroys the previous file;
//  - a load that fails clears the document again and reports the error.
#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "CPtrList.h"

class CView;
class CException;
class CDocTemplate;
class CFrameWnd;

class FX_API CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* title);
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the path and makes the file name (without the folder) the title.
    virtual void SetPathName(const char* path, BOOL addToMRU = TRUE);

    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    // Views
    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& pos) const;
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    // Life cycle
    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const char* path);
    virtual BOOL OnSaveDocument(const char* path);
    // Saves under path (and makes it the document's path when replace is set).
    // Without a path the document's own path is used.
    virtual BOOL DoSave(const char* path, BOOL replace = TRUE);
    virtual BOOL DoFileSave();
    // The document type offered by the save dialog (from the document
    // template): the filter's display text ("Vellary 文件 (*.vly)") and its
    // extension (".vly").
    void SetDocType(const char* filterName, const char* filterExt);
    // Reports a failed load or save with the class library's standard messages.
    virtual void ReportSaveLoadException(const char* path, const CException* e, BOOL saving);

    // Called with the path after a successful save with replacement; the
    // application object's recent-file list listens here.
    typedef void (*RecentFileSink)(const char* path);
    static void SetRecentFileSink(RecentFileSink sink);

    // The template that made the document (NULL for a document made by hand).
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    // Asks whether to save a modified document ("是否保存对 ... 的更改?"):
    // Yes saves (FALSE when the save fails or is cancelled), No goes on
    // without saving, Cancel answers FALSE. An unmodified document: TRUE.
    virtual BOOL SaveModified();
    // Whether the frame may close: SaveModified.
    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    // Closes the document: destroys the frames of its views, clears the
    // contents, and deletes the document when m_bAutoDelete is set.
    virtual void OnCloseDocument();
    BOOL m_bAutoDelete;

    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

protected:
    friend class CDocTemplate;
    CDocTemplate* m_pDocTemplate;
    CString m_strFilterName;
    CString m_strFilterExt;
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified;
    CPtrList m_viewList;

    DECLARE_MESSAGE_MAP()
};
