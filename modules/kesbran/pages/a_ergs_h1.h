// The hanger's results page: the results tree by load case and the value grid of the chosen
// part, which draws the part's check into the preview.
#pragma once

#include <array>
#include <string>

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CAufh;

class CAErgs : public CTypePage {
public:
    static constexpr int kTemplate = 3250;
    enum : int { kTree = 26010, kGrid = 26011, kDocument = 26261 };
    // The parts of the hanger, as the tree's leaves name them.
    enum EPart : int {
        kBeamPart,
        kCrossPart,
        kPostPart,
        kPlatePart,
        kStrapPart,
        kBoltPart,
        kWeldPart,
        kFastenerPart
    };

    CAErgs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;
    void OnCancel() override {}

    // A tree item chosen: its part's values shown, its picture drawn.
    void ShowItem(HTREEITEM item);
    // The values of a part for the cases (the decisive ones for "extreme", else one case);
    // entries of cases outside the load or result lists stay hidden.
    void ShowPart(int part, int loadCase, bool extreme);

    CTreeCtrl m_tree;
    CSimpleGrid m_grid;
    std::array<double, 23> m_values{};
    // The picture last drawn and its load element (-1: none).
    int m_nPicture = -1;
    int m_nPictureCase = -1;

protected:
    void OnPageShown() override;
    void OnPageHidden() override;
    BOOL ExchangePage(BOOL bSave) override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    CAufh* Hanger() const;
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void OnDocument() { CreateResultDocument(); }
    void Draw(int picture, int loadCase, bool extreme);
    void Show(int entry, double value);
};
