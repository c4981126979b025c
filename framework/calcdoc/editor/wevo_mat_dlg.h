// The dialog "Datenbank Import": material values from the material database or section
// values of a profile from the profile catalogue, chosen in one tree; the user ticks the
// values wanted, and the editor inserts them as a table under the entry's title. The
// ticks are remembered per entry path in the document data.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/zev_grid_ctrl.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tree_ctrl.h"

class CWevoSubData;

class CWevoMatGrid : public CZEVGridCtrl {
public:
    struct CImportItem {
        int check = 0;
        std::string desc;
        std::string varName;
        std::string value;
        std::string unit;
    };

    void FillGrid() override;
    void InitRow(int row) override;
    int UpdateGridData(BOOL save) override;

    std::vector<CImportItem> items;
};

class CWevoMatDlg : public CDialog {
public:
    explicit CWevoMatDlg(CWnd* parent = nullptr);
    ~CWevoMatDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;

    void FillTree();
    void FillValues();
    void UpdateDialogData(BOOL bSave);

    CTreeCtrl m_tree;
    CWevoMatGrid m_grid;
    CWevoSubData* data = nullptr;
    std::string title;
    HTREEITEM m_selected = nullptr;

private:
    // The untranslated key path of a tree item; empty for an upper level.
    std::string KeyPathOf(HTREEITEM item) const;
    void FreeItemPaths() { m_keyPaths.clear(); }
    std::vector<std::string> m_keyPaths;  // indexed by item data - 1
};
