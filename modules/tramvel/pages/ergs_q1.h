// The composite cross-section's results page: the tree of its load entries with their pictures
// and the values of the chosen one.
#pragma once

#include <string>
#include <utility>

#include "modules/tramvel/pages/member_page.h"
#include "platform/ui/tree_ctrl.h"

class CH1Ergs : public CMemberPage {
public:
    static constexpr int kTree = 26010;
    static constexpr int kValues = 3272;
    static constexpr int kValuesGroup = 3224;
    static constexpr int kDocumentButton = 26261;
    // What a tree item shows: its picture kind in the low byte, its load entry above.
    enum EPicture : int { kSketch = 0, kUnitStresses = 1, kStresses = 2, kUtilisation = 3, kStresses3D = 5 };
    static constexpr LPARAM ItemData(int entry, int picture) {
        return static_cast<LPARAM>(entry) * 256 + picture;
    }

    CH1Ergs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CTreeCtrl m_tree;
    std::string m_strValues;
    // The load entry and picture the selected item showed last.
    std::pair<int, int> ShownResult() const { return m_shown; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    const MessageMap* GetMessageMap() const override;

private:
    void FillTree();
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void ShowSelectedResult();
    void OnDocument();

    std::pair<int, int> m_shown{0, kSketch};
};
