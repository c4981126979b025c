// The lap joint's calculation mode: verification or design (and of what), upright or lying
// lap, the cut, one or two fastener groups.
#pragma once

#include "modules/kesbran/dialogs/modus_dlg.h"

class CBlatt;

class CBModusGrid : public CModusGridBase {
public:
    // Entries in the order of the rows.
    enum : int { kKind = 0, kBemAuf, kLap, kCut, kGroups };

    CBModusGrid() : CModusGridBase("BModusGrid") {}
    CBModusGrid& SetData(CBlatt* lap) {
        m_pData = lap;
        return *this;
    }

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnComboSelected(int row, int col, int index) override;

    // The cuts the code offers for an upright or a lying lap.
    std::vector<std::string> CutOptions(bool lying) const;

    int m_nKind = 0;  // 0 verification, 1 design
    int m_nLap = 0;   // 0 upright, 1 lying
    int m_nCut = 0;   // 0 straight, 1 oblique, 2 dovetail

private:
    void LoadOwnIndexes();
    void ApplyCutList();
    CBlatt* m_pData = nullptr;
};

class CBModusDlg : public CTypeModusDlg<CBModusGrid, CBlatt> {
public:
    explicit CBModusDlg(CWnd* parent = nullptr) : CTypeModusDlg("BModusDlg", parent) {}
};
