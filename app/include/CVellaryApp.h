// CVellaryApp: the application object (the one global theApp of the program).
//
// Start-up (InitInstance, CVellaryApp.cpp) builds the program in a fixed
// order: common controls, the plug-in folder scan and load, the registry key
// and recent files, the single-document template of the label document, the
// main frame and the design view, the shell registration, the command line,
// the main window shown and accepting dropped files.
//
// The plug-in host (CVellaryAppPlugins.cpp) finds every library in the
// "plugin\" folder beside the program file, loads it, and files it in the
// maps through which the rest of the program finds a plug-in by file name or
// by display name; it frees the libraries at exit. File names are the bare
// names the folder search returns, in the letter case it reports; display
// names are what GetPluginName gives. Every map compares keys exactly. The
// maps are filled once at start-up and only read afterwards.
//
// The printer defaults and the paper-size table (CVellaryAppPrinter.cpp,
// CVellaryAppPaperSizes.cpp) serve the print view through CPrinterServices.
#pragma once

#include "CMapStringToPtr.h"
#include "CMapStringToString.h"
#include "CPrinterServices.h"
#include "CString.h"
#include "CWinApp.h"

// Inches as 0.1 mm: inches times 254, truncated toward zero.
int InchesToTenthMm(double inches);

class CVellaryApp : public CWinApp, public CPrinterServices {
public:
    CVellaryApp();
    ~CVellaryApp() override;

    BOOL InitInstance() override;
    // Frees the plug-in libraries, then the class library's exit processing.
    int ExitInstance() override;
    // The skin's hover ticks are no activity: they do not end an idle period,
    // so an untouched program does not update its bars ten times a second.
    BOOL IsIdleMessage(MSG* pMsg) override;

    // --- Plug-in host -----------------------------------------------------------
    // Sets m_programFolder from the program file's full name (up to and
    // including its last backslash) and m_pluginFolder to it plus "plugin\".
    void InitPluginFolders();
    // Enters every "*.dll" entry of m_pluginFolder (one level, "." and ".."
    // left out, directories that match included) into m_pluginModules with the
    // NULL handle. Always TRUE; a missing or empty folder gives an empty map.
    BOOL ScanPluginFolder();
    // Loads every entered file and files it in the maps, then hands the shape
    // and barcode drawer maps to the items (CDrawerRegistry). A file that does
    // not load is recorded in m_loadFailed and keeps the NULL handle. Always
    // TRUE; nothing is shown.
    BOOL LoadPlugins();
    // Withdraws the drawer maps from the items and frees every loaded library.
    void FreePlugins();

    CMapStringToString m_loadFailed;    // file name -> "LoadFailed"
    CMapStringToString m_pluginNames;   // file name -> display name
    CMapStringToPtr m_pluginModules;    // file name -> HMODULE (NULL until loaded, or failed)
    CMapStringToPtr m_shapeDrawers;     // display name -> HMODULE exporting ShapeDraw
    CMapStringToPtr m_picDrawers;       // display name -> HMODULE exporting PicDraw
    CMapStringToPtr m_textDrawers;      // display name -> HMODULE exporting TextDraw
    CMapStringToPtr m_barcodeDrawers;   // display name -> HMODULE exporting BarCodeDraw
    CString m_pluginFolder;             // m_programFolder + "plugin\"
    CString m_programFolder;            // ends with a backslash

    // --- Printer defaults and paper sizes (CPrinterServices) ----------------------
    // The application's printer's name, form, orientation and paper size
    // (0.1 mm, from the paper table when it has the printer's paper code)
    // into settings, and its physical offsets in 0.01 mm (0 when the printer
    // reports no resolution or no context can be made). FALSE, nothing
    // written, without a printer.
    BOOL GetPrinterDefaults(DEVMODEA* settings, int* offsetX, int* offsetY) override;
    // HORZSIZE and VERTSIZE of a context for the application's printer.
    BOOL GetPrintableSize(int* widthMm, int* heightMm) override;
    // Length and width (0.1 mm) of a paper code; FALSE, nothing written, for
    // the codes without a size.
    BOOL LookupPaperSize(int paperCode, short* length, short* width) override;
    // The print setup, then the active view's initial update (also after Cancel).
    void DoPrintSetup() override;
    // A physical offset in printer pixels as 0.01 mm, rounded half away from
    // zero; 0 for a resolution of 0.
    static int OffsetToHundredthMm(int pixels, int pixelsPerInch);

    afx_msg void OnAppAbout();
    afx_msg void OnFileOpen();
    afx_msg void OnUpdateFileOpen(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()
};
