// CBarcodeSettingDlg: the barcode plug-in's modal settings dialog. It edits a
// working copy of the item's block (static text, symbology, rotation,
// human-readable text, the symbology's level and size) with a live preview
// and the reason when the text cannot be encoded; OK writes the text and the
// four integers back, Cancel leaves the block untouched.
#pragma once

#include "BarCodeSettingBlock.h"
#include "CComboBox.h"
#include "CDialog.h"

class CBarcodeSettingDlg : public CDialog {
public:
    explicit CBarcodeSettingDlg(BarCodeSettingBlock* block, CWnd* parent = nullptr);

    // The block as the controls describe it now.
    const BarCodeSettingBlock& Working() const { return m_working; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    afx_msg void OnSymbologyChanged();
    afx_msg void OnControlChanged();
    DECLARE_MESSAGE_MAP()

private:
    // Refills the level and size lists for the chosen symbology.
    void FillOptionLists(int option);
    // Reads the controls into m_working, shows the reason, repaints the preview.
    void Refresh();

    BarCodeSettingBlock* m_block;
    BarCodeSettingBlock m_working;
    CComboBox m_symbology;
    CComboBox m_rotation;
    CComboBox m_level;
    CComboBox m_size;
    bool m_ready;
};
