// The printer defaults the print view reads: the paper table over every
// paper code, the inch conversion, the offsets in 0.01 mm, and the copy of
// the application's printer's settings into the caller's record.
#include "CVellaryApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// Width and length (0.1 mm) of every code with a size, from the published list.
const std::map<int, std::pair<int, int>> kSizes = {
    {2, {2159, 2794}},  {3, {2794, 4318}},  {4, {4318, 2794}},  {5, {2159, 3556}},  {6, {1397, 2159}},
    {7, {1841, 2667}},  {8, {2970, 4200}},  {9, {2100, 2970}},  {10, {2100, 2970}}, {11, {1480, 2100}},
    {12, {2500, 3540}}, {13, {1820, 2570}}, {14, {2159, 3302}}, {15, {2150, 2750}}, {16, {2540, 3556}},
    {17, {2794, 4318}}, {18, {2159, 2794}}, {19, {984, 2254}},  {20, {1047, 2413}}, {21, {1143, 2635}},
    {22, {1206, 2794}}, {23, {1270, 2921}}, {27, {1100, 2200}}, {28, {1620, 2290}}, {29, {3240, 4580}},
    {30, {2290, 3240}}, {31, {1140, 1620}}, {32, {1140, 2290}}, {33, {2500, 3530}}, {34, {1760, 2500}},
    {35, {1760, 1250}}, {36, {1100, 2300}}, {37, {984, 1905}},  {38, {920, 1651}},  {39, {3778, 2794}},
    {40, {2159, 3048}}, {41, {2159, 3302}}, {42, {2500, 3530}}, {43, {1000, 1480}}, {44, {2286, 2794}},
    {45, {2540, 2794}}, {46, {3810, 2794}}, {47, {2200, 2200}}, {50, {2413, 3048}}, {51, {2413, 3810}},
    {52, {2969, 4572}}, {53, {2354, 3223}}, {54, {2159, 2794}}, {55, {2100, 2970}}, {56, {2413, 3048}},
    {57, {2270, 3560}}, {58, {3050, 4870}}, {59, {2159, 3223}}, {60, {2100, 3300}}, {61, {1480, 2100}},
    {62, {1820, 2570}}, {63, {3220, 4450}}, {64, {1740, 2350}}, {65, {2010, 2760}}, {66, {4200, 5940}},
    {67, {2970, 4200}}, {68, {3220, 4450}}, {69, {2000, 1480}}, {70, {1050, 1480}}, {75, {2794, 2159}},
    {76, {4200, 2970}}, {77, {2970, 2100}}, {78, {2100, 1480}}, {79, {3640, 2570}}, {80, {2570, 1820}},
    {81, {1480, 1000}}, {82, {1480, 2000}}, {83, {1480, 1050}}, {88, {1280, 1820}}, {89, {1820, 1280}},
    {90, {3048, 2794}}, {93, {1460, 2150}}, {94, {970, 1510}},  {95, {970, 1510}},  {96, {1020, 1650}},
    {97, {1020, 1760}}, {98, {1250, 1760}}, {99, {1100, 2080}}, {100, {1100, 2200}}, {101, {1200, 2300}},
    {102, {1600, 2300}}, {103, {1200, 3090}}, {104, {2290, 3240}}, {105, {3240, 4580}}, {106, {2150, 1460}},
    {107, {1510, 970}}, {108, {1510, 970}}, {109, {1650, 1020}}, {110, {1760, 1020}}, {111, {1760, 1250}},
    {112, {2080, 1100}}, {113, {2200, 1100}}, {114, {2300, 1200}}, {115, {2300, 1600}}, {116, {3090, 1200}},
    {117, {3240, 2290}}, {118, {4580, 3240}},
};

TEST(PaperSizeTest, EveryPaperCodeGivesItsPublishedSizeOrNothing)
{
    CVellaryApp app;
    for (int code = -2; code <= 125; ++code) {
        SCOPED_TRACE(code);
        short length = -7, width = -7;
        auto size = kSizes.find(code);
        if (size == kSizes.end()) {
            EXPECT_FALSE(app.LookupPaperSize(code, &length, &width));
            EXPECT_EQ(length, -7);
            EXPECT_EQ(width, -7);
        } else {
            EXPECT_TRUE(app.LookupPaperSize(code, &length, &width));
            EXPECT_EQ(width, size->second.first);
            EXPECT_EQ(length, size->second.second);
        }
    }
}

