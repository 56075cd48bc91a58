// CTextSourceApp: the text-file plug-in's application object (one global
// instance, made when the library is loaded).
#pragma once

#include "CWinApp.h"

class CTextSourceApp : public CWinApp {
};

// The plug-in's own module, whose strings and dialogs its exports switch to.
HINSTANCE OstrelModule();
