// The slotted plate's calculation mode: verification or design (and of what), splice, end
// connection or hinge with one or two plates, one or two groups a side, and where the
// eccentricity moment of an end connection goes.
#pragma once

#include "modules/kesbran/dialogs/modus_dlg.h"

class CSchlitz;

class CSModusGrid : public CModusGridBase {
public:
    enum : int { kKind = 0, kBemAuf, kSystem, kGroups, kMoment };

    CSModusGrid() : CModusGridBase("SModusGrid") {}
    CSModusGrid& SetData(CSchlitz* slotted) {
        m_pData = slotted;
        return *this;
    }

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnComboSelected(int row, int col, int index) override;

    int m_nKind = 0;    // 0 verification, 1 design
    int m_nSystem = 0;  // 2 x System + plates - 1
    int m_nGroups = 0;  // 0 one group a side (hinged), 1 two
    int m_nMoment = 0;  // 0 into the fasteners, 1 into the end plate

private:
    void LoadOwnIndexes();
    void SetGroupSystems(bool both);
    CSchlitz* m_pData = nullptr;
};

class CSModusDlg : public CTypeModusDlg<CSModusGrid, CSchlitz> {
public:
    explicit CSModusDlg(CWnd* parent = nullptr) : CTypeModusDlg("SModusDlg", parent) {}
};
