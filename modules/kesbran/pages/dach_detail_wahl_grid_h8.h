// The list of details of one kind on a roof page: which detail is current, its name, and the
// buttons that add a copy of it and delete it. A change reloads every page of the dialog and
// redraws the preview.
#pragma once

#include <string>

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/roof/roof_loads.h"

class CDach;

// What the detail list reaches on its page.
class IDetailChoiceOwner {
public:
    // Every page of the dialog shows the detail now current.
    virtual void ReloadDetails() = 0;

protected:
    ~IDetailChoiceOwner() = default;
};

class CDachDetailWahlGrid : public CSimpleGrid {
public:
    explicit CDachDetailWahlGrid(IDetailChoiceOwner& owner);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // Before FillGrid: the roof and the kind of its details.
    void SetData(CDach* roof, ERoofKind kind) {
        m_pRoof = roof;
        m_kind = kind;
    }

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnButtonClicked(int row, int col) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnCellValueChanged(int row, int col, int type) override;

    // The rows of the entries (for the pages that make the value column read-only).
    int ValueRowOf(int entry) const;
    int AddEntry() const { return m_nAdd; }

private:
    std::string T(const char* text) const;
    void Reload();

    CDach* m_pRoof = nullptr;
    ERoofKind m_kind = ERoofKind::Ridge;
    IDetailChoiceOwner& m_owner;
    std::string m_strName;
    std::string m_strAdd;
    std::string m_strDelete;
    int m_nDetail = -1, m_nName = -1, m_nAdd = -1, m_nDelete = -1;
};
