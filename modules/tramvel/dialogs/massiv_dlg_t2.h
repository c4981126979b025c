// The material of one solid storey wall: masonry (group, mortar group, unit strength class)
// or normal or lightweight concrete (strength class), and the modulus of elasticity that
// follows from it, which the storey calculation takes for the wall's stiffness. The grid
// edits the wall in place; the dialog closes by OK only (Escape and the close box do
// nothing), so the caller can put the wall back when it was ended otherwise.
//
// Use: CT2MassivDlg dlg(parent, storey, wall); if (dlg.DoModal() == IDOK) ... MassivDef = 1 ...
#pragma once

#include <string>

#include "framework/ui/simple_grid.h"
#include "platform/ui/dialog.h"

class CT2;
struct CHOLZT2_Waende;

class CT2MassivGrid : public CSimpleGrid {
public:
    enum ERow : int { kKind = 0, kClass, kMortar, kStone, kModulus, kRows };

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // The wall whose material the rows hold, and the storey's code and annex.
    void SetWall(CHOLZT2_Waende* wall, int norm, int nad);

    void FillGrid() override;
    // Reads or writes the rows, then brings the lists and the modulus in line with the
    // chosen material and shows them.
    int UpdateGridData(BOOL save) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnCellValueChanged(int row, int col, int type) override;

private:
    void ShowMaterial();
    CHOLZT2_Waende* m_pWall = nullptr;
    int m_nNorm = 0;
    int m_nNAD = 0;
};

class CT2MassivDlg : public CDialog {
public:
    CT2MassivDlg(CWnd* parent, CT2& storey, int wall);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;
    // Escape and the close box leave the dialog open.
    void OnCancel() override {}

    CT2MassivGrid m_grid;
    // The concrete classes' code text.
    std::string m_strCode;

private:
    CT2& m_storey;
    int m_nWall;
    int m_nMasonryStart = 0;  // what the masonry library answered to its start
};
