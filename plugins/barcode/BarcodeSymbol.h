// BarcodeSymbol: the meaning of a barcode block's four saved integers, the
// symbologies offered, and Zint's encoder behind one small interface.
//
// The integers at 3584..3596:
//   values[0]  symbology (BarcodeSymbology; 0 is Code 128, the default)
//   values[1]  rotation in degrees, clockwise: 0, 90, 180 or 270
//   values[2]  human-readable text under the bars: non-zero shows it
//   values[3]  options: bits 0-7 the level (QR error correction 1-4 = L, M,
//              Q, H; PDF417 error correction 1-9 = level 0-8; Code 39 1 =
//              mod-43 check digit), bits 8-15 the size (QR version 1-40,
//              Data Matrix size 1-30); 0 leaves either to the encoder
// A new item (1, 0, 1, 0) is Code 128 with its text; the about box's banner
// block (3, 0, 1, 1) is Code 39 with a check digit.
#pragma once

#include "BarCodeSettingBlock.h"
#include "CString.h"

struct zint_symbol;
struct zint_vector;

enum BarcodeSymbology {
    SYMBOLOGY_CODE128 = 1,
    SYMBOLOGY_EAN13 = 2,
    SYMBOLOGY_CODE39 = 3,
    SYMBOLOGY_EAN8 = 4,
    SYMBOLOGY_UPCA = 5,
    SYMBOLOGY_UPCE = 6,
    SYMBOLOGY_ITF14 = 7,
    SYMBOLOGY_CODABAR = 8,
    SYMBOLOGY_QRCODE = 9,
    SYMBOLOGY_DATAMATRIX = 10,
    SYMBOLOGY_PDF417 = 11
};

enum SymbologyOption {
    OPTION_LEVEL = 1,        // the level byte means something
    OPTION_SIZE = 2,         // the size byte means something
    OPTION_CHECK_DIGIT = 4   // the level byte is an optional check digit
};

struct SymbologyInfo {
    int value;               // values[0]
    const char* name;        // shown in the settings dialog and the notices
    int zintId;              // Zint's BARCODE_... number
    bool twoDimensional;     // kept square and centred
    int options;             // SymbologyOption flags
    int maxLevel;            // highest level byte offered
    int maxSize;             // highest size byte offered
    int minDigits;           // digits-only symbologies: allowed lengths; 0 otherwise
    int maxDigits;
};

// The symbologies in the order the dialog lists them.
const SymbologyInfo* SymbologyTable(int* count);
// The entry for values[0] (0 gives Code 128), or nullptr when unknown.
const SymbologyInfo* FindSymbology(int value);

inline int OptionLevel(int option) { return option & 0xFF; }
inline int OptionSize(int option) { return (option >> 8) & 0xFF; }
inline int MakeOption(int level, int size) { return (level & 0xFF) | ((size & 0xFF) << 8); }

// One encoded symbol: Encode reads the block's text and integers; on
// failure Reason() says why in a short line (code page 936).
class CBarcodeSymbol {
public:
    CBarcodeSymbol();
    ~CBarcodeSymbol();
    CBarcodeSymbol(const CBarcodeSymbol&) = delete;
    CBarcodeSymbol& operator=(const CBarcodeSymbol&) = delete;

    bool Encode(const BarCodeSettingBlock& block);
    const CString& Reason() const { return m_reason; }
    // Valid after a successful Encode: Zint's vector picture, x to the
    // right and y downward in its own units, already rotated.
    const zint_vector* Vector() const;
    bool IsTwoDimensional() const { return m_twoDimensional; }

private:
    bool Fail(const SymbologyInfo* info, const char* reason);

    zint_symbol* m_symbol;
    CString m_reason;
    bool m_twoDimensional;
};
