// The plug-ins that ship in the program's own "plugin" folder, loaded by the
// host as at start-up, and the map of plug-in files the data view reads.
#include "CVellaryApp.h"
#include "CPluginLibraries.h"

#include <gtest/gtest.h>

namespace {

TEST(ShippedPluginsTest, TheTextFilePluginIsNamedListedAndReachableByTheDataView)
{
    CVellaryApp app;
    app.InitPluginFolders();
    CWinApp* programApp = AfxGetApp();
    ASSERT_TRUE(app.ScanPluginFolder());
    ASSERT_TRUE(app.LoadPlugins());
    void* module = nullptr;
    ASSERT_TRUE(app.m_pluginModules.Lookup("Ostrel.dll", module));
    ASSERT_NE(nullptr, module);
    CString name;
    EXPECT_TRUE(app.m_pluginNames.Lookup("Ostrel.dll", name));
    EXPECT_EQ(CString("文件操作基本插件"), name);
    // A data-source plug-in draws nothing: the drawers are the two drawing
    // plug-ins that ship beside it.
    EXPECT_EQ(1, app.m_barcodeDrawers.GetCount());
    EXPECT_EQ(1, app.m_shapeDrawers.GetCount());
    EXPECT_EQ(0, app.m_textDrawers.GetCount() + app.m_picDrawers.GetCount());
    void* drawer = nullptr;
    EXPECT_TRUE(app.m_barcodeDrawers.Lookup("基本条码绘制插件", drawer));
    EXPECT_TRUE(app.m_shapeDrawers.Lookup("基本图形绘制引擎", drawer));
    EXPECT_FALSE(app.m_barcodeDrawers.Lookup("文件操作基本插件", drawer));
    EXPECT_EQ(module, CPluginLibraries::Find("Ostrel.dll"));
    EXPECT_EQ(nullptr, CPluginLibraries::Find("ostrel.dll"));
    EXPECT_EQ(programApp, AfxGetApp()) << "the plug-in's application object stays its own";

    app.FreePlugins();
    EXPECT_EQ(nullptr, CPluginLibraries::GetModules());
    EXPECT_EQ(nullptr, CPluginLibraries::Find("Ostrel.dll"));
}

} // namespace
