// The modal dialog "Einwirkungen definieren": the actions of a position's load
// combinations in a grid (number, load group, category, load-duration class, "not split
// field-wise", alternative group) and three settings of the combination rules. From here
// the user generates the combinations and looks at them. The dialog edits the caller's
// data in place; Cancel restores it from the backup the caller filled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/loads/combinations/lk_data.h"
#include "framework/ui/zev_grid_ctrl.h"
#include "platform/ui/dialog.h"

class CLKDlg : public CDialog {
public:
    // The actions grid: one row per action below the title row, and an empty last row
    // that takes a new action.
    class CLKEinwGrid : public CZEVGridCtrl {
    public:
        CLKEinwGrid();

        void FillGrid() override;
        void OnCellValueChanged(int row, int col, int type) override;
        void InitRow(int row) override;
        void OnRowMenuCommand(int row, int col, int id) override;
        void OnComboSelected(int row, int col, int index) override;
        void OnButtonClicked(int row, int col) override;
        int UpdateGridData(BOOL bSave) override;
        virtual void OnRowAdded() {}

        CLKData* m_pLKData = nullptr;
        std::vector<std::string> m_aGruppen;
        std::vector<std::string> m_aKategorien;
        std::vector<std::string> m_aKLED;
        std::vector<std::string> m_aAlternativGruppen;
        bool m_bFilling = false;

    private:
        void SaveGrid();
        void SetEmptyRow(int row);
    };

    // A grid of the load cases of the data (load case, action); no dialog builds it.
    class CLKLastfallGrid : public CZEVGridCtrl {
    public:
        void FillGrid() override;
        void InitRow(int row) override;
        void OnCellValueChanged(int row, int col, int type) override;
        int UpdateGridData(BOOL bSave) override;
        void SetLastfallCount(int n);
        void AddEinwMenu();

        CLKData* m_pLKData = nullptr;
        std::vector<std::string> m_aEinwText;
    };

    explicit CLKDlg(CWnd* parent = nullptr);
    ~CLKDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* info) override;

    BOOL m_bGammaSup15 = FALSE;
    CLKEinwGrid m_EinwGrid;
    CLKData* m_pLKData = nullptr;
    std::unique_ptr<CLKData> m_pBackup;
    bool m_bGeneriert = false;
    bool m_bRegelnExplizit = false;
    BOOL m_bGammaInf = TRUE;
    std::string m_sHoehe = " ";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void OnKombiAnsehen();
    void OnKombiErzeugen();

private:
    void TakeSettings();
    // What the data's assignment leaves out but the dialog changes, as it was on opening.
    double m_dGInfFactorOnOpening = 1.0;
};
