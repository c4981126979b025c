// The wall panel's results page: the tree of its combinations and checks, and a grid of the
// values of the chosen item.
#pragma once

#include <array>

#include "framework/ui/simple_grid.h"
#include "modules/tramvel/pages/member_page.h"
#include "modules/tramvel/pages/wall_result_rows.h"
#include "platform/ui/tree_ctrl.h"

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
