// The screen's 0.01 mm mapping.
#include "CScreenMapping.h"
#include "CDC.h"

// Sets anisotropic mappings with a negated y extent, either at the fixed kUnits to kPixels scale
// or at the device's own resolution, and converts points at the fixed scale.
void CScreenMapping::Apply(HDC dc)
{
    // The mode comes first because GDI ignores extent changes in the fixed mapping modes.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kUnits, kUnits, nullptr);
    SetViewportExtEx(dc, kPixels, -kPixels, nullptr);
}

void CScreenMapping::Apply(CDC* dc)
{
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(kUnits, kUnits);
    dc->SetViewportExt(kPixels, -kPixels);
}

void CScreenMapping::ApplyDevice(CDC* dc)
{
    const int unitsPerInch = 2540;
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(unitsPerInch, unitsPerInch);
    // At 96 dpi, 2540 units cover 96 pixels, with y growing upward.
    dc->SetViewportExt(dc->GetDeviceCaps(LOGPIXELSX), -dc->GetDeviceCaps(LOGPIXELSY));
}

int CScreenMapping::PointsToPixels(int points)
{
    // One inch is 2540 units; 72 points make an inch.
    return MulDiv(points, 2540 * kPixels, 72 * kUnits);
}

bool CScreenMapping::IsScreen(CDC* dc)
{
    return dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY;
}
