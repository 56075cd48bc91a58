// CPictureItem: the picture box (kind 4): a BMP, JPEG or GIF picture drawn
// stretched into the item's rectangle. The picture is named by a file path or
// by a "resource://" name of the document's picture store; a table-bound item
// draws the picture named by each record's text.
#pragma once

#include "CDrawItem.h"
#include "CPictureImage.h"

#include <vector>

class CPictureItem : public CDrawItem {
public:
    CPictureItem();
    ~CPictureItem() override;

    // The common part, then the picture name and the data source.
    void Serialize(CArchive& ar) override;
    void Draw(CDC* dc, CRect origin, double zoom, const char* data) override;
    void FillProperties(COptionTree* tree, COptionTreeRow*& category) override;
    int OnPropertyChanged(COptionTreeRow* row) override;
    int GetInstanceCount() const override;

    // The base copy, then the picture name. The copy keeps its own picture
    // object and loaded state, so it loads its picture at its first draw.
    using CDrawItem::CopyFrom;
    virtual void CopyFrom(const CPictureItem* source);

    CString m_path;            // file path, or "resource://" + the embedded file's path
    CPictureImage* m_picture;  // owned: the picture last loaded for this item
    BOOL m_loaded;             // the last load of the own picture or a record's file succeeded

private:
    // Loads the picture a name stands for (a file, or a store entry of the
    // active document) into m_picture. When the name was decoded by the
    // previous load, or by one of the loads before it that are still kept,
    // and the file's size and modification time (or the store entry) are
    // unchanged, that picture is taken again: a print run over many labels
    // bound to a few files decodes each file once, in any order of records.
    BOOL LoadPicture(const CString& name);
    void DrawLoadFailure(CDC* dc) const;

    // What m_picture holds: the decode of m_cachedName, valid while m_cached.
    BOOL m_cached;
    CString m_cachedName;
    ULONGLONG m_cachedSize;
    FILETIME m_cachedTime;
    unsigned m_cachedStamp;     // store entry stamp, for an embedded name

    // Pictures decoded before the one in m_picture, most recent first; a
    // bounded number, so a run over many files keeps its memory.
    struct CEarlierPicture {
        CPictureImage* picture;
        CString name;
        ULONGLONG size;
        FILETIME time;
        unsigned stamp;
    };
    static const int kEarlierPictures = 15;
    // Takes the earlier decode of the name whose file state (or store stamp)
    // matches into m_picture; FALSE when none is kept.
    BOOL TakeEarlier(const CString& name, ULONGLONG size, const FILETIME& time, unsigned stamp);
    // Keeps the picture in m_picture among the earlier ones and gives
    // m_picture a fresh object to decode into.
    void KeepCurrent();
    std::vector<CEarlierPicture> m_earlier;
};
