// The screen's 0.01 mm mapping: exactly 3.2 pixels per millimetre (1000 units
// = 32 pixels), y growing upward. The design canvas draws its 10 mm ruler strip
// as 32 pixels, and the items take a fixed 32-pixel margin for it when they get
// a rectangle from the screen, so every screen conversion goes through here
// (the scrolling view's 0.01 mm mode included). Printer and metafile contexts
// get their exact 0.01 mm mapping from ApplyDevice.
#pragma once

#include "FrameworkApi.h"

class CDC;

class FX_API CScreenMapping {
public:
    static const int kUnits = 1000;     // 0.01 mm ...
    static const int kPixels = 32;      // ... in this many screen pixels

    // Puts a screen context into the mapping (anisotropic, y up); the origins
    // are left as they are.
    static void Apply(CDC* dc);
    static void Apply(HDC dc);
    // Puts a printer's or a metafile's context into its exact 0.01 mm mapping
    // (anisotropic, y up): 2540 units are the device's pixels per inch on each
    // axis (LOGPIXELSX, LOGPIXELSY). The platform's metric modes scale by the
    // page size in whole millimetres instead, which prints 0.4 % off.
    static void ApplyDevice(CDC* dc);

    // A length in 0.01 mm as screen pixels and back, truncated toward zero.
    static int UnitsToPixels(int units) { return (int)((long long)units * kPixels / kUnits); }
    static int PixelsToUnits(int pixels) { return (int)((long long)pixels * kUnits / kPixels); }
    // A size in points as pixels of this mapping (81.28 pixels per inch), to
    // the nearest pixel: 36 points are 41 pixels.
    static int PointsToPixels(int points);
    // Whether dc draws on the screen (a window, or a bitmap made for the
    // screen), where this mapping is the one in use.
    static bool IsScreen(CDC* dc);
};
