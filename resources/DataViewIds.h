// Command and control ids of the data view.
#pragma once

#define IDC_DATA_GRID            101

#define ID_DATA_BATCH_ADD        32795
#define ID_DATA_DELETE_ROW       32796
#define ID_DATA_ADD_ROW          32800
#define ID_DATA_READ_FILE        32803
#define ID_DATA_READ_DATABASE    32804
#define ID_DATA_DELETE_ROWS      32805
#define ID_DATA_TOGGLE_READONLY  32806
