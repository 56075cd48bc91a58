// CDrawItem: the base of every item on a label. It holds the identity (ID,
// name, kind), the position and size in 0.01 mm from the label's top-left
// corner, the frame flags and the data source, and the virtual operations
// through which the rest of the program handles an item of any kind.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "CRect.h"

class CDC;
class CArchive;
class COptionTree;
class COptionTreeRow;
class COptionTreeComboRow;

// Kind codes: the tag of an item in the label file and in the copy buffer.
enum ItemKind {
    ITEM_KIND_LINE = 0,       // named only; nothing creates such an item
    ITEM_KIND_SHAPE = 1,
    ITEM_KIND_STATIC_TEXT = 2, // named only
    ITEM_KIND_TEXT = 3,
    ITEM_KIND_PICTURE = 4,
    ITEM_KIND_BARCODE = 5,
    ITEM_KIND_COUNT = 6
};

// Data sources.
enum { DATA_SOURCE_STATIC = 0, DATA_SOURCE_TABLE = 1, DATA_SOURCE_COUNT = 2 };

// Fixed string tables, indexed by kind, data source and alignment.
extern const CString g_itemKindNames[ITEM_KIND_COUNT];
extern const CString g_dataSourceNames[DATA_SOURCE_COUNT];
extern const CString g_hAlignNames[3];
extern const CString g_vAlignNames[3];

// Process-wide values of the item model.
extern int g_nextItemId;          // next item ID; 1 at start, 0 after every clearing; stops at INT_MAX
extern int g_barCodeItemCount;    // barcode, picture and text items constructed
extern int g_pictureItemCount;
extern int g_textItemCount;
extern BOOL g_multiSelect;        // more than one item selected (the page leaves out identity rows)
extern double g_zoomFactor;       // the design view's zoom

// The entry of a table for an index read from a file: out-of-range indexes
// give the first entry, so a damaged value never reads past the table.
const CString& TableEntry(const CString* table, int count, int index);

// Reads a choice text ("2 动态表格") back as its first digit minus 1.
int ChoiceIndexFromText(const char* text);

class CDrawItem : public CObject {
    DECLARE_SERIAL(CDrawItem)
public:
    CDrawItem();
    ~CDrawItem() override;

    void Serialize(CArchive& ar) override;

    // Copies every field except the ID: a copy keeps its own ID and takes the
    // source's name.
    virtual void CopyFrom(const CDrawItem* source);

    // Draws the item into dc. origin's left and top are the label's top-left
    // corner in the context's logical coordinates (y up); data is the record's
    // text when a table-bound item is printed, otherwise NULL. The base records
    // the drawn rectangle and draws the frame.
    virtual void Draw(CDC* dc, CRect origin, double zoom, const char* data);

    // The item's rows of the property page, and applying a committed row.
    // The base answers 0 (nothing more to do).
    virtual void FillProperties(COptionTree* tree, COptionTreeRow*& category);
    virtual int OnPropertyChanged(COptionTreeRow* row);

    virtual int GetInstanceCount() const;

    // Takes position and size from a rectangle in the design view's canvas
    // pixels (zoomed, including the 32-pixel ruler margin).
    virtual void SetRectFromDevice(const RECT* deviceRect);

    CRect m_deviceRect;      // canvas pixels of the last design draw
    BOOL m_primary;          // primary item of the selection
    BOOL m_designMode;       // the next Draw is a design-view draw
    int m_id;
    int m_kind;
    int m_dataSource;
    CString m_name;
    int m_left;              // 0.01 mm from the label's left edge
    int m_top;               // 0.01 mm from the label's top edge, downward
    int m_width;
    int m_height;
    CRect m_drawRect;        // logical rectangle of the last Draw (y up: top > bottom)
    BOOL m_printBorder;
    BOOL m_transparent;

protected:
    // The frame m_drawRect in the context's pen when it is shown (design mode
    // or m_printBorder), filled with the context's brush when fill is set.
    void DrawFrame(CDC* dc, BOOL fill);

    // Gives an item whose kind constructor left the name empty its default
    // name, "<kind name>_<id>".
    void SetDefaultName();

    // The binding contract of a kind's "数据来源" row: applies the committed
    // choice text ("1 静态数据", "2 动态表格") to m_dataSource. Leaving the
    // table asks first ("此操作将删除保存的数据,继续吗?", Yes/No). Answers 1
    // when the item now reads from the data table, 2 when it no longer does,
    // 0 when nothing more is to be done (also for No and unknown choices).
    int ApplyDataSourceChoice(const char* committedText);
    // The kinds' "数据来源" row: built from the data-source table with the
    // item's source selected, and applied through the contract above.
    void AppendDataSourceRow(COptionTree* tree, COptionTreeRow* category, const char* description);
    int ApplyDataSourceRow(COptionTreeRow* row);
    // Fills a drop-down row with a fixed table and selects the entry of index
    // (the first entry for a value outside the table).
    static void FillChoiceRow(COptionTreeComboRow* row, const CString* table, int count, int index);
};

// A zoom read from a file or typed in, kept to 0.01 .. 100 (1.0 = 100 %);
// any other value, or no number, gives 1.0. Every zoom is one of these, so
// no scaled coordinate overflows.
const double kMinZoom = 0.01;
const double kMaxZoom = 100.0;
double SaneZoom(double zoom);

// Unit conversions through the screen's 0.01 mm mapping.
void ScaleRect(RECT* rect, double factor);
void PixelsToHimetric(SIZE* size);
void HimetricToPixels(SIZE* size);
