// CImageList: an image list of comctl32, destroyed with its wrapper.
#pragma once

#include "FrameworkApi.h"

#include <windows.h>
#include <commctrl.h>

class FX_API CImageList {
public:
    CImageList();
    ~CImageList();

    // cx x cy images; flags are the ILC_ flags (colour depth, mask).
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Adds an icon; answers its index, -1 on failure.
    int Add(HICON icon);
    int GetImageCount() const;
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

private:
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    HIMAGELIST m_hImageList;
};
