// Encoding a barcode block with Zint: the block's integers become Zint's
// options, its code page 936 text becomes UTF-8, and Zint's error becomes a
// short reason in the program's words.
#include "BarcodeSymbol.h"

#include <zint.h>

#include <cstring>
#include <string>
#include <windows.h>

namespace {

// One row per barcode type. The digit limits apply only when the minimum is not 0, and the level
// and size maxima only when the matching OPTION_ bit is set. EAN-13 and EAN-8 share one Zint id,
// so the digit count is what tells them apart. PDF417 is marked false here, so DrawBarcodeSymbol
// stretches it to the rectangle instead of keeping its proportions.
const SymbologyInfo kSymbologies[] = {
    {SYMBOLOGY_CODE128, "Code 128", BARCODE_CODE128, false, 0, 0, 0, 0, 0},
    {SYMBOLOGY_EAN13, "EAN-13", BARCODE_EANX, false, 0, 0, 0, 12, 13},
    {SYMBOLOGY_EAN8, "EAN-8", BARCODE_EANX, false, 0, 0, 0, 7, 8},
    {SYMBOLOGY_UPCA, "UPC-A", BARCODE_UPCA, false, 0, 0, 0, 11, 12},
    {SYMBOLOGY_UPCE, "UPC-E", BARCODE_UPCE, false, 0, 0, 0, 6, 8},
    {SYMBOLOGY_CODE39, "Code 39", BARCODE_CODE39, false, OPTION_CHECK_DIGIT, 1, 0, 0, 0},
    {SYMBOLOGY_ITF14, "ITF-14", BARCODE_ITF14, false, 0, 0, 0, 13, 14},
    {SYMBOLOGY_CODABAR, "Codabar", BARCODE_CODABAR, false, 0, 0, 0, 0, 0},
    {SYMBOLOGY_QRCODE, "QR Code", BARCODE_QRCODE, true, OPTION_LEVEL | OPTION_SIZE, 4, 40, 0, 0},
    {SYMBOLOGY_DATAMATRIX, "Data Matrix", BARCODE_DATAMATRIX, true, OPTION_SIZE, 0, 30, 0, 0},
    {SYMBOLOGY_PDF417, "PDF417", BARCODE_PDF417, false, OPTION_LEVEL, 9, 0, 0, 0},
};

// Code page 936 to UTF-8, Zint's input (the one place this plug-in needs
// UTF-8 rather than the program's code page).
std::string ToUtf8(const CString& text)
{
    std::wstring wide = text.ToWide();
    if (wide.empty())
        return std::string();
    // The first call only measures. The explicit length keeps a terminator out of the count and
    // the result.
    int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                   nullptr);
    // A failed conversion yields an empty string, which Encode reports as text that cannot be
    // encoded.
    std::string utf8(size > 0 ? size : 0, '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], size, nullptr, nullptr);
    return utf8;
}

const char* ZintReason(int error)
{
    switch (error) {
    case ZINT_ERROR_TOO_LONG: return "内容太长或长度不对";
    case ZINT_ERROR_INVALID_DATA: return "含有不能编码的字符";
    case ZINT_ERROR_INVALID_CHECK: return "校验位不对";
    case ZINT_ERROR_INVALID_OPTION: return "设置无效";
    // Also reached when Zint reports no error but leaves no usable picture.
    default: return "无法编码";
    }
}

} // namespace

const SymbologyInfo* SymbologyTable(int* count)
{
    *count = static_cast<int>(sizeof(kSymbologies) / sizeof(kSymbologies[0]));
    return kSymbologies;
}

// Value 0 selects Code 128; any other value must match a row, else the result is nullptr.
const SymbologyInfo* FindSymbology(int value)
{
    if (value == 0)
        value = SYMBOLOGY_CODE128;
    for (const SymbologyInfo& info : kSymbologies) {
        if (info.value == value)
            return &info;
    }
    return nullptr;
}

CBarcodeSymbol::CBarcodeSymbol() : m_symbol(nullptr), m_twoDimensional(false) {}

CBarcodeSymbol::~CBarcodeSymbol()
{
    if (m_symbol)
        ZBarcode_Delete(m_symbol);
}

// The picture belongs to the symbol: the pointer is valid only until the next Encode or the
// destructor, and is nullptr after a failed Encode.
const zint_vector* CBarcodeSymbol::Vector() const { return m_symbol ? m_symbol->vector : nullptr; }

// Always returns false, so that Encode can record the reason, drop a half-built symbol and leave
// in one statement.
bool CBarcodeSymbol::Fail(const SymbologyInfo* info, const char* reason)
{
    if (info)
        m_reason.Format("%s: %s", info->name, reason);
    else
        m_reason = reason;
    if (m_symbol) {
        ZBarcode_Delete(m_symbol);
        m_symbol = nullptr;
    }
    return false;
}

