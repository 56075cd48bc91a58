// The data rule dialog: rules per table-bound item, record count and preview.
#include "CDataRuleDlg.h"
#include "AfxMessageBox.h"
#include "CDataExchange.h"
#include "CDataValidation.h"
#include "DataRuleIds.h"

#include <algorithm>

// Edits one generation rule per table-bound item and previews the records that the rules make
// together. Names, flags and rules are parallel arrays, and an index in the list box picks the
// same entry in each. The controls are bound to one working rule, not to the stored ones. An edit
// reads the controls into the working rule, copies it to the selected item's rule, recounts the
// records and refills the preview; selecting an item copies the other way.
BEGIN_MESSAGE_MAP(CDataRuleDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_RULE_ITEMS, OnSelChangeItem)
    ON_EN_CHANGE(IDC_RULE_START_CHAR, OnRuleChanged)
    ON_EN_CHANGE(IDC_RULE_END, OnRuleChanged)
    ON_EN_CHANGE(IDC_RULE_START, OnRuleChanged)
    ON_EN_CHANGE(IDC_RULE_LENGTH, OnRuleChanged)
    ON_EN_CHANGE(IDC_RULE_END_CHAR, OnRuleChanged)
    ON_EN_CHANGE(IDC_RULE_TEMPLATE, OnRuleChanged)
    ON_EN_CHANGE(IDC_RULE_REPEAT, OnRuleChanged)
    ON_BN_CLICKED(IDC_RULE_SEQUENCE, OnRuleChanged)
    ON_BN_CLICKED(IDC_RULE_NUMBERS, OnRuleChanged)
    ON_BN_CLICKED(IDC_RULE_CHARACTERS, OnRuleChanged)
    ON_BN_CLICKED(IDC_RULE_SAME, OnRuleChanged)
    ON_BN_CLICKED(IDC_RULE_OPTIONS, OnOptions)
END_MESSAGE_MAP()

CDataRuleDlg::CDataRuleDlg(CWnd* parent)
    : CDialog(IDD_DATA_RULE, parent), m_recordCount(0), m_exchanging(FALSE)
{
    // The first item is selected without loading its rule, so the dialog opens with this template
    // and the first edit stores it in that rule.
    m_working.m_template = "(*)";   // the rules themselves start empty
    // Windows cannot create a control of an unregistered class, so this has to happen before the
    // dialog's windows are made.
    CGridCtrl::RegisterWindowClass();
}

CDataRuleDlg::~CDataRuleDlg()
{
    for (int i = 0; i < m_rules.GetSize(); ++i)
        delete m_rules[i];
    m_rules.RemoveAll();
}

// Appends to the three arrays together, which keeps their indexes in step. OnInitDialog fills the
// list box once, so items have to be added before the dialog opens.
void CDataRuleDlg::AddItem(const CString& name, UINT flag)
{
    m_itemNames.Add(name);
    m_itemFlags.push_back(flag);
    m_rules.Add(new CDataRule);
}

// The dialog keeps ownership: the pointer is valid until the destructor deletes the rules. An
// index of -1, as from a list without a selection, gives null.
CDataRule* CDataRuleDlg::GetRule(int item) const
{
    return item >= 0 && item < m_rules.GetSize() ? m_rules[item] : nullptr;
}

BOOL CDataRuleDlg::GetValue(int record, int item, CString* text) const
{
    if (record > m_recordCount || item < 0 || item >= m_itemNames.GetSize() || item >= m_rules.GetSize() ||
        text == nullptr)
        return FALSE;
    *text = m_rules[item]->GenerateValue(record);
    return TRUE;
}

void CDataRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RULE_REPEAT_SPIN, m_repeatSpin);
    DDX_Control(pDX, IDC_RULE_PREVIEW, m_preview);
    DDX_Control(pDX, IDC_RULE_END_SPIN, m_endSpin);
    DDX_Control(pDX, IDC_RULE_START_SPIN, m_startSpin);
    DDX_Control(pDX, IDC_RULE_LENGTH_SPIN, m_lengthSpin);
    DDX_Control(pDX, IDC_RULE_BROWSE, m_browse);
    DDX_Control(pDX, IDC_RULE_ITEMS, m_itemList);
    DDX_Radio(pDX, IDC_RULE_SEQUENCE, m_working.m_ruleType);
    DDX_Radio(pDX, IDC_RULE_NUMBERS, m_working.m_charMode);
    DDX_Text(pDX, IDC_RULE_LENGTH, m_working.m_length);
    DDV_MinMaxUInt(pDX, m_working.m_length, 1, 100);
    DDX_Text(pDX, IDC_RULE_START, m_working.m_start);
    DDV_MinMaxUInt(pDX, m_working.m_start, 0, 10000);
    DDX_Text(pDX, IDC_RULE_END, m_working.m_end);
    DDV_MinMaxUInt(pDX, m_working.m_end, 0, 10000);
    DDX_Text(pDX, IDC_RULE_REPEAT, m_working.m_repeat);
    DDV_MinMaxUInt(pDX, m_working.m_repeat, 1, 10000);
    DDX_Text(pDX, IDC_RULE_TEMPLATE, m_working.m_template);
    DDX_Text(pDX, IDC_RULE_START_CHAR, m_working.m_startChar);
    DDV_MaxChars(pDX, m_working.m_startChar, 1);
    RequireCharacter(pDX, m_working.m_startChar);
    DDX_Text(pDX, IDC_RULE_END_CHAR, m_working.m_endChar);
    DDV_MaxChars(pDX, m_working.m_endChar, 1);
    RequireCharacter(pDX, m_working.m_endChar);
    DDX_Text(pDX, IDC_RULE_COUNT, m_countText);
}

