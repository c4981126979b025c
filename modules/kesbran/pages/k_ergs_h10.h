// The glued-in rods' results page: a tree of the combinations ("Kollektiv 1", …) under the
// envelope ("Extremale Ergebnisse"), and a grid of the largest utilisations of the chosen
// item in percent; the preview draws the chosen combination or the envelope.
#pragma once

#include <array>

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CKlebung;

class CKErgs : public CTypePage {
public:
    static constexpr int kTemplate = 26069;
    enum : int {
        kTree = 26010,
        kGrid = 26011,
        kDocument = 26262,
    };
    // The grid's rows: pull-out, shear, combination, tension at the rod end, tension
    // perpendicular to the grain.
    enum : int { kPullOut = 0, kShear, kCombined, kRodEnd, kPerpendicular, kRows };
    // The item data of the tree's items that are no combination.
    static constexpr LPARAM kEnvelope = -1;

    CKErgs();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    BOOL OnInitDialog() override;

    // The largest utilisations (in percent) of combination k, or of all (k < 0).
    static std::array<double, kRows> Maxima(const CKlebung& rods, int k);

    CTreeCtrl m_tree;
    CSimpleGrid m_grid;
    std::array<double, kRows> m_values{};

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    CKlebung* Rods() const;
    void OnSelectionChanged(NMHDR* header, LRESULT* result);
    void OnDocument();
    void ShowValues();
};
