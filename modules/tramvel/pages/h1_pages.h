// The composite cross-section's pages behind its settings: the geometry of the three
// partial sections, the design loads, and the results with their tree of pictures.
#pragma once

#include <array>
#include <utility>

#include "modules/tramvel/pages/h1_geom_grid.h"
#include "modules/tramvel/pages/h1_last_grid.h"
#include "modules/tramvel/pages/member_grid_page.h"
#include "modules/tramvel/pages/member_page.h"
#include "platform/ui/tree_ctrl.h"

class CH1Geom : public CMemberPage {
public:
    static constexpr int kGrids[3] = {26010, 26011, 26012};
    static constexpr int kMaterialEditor = 3493;

    CH1Geom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CH1GeomGrid& Grid(int part) { return m_grids[static_cast<std::size_t>(part)]; }
    // The preview's pick of a drawn element: the grid row that holds its value.
    void OnGraphicPick(int code);

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnMaterialEditor();
    void Redraw();

    std::array<CH1GeomGrid, 3> m_grids;
    bool m_bGridsBuilt = false;
};

class CH1Last : public CMemberGridPage {
public:
    static constexpr int kGrid = 26026;
    static constexpr int kNote = 26043;

    CH1Last();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CH1LastGrid m_grid;

protected:
    CZEVGridCtrl& PageGrid() override { return m_grid; }
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
};

class CH1Ergs : public CMemberPage {
public:
    static constexpr int kTree = 26010;
    static constexpr int kValues = 3272;
    static constexpr int kValuesGroup = 3224;
    static constexpr int kDocumentButton = 26261;
    // What a tree item shows: its picture kind in the low byte, its load entry above.
    enum EPicture : int { kSketch = 0, kUnitStresses = 1, kStresses = 2, kUtilisation = 3, kStresses3D = 5 };
    static constexpr LPARAM ItemData(int entry, int picture) {
        return static_cast<LPARAM>(entry) * 256 + picture;
    }

    CH1Ergs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CTreeCtrl m_tree;
    std::string m_strValues;
    // The load entry and picture the selected item showed last.
    std::pair<int, int> ShownResult() const { return m_shown; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    const MessageMap* GetMessageMap() const override;

private:
    void FillTree();
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void ShowSelectedResult();
    void OnDocument();

    std::pair<int, int> m_shown{0, kSketch};
};
