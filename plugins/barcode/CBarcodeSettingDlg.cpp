// The barcode settings dialog: controls to block and back, the preview and
// the reason line.
#include "CBarcodeSettingDlg.h"
#include "BarcodeDrawing.h"
#include "BarcodeIds.h"
#include "BarcodeSymbol.h"
#include "AfxMessageBox.h"
#include "CDataExchange.h"
#include "CPaintDC.h"
#include "SettingsPreview.h"

#include <cstring>

namespace {

// Indexed by the rotation list's selection, so the order here must match the order in which
// OnInitDialog adds the entries. Selection 2, for example, is saved as 180.
const int kRotations[] = {0, 90, 180, 270};

} // namespace

// A change to any control below ends in Refresh. The symbology has a handler of its own because
// its level and size lists must be refilled before the controls are read.
BEGIN_MESSAGE_MAP(CBarcodeSettingDlg, CDialog)
    ON_WM_PAINT()
    ON_CBN_SELCHANGE(IDC_BARCODE_SYMBOLOGY, OnSymbologyChanged)
    ON_CBN_SELCHANGE(IDC_BARCODE_ROTATION, OnControlChanged)
    ON_CBN_SELCHANGE(IDC_BARCODE_LEVEL, OnControlChanged)
    ON_CBN_SELCHANGE(IDC_BARCODE_SIZE, OnControlChanged)
    ON_EN_CHANGE(IDC_BARCODE_TEXT, OnControlChanged)
    ON_BN_CLICKED(IDC_BARCODE_HUMAN_READABLE, OnControlChanged)
END_MESSAGE_MAP()

CBarcodeSettingDlg::CBarcodeSettingDlg(BarCodeSettingBlock* block, CWnd* parent)
    : CDialog(IDD_BARCODE_SETTING, parent), m_block(block), m_ready(false)
{
    // Editing happens on this copy of the whole block. The caller's block is written only in OnOK,
    // so leaving the dialog any other way changes nothing there.
    std::memcpy(&m_working, block, sizeof(m_working));
}

void CBarcodeSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Binds the combo box members to their controls. OnInitDialog fills the lists through these
    // members, so the base class call there has to come first.
    DDX_Control(pDX, IDC_BARCODE_SYMBOLOGY, m_symbology);
    DDX_Control(pDX, IDC_BARCODE_ROTATION, m_rotation);
    DDX_Control(pDX, IDC_BARCODE_LEVEL, m_level);
    DDX_Control(pDX, IDC_BARCODE_SIZE, m_size);
}

BOOL CBarcodeSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The text may fill its array without a terminating zero, so strnlen limits the search to
    // BARCODE_TEXT_SIZE. Setting the text can already raise EN_CHANGE, which m_ready turns into a
    // no-op while the lists are still empty.
    SetDlgItemText(IDC_BARCODE_TEXT, CString(m_working.text, static_cast<int>(strnlen(m_working.text,
                                                                                      BARCODE_TEXT_SIZE))));
    int count = 0;
    const SymbologyInfo* table = SymbologyTable(&count);
    const SymbologyInfo* current = FindSymbology(m_working.values[0]);
    for (int i = 0; i < count; ++i) {
        int index = m_symbology.AddString(table[i].name);
        m_symbology.SetItemData(index, static_cast<DWORD_PTR>(table[i].value));
        // Entries are compared by address and not by value, so a saved 0 still selects Code 128,
        // whose own value is 1. FindSymbology must therefore answer a pointer into this same
        // table.
        if (current == &table[i])
            m_symbology.SetCurSel(index);
    }
    // An unknown symbology falls back to the first entry. The Refresh at the end of this method
    // then puts that entry's value into the working copy.
    if (!current)
        m_symbology.SetCurSel(0);
    for (int i = 0; i < 4; ++i) {
        CString text;
        text.Format("%d°", kRotations[i]);
        m_rotation.AddString(text);
        if (kRotations[i] == m_working.values[1])
            m_rotation.SetCurSel(i);
    }
    // A saved angle other than the four offered selected nothing above, so it is shown as 0
    // degrees.
    if (m_rotation.GetCurSel() < 0)
        m_rotation.SetCurSel(0);
    CheckDlgButton(IDC_BARCODE_HUMAN_READABLE, m_working.values[2] != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Reads the symbology list's selection, so it must follow the loop that sets it.
    FillOptionLists(m_working.values[3]);
    // From here on every list has a selection, and Refresh may read the controls. The direct call
    // after this shows the first reason line and preview.
    m_ready = true;
    Refresh();
    return TRUE;
}

