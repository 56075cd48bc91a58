// The text box's property page in a real property tree: its rows after the
// base rows with their initial values, and what each committed row changes.
#include "CTextItem.h"
#include "CVellaryDoc.h"
#include "CFontDialog.h"
#include "AfxMessageBox.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeFontRow.h"
#include "PropertyTreeHost.h"

#include "BindingContractCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {


// Plays the user in the font dialog: it edits the dialog's structures as a choice on screen would
// and returns IDOK, so the font row commits. iPointSize counts tenths of a point, so 140 must
// reach the item as m_points 14.
INT_PTR ChooseFont(CCommonDialog& dialog, void*)
{
    // The hook is handed common dialogs through their base class. Anything but a font dialog is
    // cancelled, so a wrong dialog commits nothing and the test's check of results fails.
    CFontDialog* font = dynamic_cast<CFontDialog*>(&dialog);
    if (font == nullptr) return IDCANCEL;
    wcscpy(font->m_lf.lfFaceName, L"黑体");
    font->m_lf.lfHeight = -19;
    font->m_lf.lfWeight = FW_BOLD;
    font->m_cf.rgbColors = RGB(200, 0, 0);
    font->m_cf.iPointSize = 140;
    return IDOK;
}

// The font dialog confirmed as it opened: the size it shows for the
// height it was given, the rest as it was.
LONG g_dialogHeight = 0;
INT_PTR ConfirmUnchanged(CCommonDialog& dialog, void*)
{
    CFontDialog* font = dynamic_cast<CFontDialog*>(&dialog);
    if (font == nullptr) return IDCANCEL;
    // Kept in a global because the dialog object is not at hand once the row's Activate has
    // returned.
    g_dialogHeight = font->m_lf.lfHeight;
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // A negative lfHeight is a character height, hence the abs, and 720 is 72 points per inch
    // times ten for tenths. At 96 dpi a height of -48 gives 48 * 720 / 96 = 360, that is 36
    // points.
    font->m_cf.iPointSize = ::MulDiv(std::abs(font->m_lf.lfHeight), 720, dpi);
    return IDOK;
}

class TextItemPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open());
        g_multiSelect = FALSE;
        // Only commits made by the tree itself land in results. A test that calls
        // item.OnPropertyChanged directly goes past this callback and checks the return value on
        // the spot.
        host.onCommit = [this](COptionTreeRow* row) { results.push_back(item.OnPropertyChanged(row)); };
    }
    // The flag is a global, so it is put back even if a test has changed it; otherwise the next
    // test would start with it set.
    void TearDown() override { g_multiSelect = FALSE; }
    // The rows take their values from the item at this moment, so a test sets the item's fields
    // before calling it.
    void Fill() { host.FillPage(item); }
    COptionTreeComboRow* Combo(const char* label) { return COptionTreeComboRow::FromRow(host.tree.FindRow(label)); }
    static CString Shown(COptionTreeComboRow* row)
    {
        CString text;
        row->GetWindowText(text);
        return text;
    }

    CVellaryDoc doc;
    CPropertyTreeHost host;
    CTextItem item;
    std::vector<int> results;
};