// Checks the whole block before it creates a Zint symbol. Returns true only with a picture of
// positive width and height; otherwise m_reason holds the cause. The object can be reused, as each
// call first discards the previous result.
bool CBarcodeSymbol::Encode(const BarCodeSettingBlock& block)
{
    m_reason.Empty();
    if (m_symbol) {
        ZBarcode_Delete(m_symbol);
        m_symbol = nullptr;
    }
    const SymbologyInfo* info = FindSymbology(block.values[0]);
    if (!info)
        return Fail(nullptr, "未知的条码类型");
    m_twoDimensional = info->twoDimensional;
    int rotation = block.values[1];
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
        return Fail(info, "旋转角度无效");

    // The bounded length keeps the read inside the field even when all 1280 bytes are filled
    // without a terminator.
    CString text(block.text, static_cast<int>(strnlen(block.text, BARCODE_TEXT_SIZE)));
    if (text.IsEmpty())
        return Fail(info, "条码内容为空");
    if (info->minDigits > 0) {
        // Zint pads short numbers with zeros: a digits-only symbology takes
        // only its own lengths, so a short text never becomes another number.
        for (int i = 0; i < text.GetLength(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return Fail(info, "只能是数字");
        }
        // Every byte is known to be a digit by now, so the length is the digit count: EAN-13 takes
        // 12 or 13, not 11.
        if (text.GetLength() < info->minDigits || text.GetLength() > info->maxDigits) {
            CString reason;
            reason.Format("需要%d到%d位数字", info->minDigits, info->maxDigits);
            return Fail(info, reason);
        }
    }

    // This Zint takes ITF-14's thirteen digits only: a fourteenth must be
    // the GS1 check digit (weights 3, 1, 3, ... from the left), then dropped.
    if (info->value == SYMBOLOGY_ITF14 && text.GetLength() == 14) {
        int sum = 0;
        for (int i = 0; i < 13; ++i)
            sum += (text[i] - '0') * (i % 2 == 0 ? 3 : 1);
        // For 1234567890123 the sum is 29 * 3 + 22 = 109, so the check digit must be 1. The outer
        // % 10 turns 10 into 0 when the sum is a multiple of 10.
        if ((10 - sum % 10) % 10 != text[13] - '0')
            return Fail(info, "校验位不对");
        text = text.Left(13);
    }

    int option = block.values[3];
    int level = OptionLevel(option);
    int size = OptionSize(option);
    // A type without an option accepts only 0 for it, and bits above the low 16 must be clear,
    // which also rejects negative values.
    if (level > ((info->options & (OPTION_LEVEL | OPTION_CHECK_DIGIT)) ? info->maxLevel : 0) ||
        size > ((info->options & OPTION_SIZE) ? info->maxSize : 0) || (option & ~0xFFFF) != 0)
        return Fail(info, "设置无效");

    m_symbol = ZBarcode_Create();
    if (!m_symbol)
        return Fail(info, "无法编码");
    m_symbol->symbology = info->zintId;
    // Zint reads eight digits as a short EAN-13: a full EAN-8 goes through
    // its checking variant, which verifies the last digit instead.
    if (info->value == SYMBOLOGY_EAN8 && text.GetLength() == info->maxDigits)
        m_symbol->symbology = BARCODE_EANX_CHK;
    m_symbol->input_mode = UNICODE_MODE;
    m_symbol->show_hrt = block.values[2] != 0 ? 1 : 0;
    m_symbol->output_options |= BARCODE_QUIET_ZONES;
    // A level or size of 0 leaves Zint's own default in place. The meaning of option_2 depends on
    // the symbology: a size for QR Code and Data Matrix, a check digit for Code 39.
    switch (info->value) {
    case SYMBOLOGY_QRCODE:
        if (level)
            m_symbol->option_1 = level;
        if (size)
            m_symbol->option_2 = size;
        break;
    case SYMBOLOGY_DATAMATRIX:
        if (size)
            m_symbol->option_2 = size;
        break;
    case SYMBOLOGY_PDF417:
        // Stored levels 1 to 9 become Zint's 0 to 8, which leaves 0 free to mean unset.
        if (level)
            m_symbol->option_1 = level - 1;
        break;
    case SYMBOLOGY_CODE39:
        if (level)
            m_symbol->option_2 = 1;
        break;
    default:
        break;
    }

    std::string data = ToUtf8(text);
    if (data.empty())
        return Fail(info, "含有不能编码的字符");
    int error = ZBarcode_Encode_and_Buffer_Vector(m_symbol, reinterpret_cast<const unsigned char*>(data.data()),
                                                  static_cast<int>(data.size()), rotation);
    // Codes below ZINT_ERROR are warnings and still count as success. The size test matters
    // because DrawBarcodeSymbol divides by the picture's width and height.
    if (error >= ZINT_ERROR || !m_symbol->vector || m_symbol->vector->width <= 0 || m_symbol->vector->height <= 0)
        return Fail(info, ZintReason(error >= ZINT_ERROR ? error : ZINT_ERROR_ENCODING_PROBLEM));
    return true;
}
