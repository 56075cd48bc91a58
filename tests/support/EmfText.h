// Reads the texts an enhanced metafile draws, with their reference points in
// the recording device's units, in recording order.
#pragma once

#include "CString.h"

#include <windows.h>

#include <vector>

struct EmfText {
    CString text;
    POINT at;
};

// Calls visit with every record of the metafile, in recording order.
template <class Visit>
void ForEachEmfRecord(HENHMETAFILE emf, Visit visit)
{
    UINT size = GetEnhMetaFileBits(emf, 0, nullptr);
    std::vector<BYTE> bytes(size);
    GetEnhMetaFileBits(emf, size, bytes.data());
    for (UINT at = 0; at + sizeof(EMR) <= size;) {
        const EMR* record = reinterpret_cast<const EMR*>(bytes.data() + at);
        if (record->nSize == 0)
            break;
        visit(record);
        at += record->nSize;
    }
}

inline std::vector<EmfText> ReadEmfTexts(HENHMETAFILE emf)
{
    std::vector<EmfText> texts;
    ForEachEmfRecord(emf, [&](const EMR* record) {
        if (record->iType != EMR_EXTTEXTOUTW)
            return;
        const EMREXTTEXTOUTW* out = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const wchar_t* chars =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + out->emrtext.offString);
        std::wstring wide(chars, out->emrtext.nChars);
        EmfText text;
        text.text = CString::FromWide(wide.c_str());
        text.at.x = out->emrtext.ptlReference.x;
        text.at.y = out->emrtext.ptlReference.y;
        texts.push_back(text);
    });
    return texts;
}

// The mapping mode the metafile sets first; 0 when it sets none.
inline int EmfMapMode(HENHMETAFILE emf)
{
    int mode = 0;
    ForEachEmfRecord(emf, [&](const EMR* record) {
        if (mode == 0 && record->iType == EMR_SETMAPMODE)
            mode = static_cast<int>(reinterpret_cast<const EMRSETMAPMODE*>(record)->iMode);
    });
    return mode;
}

// The texts alone.
inline std::vector<CString> EmfTextsOnly(HENHMETAFILE emf)
{
    std::vector<CString> texts;
    for (const EmfText& text : ReadEmfTexts(emf))
        texts.push_back(text.text);
    return texts;
}
