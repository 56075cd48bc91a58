// The registered main frame of the views.
#include "CViewHost.h"

CViewHost* CViewHost::s_host = nullptr;

CViewHost* CViewHost::Get() { return s_host; }

void CViewHost::Set(CViewHost* host) { s_host = host; }
