// Resource and command ids of the program.
#pragma once

#define ID_FILE_SAVE_AS_PACKED 32811
