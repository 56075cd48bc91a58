// CCommandLineInfo: the program's standard command line, parsed one argument
// at a time: a file name opens it; /p prints it on the application's printer
// and /pt on the printer named by the next three arguments (printer, driver,
// port), then the program ends; /unregister removes the shell registration.
// Shell requests through DDE (/dde) are not offered: they start the program
// with nothing to open.
#pragma once

#include "CString.h"

class FX_API CCommandLineInfo {
public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        FileNothing = -1
    };

    CCommandLineInfo();
    virtual ~CCommandLineInfo();

    // One argument: param without its leading '/' or '-' when bFlag; bLast
    // for the last argument.
    virtual void ParseParam(const char* param, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash;
    BOOL m_bRunEmbedded;
    BOOL m_bRunAutomated;
    int m_nShellCommand;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const char* param);
    void ParseParamNotFlag(const char* param);
    void ParseLast(BOOL bLast);
};
