// The registered main frame of the views.
#include "CViewHost.h"

CViewHost* CViewHost::s_current = nullptr;

CViewHost* CViewHost::Get() { return s_current; }

void CViewHost::Set(CViewHost* host) { s_current = host; }
