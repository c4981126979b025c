// One partial section of a composite cross-section as a grid of titled values: its size or
// steel profile, its material, and - by part and section type - the spacing, the spans and
// the fastener group. The page holds three, one per part; the fastener rows of the three
// stay in step.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/simple_grid.h"
#include "framework/values/cdouble.h"
#include "modules/tramvel/pages/geom_grid_owner_q1.h"

class CH1;
class CBauteil;

class CH1GeomGrid : public CSimpleGrid {
public:
    // The rows, in their order (entry index = row).
    enum ERow : int {
        kBreite = 0,
        kHoehe,
        kProfilreihe,
        kProfil,
        kMaterialgruppe,
        kMaterialart,
        kMaterial,
        kAbstandE,
        kStuetzweite,
        kStuetzweiteZ,
        kVerbTyp,
        kVerbArt,
        kVorgebohrt,
        kDurchmesser,
        kVerbAbstand,
        kRowCount
    };

    explicit CH1GeomGrid(CH1GeomGridOwner& owner) : m_owner(owner) {}

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetSection(CH1* section, int part) {
        m_pH1 = section;
        m_nPart = part;
    }
    int Part() const { return m_nPart; }
    // The page's other two grids, whose fastener rows follow this one's.
    void SetSiblings(CH1GeomGrid* first, CH1GeomGrid* second) {
        m_siblings[0] = first;
        m_siblings[1] = second;
    }
    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnCellValueChanged(int row, int col, int type) override;
    // a size typed as a formula of no value waits for a value
    BOOL RulesWaitForAValue() const override { return TRUE; }
    void OnComboSelected(int row, int col, int index) override;
    // Focuses the value of a row (the grid loads from the section first).
    void GotoRow(int row);

private:
    CBauteil& Teil() const;
    std::string Title() const;
    void OnListChosen(int row);
    void FillProfileLists();
    void FillMaterialList();
    void FillFastenerLists();
    void SayWhenTheSizeChanged(const std::string& before, bool chosenBefore, bool sameFastener);
    void ShowRows();
    void CopyFastenersTo(CH1GeomGrid& other);
    // The fastener lists and choices, as this grid has them, into the other two grids.
    void ShareFasteners();
    void ApplyPredrilledRule();
    int* ChoiceVariable(int row);
    void SetOptions(int row, const std::vector<std::string>& options);
    void Redraw();

    CH1GeomGridOwner& m_owner;
    CH1* m_pH1 = nullptr;
    int m_nPart = 0;
    CH1GeomGrid* m_siblings[2] = {nullptr, nullptr};
    CDouble m_b, m_h;
    int m_nSeries = 0, m_nProfile = 0, m_nKat = 0, m_nUKat = 0, m_nMaterial = 0;
    std::vector<std::string> m_series, m_profiles, m_materials, m_kinds, m_types, m_diameters;
    std::string m_strPreviousProfile;
    CDouble m_unused[4];
    int m_unusedChoices[4] = {0, 0, 0, 0};
};
