// The base of the storey's load pages: a grid of the storey's loads of one kind, built when the
// page is first shown, and the buttons that open the actions and load cases and take values
// over from other positions.
#pragma once

#include "framework/loads/transfer/load_grid.h"
#include "modules/tramvel/pages/load_grid_owner_t2.h"
#include "modules/tramvel/pages/member_grid_page.h"

class CT2LoadGrid : public CLoadGrid {
public:
    explicit CT2LoadGrid(CT2LoadGridOwner& owner) : m_owner(owner) { m_bZeroLoadDropped = 1; }

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetStorey(CT2* storey) { m_pT2 = storey; }

    void OnLoadsChanged() override;
    const CLKData* ActionData() const override;

protected:
    // The grid's loads into the storey's records, no cell read.
    virtual void StoreLoads() = 0;
    // The load `load` of the grid as a new one: the action of the load above (1 for the first),
    // a load case of that action (CLKData::LoadCaseForEinw), a line load at 0, and the value of
    // the load above (5 for the first); null when there is no such load or no storey.
    CLoad* InitStoreyLoad(int load);
    // The actions of the storey's position into the grid's list; none without its data.
    void SetStoreyActions();
    // After a row's load was deleted or copied in the storey's records: stored, refilled, the
    // focus on the row (or the new row below the last).
    void RefillAfterRowCommand(int row);

    CT2LoadGridOwner& m_owner;
    CT2* m_pT2 = nullptr;
};

class CT2LoadPage : public CMemberGridPage, protected CT2LoadGridOwner {
public:
    CT2LoadPage(UINT templateId, int gridId);
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

protected:
    virtual CT2LoadGrid& LoadGrid() = 0;
    CZEVGridCtrl& PageGrid() final { return LoadGrid(); }
    void AttachGrid() final { LoadGrid().SetStorey(m_pT2); }
    // The loads changed: the storey plan shows them.
    void StoreyLoadsChanged() override;
    BOOL ExchangePage(BOOL bSave) override;
    // The actions and load cases: the dialog, then the load cases anew from the loads, and the
    // default actions; the grid is refilled after.
    void OnActions();
    // Values taken over from other positions: the page saves first and reloads after OK.
    void OnTransfer();
};
