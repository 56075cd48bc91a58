// CDatabaseSourceApp: the database plug-in's application object; knows the
// plug-in's folder, where "dbAccess.ini" lives.
#pragma once

#include "CWinApp.h"

class CDatabaseSourceApp : public CWinApp {
public:
    CDatabaseSourceApp();
    BOOL InitInstance() override;
    // The ODBC driver names of the profile's section "ODBC Drivers" (values
    // Access, Excel, SQLite, SqlServer, Oracle, Sybase) for the database
    // classes; a missing or empty value keeps the Windows driver's name.
    void LoadDriverSettings();

    CString m_strModuleFolder;   // up to and including the last backslash
};

// The plug-in's module (its resources) and its one application object.
HINSTANCE TaviskModule();
CDatabaseSourceApp& TaviskApp();
