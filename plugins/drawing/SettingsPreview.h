// BeginPreview: prepares a settings dialog's paint context for a preview
// drawn as the program draws it: a white box over the invisible static
// frameId, then the 0.01 mm mapping with y growing upward. Answers the box in
// logical units (top greater than bottom).
#pragma once

#include "CDC.h"
#include "CDialog.h"

inline CRect BeginPreview(CDialog* dialog, int frameId, CDC& dc)
{
    CRect box(0, 0, 0, 0);
    CWnd* frame = dialog->GetDlgItem(frameId);
    if (!frame)
        return box;
    frame->GetWindowRect(&box);
    dialog->ScreenToClient(&box);
    dc.FillSolidRect(&box, RGB(255, 255, 255));
    dc.Draw3dRect(&box, RGB(128, 128, 128), RGB(128, 128, 128));
    box.DeflateRect(6, 6);
    dc.SetMapMode(MM_HIMETRIC);
    dc.DPtoLP(&box);
    return box;
}
