#include "CBarCodeItem.h"
#include "CDrawerRegistry.h"
#include "CArchive.h"
#include "CDC.h"

#include <cstring>

namespace {

const char kDefaultBarcodePlugin[] = "基本条码绘制插件";
const char kDefaultBarcodeText[] = "1234567890128";

// The plug-in rectangle lies this far inside the item's rectangle (logical
// units, not zoomed).
const int kInsetX = 10;
const int kInsetY = 50;

// Bytes of text that fit the text field: at most BARCODE_TEXT_MAX, and never
// the lead byte of a double-byte character without its trail byte. Reads no
// byte at or past index BARCODE_TEXT_MAX, so an unterminated field is safe.
int FittingLength(const char* text)
{
    int length = 0;
    while (length < BARCODE_TEXT_MAX && text[length]) {
        int step = 1;
        if (CString::IsLeadByte(static_cast<unsigned char>(text[length]))) {
            if (length + 1 >= BARCODE_TEXT_MAX)
                break;
            if (text[length + 1])
                step = 2;
        }
        length += step;
    }
    return length;
}

} // namespace

CBarCodeItem::CBarCodeItem()
    : m_pluginName(kDefaultBarcodePlugin), m_pfnDraw(nullptr)
{
    m_kind = ITEM_KIND_BARCODE;
    m_dataSource = DATA_SOURCE_STATIC;
    std::memset(&m_settings, 0, sizeof(m_settings));
    SetBlockText(m_settings, kDefaultBarcodeText);
    m_settings.values[0] = 1;
    m_settings.values[1] = 0;
    m_settings.values[2] = 1;
    m_settings.values[3] = 0;
    ++g_barCodeItemCount;
    SetDefaultName();
}

CBarCodeItem::~CBarCodeItem() {}

void CBarCodeItem::SetBlockText(BarCodeSettingBlock& block, const char* text)
{
    if (!text)
        text = "";
    int length = FittingLength(text);
    std::memmove(block.text, text, length);
    block.text[length] = '\0';
}

int CBarCodeItem::BlockTextLength(const BarCodeSettingBlock& block)
{
    return FittingLength(block.text);
}

void CBarCodeItem::Serialize(CArchive& ar)
{
    CDrawItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << CString(m_settings.text, BlockTextLength(m_settings));
        ar << m_settings.values[0] << m_settings.values[2] << m_dataSource;
        ar << m_settings.values[1] << m_settings.values[3];
    } else {
        CString text;
        ar >> text;
        SetBlockText(m_settings, text);
        ar >> m_settings.values[0] >> m_settings.values[2] >> m_dataSource;
        ar >> m_settings.values[1] >> m_settings.values[3];
    }
}

void CBarCodeItem::CopyFrom(const CBarCodeItem* source)
{
    CDrawItem::CopyFrom(source);
    std::memcpy(&m_settings, &source->m_settings, sizeof(m_settings));
}

int CBarCodeItem::GetInstanceCount() const { return g_barCodeItemCount; }

void CBarCodeItem::ResolveDrawer()
{
    if (!m_pfnDraw)
        m_pfnDraw = CDrawerRegistry::FindEntry<PFN_BarCodeDraw>(CDrawerRegistry::BARCODE, m_pluginName,
                                                                PLUGIN_ENTRY_BARCODE_DRAW);
}

void CBarCodeItem::Draw(CDC* dc, CRect origin, double zoom, const char* data)
{
    CDrawItem::Draw(dc, origin, zoom, nullptr);
    CRect rect(m_drawRect.left + kInsetX, m_drawRect.top - kInsetY,
               m_drawRect.right - kInsetX, m_drawRect.bottom + kInsetY);
    ResolveDrawer();
    if (!m_pfnDraw)
        return;
    if (data) {
        // A record's text goes into a copy: the item's own block keeps its
        // text whatever a print run draws.
        BarCodeSettingBlock record;
        std::memcpy(&record, &m_settings, sizeof(record));
        SetBlockText(record, data);
        m_pfnDraw(&record, dc, &rect);
    } else {
        SetBlockText(m_settings, m_settings.text);
        m_pfnDraw(&m_settings, dc, &rect);
    }
}

int CBarCodeItem::OpenPluginSettings()
{
    PFN_BarCodeSetting setting = CDrawerRegistry::FindEntry<PFN_BarCodeSetting>(
        CDrawerRegistry::BARCODE, m_pluginName, PLUGIN_ENTRY_BARCODE_SETTING);
    if (!setting)
        return 0;
    setting(&m_settings);
    return -1;
}
