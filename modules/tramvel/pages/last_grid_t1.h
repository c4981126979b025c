// The wall panel's loads on the load grid: a line load, a point load, the self weight or an
// area load per row, with its action, load case, text, position and value. The grid's loads
// mirror the panel's load records one to one; an edit goes into the records at once and
// rebuilds the load cases of the position's combinations. A row the user did not touch keeps
// its record as it was stored, so that showing and leaving the page never changes a load.
#pragma once

#include <vector>

#include "framework/loads/transfer/load_grid.h"
#include "modules/tramvel/pages/last_grid_owner_t1.h"

class CT1;
struct CHOLZT1_Last1Type;

class CT1LastGrid : public CLoadGrid {
public:
    // The base's types the panel offers, and its columns this grid uses.
    static constexpr int kLineLoad = 0;
    static constexpr int kPointLoad = 8;
    static constexpr int kSelfWeight = 11;
    static constexpr int kAreaLoad = 12;
    static constexpr int kTypeColumn = 4;
    static constexpr int kOffsetColumn = 6;
    static constexpr int kDirectionColumn = 10;
    static constexpr int kValueColumn = 11;
    static constexpr int kDirectionX = 0;
    static constexpr int kDirectionY = 1;
    static constexpr int kDirectionZ = 2;

    explicit CT1LastGrid(CT1LastGridOwner& owner);
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetPanel(CT1* panel) { m_pT1 = panel; }
    // Whether "Eigengewicht" is offered; every row takes the new list.
    void OfferSelfWeight(BOOL offer);

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnSelectingCell(int row, int col) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnLoadsChanged() override;
    void InitNewLoad(int load) override;
    const CLKData* ActionData() const override;
    void SetValueTitles(int load) override;
    void InitDirectionList(int row) override;
    void OnRowMenuCommand(int row, int col, int id) override;

    // The grid load of a panel record and the record of a grid load.
    static CLoad GridLoad(const CHOLZT1_Last1Type& record);
    static CHOLZT1_Last1Type PanelLoad(const CLoad& load);
    // The directions a load of the type may act in.
    static std::vector<int> DirectionsOf(int ltype);
    // The position's load cases anew from the panel's loads, in their order.
    static void RebuildLoadCases(CT1& panel);

    int m_bHasData = 0;

private:
    bool IsLoadRowOfGrid(int row) const;
    // The direction the row's cell names into its load; true when it changed.
    bool TakeDirection(int row);
    void StoreRecords();
    // Direction and position cells are open for point loads only; a horizontal point load
    // acts at the head of the panel, so it has no position.
    void ApplyRowStates();
    void Header();

    CT1LastGridOwner& m_owner;
    CT1* m_pT1 = nullptr;
    // The loads as the records gave them when the grid was last filled or stored.
    std::vector<CLoad> m_shown;
};
