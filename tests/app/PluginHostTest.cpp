// The plug-in host with real libraries in a real "plugin" folder: what is
// listed, what loads, what is filed under which display name, and what the
// items can find afterwards.
#include "CVellaryApp.h"
#include "CDrawerRegistry.h"
#include "DrawingPlugin.h"
#include "AfxMessageBox.h"
#include "PluginFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const CString kBarcodeName("基本条码绘制插件");
const CString kShapeName("基本图形绘制引擎");

HMODULE Module(const CVellaryApp& app, const char* file)
{
    void* module = nullptr;
    return app.m_pluginModules.Lookup(file, module) ? static_cast<HMODULE>(module) : nullptr;
}

HMODULE Drawer(const CMapStringToPtr& map, const CString& name)
{
    void* module = nullptr;
    return map.Lookup(name, module) ? static_cast<HMODULE>(module) : nullptr;
}

int g_messages = 0;
int CountMessage(const CString&, UINT)
{
    ++g_messages;
    return IDOK;
}

class PluginHostTest : public ::testing::Test {
protected:
    void Load(const CString& folder)
    {
        app.m_pluginFolder = folder;
        previousHook = AfxSetMessageBoxHook(CountMessage);
        g_messages = 0;
        EXPECT_TRUE(app.ScanPluginFolder());
        EXPECT_TRUE(app.LoadPlugins());
        AfxSetMessageBoxHook(previousHook);
        EXPECT_EQ(0, g_messages);
    }
    void TearDown() override { app.FreePlugins(); }

    PluginFolder folder;
    CVellaryApp app;
    AFX_MESSAGEBOX_HOOK previousHook = nullptr;
};

TEST_F(PluginHostTest, FoldersComeFromTheProgramFile)
{
    app.InitPluginFolders();
    EXPECT_EQ(CString::FromWide(PluginFolder::ProgramFolder().c_str()), app.m_programFolder);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((app.m_programFolder + "app_tests.exe").ToWide().c_str()));
    EXPECT_EQ(app.m_programFolder + "plugin\\", app.m_pluginFolder);
}

TEST_F(PluginHostTest, MissingOrEmptyFolderLeavesEveryMapEmpty)
{
    for (const CString& path : {folder.MissingPath(), folder.Path()}) {
        Load(path);
        EXPECT_EQ(0, app.m_pluginModules.GetCount()) << path;
        EXPECT_EQ(0, app.m_loadFailed.GetCount());
        EXPECT_EQ(0, app.m_pluginNames.GetCount());
        EXPECT_EQ(0, app.m_barcodeDrawers.GetCount() + app.m_shapeDrawers.GetCount() +
                         app.m_textDrawers.GetCount() + app.m_picDrawers.GetCount());
        EXPECT_EQ(nullptr, CDrawerRegistry::FindLibrary(CDrawerRegistry::BARCODE, kBarcodeName));
    }
}

