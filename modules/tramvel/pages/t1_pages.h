// The wall panel's pages: its settings (code, annex, planking on one or both sides, the
// control dialogs), its geometry (ribs, panel, planking and fasteners), its loads, and its
// results with the tree of combinations and checks.
#pragma once

#include <array>

#include "framework/ui/simple_grid.h"
#include "modules/tramvel/pages/member_grid_page.h"
#include "modules/tramvel/pages/member_page.h"
#include "modules/tramvel/pages/t1_grids.h"
#include "modules/tramvel/pages/t1_last_grid.h"
#include "modules/tramvel/pages/wall_result_rows.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/tree_ctrl.h"

class CT1Einst : public CMemberPage {
public:
    static constexpr int kRadioDin = 26041;
    static constexpr int kRadioEc = 26043;
    static constexpr int kRadioSia = 26042;
    static constexpr int kRadioEcNad = 26089;
    static constexpr int kAnnexCombo = 26090;
    static constexpr int kPictureDin = 26045;
    static constexpr int kPictureEc = 26046;
    static constexpr int kPictureSia = 26044;
    static constexpr int kCodeValuesButton = 26048;
    static constexpr int kGeneralButton = 26047;
    static constexpr int kNumericButton = 26008;
    static constexpr int kGraphicButton = 26009;
    static constexpr int kRadioOneSide = 26049;
    static constexpr int kRadioBothSides = 26050;

    CT1Einst();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    // 0 DIN 1052, 1 DIN EN 1995, 2 SIA 265, 3 DIN EN 1995 with the annex.
    int m_nCode = -1;
    int m_nSides = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnCodeChosen(int radio);
    void OnAnnexChanged();
    void OnSides(int sides);
    void OnCodeValues();
    void OnGeneral();
    void OpenOutputControl(int mode);
    void RefreshMaterialLists();
    void Redraw();

    CComboBox m_annex;
};

class CT1Rippen : public CMemberPage {
public:
    static constexpr int kRibGrid = 26016;
    static constexpr int kPanelGrid = 26017;
    static constexpr int kPlankGrid = 26018;
    static constexpr int kMaterialEditor = 1329;

    CT1Rippen();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;
    // The preview's pick of a dimension of the sketch: the cell of its value.
    void OnGraphicPick(int code);

    CT1GeomGrid m_ribs;
    CT1TafelGeomGrid m_panel;
    CT1PlankGrid m_planking;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnMaterialEditor();
    void Redraw();
    bool m_bGridsBuilt = false;
};

class CT1Last : public CMemberGridPage {
public:
    static constexpr int kGrid = 16006;
    static constexpr int kActionsButton = 16047;
    static constexpr int kTransferButton = 16050;

    CT1Last();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CT1LastGrid m_grid;

protected:
    CZEVGridCtrl& PageGrid() override { return m_grid; }
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnActions();
    void OnTransfer();
    void Redraw();
};

class CT1Ergs : public CMemberPage {
public:
    static constexpr int kTree = 26010;
    static constexpr int kGrid = 26011;
    static constexpr int kDocumentButton = 26261;
    static constexpr int kRows = kWallResultRowCount;
    // What a tree item stands for: a check group (or none for the group items) of the extreme
    // results (combination -1) or of one combination, its index in the panel's results.
    enum EItem : int {
        kGroup = 0,
        kBuckling,
        kTension,
        kEdgeRibBearing,
        kMiddleRibBearing,
        kPlankingVertical,
        kPlankingHorizontal
    };
    static constexpr LPARAM ItemData(int combination, int item) {
        return static_cast<LPARAM>(combination + 1) * 16 + item;
    }

    CT1Ergs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CTreeCtrl m_tree;
    CSimpleGrid m_grid;
    // The value shown in each row of the grid (group rows have none).
    std::array<double, kRows> m_values{};

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    const MessageMap* GetMessageMap() const override;

private:
    void FillTree();
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void ShowItem(LPARAM data);
    void ShowLoadShares(int combination);
    void ShowGroup(int combination, int item);
    void DrawChart(int combination);
    void OnDocument();
};
