// CCommandLineInfo: the standard command line.
#include "CCommandLineInfo.h"

#include <cstring>

// Sorts the program's arguments into a shell command, a file name, printer details and run flags.
// ParseParam takes one argument at a time, sends it down the flag or the plain branch and then
// calls ParseLast, which settles the command and the splash setting once the last argument is in.
// Until then the results are provisional.
CCommandLineInfo::CCommandLineInfo()
    : m_bShowSplash(TRUE), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE), m_nShellCommand(FileNew)
{
}

CCommandLineInfo::~CCommandLineInfo() {}

void CCommandLineInfo::ParseParam(const char* param, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const char* param)
{
    CString flag(param);
    flag.MakeLower();
    // The print flags count only while no other command is set: "dde" then "p" stays FileDDE,
    // while "p" then "dde" also ends as FileDDE.
    if (flag == "pt" && m_nShellCommand == FileNew)
        m_nShellCommand = FilePrintTo;
    else if (flag == "p" && m_nShellCommand == FileNew)
        m_nShellCommand = FilePrint;
    else if (flag == "unregister" || flag == "unregserver")
        m_nShellCommand = AppUnregister;
    else if (flag == "dde")
        m_nShellCommand = FileDDE;
    else if (flag == "embedding")
        m_bRunEmbedded = TRUE;
    else if (flag == "automation")
        m_bRunAutomated = TRUE;
}

void CCommandLineInfo::ParseParamNotFlag(const char* param)
{
    // /pt takes the file, then the printer, its driver and its port.
    if (m_strFileName.IsEmpty())
        m_strFileName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = param;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = param;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    if (!bLast) return;
    // This waits for the last argument, because a print flag that follows the file name must still
    // find FileNew.
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}