void CBarcodeSettingDlg::FillOptionLists(int option)
{
    // The symbology comes from the list and not from m_working, which still holds the previous one
    // when OnSymbologyChanged calls.
    const SymbologyInfo* info = FindSymbology(static_cast<int>(m_symbology.GetItemData(m_symbology.GetCurSel())));
    m_level.ResetContent();
    m_size.ResetContent();
    // A check digit is stored in the level byte too, so either flag makes the level list usable.
    bool hasLevel = info && (info->options & (OPTION_LEVEL | OPTION_CHECK_DIGIT));
    bool hasSize = info && (info->options & OPTION_SIZE);
    if (info && (info->options & OPTION_CHECK_DIGIT)) {
        SetDlgItemText(IDC_BARCODE_LEVEL_LABEL, "校验位：");
        m_level.AddString("无");
        m_level.AddString("Mod 43");
    } else {
        SetDlgItemText(IDC_BARCODE_LEVEL_LABEL, "纠错等级：");
        // Entry 0 means that the encoder decides. With it in place the list index equals the level
        // byte: for QR, index 2 is M.
        m_level.AddString("自动");
        if (info && info->value == SYMBOLOGY_QRCODE) {
            const char* levels[] = {"L (7%)", "M (15%)", "Q (25%)", "H (30%)"};
            for (const char* level : levels)
                m_level.AddString(level);
        } else if (hasLevel) {
            for (int level = 1; level <= info->maxLevel; ++level) {
                CString text;
                // The byte is one more than the level shown, because 0 is taken by the automatic
                // entry. PDF417 level 0 is stored as 1 and level 8 as 9.
                text.Format("%d", level - 1);
                m_level.AddString(text);
            }
        }
    }
    m_size.AddString("自动");
    if (hasSize) {
        for (int size = 1; size <= info->maxSize; ++size) {
            CString text;
            text.Format("%d", size);
            m_size.AddString(text);
        }
    }
    int level = hasLevel ? OptionLevel(option) : 0;
    int size = hasSize ? OptionSize(option) : 0;
    // A byte above the symbology's maximum, or any byte for an option it lacks, falls back to
    // entry 0. A QR size byte of 41 would select automatic, since 40 is the highest version.
    m_level.SetCurSel(level <= (hasLevel ? info->maxLevel : 0) ? level : 0);
    m_size.SetCurSel(size <= (hasSize ? info->maxSize : 0) ? size : 0);
    m_level.EnableWindow(hasLevel);
    GetDlgItem(IDC_BARCODE_LEVEL_LABEL)->EnableWindow(hasLevel);
    m_size.EnableWindow(hasSize);
    GetDlgItem(IDC_BARCODE_SIZE_LABEL)->EnableWindow(hasSize);
}

void CBarcodeSettingDlg::Refresh()
{
    if (!m_ready)
        return;
    CString text;
    GetDlgItemText(IDC_BARCODE_TEXT, text);
    int length = text.GetLength() < BARCODE_TEXT_MAX ? text.GetLength() : BARCODE_TEXT_MAX;
    // Clearing the whole array first leaves no remains of a longer earlier text behind a shorter
    // one, and zeros follow whatever is copied.
    std::memset(m_working.text, 0, sizeof(m_working.text));
    std::memcpy(m_working.text, text.GetString(), length);
    m_working.values[0] = static_cast<int>(m_symbology.GetItemData(m_symbology.GetCurSel()));
    int rotation = m_rotation.GetCurSel();
    m_working.values[1] = kRotations[rotation >= 0 && rotation < 4 ? rotation : 0];
    m_working.values[2] = IsDlgButtonChecked(IDC_BARCODE_HUMAN_READABLE) == BST_CHECKED ? 1 : 0;
    int level = m_level.GetCurSel();
    int size = m_size.GetCurSel();
    // No selection (-1) counts as 0, automatic. QR level M with version 5 gives 2 | (5 << 8) =
    // 1282.
    m_working.values[3] = MakeOption(level > 0 ? level : 0, size > 0 ? size : 0);

    CBarcodeSymbol symbol;
    // This encoding only serves the reason line, which is emptied on success. The preview is drawn
    // later by OnPaint from m_working.
    SetDlgItemText(IDC_BARCODE_REASON, symbol.Encode(m_working) ? CString() : symbol.Reason());
    if (CWnd* preview = GetDlgItem(IDC_BARCODE_PREVIEW)) {
        CRect box;
        preview->GetWindowRect(&box);
        ScreenToClient(&box);
        // No background erase is asked for, since BeginPreview paints the box white itself; this
        // avoids flicker while typing.
        InvalidateRect(&box, FALSE);
    }
}

void CBarcodeSettingDlg::OnSymbologyChanged()
{
    // The old level and size bytes mean something else under the new symbology, so both start
    // again at automatic.
    FillOptionLists(0);
    Refresh();
}

void CBarcodeSettingDlg::OnControlChanged() { Refresh(); }

void CBarcodeSettingDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect box = BeginPreview(this, IDC_BARCODE_PREVIEW, dc);
    DrawBarcodeBlock(&dc, box, m_working);
}

void CBarcodeSettingDlg::OnOK()
{
    // Brings the working copy up to date with the controls before it is judged and saved.
    Refresh();
    CBarcodeSymbol symbol;
    if (!symbol.Encode(m_working)) {
        // The same reason the item would show; the dialog stays open.
        AfxMessageBox(symbol.Reason(), MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(IDC_BARCODE_TEXT)->SetFocus();
        return;
    }
    // Reached only when the text encodes. Just the text and the integers are copied, so the caller
    // never gets a block that failed here.
    std::memcpy(m_block->text, m_working.text, sizeof(m_block->text));
    std::memcpy(m_block->values, m_working.values, sizeof(m_block->values));
    EndDialog(IDOK);
}