TEST_F(TextItemPageTest, TextRowsFollowTheBaseRowsWithTheItemsValues)
{
    item.m_text = "价格";
    item.m_dataSource = DATA_SOURCE_TABLE;
    item.m_textColor = RGB(0, 128, 0);
    std::strcpy(item.m_logFont.lfFaceName, "宋体");
    item.m_hAlign = 2;
    item.m_vAlign = 9;    // out of range, as from a damaged file: shown as the first entry
    Fill();
    // The whole list is compared in order, so a row added, dropped, renamed or moved fails here.
    // The text box's own rows start at 文本内容.
    const std::vector<CString> expected = {"控件属性", "ID", "名称", "类型", "左侧位置", "顶部位置", "控件高度",
                                           "控件宽度", "打印边框", "背景透明", "文本内容", "数据来源",
                                           "文字属性", "水平对齐", "垂直对齐"};
    EXPECT_EQ(expected, host.Labels());

    COptionTreeEditRow* text = COptionTreeEditRow::FromRow(host.tree.FindRow("文本内容"));
    ASSERT_NE(nullptr, text);
    CString shownText;
    text->GetWindowText(shownText);
    EXPECT_EQ(CString("价格"), shownText);
    EXPECT_EQ(CString("输入文本内容"), text->GetDescription());

    ASSERT_NE(nullptr, Combo("数据来源"));
    EXPECT_EQ(2, Combo("数据来源")->GetCount());
    EXPECT_EQ(g_dataSourceNames[DATA_SOURCE_TABLE], Shown(Combo("数据来源")));
    EXPECT_EQ(CString("设置数据来源:静态数据表示上面输入的数据;\n动态表格表示数据将从表格中读出"),
              Combo("数据来源")->GetDescription());

    COptionTreeFontRow* font = COptionTreeFontRow::FromRow(host.tree.FindRow("文字属性"));
    ASSERT_NE(nullptr, font);
    // LOGFONT has no colour member, so the row carries the text colour apart from the font, and it
    // is checked apart as well.
    EXPECT_EQ(RGB(0, 128, 0), font->GetTextColor());
    EXPECT_EQ(1024u, font->GetFontOptions());
    LOGFONTA shownFont = {};
    font->GetLogFont(&shownFont);
    EXPECT_STREQ("宋体", shownFont.lfFaceName);

    ASSERT_NE(nullptr, Combo("水平对齐"));
    EXPECT_EQ(3, Combo("水平对齐")->GetCount());
    // The item stores a zero-based index while the entries are numbered from 1: m_hAlign 2 shows
    // "3 右". The m_vAlign of 9 matches no entry and shows "1 上", the entry of index 0.
    EXPECT_EQ(CString("3 右"), Shown(Combo("水平对齐")));
    EXPECT_EQ(CString("1 上"), Shown(Combo("垂直对齐")));
    EXPECT_EQ(CString("设置文本垂直对其方式"), Combo("垂直对齐")->GetDescription());

    EXPECT_TRUE(host.tree.GetRowCells(Combo("垂直对齐"), nullptr, nullptr, nullptr));   // expanded
    EXPECT_TRUE(CPropertyTreeHost::Unlocked(host));
}

TEST_F(TextItemPageTest, CommittedRowsChangeTheItem)
{
    Fill();
    COptionTreeEditRow* text = COptionTreeEditRow::FromRow(host.tree.FindRow("文本内容"));
    ASSERT_NE(nullptr, text);
    // Setting the row's text does not commit it by itself, which is why the row is then passed to
    // the item by hand. The single entry in results further down confirms this.
    text->SetWindowText("新文本");
    EXPECT_EQ(0, item.OnPropertyChanged(text));
    EXPECT_EQ(CString("新文本"), item.m_text);

    Combo("水平对齐")->SetCurSel(2);
    EXPECT_EQ(0, item.OnPropertyChanged(Combo("水平对齐")));
    EXPECT_EQ(2, item.m_hAlign);
    Combo("垂直对齐")->SetCurSel(1);   // "2 中"
    EXPECT_EQ(0, item.OnPropertyChanged(Combo("垂直对齐")));
    EXPECT_EQ(1, item.m_vAlign);
    // The value stays at the 1 stored just before; neither -1 nor a default may replace it.
    Combo("垂直对齐")->SetCurSel(-1);  // no entry chosen: nothing changes
    EXPECT_EQ(0, item.OnPropertyChanged(Combo("垂直对齐")));
    EXPECT_EQ(1, item.m_vAlign);

    // The font row commits when its dialog is confirmed.
    COptionTreeFontRow* font = COptionTreeFontRow::FromRow(host.tree.FindRow("文字属性"));
    ASSERT_NE(nullptr, font);
    // The hook has to be in place before Activate, which runs the dialog, and is removed straight
    // after so that no later dialog is answered by it.
    AfxSetCommonDialogHook(ChooseFont, nullptr);
    font->Activate();
    AfxSetCommonDialogHook(nullptr);
    ASSERT_EQ(std::vector<int>{0}, results);
    EXPECT_STREQ("黑体", item.m_logFont.lfFaceName);
    EXPECT_EQ(FW_BOLD, item.m_logFont.lfWeight);
    EXPECT_EQ(14, item.m_points);
    EXPECT_EQ(RGB(200, 0, 0), item.m_textColor);

    // Rows of the base go to the base.
    COptionTreeEditRow* left = COptionTreeEditRow::FromRow(host.tree.FindRow("左侧位置"));
    ASSERT_NE(nullptr, left);
    left->SetNumber(1234);
    EXPECT_EQ(0, item.OnPropertyChanged(left));
    EXPECT_EQ(1234, item.m_left);
}

