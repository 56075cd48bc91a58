#include "CVellaryDoc.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CFile.h"
#include "AfxMainWnd.h"
#include "CFileDialog.h"
#include "FrameworkIds.h"
#include "resource.h"

#include "CPictureItem.h"
#include "CTextItem.h"
#include "CBarCodeItem.h"
#include "CShapeItem.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CVellaryDoc, CDocument)

BEGIN_MESSAGE_MAP(CVellaryDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE_AS, CDocument::OnFileSaveAs)
    ON_COMMAND(ID_FILE_SAVE_AS_PACKED, OnFileSaveAsPacked)
END_MESSAGE_MAP()

namespace {
const int kDefaultLabelWidth = 8500;
const int kDefaultLabelHeight = 5000;
CVellaryDoc* g_activeDocument = nullptr;
} // namespace

int CVellaryDoc::BoundLabelSize(int value)
{
    return value < kMinLabelSize ? kMinLabelSize : value > kMaxLabelSize ? kMaxLabelSize : value;
}

CVellaryDoc* CVellaryDoc::GetActive() { return g_activeDocument; }
void CVellaryDoc::SetActive(CVellaryDoc* doc) { g_activeDocument = doc; }

CVellaryDoc::CVellaryDoc()
    : m_labelWidth(kDefaultLabelWidth), m_labelHeight(kDefaultLabelHeight), m_zoom(1.0),
      m_packed(FALSE), m_recordCount(0)
{
    g_activeDocument = this;
    SetDocType("Vellary 文件 (*.vly)", ".vly");
}

