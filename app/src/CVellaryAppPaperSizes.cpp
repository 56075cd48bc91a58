// CVellaryApp: the paper-size table of the platform's paper codes, width
// first as the published list gives it, in 0.1 mm: metric sizes as
// millimetres times 10, inch sizes through InchesToTenthMm.
#include "CVellaryApp.h"

namespace {

enum Unit { NONE, METRIC, INCH };

struct PaperSize {
    Unit unit;
    double width;
    double length;
};

// Index: paper code. Codes without a size: Letter (1), the C, D and E sheets
// (24 to 26), the reserved 48 and 49, the Japanese Kaku and Chou envelopes
// (71 to 74, rotated 84 to 87) and You #4 (91, 92).
const PaperSize kPapers[] = {
    {NONE, 0, 0},          // 0
    {NONE, 0, 0},          // 1 Letter
    {INCH, 8.5, 11},         // 2 Letter Small
    {INCH, 11, 17},          // 3 Tabloid
    {INCH, 17, 11},          // 4 Ledger
    {INCH, 8.5, 14},         // 5 Legal
    {INCH, 5.5, 8.5},        // 6 Statement
    {INCH, 7.25, 10.5},      // 7 Executive
    {METRIC, 297, 420},        // 8 A3
    {METRIC, 210, 297},        // 9 A4
    {METRIC, 210, 297},        // 10 A4 Small
    {METRIC, 148, 210},        // 11 A5
    {METRIC, 250, 354},        // 12 B4 (JIS)
    {METRIC, 182, 257},        // 13 B5 (JIS)
    {INCH, 8.5, 13},         // 14 Folio
    {METRIC, 215, 275},        // 15 Quarto
    {INCH, 10, 14},          // 16 10 x 14 in
    {INCH, 11, 17},          // 17 11 x 17 in
    {INCH, 8.5, 11},         // 18 Note
    {INCH, 3.875, 8.875},    // 19 Envelope #9
    {INCH, 4.125, 9.5},      // 20 Envelope #10
    {INCH, 4.5, 10.375},     // 21 Envelope #11
    {INCH, 4.75, 11},        // 22 Envelope #12
    {INCH, 5, 11.5},         // 23 Envelope #14
    {NONE, 0, 0},          // 24 C size sheet
    {NONE, 0, 0},          // 25 D size sheet
    {NONE, 0, 0},          // 26 E size sheet
    {METRIC, 110, 220},        // 27 Envelope DL
    {METRIC, 162, 229},        // 28 Envelope C5
    {METRIC, 324, 458},        // 29 Envelope C3
    {METRIC, 229, 324},        // 30 Envelope C4
    {METRIC, 114, 162},        // 31 Envelope C6
    {METRIC, 114, 229},        // 32 Envelope C65
    {METRIC, 250, 353},        // 33 Envelope B4
    {METRIC, 176, 250},        // 34 Envelope B5
    {METRIC, 176, 125},        // 35 Envelope B6
    {METRIC, 110, 230},        // 36 Envelope (Italy)
    {INCH, 3.875, 7.5},      // 37 Envelope Monarch
    {INCH, 3.625, 6.5},      // 38 6 3/4 Envelope
    {INCH, 14.875, 11},      // 39 US Std Fanfold
    {INCH, 8.5, 12},         // 40 German Std Fanfold
    {INCH, 8.5, 13},         // 41 German Legal Fanfold
    {METRIC, 250, 353},        // 42 B4 (ISO)
    {METRIC, 100, 148},        // 43 Japanese Postcard
    {INCH, 9, 11},           // 44 9 x 11 in
    {INCH, 10, 11},          // 45 10 x 11 in
    {INCH, 15, 11},          // 46 15 x 11 in
    {METRIC, 220, 220},        // 47 Envelope Invite
    {NONE, 0, 0},          // 48 reserved
    {NONE, 0, 0},          // 49 reserved
    {INCH, 9.5, 12},         // 50 Letter Extra
    {INCH, 9.5, 15},         // 51 Legal Extra
    {INCH, 11.69, 18},       // 52 Tabloid Extra
    {INCH, 9.27, 12.69},     // 53 A4 Extra
    {INCH, 8.5, 11},         // 54 Letter Transverse
    {METRIC, 210, 297},        // 55 A4 Transverse
    {INCH, 9.5, 12},         // 56 Letter Extra Transverse
    {METRIC, 227, 356},        // 57 SuperA/A4
    {METRIC, 305, 487},        // 58 SuperB/A3
    {INCH, 8.5, 12.69},      // 59 Letter Plus
    {METRIC, 210, 330},        // 60 A4 Plus
    {METRIC, 148, 210},        // 61 A5 Transverse
    {METRIC, 182, 257},        // 62 B5 (JIS) Transverse
    {METRIC, 322, 445},        // 63 A3 Extra
    {METRIC, 174, 235},        // 64 A5 Extra
    {METRIC, 201, 276},        // 65 B5 (ISO) Extra
    {METRIC, 420, 594},        // 66 A2
    {METRIC, 297, 420},        // 67 A3 Transverse
    {METRIC, 322, 445},        // 68 A3 Extra Transverse
    {METRIC, 200, 148},        // 69 Japanese Double Postcard
    {METRIC, 105, 148},        // 70 A6
    {NONE, 0, 0},          // 71 Japanese Envelope Kaku #2
    {NONE, 0, 0},          // 72 Japanese Envelope Kaku #3
    {NONE, 0, 0},          // 73 Japanese Envelope Chou #3
    {NONE, 0, 0},          // 74 Japanese Envelope Chou #4
    {INCH, 11, 8.5},         // 75 Letter Rotated
    {METRIC, 420, 297},        // 76 A3 Rotated
    {METRIC, 297, 210},        // 77 A4 Rotated
    {METRIC, 210, 148},        // 78 A5 Rotated
    {METRIC, 364, 257},        // 79 B4 (JIS) Rotated
    {METRIC, 257, 182},        // 80 B5 (JIS) Rotated
    {METRIC, 148, 100},        // 81 Japanese Postcard Rotated
    {METRIC, 148, 200},        // 82 Double Japanese Postcard Rotated
    {METRIC, 148, 105},        // 83 A6 Rotated
    {NONE, 0, 0},          // 84 Japanese Envelope Kaku #2 Rotated
    {NONE, 0, 0},          // 85 Japanese Envelope Kaku #3 Rotated
    {NONE, 0, 0},          // 86 Japanese Envelope Chou #3 Rotated
    {NONE, 0, 0},          // 87 Japanese Envelope Chou #4 Rotated
    {METRIC, 128, 182},        // 88 B6 (JIS)
    {METRIC, 182, 128},        // 89 B6 (JIS) Rotated
    {INCH, 12, 11},          // 90 12 x 11 in
    {NONE, 0, 0},          // 91 Japanese Envelope You #4
    {NONE, 0, 0},          // 92 Japanese Envelope You #4 Rotated
    {METRIC, 146, 215},        // 93 PRC 16K
    {METRIC, 97, 151},         // 94 PRC 32K
    {METRIC, 97, 151},         // 95 PRC 32K (Big)
    {METRIC, 102, 165},        // 96 PRC Envelope #1
    {METRIC, 102, 176},        // 97 PRC Envelope #2
    {METRIC, 125, 176},        // 98 PRC Envelope #3
    {METRIC, 110, 208},        // 99 PRC Envelope #4
    {METRIC, 110, 220},        // 100 PRC Envelope #5
    {METRIC, 120, 230},        // 101 PRC Envelope #6
    {METRIC, 160, 230},        // 102 PRC Envelope #7
    {METRIC, 120, 309},        // 103 PRC Envelope #8
    {METRIC, 229, 324},        // 104 PRC Envelope #9
    {METRIC, 324, 458},        // 105 PRC Envelope #10
    {METRIC, 215, 146},        // 106 PRC 16K Rotated: code 93 turned
    {METRIC, 151, 97},         // 107 PRC 32K Rotated: code 94 turned
    {METRIC, 151, 97},         // 108 PRC 32K (Big) Rotated: code 95 turned
    {METRIC, 165, 102},        // 109 PRC Envelope #1 Rotated
    {METRIC, 176, 102},        // 110 PRC Envelope #2 Rotated
    {METRIC, 176, 125},        // 111 PRC Envelope #3 Rotated
    {METRIC, 208, 110},        // 112 PRC Envelope #4 Rotated
    {METRIC, 220, 110},        // 113 PRC Envelope #5 Rotated
    {METRIC, 230, 120},        // 114 PRC Envelope #6 Rotated
    {METRIC, 230, 160},        // 115 PRC Envelope #7 Rotated
    {METRIC, 309, 120},        // 116 PRC Envelope #8 Rotated
    {METRIC, 324, 229},        // 117 PRC Envelope #9 Rotated
    {METRIC, 458, 324},        // 118 PRC Envelope #10 Rotated
};
const int kPaperCount = (int)(sizeof(kPapers) / sizeof(kPapers[0]));
static_assert(sizeof(kPapers) / sizeof(kPapers[0]) == 119, "one entry per code 0 to 118");

int TenthMm(Unit unit, double value)
{
    return unit == INCH ? InchesToTenthMm(value) : (int)(value * 10);
}

} // namespace

int InchesToTenthMm(double inches) { return (int)(inches * 254); }

BOOL CVellaryApp::LookupPaperSize(int paperCode, short* length, short* width)
{
    if (paperCode < 0 || paperCode >= kPaperCount || kPapers[paperCode].unit == NONE) return FALSE;
    const PaperSize& paper = kPapers[paperCode];
    if (width) *width = (short)TenthMm(paper.unit, paper.width);
    if (length) *length = (short)TenthMm(paper.unit, paper.length);
    return TRUE;
}
