// What the print benchmarks share: a run's pages drawn by the sheet painter
// into a print target as the print loop makes them, timed, with the growth of
// the process's memory.
#pragma once

#include "CDrawerRegistry.h"
#include "CMapStringToPtr.h"
#include "CPrintTarget.h"
#include "CSheetLayout.h"
#include "CSheetPainter.h"
#include "CVellaryDoc.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <string>

// Loads a barcode drawer from the program's folder (relative path) and files it
// under the name new barcode items ask for; NULL when it is not built.
inline HMODULE InstallBarcodeDrawer(const wchar_t* relativePath)
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder = folder.substr(0, folder.find_last_of(L'\\') + 1);
    HMODULE plugin = LoadLibraryW((folder + relativePath).c_str());
    if (plugin) {
        static CMapStringToPtr drawers;
        drawers.SetAt("基本条码绘制插件", plugin);
        CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, &drawers);
    }
    return plugin;
}

inline double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

inline SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof(counters));
    // Wine reports no private usage; the commit charge stands in for it.
    return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
}

struct RunResult {
    double seconds;
    int pages;
    SIZE_T growth;   // largest growth of private bytes during the run
};

// The run's pages, as the print loop makes them.
inline RunResult PrintRun(CVellaryDoc& doc, CPrintTarget& target, const char* name, int labels)
{
    CDC* dc = target.GetDC();
    SIZE_T before = PrivateBytes(), peak = before;
    auto start = std::chrono::steady_clock::now();
    target.StartDoc(name);
    CSheetLayout layout;
    layout.m_labelWidth = doc.m_labelWidth;
    layout.m_labelHeight = doc.m_labelHeight;
    dc->SetMapMode(MM_HIMETRIC);
    layout.Arrange(CSheetLayout::PrintArea(dc->GetDeviceCaps(HORZSIZE), dc->GetDeviceCaps(VERTSIZE)));
    int pages = layout.PageCount(labels);
    CSheetPainter painter(&doc, nullptr, TRUE, labels);
    int curLabel = 0;
    for (int page = 1; page <= pages; ++page) {
        target.StartPage();
        dc->SetMapMode(MM_HIMETRIC);
        painter.DrawPage(dc, layout, page, &curLabel);
        target.EndPage();
        if (page % 20 == 0) peak = std::max(peak, PrivateBytes());
    }
    target.EndDoc();
    peak = std::max(peak, PrivateBytes());
    return RunResult{Seconds(start), pages, peak - before};
}