// The font row shows and edits the size the item draws with, not one worked
// out again from the stored height: a text whose height is 0 opens the
// dialog at its real size, and confirming it unchanged changes nothing.
TEST_F(TextItemPageTest, FontRowShowsAndEditsTheItemsOwnSize)
{
    item.m_points = 36;
    item.m_logFont.lfHeight = 0;
    item.m_textColor = RGB(0, 0, 200);
    std::strcpy(item.m_logFont.lfFaceName, "宋体");
    Fill();
    COptionTreeFontRow* font = COptionTreeFontRow::FromRow(host.tree.FindRow("文字属性"));
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(36, font->GetPointSize());

    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // A copy of the whole structure, later compared byte by byte. Even the bytes behind the face
    // name's terminating zero must stay as they were.
    const LOGFONTA before = item.m_logFont;
    AfxSetCommonDialogHook(ConfirmUnchanged, nullptr);
    font->Activate();
    AfxSetCommonDialogHook(nullptr);
    // At 96 dpi, 36 points are 36 * 96 / 72 = 48 pixels, so the dialog must have been given -48
    // although the item's stored height is 0.
    EXPECT_EQ(-::MulDiv(36, dpi, 72), g_dialogHeight);   // the dialog shows 36 points
    ASSERT_EQ(std::vector<int>{0}, results);
    EXPECT_EQ(36, item.m_points);
    EXPECT_EQ(0, std::memcmp(&before, &item.m_logFont, sizeof before));
    EXPECT_EQ(RGB(0, 0, 200), item.m_textColor);
}

TEST_F(TextItemPageTest, DataSourceRowFollowsTheBindingContract)
{
    Fill();
    COptionTreeComboRow* source = Combo("数据来源");
    binding_contract::Check(item, source);
}

} // namespace

namespace {

// What the real font dialog shows in its face and size boxes, read from a
// timer inside its modal loop; then Enter on the focused control.
struct FontDialogLook {
    std::wstring face, size;
    int verticalFaces = 0;   // "@" entries in the face list
    bool seen = false;
};
// Global because a timer procedure gets no pointer of the caller's; the test resets it before it
// starts the timer.
FontDialogLook g_look;
// Recognises the dialog by two controls that it must have together, and only once it is visible.
// Returning FALSE ends the enumeration at the first match.
BOOL CALLBACK FindFontDialog(HWND hWnd, LPARAM found)
{
    if (::IsWindowVisible(hWnd) && ::GetDlgItem(hWnd, 0x470) && ::GetDlgItem(hWnd, 0x472)) {
        *reinterpret_cast<HWND*>(found) = hWnd;
        return FALSE;
    }
    return TRUE;
}
void CALLBACK LookAtFontDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindFontDialog, reinterpret_cast<LPARAM>(&dialog));
    // The dialog is not up yet: the timer is left running and the next tick tries again. Once the
    // dialog is found the timer is stopped, so the look and the Enter key happen once.
    if (!dialog) return;
    ::KillTimer(NULL, timer);
    wchar_t text[64] = {};
    ::GetWindowTextW(::GetDlgItem(dialog, 0x470), text, 64);
    g_look.face = text;
    ::GetWindowTextW(::GetDlgItem(dialog, 0x472), text, 64);
    g_look.size = text;
    g_look.seen = true;
    HWND faces = ::GetDlgItem(dialog, 0x470);
    int count = static_cast<int>(::SendMessageW(faces, CB_GETCOUNT, 0, 0));
    // CB_GETLBTEXT takes no buffer length, so text must be large enough for the longest entry. A
    // font face name has at most 31 characters, well within 64.
    for (int i = 0; i < count; ++i) {
        ::SendMessageW(faces, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        if (text[0] == L'@') ++g_look.verticalFaces;
    }
    // The keys are posted, not sent, so this callback returns first and the dialog's own modal
    // loop then handles Enter as it would a typed key.
    HWND focus = ::GetFocus();
    ::PostMessageW(focus ? focus : dialog, WM_KEYDOWN, VK_RETURN, 0);
    ::PostMessageW(focus ? focus : dialog, WM_KEYUP, VK_RETURN, 0xC0000001);
}

