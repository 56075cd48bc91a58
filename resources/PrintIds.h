// Ids of the printing templates (the class library's printing dialog and
// print preview bar).
#pragma once

#include "FrameworkPrintIds.h"
