// CVellaryView: the design view of the label: the white sheet and its items
// on a scrolling canvas in the 0.01 mm mapping, with a 10 mm margin round
// the label.
#pragma once

#include "CScrollView.h"

class CVellaryDoc;

class CVellaryView : public CScrollView {
    DECLARE_DYNCREATE(CVellaryView)
public:
    CVellaryView();
    ~CVellaryView() override;

    CVellaryDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // The design view's page in the property tree (none yet).
    void ShowDesignProperties();
    // The document is about to delete its items: the view holds none.
    void OnClearSelection();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()
};