const char CDataRuleDlg::kMissingCharacter[] = "请输入一个字符。";

void CDataRuleDlg::RequireCharacter(CDataExchange* pDX, const CString& value)
{
    // A running character from or to nothing would count from byte 0: a run
    // of control characters, not what anyone typed.
    if (!pDX->m_bSaveAndValidate || !value.IsEmpty() || m_working.m_ruleType != 0 || m_working.m_charMode != 1)
        return;
    AfxMessageBox(kMissingCharacter, MB_ICONEXCLAMATION);
    pDX->Fail();
}

BOOL CDataRuleDlg::Exchange(BOOL save)
{
    // The controls' change notifications that writing them causes are not
    // the user's changes.
    BOOL was = m_exchanging;
    m_exchanging = TRUE;
    CDataRule before = m_working;
    BOOL ok = UpdateData(save);
    if (!ok)
        m_working = before;   // a refused value stores nothing
    m_exchanging = was;
    return ok;
}

BOOL CDataRuleDlg::OnInitDialog()
{
    // The base call runs the first UpdateData, and filling the edit fields sends change
    // notifications that OnRuleChanged has to ignore. The spin ranges follow it because
    // DDX_Control attaches the spin controls there.
    m_exchanging = TRUE;
    CDialog::OnInitDialog();
    m_exchanging = FALSE;
    m_lengthSpin.SetRange32(1, 100);
    m_startSpin.SetRange32(0, 10000);
    m_endSpin.SetRange32(0, 10000);
    m_repeatSpin.SetRange32(1, 10000);
    m_preview.SetEditable(FALSE);
    for (int i = 0; i < m_itemNames.GetSize(); ++i) {
        // Other methods use the list index directly as the rule index, so the list has to keep the
        // order of insertion.
        int index = m_itemList.AddString(m_itemNames[i]);
        m_itemList.SetItemData(index, m_itemFlags[i]);
    }
    // Selected without a notification: the first rule is not loaded and
    // nothing is counted until the user changes something.
    if (m_itemList.GetCount() > 0)
        m_itemList.SetCurSel(0);
    return TRUE;
}

void CDataRuleDlg::OnSelChangeItem()
{
    int index = m_itemList.GetCurSel();
    if (index < 0)
        return;
    m_browse.EnableWindow(m_itemList.GetItemData(index) == 2);
    LoadRule(index);
}

void CDataRuleDlg::LoadRule(int index)
{
    CDataRule* rule = GetRule(index);
    if (rule == nullptr)
        return;
    m_working = *rule;
    Exchange(FALSE);
}

void CDataRuleDlg::OnRuleChanged()
{
    // The list handle is null until DDX_Control has attached it; notifications that come earlier
    // are dropped.
    if (m_exchanging || m_itemList.m_hWnd == NULL || m_itemList.GetCurSel() < 0)
        return;
    if (!Exchange(TRUE))
        return;
    if (CDataRule* rule = GetRule(m_itemList.GetCurSel()))
        *rule = m_working;
    Recount();
    // Set after the reading exchange, which also reads the count field and would replace the new
    // text with the old one.
    m_countText.Format("当前数据条数: %d", m_recordCount);
    Exchange(FALSE);
    RefreshPreview();
}

// The longest rule sets the count and shorter cycles start over: a number rule from 1 to 3 beside
// a rule repeated 5 times gives 5 records, the first running 1, 2, 3, 1, 2. Without items the
// count is 0.
void CDataRuleDlg::Recount()
{
    int count = 0;
    for (int i = 0; i < m_rules.GetSize(); ++i)
        count = std::max(count, m_rules[i]->RecordCount());
    m_recordCount = count;
}

void CDataRuleDlg::RefreshPreview()
{
    const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    m_preview.SetRedraw(FALSE);
    m_preview.DeleteAllItems();
    m_preview.SetFixedRowCount(1);
    m_preview.InsertColumn("#", centred);
    for (int i = 0; i < m_itemNames.GetSize(); ++i)
        m_preview.InsertColumn(m_itemNames[i], centred);
    // Row 0 is the fixed header and column 0 the running number, so record k goes to row k + 1 and
    // item j to column j + 1.
    m_preview.SetRowCount(m_recordCount + 1);
    for (int k = 0; k < m_recordCount; ++k) {
        CString number;
        number.Format("%d", k + 1);
        m_preview.SetItemText(k + 1, 0, number);
        for (int j = 0; j < m_rules.GetSize(); ++j)
            m_preview.SetItemText(k + 1, j + 1, m_rules[j]->GenerateValue(k));
    }
    m_preview.AutoSize();
    m_preview.SetRedraw(TRUE);
    m_preview.Invalidate();
}

void CDataRuleDlg::OnOptions()
{
    // Hidden: the first rule's value at the record index of the repeat count.
    CString text;
    if (m_rules.GetSize() > 0 && static_cast<int>(m_working.m_repeat) <= m_recordCount)
        text = m_rules[0]->GenerateValue(static_cast<int>(m_working.m_repeat));
    MessageBox(text, "");
}