void CVellaryDoc::OnFileSaveAsPacked()
{
    CFileDialog dialog(FALSE, "vlp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "*.vlp|*.vlp||");
    if (dialog.DoModal() != IDOK) return;
    // Whether the file is packed follows from the chosen name: a name that does
    // not end in "vlp" gives a plain label file.
    m_packed = TRUE;
    DoSave(dialog.GetPathName(), TRUE);
}

CVellaryDoc::~CVellaryDoc()
{
    ClearContents();
    if (g_activeDocument == this) g_activeDocument = nullptr;
}

void CVellaryDoc::DeleteContents()
{
    m_zoom = 1.0;
    m_labelWidth = kDefaultLabelWidth;
    m_labelHeight = kDefaultLabelHeight;
    m_recordCount = 0;
    m_backgroundPath.Empty();

    g_nextItemId = 0;
    g_barCodeItemCount = 0;
    g_pictureItemCount = 0;
    g_textItemCount = 0;

    // The selection holds pointers to the items: it must be empty before they go.
    HWND mainWnd = AfxGetMainWndHandle();
    if (mainWnd && IsWindow(mainWnd)) SendMessageW(mainWnd, WM_CLEAR_SELECTION, 0, 0);

    ClearContents();
    CDocument::DeleteContents();
}

BOOL CVellaryDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

// ---- items -------------------------------------------------------------

POSITION CVellaryDoc::FindItemPosition(int itemId) const
{
    for (POSITION pos = m_items.GetHeadPosition(); pos;) {
        POSITION here = pos;
        if (m_items.GetNext(pos)->m_id == itemId) return here;
    }
    return nullptr;
}

CDrawItem* CVellaryDoc::FindItem(int itemId) const
{
    POSITION pos = FindItemPosition(itemId);
    return pos ? m_items.GetAt(pos) : nullptr;
}

BOOL CVellaryDoc::AddItem(CDrawItem* item)
{
    m_items.AddTail(item);
    if (item->m_dataSource == DATA_SOURCE_TABLE) AddDataColumn(item->m_name, item->m_id);
    return TRUE;
}

BOOL CVellaryDoc::RemoveItem(int itemId)
{
    POSITION pos = FindItemPosition(itemId);
    if (!pos) return FALSE;
    RemoveDataColumn(CString(), itemId);
    CDrawItem* item = m_items.GetAt(pos);
    m_items.RemoveAt(pos);
    delete item;
    return TRUE;
}

POSITION CVellaryDoc::MoveItemToBack(int itemId)
{
    POSITION pos = FindItemPosition(itemId);
    if (!pos) return nullptr;
    CDrawItem* item = m_items.GetAt(pos);
    m_items.RemoveAt(pos);
    return m_items.AddHead(item);
}

POSITION CVellaryDoc::MoveItemToFront(int itemId)
{
    POSITION pos = FindItemPosition(itemId);
    if (!pos) return nullptr;
    CDrawItem* item = m_items.GetAt(pos);
    m_items.RemoveAt(pos);
    return m_items.AddTail(item);
}

BOOL CVellaryDoc::DeleteAllItems()
{
    while (!m_items.IsEmpty()) delete m_items.RemoveHead();
    return TRUE;
}

BOOL CVellaryDoc::DeleteAllColumns()
{
    for (CDynamicData* column : m_columns) delete column;
    m_columns.clear();
    m_columnById.clear();
    return TRUE;
}

BOOL CVellaryDoc::ClearContents()
{
    DeleteAllItems();
    DeleteAllColumns();
    return TRUE;
}

// ---- data table ----------------------------------------------------------

void CVellaryDoc::AppendColumn(CDynamicData* column)
{
    m_columns.push_back(column);
    m_columnById.emplace(column->m_itemId, column);   // keeps the first column of an ID
}

void CVellaryDoc::RebuildColumnIndex()
{
    m_columnById.clear();
    for (CDynamicData* column : m_columns) m_columnById.emplace(column->m_itemId, column);
}

void CVellaryDoc::AddDataColumn(const CString& name, int itemId)
{
    if (FindDataColumn(name, itemId)) return;
    CDynamicData* column = new CDynamicData(name, itemId);
    if (!m_columns.empty()) column->CopyKeysFrom(m_columns.front());
    AppendColumn(column);
}

BOOL CVellaryDoc::RemoveDataColumn(const CString& name, int itemId)
{
    CDynamicData* column = FindDataColumn(name, itemId);
    if (!column) return FALSE;
    for (auto it = m_columns.begin(); it != m_columns.end(); ++it) {
        if (*it == column) { m_columns.erase(it); break; }
    }
    delete column;
    RebuildColumnIndex();
    if (m_columns.empty()) m_recordCount = 0;
    return TRUE;
}

CDynamicData* CVellaryDoc::FindDataColumn(const CString&, int itemId) const
{
    auto it = m_columnById.find(itemId);
    return it == m_columnById.end() ? nullptr : it->second;
}

CDynamicData* CVellaryDoc::GetDataColumnAt(int index) const
{
    if (index < 0 || index >= GetDataColumnCount()) return nullptr;
    return m_columns[index];
}

BOOL CVellaryDoc::GetDataColumnInfo(int index, CString& name, int* itemId) const
{
    CDynamicData* column = GetDataColumnAt(index);
    if (!column) return FALSE;
    name = column->m_name;
    if (itemId) *itemId = column->m_itemId;
    return TRUE;
}

BOOL CVellaryDoc::RenameDataColumn(int itemId, const CString& name)
{
    CDynamicData* column = FindDataColumn(CString(), itemId);
    if (!column) return FALSE;
    column->m_name = name;
    return TRUE;
}

int CVellaryDoc::GetRecordCount() const { return m_columns.empty() ? 0 : m_recordCount; }

BOOL CVellaryDoc::GetDataCell(const CString& name, int itemId, int position, CString& text) const
{
    CDynamicData* column = FindDataColumn(name, itemId);
    return column ? column->GetTextAt(position, text) : FALSE;
}

BOOL CVellaryDoc::GetDataCellAt(int columnIndex, int position, CString& text) const
{
    CDynamicData* column = GetDataColumnAt(columnIndex);
    return column ? column->GetTextAt(position, text) : FALSE;
}

BOOL CVellaryDoc::GetDataCellKeyAt(int columnIndex, int position, int* key) const
{
    CDynamicData* column = GetDataColumnAt(columnIndex);
    return column ? column->GetKeyAt(position, key) : FALSE;
}

BOOL CVellaryDoc::AppendDataCell(const CString& name, int itemId, const CString& text, int key)
{
    CDynamicData* column = FindDataColumn(name, itemId);
    if (!column) return FALSE;
    column->Add(text, key);
    // Callers append a record one cell per column, first column first, so the
    // record counts once.
    if (column == m_columns.front()) ++m_recordCount;
    return TRUE;
}

BOOL CVellaryDoc::SetDataCell(int itemId, int key, const CString& text)
{
    CDynamicData* column = FindDataColumn(CString(), itemId);
    return column ? column->SetTextByKey(key, text) : FALSE;
}

BOOL CVellaryDoc::DeleteDataCell(const CString& name, int itemId, int key)
{
    CDynamicData* column = FindDataColumn(name, itemId);
    return column ? column->RemoveByKey(key) : FALSE;
}

BOOL CVellaryDoc::DeleteRecord(int key)
{
    // A record is deleted from every column or from none: a column without the
    // key would otherwise leave the columns out of step.
    // Each column's cell is found once; nothing is deleted until all are found.
    const size_t columns = m_columns.size();
    int found[32];
    std::vector<int> more;
    int* positions = found;
    if (columns > 32) {
        more.resize(columns);
        positions = more.data();
    }
    for (size_t i = 0; i < columns; ++i)
        if ((positions[i] = m_columns[i]->FindKey(key)) < 0) return FALSE;
    for (size_t i = 0; i < columns; ++i) m_columns[i]->RemoveAt(positions[i]);
    if (m_recordCount > 0) --m_recordCount;
    return TRUE;
}

BOOL CVellaryDoc::ClearAllRecords()
{
    for (CDynamicData* column : m_columns) column->RemoveAll();
    m_recordCount = 0;
    return TRUE;
}

BOOL CVellaryDoc::RestoreDataColumn(int itemId, const CDynamicData* saved)
{
    CDynamicData* column = FindDataColumn(CString(), itemId);
    if (!column || !saved) return FALSE;
    if (m_columns.size() == 1) {
        column->CopyCellsFrom(saved);
        m_recordCount = column->GetCount();
        return TRUE;
    }
    for (int i = 0; i < saved->GetCount(); ++i) {
        const CDataCell cell = saved->GetCellAt(i);
        column->SetTextByKey(cell.GetKey(), cell.GetText());
    }
    return TRUE;
}

// ---- file ----------------------------------------------------------------

CDrawItem* CVellaryDoc::CreateItemOfKind(int kind)
{
    switch (kind) {
    case ITEM_KIND_SHAPE: return new CShapeItem;
    case ITEM_KIND_TEXT: return new CTextItem;
    case ITEM_KIND_PICTURE: return new CPictureItem;
    case ITEM_KIND_BARCODE: return new CBarCodeItem;
    default: return nullptr;
    }
}

namespace {
bool IsEmbeddedName(const CString& name) { return CResourceManager::IsEmbeddedName(name) != FALSE; }

// The store takes the file a name points at, and the name takes its
// "resource://" form. A file that cannot be read gives no entry (the store
// reports it, once per save: failed remembers it) and keeps its name, so the
// item still finds the file later. True when the name now names the copy.
bool Embed(CResourceManager& store, CString& name, CMapStringToPtr& failed)
{
    void* seen = nullptr;
    if (failed.Lookup(name, seen)) return false;
    if (!store.AddResource(name)) {
        failed.SetAt(name, nullptr);
        return false;
    }
    name = CString(CResourceManager::kPrefix) + name;
    return true;
}

// The file's name (without its folder) ends in the three bytes "vlp".
bool IsPackedName(const CString& fileName)
{
    int n = fileName.GetLength();
    return n >= 3 && memcmp((const char*)fileName + n - 3, "vlp", 3) == 0;
}
} // namespace

void CVellaryDoc::EmbedPictures(CPictureItem* item, CMapStringToPtr& failed, CMapStringToPtr& used)
{
    // The cells are embedded only while the item's own name is not yet: an
    // item saved packed before keeps its cells as they are.
    const bool embedCells = !IsEmbeddedName(item->m_path);
    if (!item->m_path.IsEmpty() && embedCells) Embed(m_resources, item->m_path, failed);
    if (IsEmbeddedName(item->m_path)) used.SetAt(item->m_path, nullptr);
    if (item->m_dataSource != DATA_SOURCE_TABLE) return;
    CDynamicData* column = FindDataColumn(item->m_name, item->m_id);
    if (!column) return;
    // Positions past the column's cells have no text (the record count comes
    // from the file and may be larger).
    const int cells = std::min(GetRecordCount(), column->GetCount());
    for (int i = 0; i < cells; ++i) {
        CString text = column->GetCellAt(i).GetText();
        if (text.IsEmpty()) continue;
        if (embedCells && !IsEmbeddedName(text) && Embed(m_resources, text, failed)) column->GetCellAt(i).SetText(text);
        if (IsEmbeddedName(text)) used.SetAt(text, nullptr);
    }
}

void CVellaryDoc::Serialize(CArchive& ar)
{
    m_packed = IsPackedName(ar.GetFile()->GetFileName());
    if (ar.IsStoring()) {
        CMapStringToPtr failed;   // pictures that could not be read: asked about once per save
        CMapStringToPtr used;     // the store's entries this document names
        ar << static_cast<int>(m_items.GetCount());
        for (POSITION pos = m_items.GetHeadPosition(); pos;) {
            CDrawItem* item = m_items.GetNext(pos);
            ar << item->m_kind;
            if (m_packed && item->m_kind == ITEM_KIND_PICTURE)
                EmbedPictures(static_cast<CPictureItem*>(item), failed, used);
            item->Serialize(ar);
        }
        ar << static_cast<int>(m_columns.size());
        for (CDynamicData* column : m_columns) column->Serialize(ar);
        ar << m_recordCount << m_zoom << m_labelWidth << m_labelHeight;
        if (m_packed && !m_backgroundPath.IsEmpty() && !IsEmbeddedName(m_backgroundPath))
            Embed(m_resources, m_backgroundPath, failed);
        if (IsEmbeddedName(m_backgroundPath)) used.SetAt(m_backgroundPath, nullptr);
        ar << m_backgroundPath;
        // Only what this document uses: pictures of earlier documents stay out.
        if (m_packed) m_resources.StoreOnly(ar, used);
        UpdateAllViews(nullptr);
        return;
    }

    // Items and columns are read one by one (nothing is set aside from a
    // count), so a count is taken as the file gives it: a negative one reads
    // none, and a count larger than the file ends with the file.
    ClearContents();
    int itemCount = 0;
    ar >> itemCount;
    for (int i = 0; i < itemCount; ++i) {
        int kind = 0;
        ar >> kind;
        CDrawItem* item = CreateItemOfKind(kind);
        if (!item) return;   // an unknown kind ends the load; what was read stays
        m_items.AddTail(item);
        item->Serialize(ar);
    }
    int columnCount = 0;
    ar >> columnCount;
    for (int i = 0; i < columnCount; ++i) {
        CDynamicData* column = new CDynamicData;
        m_columns.push_back(column);   // owned at once, so a failed read frees it
        column->Serialize(ar);
    }
    RebuildColumnIndex();
    double zoom = 1.0;
    int width = 0, height = 0, records = 0;
    ar >> records >> zoom >> width >> height >> m_backgroundPath;
    // Nothing later may scale by a zoom outside the sane range, lay out a
    // label of no size or one beyond the bound the views keep to (its canvas
    // would overflow their pixel arithmetic), or count negative records.
    m_zoom = SaneZoom(zoom);
    m_labelWidth = width > 0 ? BoundLabelSize(width) : kDefaultLabelWidth;
    m_labelHeight = height > 0 ? BoundLabelSize(height) : kDefaultLabelHeight;
    m_recordCount = records > 0 ? records : 0;
    if (m_packed) m_resources.Serialize(ar);
    UpdateAllViews(nullptr);
}
