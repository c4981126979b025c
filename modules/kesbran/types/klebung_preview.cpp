// What the glued-in rods' preview draws for a case, and what a click on a drawn element does.
#include <string>

#include "framework/loads/combinations/lk_data.h"
#include "framework/position_data/base_data.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "modules/kesbran/types/klebung.h"

namespace {

// The member grid's width and depth (entries 4, 6), the spacing grid's items aup, arp, aus,
// ars (0 to 3), the fastener grid's diameter (2) and glued-in length (14).
constexpr SPickEntry kGluedRodPicks[] = {
    {2, 26215, 4, 1}, {3, 26215, 6, 1}, {4, 26217, 0, 1}, {5, 26217, 1, 1},
    {6, 26217, 2, 1}, {7, 26217, 3, 1}, {8, 26216, 2, 1}, {9, 26216, 14, 1},
};

}  // namespace

void CKlebung::OnGraphicPick(int code) {
    if (ResultsShown) return;
    GoToPickTarget(kGluedRodPicks, "H10", code);
}

int CKlebung::PreviewLoadCase(const std::string& type) const {
    // the envelope of all combinations while the results are shown
    if (ResultsShown) return -1;
    if (Design != 1 || !m_pPageView || !m_pPageView->IsTypePageShown(type, ETypePageRole::Loads)) return 0;
    const int loads = static_cast<int>(m_loads.size());
    const int row = m_pPageView->FocusedLoadRow(type);
    if (row >= 0) return row - 1;
    return loads > 2 ? 1 : loads - 1;
}

int CKlebung::BoundedPreviewLoadCase(int loadCase) const {
    if (Design == 1) return loadCase >= static_cast<int>(m_loads.size()) ? 0 : loadCase;
    const int combinations = m_pOwner ? static_cast<int>(m_pOwner->m_lkData.m_aResults.size()) : 0;
    return loadCase >= combinations ? 0 : loadCase;
}
