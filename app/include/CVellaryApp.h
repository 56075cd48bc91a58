// CVellaryApp: the application object. This part is the plug-in host: it
// finds every library in the "plugin\" folder beside the program file, loads
// it, files it in the maps through which the rest of the program finds a
// plug-in by file name or by display name, and frees the libraries at exit.
//
// File names are the bare names the folder search returns, in the letter
// case it reports; display names are what GetPluginName gives. Every map
// compares keys exactly, letter case included. The maps are filled once at
// start-up and only read afterwards; the application owns the libraries until
// FreePlugins, every other part only borrows them.
#pragma once

#include "CMapStringToPtr.h"
#include "CMapStringToString.h"
#include "CString.h"

class CVellaryApp {
public:
    CVellaryApp();
    ~CVellaryApp();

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

    // Withdraws the drawer maps from the items and frees every loaded library
    // (the exit processing, run before the class library's own).
    void FreePlugins();
    int ExitInstance();

    CMapStringToString m_loadFailed;    // file name -> "LoadFailed"
    CMapStringToString m_pluginNames;   // file name -> display name
    CMapStringToPtr m_pluginModules;    // file name -> HMODULE (NULL until loaded, or failed)
    CMapStringToPtr m_shapeDrawers;     // display name -> HMODULE exporting ShapeDraw
    CMapStringToPtr m_picDrawers;       // display name -> HMODULE exporting PicDraw
    CMapStringToPtr m_textDrawers;      // display name -> HMODULE exporting TextDraw
    CMapStringToPtr m_barcodeDrawers;   // display name -> HMODULE exporting BarCodeDraw
    CString m_pluginFolder;             // m_programFolder + "plugin\"
    CString m_programFolder;            // ends with a backslash
};
