// The dowel circle's results page: a tree by load case with the result text of the chosen
// case.
#pragma once

#include <string>

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CDKreis;

class CDErgs : public CTypePage {
public:
    static constexpr int kTemplate = 3475;
    enum : int { kTree = 26342, kText = 26044, kDocument = 26265 };

    CDErgs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;
    void OnCancel() override {}
    // The result text of load element k.
    void ShowResultText(int k);

    CTreeCtrl m_tree;
    std::string m_strText;

protected:
    void OnPageShown() override;
    void OnPageHidden() override;
    BOOL ExchangePage(BOOL bSave) override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    CDKreis* Circle() const;
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void OnDocument() { CreateResultDocument(); }
};
