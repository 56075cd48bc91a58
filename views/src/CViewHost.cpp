// The registered main frame of the views.
#include "CViewHost.h"

CViewHost* CViewHost::s_registered = nullptr;

CViewHost* CViewHost::Get() { return s_registered; }

void CViewHost::Set(CViewHost* host) { s_registered = host; }
