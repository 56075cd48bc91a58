// CShapeSettingDlg: the shape plug-in's modal settings dialog: kind, line
// width, line style, line colour, fill, corner radius and a preview. OK
// writes the eight integers back, Cancel leaves the block untouched.
#pragma once

#include "ShapeSettingBlock.h"
#include "CComboBox.h"
#include "CDialog.h"

class CShapeSettingDlg : public CDialog {
public:
    explicit CShapeSettingDlg(ShapeSettingBlock* block, CWnd* parent = nullptr);

    const ShapeSettingBlock& Working() const { return m_working; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    afx_msg void OnControlChanged();
    afx_msg void OnLineColour();
    afx_msg void OnFillColour();
    DECLARE_MESSAGE_MAP()

private:
    void Refresh();
    void PaintSwatch(CDC& dc, int id, COLORREF colour, bool shown);

    ShapeSettingBlock* m_block;
    ShapeSettingBlock m_working;
    CComboBox m_kind;
    CComboBox m_style;
    COLORREF m_fillColour;   // kept while the fill is switched off
    bool m_ready;
};