TEST_F(TextItemPageTest, TheFontDialogOfANewTextOpensOnTheFontItIsDrawnWith)
{
    Fill();
    COptionTreeFontRow* font = COptionTreeFontRow::FromRow(host.tree.FindRow("文字属性"));
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(CTextItem::kDefaultPoints, font->GetPointSize());
    g_look = FontDialogLook();
    // Without a window the id passed in is ignored and the system returns a new one, which is the
    // id KillTimer needs.
    UINT_PTR timer = ::SetTimer(NULL, 0, 100, &LookAtFontDialog);
    // Does not return until the dialog closes; the timer procedure runs inside it. The KillTimer
    // afterwards covers the case where the dialog was never found.
    font->Activate();
    ::KillTimer(NULL, timer);
    ASSERT_TRUE(g_look.seen);
    EXPECT_EQ(CString("宋体").ToWide(), g_look.face);
    EXPECT_EQ(L"9", g_look.size);
    EXPECT_EQ(0, g_look.verticalFaces);
    // Enter kept what the dialog showed.
    ASSERT_EQ(std::vector<int>{0}, results);
    EXPECT_STREQ("宋体", item.m_logFont.lfFaceName);
    // The new item had 0 here, meaning no size of its own. Confirming the dialog writes the size
    // it showed into the item.
    EXPECT_EQ(9, item.m_points);
}

// Confirms a face whose name starts with "@", with a size of 12 points. The new item holds 0
// points and no face, so any part of the choice that got through would show.
INT_PTR ChooseVerticalFace(CCommonDialog& dialog, void*)
{
    CFontDialog* font = dynamic_cast<CFontDialog*>(&dialog);
    if (font == nullptr) return IDCANCEL;
    wcscpy(font->m_lf.lfFaceName, L"@Droid Sans Fallback");
    font->m_cf.iPointSize = 120;
    return IDOK;
}
std::vector<CString> g_pageMessages;
int RecordPageMessage(const CString& text, UINT)
{
    g_pageMessages.push_back(text);
    return IDOK;
}

TEST_F(TextItemPageTest, AVerticalFaceIsRefusedWithAMessageAndChangesNothing)
{
    Fill();
    COptionTreeFontRow* font = COptionTreeFontRow::FromRow(host.tree.FindRow("文字属性"));
    ASSERT_NE(nullptr, font);
    g_pageMessages.clear();
    // Both hooks are needed before Activate: without this one the refusal would open a real
    // message box and wait for someone to close it.
    AfxSetMessageBoxHook(RecordPageMessage);
    AfxSetCommonDialogHook(ChooseVerticalFace, nullptr);
    font->Activate();
    AfxSetCommonDialogHook(nullptr);
    AfxSetMessageBoxHook(nullptr);
    ASSERT_EQ(1u, g_pageMessages.size());
    EXPECT_NE(-1, g_pageMessages[0].Find("@"));
    // The refusal comes before the commit, so the item is never asked.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(0, item.m_points);
    EXPECT_EQ('\0', item.m_logFont.lfFaceName[0]);
    LOGFONTA shown = {};
    font->GetLogFont(&shown);
    // The row, too, still shows the font it had before the dialog, not the refused face.
    EXPECT_STREQ("宋体", shown.lfFaceName);
}

} // namespace
