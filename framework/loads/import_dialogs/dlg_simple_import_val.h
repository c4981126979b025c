// Lets the user pick one value that another position of the project exports: the
// project's positions on the left, the selected position's exports as a tree on the
// right. After OK the chosen value carries a variable name unique to its source position;
// AddImpValToData puts such a value into a position's variable sheet. The last position
// and tree path chosen are remembered for the next opening.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/calcdoc/sheet/var_def_position.h"
#include "framework/loads/import/import_data.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/tree_ctrl.h"

class CDlgSimpleImportVal : public CDialog {
public:
    explicit CDlgSimpleImportVal(CWnd* pParent = nullptr);
    ~CDlgSimpleImportVal() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // AddImpValToData with the chosen value, then the position's variables anew.
    BOOL AddToData(CVarDefPosition* pData);
    // Selects, focuses and shows the list item of the position and its exports.
    void SelectPosition(const std::string& name);
    void ShowExports(const std::string& file);

    // The remembered choices of earlier openings.
    static std::string& LastPosition();
    static std::string& LastTreePath();

    CImportData::ImpVal m_chosen;
    CTreeCtrl m_tree;
    CListCtrl m_list;
    std::map<std::string, int> m_positionIndex;
    std::map<std::string, HTREEITEM> m_treeItems;
    std::string m_strFile;
    std::string m_strChosenPath;
    std::vector<CImportData::ImpVal> m_candidates;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnListItemChanged(NMHDR* header, LRESULT* result);
    void OnTreeDoubleClick(NMHDR* header, LRESULT* result);
    void OnHelp();
};

// Puts an imported value into the sheet: an entry of the same path (ignoring case) is
// updated; otherwise it is appended, after a heading "Lastübernahmen" when the sheet has
// rows but no imported value yet and does not start with a heading.
BOOL AddImpValToData(CVarDefPosition* pData, const CImportData::ImpVal& value);
