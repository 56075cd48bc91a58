// Printing from the command line ("/p file"): the class library opens the
// label file hidden, sends the direct print command to the active view, and
// the run goes through the application's printer (the test environment's
// CUPS PDF queue) without the print dialog; the program then ends.
#include "ScratchFolder.h"
#include "PrintViewFixture.h"
#include "AfxMessageBox.h"
#include "CCommandLineInfo.h"
#include "CSingleDocTemplate.h"
#include "PdfOutput.h"

#include <gtest/gtest.h>

namespace {

int g_messageCount = 0;
CString g_lastMessage;
int CountMessage(const CString& text, UINT)
{
    ++g_messageCount;
    g_lastMessage = text;
    return IDOK;
}

// Runs a command line as the program's start does, through an application
// whose one template opens label files in the print view; whether the
// program goes on, and whether it showed its main window.
BOOL ProcessShellCommand(CCommandLineInfo& command, bool* mainWindowShown = nullptr)
{
    CWinApp app("打印测试");
    CSingleDocTemplate* docTemplate = new CSingleDocTemplate(1, RUNTIME_CLASS(CVellaryDoc), RUNTIME_CLASS(CFrameWnd),
                                                             RUNTIME_CLASS(CPageView));
    docTemplate->SetDocStrings("Vellary\n\nVellary\nVellary 文件 (*.vly)\n.vly\nVellary.Document\nVellary Document");
    app.AddDocTemplate(docTemplate);
    BOOL goesOn = app.ProcessShellCommand(command);
    if (mainWindowShown)
        *mainWindowShown = app.m_pMainWnd && app.m_pMainWnd->IsWindowVisible();
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    return goesOn;
}

TEST(ShellPrintWindowTest, SlashPOpensTheFilePrintsTheActiveViewWithoutTheDialogAndEnds)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    AfxSetMessageBoxHook(CountMessage);
    CTestPrinterServices printer;
    CPrinterServices::Set(&printer);

    // A label file of 25 bound records, 10 labels a page on the queue's A4.
    ScratchFolder folder;
    CString name = PdfOutput::UniqueName("shellprint");
    CString path = folder.File(name + ".vly");
    {
        PrintViewFixture source;
        source.doc.OnNewDocument();
        HDC printerDC = CreateDCW(L"WINSPOOL", PdfOutput::DefaultPrinter().ToWide().c_str(), nullptr, nullptr);
        source.doc.m_labelWidth = (GetDeviceCaps(printerDC, HORZSIZE) * 100 - 300) / 2;
        source.doc.m_labelHeight = (GetDeviceCaps(printerDC, VERTSIZE) * 100 - 600) / 5;
        DeleteDC(printerDC);
        source.AddBoundText(25);
        ASSERT_TRUE(source.doc.OnSaveDocument(path));
    }

    CCommandLineInfo command;
    command.m_nShellCommand = CCommandLineInfo::FilePrint;
    command.m_strFileName = path;
    bool shown = true;
    BOOL goesOn = ProcessShellCommand(command, &shown);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(goesOn);   // the program ends after printing
    EXPECT_EQ(0, g_messageCount);
    CPrinterServices::Set(nullptr);
    AfxSetMessageBoxHook(nullptr);

    std::string pdf = PdfOutput::WaitFor(name);
    ASSERT_FALSE(pdf.empty()) << "no PDF for " << (const char*)name;
    EXPECT_EQ(3, PdfOutput::Pages(pdf));
    std::string text = PdfOutput::Text(pdf);
    for (int n = 1; n <= 25; ++n) {
        char record[8];
        std::snprintf(record, sizeof(record), "REC%02d", n);
        size_t at = text.find(record);
        ASSERT_NE(std::string::npos, at) << record;
        EXPECT_EQ(std::string::npos, text.find(record, at + 1)) << record;
    }
    PdfOutput::Remove(pdf);
}

// "/pt file printer" with a printer that does not exist: one message that
// names it (not that no printer is installed), and the program ends.
TEST(ShellPrintWindowTest, SlashPtWithAnUnknownPrinterNamesIt)
{
    g_messageCount = 0;
    AfxSetMessageBoxHook(CountMessage);
    CTestPrinterServices printer;
    CPrinterServices::Set(&printer);
    ScratchFolder folder;
    CString path = folder.File("unknown-printer.vly");
    {
        PrintViewFixture source;
        source.doc.OnNewDocument();
        source.AddBoundText(3);
        ASSERT_TRUE(source.doc.OnSaveDocument(path));
    }
    CCommandLineInfo command;
    command.m_nShellCommand = CCommandLineInfo::FilePrintTo;
    command.m_strFileName = path;
    command.m_strPrinterName = "NoSuchPrinter";
    BOOL goesOn = ProcessShellCommand(command);
    EXPECT_FALSE(goesOn);
    EXPECT_EQ(1, g_messageCount);
    EXPECT_NE(-1, g_lastMessage.Find("NoSuchPrinter")) << g_lastMessage.GetString();
    CPrinterServices::Set(nullptr);
    AfxSetMessageBoxHook(nullptr);
}

} // namespace
