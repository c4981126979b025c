/*
 * Shows the results of a composite cross-section: a few section values as text, and a tree whose
 * items each stand for a picture. Showing the page writes the text, redraws the preview if it is
 * on, and rebuilds the tree from m_Lasten; a selection is decoded from the item's data and passed
 * to Redraw. The tree holds numbers, not pointers, so an item can outlast the load entry it was
 * made for and is checked when selected.
 */
#include "modules/tramvel/pages/ergs_q1.h"

#include <string>

#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/tramvel/composite/ch1.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/win/format.h"

namespace {

// A message of the section's table with its one number put in: the table's texts are
// never used as a format.
std::string MessageWithValue(const CH1& h, int number, double value) {
    std::string text = h.GetMessage(number);
    // Only the first placeholder is replaced, and a text without one comes back unchanged, without
    // the value. The 5 is the length of "%.2lf".
    const std::size_t at = text.find("%.2lf");
    if (at != std::string::npos) text.replace(at, 5, Format("%.2lf", value));
    return text;
}

}  // namespace

// One page serves both Q1 and Q2, which is why OnPageShown and FillTree branch on IsQ2.
CH1Ergs::CH1Ergs() : CMemberPage(kH1ErgsTemplate, {"Q1", "Q2"}, "H1Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CH1Ergs::GetThisClass() {
    static const CRuntimeClass c{"CH1Ergs", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CH1Ergs::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CH1Ergs::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnNotifyEntry<CH1Ergs>(TVN_SELCHANGED, kTree, &CH1Ergs::OnTreeSelChanged),
                                 OnCommandEntry<CH1Ergs>(kDocumentButton, &CH1Ergs::OnDocument)}};
    return &map;
}

BOOL CH1Ergs::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindControl(kTree, m_tree);
    return TRUE;
}

void CH1Ergs::DoDataExchange(CDataExchange* pDX) {
    CMemberPage::DoDataExchange(pDX);
    DDX_Text(pDX, kValues, m_strValues);
}

void CH1Ergs::OnPageShown() {
    if (!m_pH1 || !ServesPosition()) return;
    CH1& h = *m_pH1;
    UpdateData(FALSE);
    // Message 101 goes in as it stands; 102 and the following ones take one value each. Assigning
    // here, not appending, drops the text of the previous showing.
    m_strValues = h.GetMessage(101) + MessageWithValue(h, 102, h.m_QW.Get("An"));
    if (h.IsQ2()) {
        m_strValues += MessageWithValue(h, 140, h.m_QW.Get("Iy"));
        m_strValues += MessageWithValue(h, 141, h.m_QW.Get("Iz"));
    } else {
        m_strValues += MessageWithValue(h, 103, h.m_QW.Get("Iy"));
    }
    // Carries the finished text to the kValues control through DoDataExchange.
    UpdateData(FALSE);
    if (h.m_bVorschau && m_pPreview) {
        m_pPreview->m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
        h.Redraw(0, 0);
    }
    FillTree();
}

void CH1Ergs::OnPageHidden() {
    if (m_pH1) m_pH1->m_bErgsBaum = 0;
    UpdateData(TRUE);
    if (m_pPreview && m_pPreview->m_tab.GetCurSel() == CModulePreview::kViewDocument)
        m_pPreview->ShowView(CModulePreview::kView2D);
}

void CH1Ergs::FillTree() {
    if (!m_tree.GetSafeHwnd() || !m_pH1) return;
    const CH1& h = *m_pH1;
    const bool q2 = h.IsQ2();
    m_tree.DeleteAllItems();
    const auto add = [this](const char* text, HTREEITEM parent, LPARAM data) {
        HTREEITEM item = m_tree.InsertItem(Translate(text), parent);
        m_tree.SetItemData(item, data);
        return item;
    };
    HTREEITEM root = add("Ergebnisse", TVI_ROOT, ItemData(0, kSketch));
    add("Querschnittswerte", root, ItemData(0, kSketch));
    add("Einheitsspannungen", root, ItemData(0, kUnitStresses));
    // the stresses and utilisations of one entry: 0 the extreme results
    const auto addEntry = [&](HTREEITEM parent, int entry) {
        if (q2) {
            add("Spannungen richtungsweise", parent, ItemData(entry, kStresses));
            add("Spannungen überlagert", parent, ItemData(entry, kStresses3D));
        } else {
            add("Spannungen", parent, ItemData(entry, kStresses));
        }
        add("Auslastungen", parent, ItemData(entry, kUtilisation));
    };
    addEntry(add("Extremale Ergebnisse", root, ItemData(0, kSketch)), 0);
    // Entry 0 is the extreme results and already has its branch, so the load cases start at 1.
    // Skipped entries keep their number: with 1 and 3 loaded the tree reads 1, 3, and the number
    // stays the index into m_Lasten.
    for (std::size_t i = 1; i < h.m_Lasten.size(); ++i) {
        if (!h.m_Lasten[i].Loaded(q2)) continue;
        const int entry = static_cast<int>(i);
        HTREEITEM loadCase = m_tree.InsertItem(Format("%s %i", Translate("Lastfall").c_str(), entry), root);
        m_tree.SetItemData(loadCase, ItemData(entry, kSketch));
        addEntry(loadCase, entry);
    }
    m_tree.Expand(root, TVE_EXPAND);
    // Stays set until OnPageHidden clears it.
    m_pH1->m_bErgsBaum = 1;
}

void CH1Ergs::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    ShowSelectedResult();
    if (result) *result = 0;
}

void CH1Ergs::ShowSelectedResult() {
    if (!m_pH1 || !m_tree.GetSafeHwnd()) return;
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    const LPARAM data = m_tree.GetItemData(item);
    // Undoes ItemData: entry 3 with kStresses3D is stored as 3 * 256 + 5 = 773, and 773 / 256
    // gives 3, 773 % 256 gives 5. This holds while picture kinds stay below 256.
    int entry = static_cast<int>(data / 256);
    const int picture = static_cast<int>(data % 256);
    // an entry the list no longer holds (deleted since the tree was built) shows the extremes
    if (entry < 0 || entry >= static_cast<int>(m_pH1->m_Lasten.size())) entry = 0;
    if (m_pPreview)
        m_pPreview->ShowView(picture == kStresses3D ? CModulePreview::kView3D : CModulePreview::kView2D);
    // Stored after the check above, so ShownResult names the entry really drawn.
    m_shown = {entry, picture};
    m_pH1->Redraw(entry, picture);
}

void CH1Ergs::OnDocument() {
    if (m_pMainDlg) m_pMainDlg->Position().OpenOutput();
}
