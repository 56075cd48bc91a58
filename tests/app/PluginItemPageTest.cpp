// The barcode and shape items' property pages in a real property tree with
// real drawing plug-ins loaded: the engine list, choosing another engine, and
// the settings link that opens the plug-in's dialog.
#include "CVellaryApp.h"
#include "CBarCodeItem.h"
#include "CShapeItem.h"
#include "CPictureItem.h"
#include "CTextItem.h"
#include "TestItem.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeLinkRow.h"
#include "PluginFolder.h"
#include "PropertyTreeHost.h"
#include "TestPluginRecord.h"

#include "BindingContractCheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test takes an item along one path: the plug-ins are put in a folder and loaded by the
// application, Fill builds the item's page in the host's tree, and the rows are then found by
// their labels and handed to OnPropertyChanged. What happened is read from the return value, from
// the item's members and from the record the plug-in library keeps of its calls. Loading has to
// come before Fill, because the engine list is compared with the drawer maps that loading leaves
// behind. The selection flag g_multiSelect is global, so it is shared by all tests here.
const CString kBarcodeName("基本条码绘制插件");
const CString kOtherName("其他条码插件");

class PluginItemPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test runs against a tree that did
        // not open.
        ASSERT_TRUE(host.Open());
        // The global outlives a test; resetting it keeps one test's multiple selection out of the
        // next test's page.
        g_multiSelect = FALSE;
    }
    void TearDown() override { app.FreePlugins(); }

    void LoadPlugins()
    {
        // The file names given here are the keys Record uses later, and the module map
        // distinguishes letter case.
        ASSERT_TRUE(folder.AddPlugin(L"TestBarcode.dll", L"TestBarcode.dll"));
        ASSERT_TRUE(folder.AddPlugin(L"TestShape.dll", L"TestShape.dll"));
        // A second library with a barcode drawer, so the barcode list has two entries while the
        // shape list has one.
        ASSERT_TRUE(folder.AddPlugin(L"TestOtherName.dll", L"TestOtherName.dll"));
        app.m_pluginFolder = folder.Path();
        app.ScanPluginFolder();
        app.LoadPlugins();
    }
    // The page as the selection tracker builds it, commits going to item.
    void Fill(CDrawItem& item)
    {
        // The handler keeps a reference to item, so item must stay alive while rows can commit.
        // Filling the page for another item replaces the handler.
        host.onCommit = [this, &item](COptionTreeRow* row) { results.push_back(item.OnPropertyChanged(row)); };
        host.FillPage(item);
    }
    // The row is searched again at each call, so after another Fill the result belongs to the new
    // page.
    COptionTreeComboRow* Engine() { return COptionTreeComboRow::FromRow(host.tree.FindRow("绘制引擎")); }
    COptionTreeLinkRow* Settings() { return COptionTreeLinkRow::FromRow(host.tree.FindRow("绘制属性")); }
    std::vector<CString> Entries(COptionTreeComboRow* combo)
    {
        std::vector<CString> entries;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString text;
            combo->GetLBText(i, text);
            entries.push_back(text);
        }
        return entries;
    }
    // Keys come in the map's own iteration order. The tests compare them with the combo's entries
    // position by position, so the engine list must follow that order, not a sorted one.
    static std::vector<CString> Keys(const CMapStringToPtr& map)
    {
        std::vector<CString> keys;
        for (POSITION pos = map.GetStartPosition(); pos;) {
            CString key;
            void* value;
            map.GetNextAssoc(pos, key, value);
            keys.push_back(key);
        }
        return keys;
    }
    static CString Shown(CWnd* wnd)
    {
        CString text;
        wnd->GetWindowText(text);
        return text;
    }
    // Asks the library itself for its record through an exported function; null means the library
    // has no such export.
    TestPluginRecord* Record(const char* file)
    {
        void* module = nullptr;
        app.m_pluginModules.Lookup(file, module);
        PFN_TestLastCall lastCall = PluginEntry<PFN_TestLastCall>(static_cast<HMODULE>(module), TEST_ENTRY_LAST_CALL);
        return lastCall ? lastCall() : nullptr;
    }

    // Members are destroyed in reverse order: the tree goes before the application, and the
    // application before the folder.
    PluginFolder folder;
    CVellaryApp app;
    CPropertyTreeHost host;
    std::vector<int> results;
};

