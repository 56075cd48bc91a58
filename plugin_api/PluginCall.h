// Calling convention and export macro of the plug-in entry points, and the
// two entry points that every plug-in has (drawing and data-source alike).
//
// Every entry point is looked up by its plain, undecorated name and uses the
// platform's standard calling convention for exported functions (the callee
// removes its arguments). A plug-in defines VELLARY_PLUGIN_BUILD before it
// includes these headers so that the declarations export its definitions;
// the program includes the same headers only for the types and never links
// against a plug-in.
#pragma once

#include <windows.h>

#define VELLARY_PLUGIN_CALL __stdcall

#ifdef VELLARY_PLUGIN_BUILD
#define VELLARY_PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define VELLARY_PLUGIN_EXPORT extern "C"
#endif

// Size of the buffer the program hands to GetPluginName and GetInfo.
enum { PLUGIN_TEXT_BUFFER_SIZE = 1024 };

// Names of the entry points, as the program looks them up.
#define PLUGIN_ENTRY_GET_PLUGIN_NAME "GetPluginName"
#define PLUGIN_ENTRY_GET_INFO "GetInfo"

// Copies the plug-in's display name (code page 936, NUL-terminated) into
// buffer, which holds size bytes.
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char* buffer, int size);
// Copies the plug-in's description (code page 936, NUL-terminated).
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetInfo(char* buffer, int size);

// Pointer types of the entry points, from their declarations (PluginEntry.h
// looks them up).
typedef decltype(&GetPluginName) PFN_GetPluginName;
typedef decltype(&GetInfo) PFN_GetInfo;
