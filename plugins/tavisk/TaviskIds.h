// Resource ids of the database plug-in (its own module's resources).
#pragma once

// Numbers the strings, dialogs, icons and controls by which the plug-in's code and resource script
// find each other, so both must agree on them. Numbers repeat across groups: 1003 is a dialog, an
// icon and a control, which is allowed because each resource type has its own numbering and
// control ids count only within their dialog.
#define IDS_PLUGIN_INFO        1
#define IDS_PLUGIN_NAME        2

#define IDD_DATABASE_IMPORT    1000
#define IDD_TABLE_BROWSE       1001
#define IDD_ACCESS_PAGE        1002
#define IDD_SQLSERVER_PAGE     1003
#define IDD_ORACLE_PAGE        1004
#define IDD_SYBASE_PAGE        1005

#define IDI_COLUMN             1003
#define IDI_TABLE              1004

// Import dialog
#define IDC_REFRESH            1001
#define IDC_DB_TAB             1003
#define IDC_PAGE_FRAME         1006
#define IDC_ASSOCIATE          1017
#define IDC_GRID_FRAME         1018
#define IDC_SCHEMA_TREE        1019
#define IDC_GRID               13090

// Connection pages
#define IDC_BROWSE_FILE        1000
#define IDC_DB_FILE            1008
#define IDC_DB_PASSWORD        1009
#define IDC_SERVICE            1010
// Shared by the Oracle, SQL Server and Sybase pages; each looks it up in its own window.
#define IDC_USER               1011
#define IDC_SERVER             1012
#define IDC_DATABASE           1013
#define IDC_PASSWORD           1014
#define IDC_WINDOWS_AUTH       1020

// Table browser template (no code opens it)
#define IDC_BROWSE_TAB         1021
#define IDC_BROWSE_LIST        1022

#ifndef IDC_STATIC
#define IDC_STATIC             (-1)
#endif