TEST_F(PluginItemPageTest, BarcodePageListsTheBarcodeDrawersAndOpensTheSettings)
{
    LoadPlugins();
    CBarCodeItem item;
    Fill(item);
    const std::vector<CString> expected = {"控件属性", "ID", "名称", "类型", "左侧位置", "顶部位置", "控件高度",
                                           "控件宽度", "打印边框", "背景透明", "数据来源", "绘制引擎", "绘制属性"};
    EXPECT_EQ(expected, host.Labels());
    COptionTreeComboRow* engine = Engine();
    ASSERT_NE(nullptr, engine);
    EXPECT_EQ(Keys(app.m_barcodeDrawers), Entries(engine));
    EXPECT_EQ(2, engine->GetCount());
    // A new item already names this engine, so it is selected wherever the map's order puts it.
    EXPECT_EQ(kBarcodeName, Shown(engine));
    COptionTreeLinkRow* link = Settings();
    ASSERT_NE(nullptr, link);
    EXPECT_EQ(CString("打开绘制设置页面"), Shown(link));
    EXPECT_EQ(static_cast<DWORD>(OT_LINK_NOTIFY), link->GetLinkOptions());
    // COLORREF holds blue in its high byte, so 0xFF0000 is blue, not red.
    EXPECT_EQ(static_cast<COLORREF>(0xFF0000), link->GetLinkColor());

    // A click on the link runs the plug-in's dialog on the item's block.
    host.ClickValue(link, 10);
    // Exactly one entry: the click committed once, and -1 is the result when the dialog was run.
    ASSERT_EQ(std::vector<int>{-1}, results);
    TestPluginRecord* record = Record("TestBarcode.dll");
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(1, record->settingCalls);
    // The same address, not just equal content: the dialog edits the item's own block, so no
    // copying back is needed.
    EXPECT_EQ(&item.m_settings, record->settingBlock);
    EXPECT_STREQ(TEST_SETTINGS_TEXT, item.m_settings.text);

    // Another engine takes over the drawing; it has no settings dialog.
    engine->SetCurSel(engine->FindStringExact(-1, kOtherName));
    // The commit is made directly here, so its result is checked at once instead of through
    // results.
    EXPECT_EQ(0, item.OnPropertyChanged(engine));
    EXPECT_EQ(kOtherName, item.m_pluginName);
    void* other = nullptr;
    ASSERT_TRUE(app.m_barcodeDrawers.Lookup(kOtherName, other));
    // The item's draw pointer must change along with the name, or it would go on drawing with the
    // previous engine. Both sides are cast to void pointers to compare plain addresses.
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(other), "BarCodeDraw")),
              reinterpret_cast<void*>(item.m_pfnDraw));
    EXPECT_EQ(0, item.OnPropertyChanged(link));
    // Still 1 after the second request: the link did not fall back to the engine chosen before.
    EXPECT_EQ(1, record->settingCalls);

    // The data-source row follows the binding contract.
    binding_contract::Check(item, COptionTreeComboRow::FromRow(host.tree.FindRow("数据来源")));
}

TEST_F(PluginItemPageTest, UnknownEngineNameSelectsTheFirstEntry)
{
    LoadPlugins();
    CBarCodeItem item;
    item.m_pluginName = "没有的插件";
    Fill(item);
    ASSERT_NE(nullptr, Engine());
    // Index 0 rather than -1, which would mean no selection. Whether the item's stored name
    // changes too is not checked.
    EXPECT_EQ(0, Engine()->GetCurSel());
}

TEST_F(PluginItemPageTest, ShapePageAppliesBaseRowsAndItsOwn)
{
    LoadPlugins();
    CShapeItem item;
    Fill(item);
    const std::vector<CString> expected = {"控件属性", "ID", "名称", "类型", "左侧位置", "顶部位置", "控件高度",
                                           "控件宽度", "打印边框", "背景透明", "绘制引擎", "绘制属性"};
    EXPECT_EQ(expected, host.Labels());
    ASSERT_NE(nullptr, Engine());
    EXPECT_EQ(Keys(app.m_shapeDrawers), Entries(Engine()));
    EXPECT_EQ(CString("基本图形绘制引擎"), Shown(Engine()));

    COptionTreeEditRow* left = COptionTreeEditRow::FromRow(host.tree.FindRow("左侧位置"));
    ASSERT_NE(nullptr, left);
    // The number is stored without scaling: 1234 in the row becomes 1234 in m_left.
    left->SetNumber(1234);
    EXPECT_EQ(0, item.OnPropertyChanged(left));
    EXPECT_EQ(1234, item.m_left);

    EXPECT_EQ(-1, item.OnPropertyChanged(Settings()));
    EXPECT_EQ(TEST_SETTINGS_VALUE, item.m_settings.values[0]);
}

TEST_F(PluginItemPageTest, WithoutPluginsTheEngineListIsEmptyAndSettingsDoNothing)
{
    app.m_pluginFolder = folder.MissingPath();
    app.ScanPluginFolder();
    app.LoadPlugins();
    CBarCodeItem barcode;
    CShapeItem shape;
    // The casts give both list elements one type, which the braced list needs.
    for (CDrawItem* item : {static_cast<CDrawItem*>(&barcode), static_cast<CDrawItem*>(&shape)}) {
        Fill(*item);
        ASSERT_NE(nullptr, Engine());
        EXPECT_EQ(0, Engine()->GetCount());
        ASSERT_NE(nullptr, Settings());
        EXPECT_EQ(0, item->OnPropertyChanged(Settings()));
    }
}

// Several items selected: whatever their kind, the page has only the rows
// they share (no identity, data or plug-in rows, even with plug-ins loaded).
TEST_F(PluginItemPageTest, SeveralSelectedItemsOfEveryKindShowOnlyTheSharedRows)
{
    LoadPlugins();
    CTextItem text;
    CPictureItem picture;
    CBarCodeItem barcode;
    CShapeItem shape;
    CTestItem plain(ITEM_KIND_TEXT);
    // Each kind unlocks the tree's updates when its page is built; the base
    // leaves that to the kind.
    struct Case { const char* kind; CDrawItem* item; bool unlocks; };
    const Case cases[] = { { "text", &text, true }, { "picture", &picture, true }, { "barcode", &barcode, true },
                           { "shape", &shape, true }, { "the base item", &plain, false } };
    const std::vector<CString> expected = {"控件属性", "左侧位置", "顶部位置", "控件高度", "控件宽度", "打印边框",
                                           "背景透明"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The flag is set only around Fill, so the checks that follow run with single selection
        // restored.
        g_multiSelect = TRUE;
        Fill(*c.item);
        g_multiSelect = FALSE;
        EXPECT_EQ(expected, host.Labels());
        // The base item's page is still locked here, so the test releases it; Windows allows only
        // one window to be locked at a time.
        if (c.unlocks)
            EXPECT_TRUE(CPropertyTreeHost::Unlocked(host));
        else
            host.tree.UnlockWindowUpdate();
    }
}

} // namespace
