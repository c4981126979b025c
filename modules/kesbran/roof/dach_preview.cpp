// The roof's preview: which picture the page shown asks for, and what a pick in it does.
#include <optional>

#include "connection/drawings/anschluss_draw.h"
#include "framework/position_data/base_data.h"
#include "modules/kesbran/roof/dach.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

constexpr const char* kType = "H8";

// The detail kind a roof tab edits and the picture it asks for.
struct STabKind {
    int tab;
    ERoofKind kind;
    int picture;
};
// Tabs missing here, the results tab among them, have no detail kind, and KindOfTab answers null
// for them.
constexpr STabKind kTabKinds[] = {
    {2, ERoofKind::Ridge, 1},
    {3, ERoofKind::Collar, -2},
    {4, ERoofKind::Notch, 8},
    {5, ERoofKind::Foot, 4},
};
constexpr int kResultsTab = 6;

const STabKind* KindOfTab(int tab) {
    for (const STabKind& k : kTabKinds)
        if (k.tab == tab) return &k;
    return nullptr;
}

}  // namespace

// Settles the picture and load case from the page shown, writes the roof into the document and has
// it drawn from there.
void CDach::UpdatePreview(int picture, int loadCase) {
    // 1.
    if (!m_pOwner) return;
    const bool preview = m_pPageView && m_pPageView->HasPreview();
    // Without a preview on the page the overview is drawn, whatever the caller asked for; a
    // preview that exists but is hidden ends the call before anything is written.
    if (!preview) picture = loadCase = 0;
    if (preview && !m_pPageView->IsPreviewShown()) return;
    const int tab = m_pPageView ? m_pPageView->ShownTypeTab(kType) : -1;
    const STabKind* page = KindOfTab(tab);
    // a current index beyond its list (a kind emptied meanwhile) goes back to the first detail
    BoundCurrentIndexes();
    // 2.
    if (loadCase == -1 && page) {
        const int count = DetailCount(page->kind);
        // A kind without details leaves both views empty; returning here also keeps the code below
        // from dereferencing a missing detail.
        if (count == 0) {
            if (Graph2D) {
                Graph2D->Clear();
                Graph2D->Refresh();
            }
            if (Graph3D) {
                Graph3D->BeginScene3D(FALSE, TRUE, TRUE);
                Graph3D->Refresh3D();
            }
            return;
        }
        // The focused row of the load grid wins; without one, load case 1 is taken if the current
        // detail has loads, otherwise 0.
        const int row = m_pPageView->FocusedLoadRow(kType);
        if (row >= 0) {
            loadCase = row;
        } else {
            loadCase = Detail(page->kind, CurrentIndex(page->kind))->Loads.Count() >= 1 ? 1 : 0;
        }
    }
    // 3.
    bool flag2D = true;
    bool flag3D = false;
    if (picture == -1) {
        if (page) {
            picture = page->picture;
        } else if (tab == kResultsTab) {
            const int all = AnzFirst() + AnzKehlb() + AnzAuskl() + AnzFuss();
            picture = 0;
            // With exactly one detail in the roof, just one of the four counts is not zero, so its
            // picture replaces the overview. Two or more details keep picture 0.
            if (all == 1) {
                // the kind that holds the one detail
                if (AnzFirst() != 0) picture = 1;
                if (AnzKehlb() != 0) picture = -2;
                if (AnzAuskl() != 0) picture = 8;
                if (AnzFuss() != 0) picture = 4;
            }
            flag2D = false;
            flag3D = true;
        }
    }
    // 4.
    if (m_pOwner->m_strModuleName != kType) return;
    // 5.
    if (tab == kResultsTab) {
        // Repeated for callers that name a picture themselves, as they skip the choice above: the
        // results tab shows only the 3D view.
        flag2D = false;
        flag3D = true;
    }
    // 6. the drawing reads the document, not this object
    const ZVHANDLE document = m_pOwner->m_hDoc;
    if (document == 0) return;
    // Has to come before the drawing, or the picture would show the state last written. Each
    // preview that gets this far therefore updates the owner's document.
    WriteData(document);
    // 7.
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    CAnschlussDraw draw;
    draw.SetViews(Graph2D, Graph3D);
    draw.Draw(input, input, ZVDOM_FindFirstChild(root, "result"), loadCase, true, flag2D, flag3D, picture, 0);
}

void CDach::OnGraphicPick(int element) {
    constexpr ERoofKind kToggled[] = {ERoofKind::Ridge, ERoofKind::Collar, ERoofKind::Notch, ERoofKind::Foot};
    if (element >= 11 && element <= 14) {
        // Element 11 is the first entry and 14 the last, so the order of kToggled is tied to the
        // element numbers.
        ToggleDetailKind(kToggled[element - 11]);
        // Load case 1 instead of -1 passes over the step that only clears the views for an empty
        // kind, so the roof is drawn again even after its kind was switched off.
        UpdatePreview(-1, 1);
        return;
    }
    if (!m_pPageView) return;
    SPickFocus target;
    target.element = element;
    m_pPageView->GotoPickTarget(kType, target);
}
