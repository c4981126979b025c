// The modal dialog "erzeugte Lastkollektive": the combinations of a position's load
// combinations after generation, with number, kind and formation rule. Read-only unless
// the data lets the rules be edited; edits go to a working copy that OK hands to the data
// and Cancel drops.
#pragma once

#include <vector>

#include "framework/loads/combinations/lk_data.h"
#include "framework/ui/zev_grid_ctrl.h"
#include "platform/ui/dialog.h"

class CLKResultDlg : public CDialog {
public:
    class CLKResultGrid : public CZEVGridCtrl {
    public:
        void FillGrid() override;
        void OnCellValueChanged(int row, int col, int type) override;
        void InitRow(int row) override;
        void OnRowMenuCommand(int row, int col, int id) override;
        int UpdateGridData(BOOL bSave) override;
        virtual void OnRowAdded() {}
        void AddKombiMenu();

        CLKData* m_pLKData = nullptr;
        // The combinations shown and edited (the dialog's working copy).
        std::vector<CLKData::LK_ResultType>* m_pResults = nullptr;

    private:
        bool Editable() const { return m_pLKData && m_pLKData->m_bRegelnEditierbar; }
    };

    explicit CLKResultDlg(CWnd* parent = nullptr);
    ~CLKResultDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CLKResultGrid m_KombiGrid;
    CLKData* m_pLKData = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::vector<CLKData::LK_ResultType> m_aResults;
};
