// The drawing plug-ins that ship with the program (plugin\Barcode.dll and
// plugin\Shape.dll beside the test program), loaded as the host loads them
// and published to the items; and zbarimg, the host's barcode reader, run on
// pictures the tests make.
#pragma once

#include "CDrawerRegistry.h"
#include "CMapStringToPtr.h"
#include "DrawingPlugin.h"
#include "PdfOutput.h"
#include "PluginEntry.h"
#include "PluginFolder.h"

#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

class ShippedDrawers {
public:
    ShippedDrawers()
    {
        std::wstring folder = PluginFolder::ProgramFolder() + L"plugin\\";
        barcode = LoadLibraryW((folder + L"Barcode.dll").c_str());
        shape = LoadLibraryW((folder + L"Shape.dll").c_str());
        if (barcode) m_barcodes.SetAt("基本条码绘制插件", barcode);
        if (shape) m_shapes.SetAt("基本图形绘制引擎", shape);
        CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, &m_barcodes);
        CDrawerRegistry::SetDrawers(CDrawerRegistry::SHAPE, &m_shapes);
        barcodeDraw = PluginEntry<PFN_BarCodeDraw>(barcode, PLUGIN_ENTRY_BARCODE_DRAW);
        barcodeSetting = PluginEntry<PFN_BarCodeSetting>(barcode, PLUGIN_ENTRY_BARCODE_SETTING);
        shapeDraw = PluginEntry<PFN_ShapeDraw>(shape, PLUGIN_ENTRY_SHAPE_DRAW);
        shapeSetting = PluginEntry<PFN_ShapeSetting>(shape, PLUGIN_ENTRY_SHAPE_SETTING);
    }
    ~ShippedDrawers()
    {
        CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, nullptr);
        CDrawerRegistry::SetDrawers(CDrawerRegistry::SHAPE, nullptr);
        if (barcode) FreeLibrary(barcode);
        if (shape) FreeLibrary(shape);
    }

    HMODULE barcode = nullptr;
    HMODULE shape = nullptr;
    PFN_BarCodeDraw barcodeDraw = nullptr;
    PFN_BarCodeSetting barcodeSetting = nullptr;
    PFN_ShapeDraw shapeDraw = nullptr;
    PFN_ShapeSetting shapeSetting = nullptr;

private:
    CMapStringToPtr m_barcodes;
    CMapStringToPtr m_shapes;
};

// zbarimg's findings in a picture of the host ("TYPE:data" per symbol, in
// the reader's order); empty when it finds none.
inline std::vector<std::string> DecodeBarcodes(const std::string& unixPicture)
{
    std::istringstream lines(PdfOutput::Run("zbarimg -q '" + unixPicture + "'"));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) found.push_back(line);
    return found;
}

// zbarimg's findings on a page of labels, read label by label: the page cut
// into columns x rows equal tiles (the reader misses QR codes when many share
// one picture).
inline std::vector<std::string> DecodeLabels(const std::string& unixPage, int columns, int rows)
{
    std::string stem = unixPage.substr(0, unixPage.size() - 4) + "-tile";
    std::istringstream lines(PdfOutput::Run("(convert '" + unixPage + "' -crop " + std::to_string(columns) + "x" +
                                            std::to_string(rows) + "@ +repage '" + stem + ".png' && zbarimg -q '" +
                                            stem + "'-*.png; rm -f '" + stem + "'-*.png)"));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) found.push_back(line);
    return found;
}

// The pages of a PDF rendered as PNG files beside it (pdftoppm's
// stem-N.png); answers their host paths in page order.
inline std::vector<std::string> RenderPages(const std::string& pdf, int dpi = 300)
{
    std::string stem = pdf.substr(0, pdf.size() - 4) + "-page";
    std::istringstream lines(PdfOutput::Run("pdftoppm -r " + std::to_string(dpi) + " -png '" + pdf + "' '" + stem +
                                            "' && ls -v '" + stem + "'-*.png"));
    std::vector<std::string> files;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) files.push_back(line);
    return files;
}

inline void RemovePages(const std::vector<std::string>& files)
{
    for (const std::string& file : files) PdfOutput::Remove(file);
}
