// CBarCodeItem: the barcode box (kind 5). The program does not draw barcodes
// itself: the item keeps a BarCodeSettingBlock and the display name of a
// barcode plug-in and hands the block, the device context and its rectangle
// to that plug-in's BarCodeDraw. Bound to the data table, it draws each
// record's text.
#pragma once

#include "CDrawItem.h"
#include "DrawingPlugin.h"

class CBarCodeItem : public CDrawItem {
public:
    CBarCodeItem();
    ~CBarCodeItem() override;

    // Common part, then the text and the four integers of the block.
    void Serialize(CArchive& ar) override;
    // Frame, then the plug-in draws the barcode into the item's rectangle less
    // 10 units left and right and 50 top and bottom. data (a record's text)
    // is drawn from a copy of the block, so the item's own text stays.
    void Draw(CDC* dc, CRect origin, double zoom, const char* data) override;
    void FillProperties(COptionTree* tree, COptionTreeRow*& category) override;
    int OnPropertyChanged(COptionTreeRow* row) override;
    int GetInstanceCount() const override;

    using CDrawItem::CopyFrom;
    // The base copy and the whole block; the plug-in name and entry point stay
    // the copy's own, so a copy draws with the default plug-in.
    virtual void CopyFrom(const CBarCodeItem* source);

    // Runs the plug-in's settings dialog on the item's block: -1 after the
    // call, 0 when there is no such plug-in or it has no settings entry point.
    int OpenPluginSettings();

    // Puts text into the block's text field: at most 1279 bytes, cut before a
    // double-byte character that would not fit whole, always terminated.
    // text may be the field itself.
    static void SetBlockText(BarCodeSettingBlock& block, const char* text);
    // Length of the block's text as SetBlockText would keep it.
    static int BlockTextLength(const BarCodeSettingBlock& block);

    CString m_pluginName;        // display name of the barcode plug-in
    PFN_BarCodeDraw m_pfnDraw;   // its BarCodeDraw, resolved at a draw while NULL
    BarCodeSettingBlock m_settings;

private:
    void ResolveDrawer();
};
