// CWinApp: the application object, one per program (the first one made is
// the process's AfxGetApp(); the application objects of plug-ins that share
// the class library, globals of their own images, never become it and take
// their library as m_hInstance).
//
// AfxWinMain runs InitInstance, then Run, the program's one message loop:
// each message goes through PreTranslateMessage (the PreTranslateMessage chain
// of its window up to the main window: the frame's accelerators), then
// TranslateMessage and DispatchMessage. When the queue is empty, OnIdle
// updates the command UI (WM_IDLEUPDATECMDUI to every window of the main
// window and of the windows it owns: tool bars, status bar, dialog bars),
// then frees the temporary window and GDI wrappers. Modal dialogs pump
// through the same AfxPumpMessage.
//
// The application keeps the document templates and routes the standard
// commands: File New, File Open, the recent files, Print Setup and Exit.
// Its printer is the system's default printer until print setup or /pt
// chooses another (DEVMODE and DEVNAMES handles the application owns).
#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "CPtrList.h"
#include "CStringArray.h"

#include <commdlg.h>

class CCommandLineInfo;
class CDC;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

class FX_API CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // appName: the program's name; NULL takes string AFX_IDS_APP_TITLE at
    // start (or the program file's name).
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // --- Start, loop and end --------------------------------------------------
    virtual BOOL InitInstance();
    // Closes what is left; the result is the program's exit code.
    virtual int ExitInstance();
    virtual int Run();
    // count counts the idle calls since the last message; TRUE asks for more.
    virtual BOOL OnIdle(LONG count);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // One message of the loop; FALSE at WM_QUIT.
    virtual BOOL PumpMessage();
    // Whether a message ends an idle period (mouse moves in place and paints do not).
    virtual BOOL IsIdleMessage(MSG* pMsg);

    CWnd* m_pMainWnd;
    HINSTANCE m_hInstance;
    int m_nCmdShow;             // the main window's first show command
    CString m_strAppName;       // AFX_IDS_APP_TITLE
    CString m_strRegistryKey;   // set by SetRegistryKey
    CString m_strProfileName;   // the profile's name under the key (the application's name)
    CCommandLineInfo* m_pCmdInfo;   // the command line being processed (/p, /pt)

    // The arguments of the command line after the program name, code page 936.
    CStringArray* GetArguments();
    // Replaces the arguments (tests start the application with their own).
    void SetArguments(const CStringArray& arguments);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FileNew: a new document; FileOpen: opens the file; FilePrint and
    // FilePrintTo: open the file hidden, choose the printer (/pt), send
    // ID_FILE_PRINT_DIRECT to the main window, and answer FALSE so that the
    // program ends; AppUnregister: removes the registration, FALSE. FALSE
    // also when the frame could not be made or the file could not be read.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // --- Documents ------------------------------------------------------------
    void AddDocTemplate(CDocTemplate* pTemplate);   // the application owns it
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    // Opens the file in the first template (the one already open is kept as
    // it is); NULL when it cannot be read (reported).
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    // The shell's open, print and print-to commands for each template's type
    // (HKEY_CURRENT_USER\Software\Classes, so that no elevation is needed).
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    void UnregisterShellFileTypes();
    // Shell requests through DDE are not offered; kept for the start-up's order.
    void EnableShellOpen();

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppExit();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    // --- Registry and profile -------------------------------------------------
    // Settings go under HKEY_CURRENT_USER\Software\<key>\<application name>.
    void SetRegistryKey(const char* key);
    // Reads the recent-file list with nMaxMRU entries (0: none).
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(const char* pathName);
    CRecentFileList* GetRecentFileList() { return m_pRecentFileList; }

    UINT GetProfileInt(const char* section, const char* entry, int nDefault);
    BOOL WriteProfileInt(const char* section, const char* entry, int nValue);
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
    // A NULL entry deletes the section, a NULL value the entry.
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);

    // --- Printer ----------------------------------------------------------------
    // The application's printer into pd (hDevMode, hDevNames; the handles stay
    // the application's). FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pd);
    // A device context of the application's printer; FALSE without one.
    BOOL CreatePrinterDC(CDC& dc);
    // Takes over the two handles as the application's printer (freeing the old ones).
    void SelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode, BOOL bFreeOld = TRUE);
    // Chooses the printer by name (and driver and port) as /pt does; FALSE
    // and no change when no printer can be described by them.
    BOOL SelectPrinterByName(const char* printer, const char* driver, const char* port);
    // Fetches the default printer when none is chosen yet (or always, when forced).
    void UpdatePrinterSelection(BOOL bForceDefaults);
    // The system's print dialog (or the test hook) on the application's
    // printer; the handles the dialog gives back become the application's.
    virtual INT_PTR DoPrintDialog(PRINTDLG* pd);
    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;

protected:
    CPtrList m_templateList;
    CRecentFileList* m_pRecentFileList;
    CStringArray* m_pArguments;
    bool m_bPrinterQueried;

    DECLARE_MESSAGE_MAP()

private:
    HKEY OpenSectionKey(const char* section, bool create);
};

FX_API CWinApp* AfxGetApp();

// The program's entry: InitInstance, then Run (or ExitInstance when
// InitInstance answers FALSE).
FX_API int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);

// Test seam: while a hook is set, DoPrintDialog calls it instead of the
// system's print dialog; it answers IDOK or IDCANCEL and may change pd's handles.
typedef INT_PTR (*AFX_PRINTDLG_HOOK)(PRINTDLG* pd);
FX_API AFX_PRINTDLG_HOOK AfxSetPrintDlgHook(AFX_PRINTDLG_HOOK hook);
