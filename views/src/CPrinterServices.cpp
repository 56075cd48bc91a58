// The registered printer services of the print view.
#include "CPrinterServices.h"

CPrinterServices* CPrinterServices::s_services = nullptr;

CPrinterServices* CPrinterServices::Get() { return s_services; }

void CPrinterServices::Set(CPrinterServices* services) { s_services = services; }
