// The program as a user meets it: the main window started as the program
// starts it, with a document of 100,000 records in two bound columns.
//  - view switches: design -> data -> print -> design, ten rounds; each
//    switch's median in milliseconds, and the ratio to a repaint of the same
//    view without a switch (invalidate the frame and paint it at once);
//  - an idle program: the untouched main window in the program's own message
//    loop for 30 s, the CPU time the process used (GetProcessTimes) as a
//    share of one core.
// Run: cmake/winenv.sh start build; cmake/wine-run.sh build/bin/bench_shell.exe [idle seconds]
#include "CMainFrame.h"
#include "CTextItem.h"
#include "CView.h"
#include "CVellaryApp.h"
#include "CVellaryDoc.h"
#include "ProgramHost.h"
#include "VellaryIds.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Milliseconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The frame and every child painted now.
void PaintNow(CMainFrame* frame)
{
    ::RedrawWindow(frame->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASE);
}

// A click on a view button as the view bar sends it, then the paint it causes.
double TimeSwitch(CMainFrame* frame, UINT id)
{
    auto start = std::chrono::steady_clock::now();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    ::UpdateWindow(frame->m_hWnd);
    ::RedrawWindow(frame->m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    double ms = Milliseconds(start);
    ProgramHost::Pump();
    return ms;
}

double TimeRepaint(CMainFrame* frame)
{
    auto start = std::chrono::steady_clock::now();
    PaintNow(frame);
    double ms = Milliseconds(start);
    ProgramHost::Pump();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 30;
    ProgramHost program;
    if (!program.Started()) {
        std::printf("the program did not start\n");
        return 1;
    }
    CMainFrame* frame = program.frame;
    CVellaryDoc* doc = dynamic_cast<CVellaryDoc*>(frame->GetActiveDocument());
    const int records = 100000;
    for (int column = 0; column < 2; ++column) {
        CTextItem* text = new CTextItem;
        text->m_dataSource = 1;
        text->m_left = 200; text->m_top = 200 + 2000 * column; text->m_width = 8000; text->m_height = 1500;
        doc->AddItem(text);
        for (int key = 1; key <= records; ++key) {
            CString value;
            value.Format("R%06d-%d", key, column);
            doc->AppendDataCell(text->m_name, text->m_id, value, key);
        }
    }
    ProgramHost::Pump();
    // The first switch makes the data and print views.
    TimeSwitch(frame, IDC_DATA_VIEW);
    TimeSwitch(frame, IDC_DESIGN_VIEW);

    const UINT order[] = {IDC_DATA_VIEW, IDC_PRINT_VIEW, IDC_DESIGN_VIEW};
    const char* names[] = {"design -> data", "data -> print", "print -> design"};
    std::vector<double> switches[3], repaints[3];
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 3; ++i) {
            switches[i].push_back(TimeSwitch(frame, order[i]));
            repaints[i].push_back(TimeRepaint(frame));
        }
    }
    std::printf("view switches at %d records (median of 10):\n", records);
    for (int i = 0; i < 3; ++i) {
        double s = Median(switches[i]), r = Median(repaints[i]);
        std::printf("  %-16s %7.1f ms   repaint of the view %6.1f ms   ratio %5.2f\n", names[i], s, r,
                    r > 0 ? s / r : 0.0);
    }
    std::fflush(stdout);

    // The untouched window in the program's own loop; the cursor rests on the view.
    CRect view;
    frame->GetActiveView()->GetWindowRect(&view);
    ::SetCursorPos(view.CenterPoint().x, view.CenterPoint().y);
    ProgramHost::Pump();
    double cpuBefore = ProgramHost::CpuSeconds();
    auto start = std::chrono::steady_clock::now();
    program.RunLoopFor(idleSeconds);
    double wall = Milliseconds(start) / 1000.0;
    double cpu = ProgramHost::CpuSeconds() - cpuBefore;
    std::printf("idle main window: %.3f s of CPU in %.1f s = %.2f %% of a core\n", cpu, wall, 100.0 * cpu / wall);
    return 0;
}
