// The glued-in rods' characteristic loads: the load grid that mirrors the rods' load records
// (a single force or moment in x, y or z, its action and its load case), and the page that
// holds it with the button to the actions dialog. Every save of the grid rewrites the
// records, discards the results held in memory and rebuilds the load cases of the
// combinations.
#pragma once

#include "framework/loads/transfer/load_grid.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/resources.h"

class CKlebung;

class CKLastGrid : public CLoadGrid {
public:
    // The base's load types "Einzellast" and "Einzelmoment".
    static constexpr int kSingleForce = 8;
    static constexpr int kSingleMoment = 9;

    void SetData(CKlebung* rods) { m_pRods = rods; }

    void FillGrid() override;
    int UpdateGridData(BOOL bSave) override;
    void OnSelectingCell(int row, int col) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnLoadsChanged() override;
    void InitDirectionList(int nRow) override;
    void SetValueTitles(int nLoad) override;
    void InitNewLoad(int nLoad) override;

private:
    CKlebung* m_pRods = nullptr;
};

class CKLast : public CTypePage {
public:
    static constexpr int kTemplate = 26068;
    enum : int {
        kGrid = 26023,
        kActions = 26025,
        kTransfer = 26024,
    };

    CKLast();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    BOOL OnInitDialog() override;
    int FocusedLoadRow() const override;
    // A column of the focused row (the first row without one).
    bool GotoPickTarget(const SPickFocus& target) override;

    CKLastGrid m_grid;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    CKlebung* Rods() const;
    void OnActions();
};