// One folder with every kind of entry the host meets.
TEST_F(PluginHostTest, EveryEntryIsListedAndFiledByItsExports)
{
    ASSERT_TRUE(folder.AddPlugin(L"TestBarcode.dll", L"TestBarcode.dll"));
    ASSERT_TRUE(folder.AddPlugin(L"TestShape.dll", L"TestShape.dll"));
    ASSERT_TRUE(folder.AddPlugin(L"TestNameless.dll", L"TestNameless.dll"));
    ASSERT_TRUE(folder.AddPlugin(L"TestUnterminatedName.dll", L"Unterminated.dll"));
    ASSERT_TRUE(folder.AddPlugin(L"TestSilentName.dll", L"Silent.dll"));
    ASSERT_TRUE(folder.AddPlugin(L"TestNameless.dll", L"ostrel.dll"));
    ASSERT_TRUE(folder.AddFile(L"Broken.dll", "MZ this is no library"));
    ASSERT_TRUE(folder.AddFolder(L"Folder.dll"));
    ASSERT_TRUE(folder.AddFile(L"readme.txt", "not a match for *.dll"));
    Load(folder.Path());

    void* module = nullptr;
    EXPECT_EQ(8, app.m_pluginModules.GetCount());
    EXPECT_FALSE(app.m_pluginModules.Lookup("readme.txt", module));

    // Entries that do not load: listed with the NULL handle, recorded as failed, unnamed.
    for (const char* file : {"Broken.dll", "Folder.dll"}) {
        module = reinterpret_cast<void*>(1);
        EXPECT_TRUE(app.m_pluginModules.Lookup(file, module)) << file;
        EXPECT_EQ(nullptr, module) << file;
        CString failed;
        EXPECT_TRUE(app.m_loadFailed.Lookup(file, failed)) << file;
        EXPECT_EQ(CString("LoadFailed"), failed);
        EXPECT_FALSE(app.m_pluginNames.Lookup(file, failed)) << file;
    }
    EXPECT_EQ(2, app.m_loadFailed.GetCount());

    // Loaded libraries; the one without GetPluginName has no name and no drawer entry.
    for (const char* file : {"TestBarcode.dll", "TestShape.dll", "TestNameless.dll", "ostrel.dll"})
        EXPECT_NE(nullptr, Module(app, file)) << file;
    CString name;
    EXPECT_FALSE(app.m_pluginNames.Lookup("TestNameless.dll", name));
    EXPECT_TRUE(app.m_pluginNames.Lookup("TestBarcode.dll", name));
    EXPECT_EQ(kBarcodeName, name);
    EXPECT_TRUE(app.m_pluginNames.Lookup("TestShape.dll", name));
    EXPECT_EQ(kShapeName, name);
    // A name written without terminator is cut at the buffer's end; a plug-in
    // that writes nothing is named by the empty text.
    EXPECT_TRUE(app.m_pluginNames.Lookup("Unterminated.dll", name));
    EXPECT_EQ(CString('N', 1023), name);
    EXPECT_TRUE(app.m_pluginNames.Lookup("Silent.dll", name));
    EXPECT_EQ(CString(), name);

    EXPECT_EQ(Module(app, "TestBarcode.dll"), Drawer(app.m_barcodeDrawers, kBarcodeName));
    EXPECT_EQ(Module(app, "TestShape.dll"), Drawer(app.m_shapeDrawers, kShapeName));
    EXPECT_EQ(Module(app, "Unterminated.dll"), Drawer(app.m_barcodeDrawers, CString('N', 1023)));
    EXPECT_EQ(Module(app, "Silent.dll"), Drawer(app.m_shapeDrawers, CString()));
    EXPECT_EQ(3, app.m_barcodeDrawers.GetCount());
    EXPECT_EQ(3, app.m_shapeDrawers.GetCount());
    EXPECT_EQ(0, app.m_textDrawers.GetCount());
    EXPECT_EQ(0, app.m_picDrawers.GetCount());

    // File names are keys in the letter case of the folder.
    EXPECT_NE(nullptr, Module(app, "ostrel.dll"));
    EXPECT_FALSE(app.m_pluginModules.Lookup("Ostrel.dll", module));
    EXPECT_FALSE(app.m_pluginModules.Lookup("testbarcode.dll", module));

    // The items find the drawers through the registry, until the libraries go.
    EXPECT_EQ(Module(app, "TestBarcode.dll"), CDrawerRegistry::FindLibrary(CDrawerRegistry::BARCODE, kBarcodeName));
    EXPECT_NE(nullptr, CDrawerRegistry::FindEntry<PFN_ShapeDraw>(CDrawerRegistry::SHAPE, kShapeName, "ShapeDraw"));
    EXPECT_EQ(nullptr, CDrawerRegistry::FindEntry<PFN_BarCodeDraw>(CDrawerRegistry::SHAPE, kShapeName, "BarCodeDraw"));
    EXPECT_EQ(nullptr, CDrawerRegistry::FindLibrary(CDrawerRegistry::BARCODE, "基本条码绘制插件 "));
    app.FreePlugins();
    EXPECT_EQ(nullptr, CDrawerRegistry::FindLibrary(CDrawerRegistry::BARCODE, kBarcodeName));
    EXPECT_EQ(nullptr, GetModuleHandleW(L"TestShape.dll"));
}

// Two libraries with one display name: in each drawer map the one processed
// later (the file map's order) wins; the earlier keeps its file entry and the
// drawer entries the later one has no export for.
TEST_F(PluginHostTest, LaterOfTwoSameNamedDrawersWins)
{
    ASSERT_TRUE(folder.AddPlugin(L"TestTwinA.dll", L"TwinA.dll"));   // also exports TextDraw
    ASSERT_TRUE(folder.AddPlugin(L"TestTwinB.dll", L"TwinB.dll"));   // also exports PicDraw
    Load(folder.Path());

    std::vector<CString> order;
    for (POSITION pos = app.m_pluginModules.GetStartPosition(); pos;) {
        CString file;
        void* module;
        app.m_pluginModules.GetNextAssoc(pos, file, module);
        order.push_back(file);
    }
    ASSERT_EQ(2u, order.size());
    HMODULE a = Module(app, "TwinA.dll");
    HMODULE b = Module(app, "TwinB.dll");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    ASSERT_NE(a, b);
    EXPECT_EQ(Module(app, order[1]), Drawer(app.m_barcodeDrawers, kBarcodeName));
    EXPECT_EQ(1, app.m_barcodeDrawers.GetCount());
    EXPECT_EQ(a, Drawer(app.m_textDrawers, kBarcodeName));
    EXPECT_EQ(b, Drawer(app.m_picDrawers, kBarcodeName));
    EXPECT_EQ(2, app.m_pluginNames.GetCount());
}

} // namespace