TEST(PaperSizeTest, InchesAndOffsetsConvertTruncatedAndRounded)
{
    EXPECT_EQ(InchesToTenthMm(8.5), 2159);
    EXPECT_EQ(InchesToTenthMm(3.875), 984);
    EXPECT_EQ(InchesToTenthMm(11.69), 2969);
    EXPECT_EQ(InchesToTenthMm(-1.5), -381);
    EXPECT_EQ(CVellaryApp::OffsetToHundredthMm(100, 600), 423);
    EXPECT_EQ(CVellaryApp::OffsetToHundredthMm(50, 300), 423);
    EXPECT_EQ(CVellaryApp::OffsetToHundredthMm(1, 2), 1270);
    EXPECT_EQ(CVellaryApp::OffsetToHundredthMm(3, 600), 13);     // 12.7 rounds up
    EXPECT_EQ(CVellaryApp::OffsetToHundredthMm(-3, 600), -13);   // halves and more away from zero
    EXPECT_EQ(CVellaryApp::OffsetToHundredthMm(0, 600), 0);
    // A printer that reports no resolution gives no offset instead of a fault.
    EXPECT_EQ(CVellaryApp::OffsetToHundredthMm(100, 0), 0);
}

// A printer the application takes as its own: names and a settings record.
void SelectTestPrinter(CVellaryApp& app, const wchar_t* device, short paper, short length, short width)
{
    std::wstring driver = L"winspool", port = L"LPT9:";
    size_t chars = driver.size() + wcslen(device) + port.size() + 3;
    HGLOBAL names = ::GlobalAlloc(GHND, sizeof(DEVNAMES) + chars * sizeof(wchar_t));
    DEVNAMES* block = static_cast<DEVNAMES*>(::GlobalLock(names));
    wchar_t* text = reinterpret_cast<wchar_t*>(block);
    WORD offset = sizeof(DEVNAMES) / sizeof(wchar_t);
    block->wDriverOffset = offset;
    wcscpy(text + offset, driver.c_str());
    offset = (WORD)(offset + driver.size() + 1);
    block->wDeviceOffset = offset;
    wcscpy(text + offset, device);
    offset = (WORD)(offset + wcslen(device) + 1);
    block->wOutputOffset = offset;
    wcscpy(text + offset, port.c_str());
    ::GlobalUnlock(names);

    HGLOBAL mode = ::GlobalAlloc(GHND, sizeof(DEVMODEW));
    DEVMODEW* settings = static_cast<DEVMODEW*>(::GlobalLock(mode));
    settings->dmSize = sizeof(DEVMODEW);
    wcsncpy(settings->dmDeviceName, device, CCHDEVICENAME - 1);
    wcscpy(settings->dmFormName, L"标签纸 A4");
    settings->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
    settings->dmOrientation = DMORIENT_LANDSCAPE;
    settings->dmPaperSize = paper;
    settings->dmPaperLength = length;
    settings->dmPaperWidth = width;
    ::GlobalUnlock(mode);
    app.SelectPrinter(names, mode);
}

TEST(PrinterDefaultsTest, TheApplicationsPrinterFillsTheCallersRecord)
{
    CVellaryApp app;
    // 31 characters: copied whole with the terminator.
    const wchar_t* name = L"Vellary Label Printer 31 chars!";
    ASSERT_EQ(wcslen(name), 31u);
    SelectTestPrinter(app, name, DMPAPER_A4, 1234, 567);
    DEVMODEA record;
    std::memset(&record, 0, sizeof(record));
    record.dmSize = sizeof(record);
    int x = -1, y = -1;
    ASSERT_TRUE(app.GetPrinterDefaults(&record, &x, &y));
    EXPECT_STREQ(reinterpret_cast<char*>(record.dmDeviceName), "Vellary Label Printer 31 chars!");
    EXPECT_STREQ(reinterpret_cast<char*>(record.dmFormName), "标签纸 A4");
    EXPECT_EQ(record.dmOrientation, DMORIENT_LANDSCAPE);
    // A4 from the table, whatever the printer says.
    EXPECT_EQ(record.dmPaperLength, 2970);
    EXPECT_EQ(record.dmPaperWidth, 2100);
    // No device context for a printer that is not installed: offsets 0.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    // Letter has no size in the table: the printer's own.
    SelectTestPrinter(app, L"长名字的打印机长名字的打印机长名字的打印机", DMPAPER_LETTER, 2794, 2159);
    ASSERT_TRUE(app.GetPrinterDefaults(&record, &x, &y));
    EXPECT_EQ(record.dmPaperLength, 2794);
    EXPECT_EQ(record.dmPaperWidth, 2159);
    // Double-byte names stop at a whole character within 31 bytes.
    EXPECT_STREQ(reinterpret_cast<char*>(record.dmDeviceName), "长名字的打印机长名字的打印机长");
}

} // namespace
