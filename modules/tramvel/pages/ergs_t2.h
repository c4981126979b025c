// The storey's results page: a tree of the walls, their extreme results and their
// combinations with a node per check, and a grid of the values of the chosen node; the
// walls can be switched on and off here, which calculates the storey anew.
#pragma once

#include <array>

#include "framework/ui/simple_grid.h"
#include "modules/tramvel/pages/member_page.h"
#include "modules/tramvel/pages/wall_result_rows.h"
#include "platform/ui/tree_ctrl.h"

class CT2Ergs : public CMemberPage {
public:
    static constexpr int kTree = 26031;
    static constexpr int kGrid = 26032;
    static constexpr int kActiveButton = 26035;
    static constexpr int kDocumentButton = 26261;
    static constexpr int kRows = kWallResultRowCount;

    // What a tree item stands for, kept in its item data.
    enum ENode : int { kRoot = 0, kWall, kExtremes, kCombination, kCheck };
    enum ECheck : int {
        kBuckling = 0,
        kTension,
        kEdgeRib,
        kMiddleRibs,
        kPlankingVertical,
        kPlankingHorizontal
    };
    // The combination is -1 for the wall's decisive ones.
    struct SItem {
        ENode node = kRoot;
        int wall = -1;
        int combination = -1;
        int check = 0;
    };
    static LPARAM ItemData(const SItem& item);
    static SItem ItemOf(LPARAM data);

    CT2Ergs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CTreeCtrl m_tree;
    CSimpleGrid m_grid;
    // The values of the grid's rows as shown (headers unused).
    std::array<double, kRows> m_values{};
    // The rows the chosen node shows.
    std::array<bool, kRows> m_shownRows{};
    // The wall and combination whose chart the preview shows (-1: the storey, the decisive ones).
    std::pair<int, int> m_chart{-1, -1};

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    const MessageMap* GetMessageMap() const override;

private:
    void BuildGrid();
    void FillTree();
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void ShowItem(const SItem& item);
    void ShowCheck(int wall, int combination, int check);
    void ShowRows(std::initializer_list<int> rows);
    void OnActiveWalls();
    void OnDocument();

    bool m_bGridBuilt = false;
};
