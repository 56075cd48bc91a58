// CDataRuleDlg: the data rule dialog of the data view's batch add. It lists
// the table-bound items and holds one CDataRule per item; the controls show
// the selected item's rule (through a working copy), every change stores the
// working copy into that rule, recounts the records and rebuilds the preview
// grid of all of them.
#pragma once

#include "CDialog.h"
#include "CListBox.h"
#include "CButton.h"
#include "CSpinButtonCtrl.h"
#include "CStringArray.h"
#include "CTypedPtrArray.h"
#include "CGridCtrl.h"
#include "CDataRule.h"

#include <vector>

class CDataRuleDlg : public CDialog {
public:
    explicit CDataRuleDlg(CWnd* parent = NULL);
    ~CDataRuleDlg() override;

    // Lists an item (flag 2: a picture item) with a new default rule. Called
    // before the dialog runs.
    void AddItem(const CString& name, UINT flag);
    int GetRecordCount() const { return m_recordCount; }
    // The value of the item's rule for the record; FALSE for a record above
    // the count or an item outside the list.
    BOOL GetValue(int record, int item, CString* text) const;
    static CString GenerateValue(const CDataRule& rule, int record) { return rule.GenerateValue(record); }

    // What a running character without its first or last character is refused with.
    static const char kMissingCharacter[];

    int GetItemCount() const { return m_itemNames.GetSize(); }
    CDataRule* GetRule(int item) const;

    int m_recordCount;
    CSpinButtonCtrl m_repeatSpin;
    CGridCtrl m_preview;
    CSpinButtonCtrl m_endSpin;
    CSpinButtonCtrl m_startSpin;
    CSpinButtonCtrl m_lengthSpin;
    CButton m_browse;
    CListBox m_itemList;

    // The working copy of the selected rule, exchanged with the controls.
    CDataRule m_working;
    CString m_countText;
    CStringArray m_itemNames;
    CTypedPtrArray<CPtrArray, CDataRule*> m_rules;
    std::vector<UINT> m_itemFlags;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelChangeItem();
    afx_msg void OnRuleChanged();
    afx_msg void OnOptions();
    DECLARE_MESSAGE_MAP()

private:
    // Loads a rule into the working copy and the controls (no recount).
    void LoadRule(int index);
    void Recount();
    void RefreshPreview();
    // UpdateData with the controls' own notifications ignored meanwhile.
    BOOL Exchange(BOOL save);
    // A running character needs both its characters (the validation message
    // and Fail, as the range checks do).
    void RequireCharacter(CDataExchange* pDX, const CString& value);

    BOOL m_exchanging;
};
