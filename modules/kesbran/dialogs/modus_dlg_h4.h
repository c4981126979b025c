// The splice plate's calculation mode: verification or design (and of what), plates on one
// face or on both, and the kind of joint (splice, extension or hinge with one or two groups).
#pragma once

#include "modules/kesbran/dialogs/modus_dlg.h"

class CLasche;

class CLModusGrid : public CModusGridBase {
public:
    enum : int { kKind = 0, kBemAuf, kSides, kSystem };

    CLModusGrid() : CModusGridBase("LModusGrid") {}
    CLModusGrid& SetData(CLasche* splice) {
        m_pData = splice;
        return *this;
    }

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnComboSelected(int row, int col, int index) override;

    int m_nKind = 0;   // 0 verification, 1 design
    int m_nSides = 1;  // 0 one face, 1 both faces

private:
    CLasche* m_pData = nullptr;
};

class CLModusDlg : public CTypeModusDlg<CLModusGrid, CLasche> {
public:
    explicit CLModusDlg(CWnd* parent = nullptr) : CTypeModusDlg("LModusDlg", parent) {}
};
