// Export macro and basic types of the Vellary class library (Framework.dll).
#pragma once

#include <windows.h>

#ifdef FRAMEWORK_BUILD
#define FX_API __declspec(dllexport)
#else
#define FX_API __declspec(dllimport)
#endif

// An opaque iteration position of the list and map classes.
struct __POSITION {};
typedef __POSITION* POSITION;
