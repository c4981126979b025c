// The roof's results page: a tree of every detail with its extreme results and its load
// cases, and a summary in words of the item chosen, which the preview draws beside it. Each
// tree item carries its entry of the roof's result items as item data, so nothing is read
// back from a translated text or a name a user gave.
#pragma once

#include <string>
#include <vector>

#include "modules/kesbran/pages/type_page.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CDaErgs : public CTypePage {
public:
    static constexpr int kTemplate = 26031;
    enum : int {
        kTree = 26344,
        kText = 26084,
        kDocument = 26259,
    };

    CDaErgs();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    BOOL OnInitDialog() override;
    // The summary of a kind's current detail (1, -2, 8, 4; 0 all details) for a load case.
    void ShowResultText(int kind, int loadCase);

    CTreeCtrl m_tree;
    std::string m_strText;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    CDach* Roof() const;
    void OnSelChanged(NMHDR* header, LRESULT* result);
    void OnResultDocument();
    // The kind of the one detail the roof holds, 0 when it holds more or none.
    int KindOfOnlyDetail() const;

    std::vector<CDach::SResultItem> m_items;
};
