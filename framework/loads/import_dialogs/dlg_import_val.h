// Lets the user pick single values that other positions of the project export and takes
// them over into the position's variable sheet as imported values: the project's
// positions, the exports of the selected one as a tree (chosen values bold) and a grid of
// the values chosen so far with the names they will be known by. OK brings the sheet's
// imported values into line with the grid.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/calcdoc/sheet/var_def_position.h"
#include "framework/loads/import/import_data.h"
#include "framework/loads/import_dialogs/import_val_grid.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/tree_ctrl.h"

class CDlgImportVal : public CDialog {
public:
    explicit CDlgImportVal(CWnd* pParent = nullptr);
    ~CDlgImportVal() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // 1: `chosen` from the grid; 0: the grid from `chosen`.
    BOOL UpdateDialogData(BOOL bSave);

    void CollectSheetImports();
    void SelectPosition(const std::string& name);
    void FillPositionList();
    void ShowExports(const std::string& file);
    // The exports of the one selected list item again, as after a change of selection.
    void ShowSelectedExports();
    void ChooseItem(HTREEITEM item);
    void UnchooseItem(HTREEITEM item);

    CButton removeAllButton;
    CButton unchooseButton;
    CButton chooseButton;
    CTreeCtrl tree;
    CListCtrl list;
    CImportValGrid grid;
    std::map<std::string, int> positionIndex;
    std::map<std::string, HTREEITEM> treeItems;
    std::string sourceFile;
    std::vector<CImportData::ImpVal> chosen;
    std::vector<CImportData::ImpVal> candidates;
    CVarDefPosition* position = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnListItemChanged(NMHDR* header, LRESULT* result);
    void OnTreeDoubleClick(NMHDR* header, LRESULT* result);
    void OnChoose();
    void OnUnchoose();
    void OnRemoveAll();
    void OnHelp();
    bool IsBold(HTREEITEM item) const;
    void ApplySheetChanges();
};
