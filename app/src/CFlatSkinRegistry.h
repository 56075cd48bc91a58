// The skin's process-wide registries, shared by its source files. They are
// defined in CFlatSkin.cpp before the skin object, so the skin's teardown at
// exit runs while they still exist.
#pragma once

#include <windows.h>

#include <unordered_map>

class CFlatSkinPainter;
class CFlatDialogSubclass;

// Thread identifier -> its hook handle.
extern std::unordered_map<DWORD, HHOOK> g_skinThreadHooks;
// Control window -> its painter (owned).
extern std::unordered_map<HWND, CFlatSkinPainter*> g_skinPainters;
// Dialog window -> its subclass (owned).
extern std::unordered_map<HWND, CFlatDialogSubclass*> g_skinDialogs;
// The skinned window drawn hot now, NULL when none.
extern HWND g_skinHotWindow;
